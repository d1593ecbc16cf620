#include "platform/stringgrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace motra {
namespace {

// Puts the grid's key filter in front of every cell editor it creates.
class FilteringDelegate : public QStyledItemDelegate {
public:
    explicit FilteringDelegate(TStringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (editor) editor->installEventFilter(grid_);
        return editor;
    }

private:
    TStringGrid* grid_;
};

}  // namespace

TStringGrid::TStringGrid(int colCount, QWidget* parent) : QTableWidget(1, colCount, parent) {
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(20);
    // The fixed row 0 is drawn by the column header, outside the scrolled area.
    QHeaderView* header = horizontalHeader();
    header->setFixedHeight(20);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(model(), &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& topLeft, const QModelIndex&) {
        if (topLeft.row() == 0) ShowHeaderRow();
    });
    connect(model(), &QAbstractItemModel::columnsInserted, this, [this] { ShowHeaderRow(); });
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setItemDelegate(new FilteringDelegate(this));
    StyleRow(0);
    setRowHidden(0, true);
    ShowHeaderRow();
}

void TStringGrid::ShowHeaderRow() {
    for (int c = 0; c < columnCount(); ++c) {
        QTableWidgetItem* h = horizontalHeaderItem(c);
        if (!h) {
            h = new QTableWidgetItem();
            setHorizontalHeaderItem(c, h);
        }
        const QString text = Cell(c, 0);
        if (h->text() != text) h->setText(text);
    }
}

QString TStringGrid::Cell(int col, int row) const {
    if (row < 0 || col < 0 || row >= rowCount() || col >= columnCount()) return QString();
    const QTableWidgetItem* it = item(row, col);
    return it ? it->text() : QString();
}

void TStringGrid::SetCell(int col, int row, const QString& text) {
    if (row < 0 || col < 0 || row >= rowCount() || col >= columnCount()) return;
    QTableWidgetItem* it = item(row, col);
    if (!it) {
        it = new QTableWidgetItem(text);
        setItem(row, col, it);
        StyleRow(row);
    } else {
        it->setText(text);
    }
}

void TStringGrid::SetRowCount(int rows) {
    const int old = rowCount();
    // Rows inserted or removed must reach the views at once, also while cells are written.
    const bool wasBlocked = model()->blockSignals(false);
    setRowCount(std::max(1, rows));
    model()->blockSignals(wasBlocked);
    for (int r = old; r < rowCount(); ++r) StyleRow(r);
    setRowHidden(0, true);
}

void TStringGrid::ClearCells() {
    WriteCells([this] {
        for (int r = 0; r < rowCount(); ++r)
            for (int c = 0; c < columnCount(); ++c)
                if (QTableWidgetItem* it = item(r, c)) it->setText(QString());
    });
}

void TStringGrid::WriteCells(const std::function<void()>& writes) {
    if (writingCells_) {
        writes();
        return;
    }
    // Each cell written would otherwise send its own change signal through the model,
    // the view, the header and this grid; one signal for the whole grid does the same.
    writingCells_ = true;
    const bool wasBlocked = model()->blockSignals(true);
    writes();
    model()->blockSignals(wasBlocked);
    writingCells_ = false;
    if (rowCount() > 0 && columnCount() > 0)
        emit model()->dataChanged(model()->index(0, 0), model()->index(rowCount() - 1, columnCount() - 1));
}

void TStringGrid::StyleRow(int row) {
    if (row != 0) return;
    // The header row is drawn like a header and cannot be edited.
    for (int c = 0; c < columnCount(); ++c) {
        QTableWidgetItem* it = item(0, c);
        if (!it) {
            it = new QTableWidgetItem();
            setItem(0, c, it);
        }
        it->setFlags(Qt::ItemIsEnabled);
        it->setBackground(palette().button());
    }
}

bool TStringGrid::FilterKey(QObject* target, QKeyEvent* event) {
    if (!keyFilter_) return false;
    const QString text = event->text();
    if (text.isEmpty()) return false;
    const QChar c = text.at(0);
    const bool controlChar = c.unicode() < 0x20 || c.unicode() == 0x7F;
    if (controlChar && c != QChar(8) && c != QChar(13)) {
        // Ctrl+V and its kind would type or paste text the filter never saw.
        if (event->modifiers() & Qt::ControlModifier) return true;
        return false;  // Tab, Escape: navigation, not typing
    }
    const QChar out = keyFilter_(c);
    if (out.isNull()) return true;
    if (out == c) return false;
    QKeyEvent replaced(QEvent::KeyPress, out == QLatin1Char('.') ? Qt::Key_Period : 0, event->modifiers(),
                       QString(out));
    QApplication::sendEvent(target, &replaced);
    return true;
}

bool TStringGrid::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && FilterKey(watched, static_cast<QKeyEvent*>(event))) return true;
    return QTableWidget::eventFilter(watched, event);
}

void TStringGrid::keyPressEvent(QKeyEvent* event) {
    // A key on the grid itself starts editing the current cell with that key.
    if (FilterKey(this, event)) return;
    QTableWidget::keyPressEvent(event);
}

}  // namespace motra
