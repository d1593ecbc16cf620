/*
 * Shows a GridCells model as a table and runs typed characters through an optional filter before
 * they reach a cell. Keys come in two ways: on the grid itself through keyPressEvent(), and in an
 * open cell editor through eventFilter(), which FilteringDelegate hooks up; both end in
 * FilterKey(). Einrichten() is the set-up shared by both constructors and needs cells_ to be set,
 * as it becomes the model.
 */
#include "platform/stringgrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>

#include "core/numbertext.h"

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

// Characters above 0x7F are dropped before the cast to char, which keeps only the low byte: U+012C
// would otherwise arrive as 0x2C, a comma.
QChar Nurzahlen(QChar key) {
    if (key.unicode() > 0x7F) return QChar();
    const char out = core::Nurzahlen(static_cast<char>(key.unicode()));
    return out == '\0' ? QChar() : QChar(QLatin1Char(out));
}

// The cells get the grid as parent and are deleted with it, unlike those handed to the other
// constructor.
TStringGrid::TStringGrid(int colCount, QWidget* parent) : QTableView(parent), cells_(new GridCells(colCount, this)) {
    Einrichten();
}

TStringGrid::TStringGrid(GridCells* cells, QWidget* parent) : QTableView(parent), cells_(cells) { Einrichten(); }

void TStringGrid::Einrichten() {
    setModel(cells_);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(20);
    // The fixed row 0 is drawn by the column header, outside the scrolled area.
    QHeaderView* header = horizontalHeader();
    header->setFixedHeight(20);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    // The view does not take ownership of a delegate; it goes with the grid because the grid is
    // its parent.
    setItemDelegate(new FilteringDelegate(this));
    setRowHidden(0, true);
    // A model reset makes the vertical header forget its hidden rows. This is connected after
    // setModel(), so it runs once the view has handled the reset itself.
    connect(cells_, &QAbstractItemModel::modelReset, this, [this] { setRowHidden(0, true); });
}

// Row first here, while Cell() and SetCell() take the column first.
void TStringGrid::setCurrentCell(int row, int column) { setCurrentIndex(cells_->index(row, column)); }

// With Nurzahlen as the filter, "7" comes back unchanged and takes its normal way (false), "x" is
// dropped (true), and "," is swallowed while a new key press with "." goes to the target. That new
// event passes through here again, so a filter must leave its own results unchanged, or the
// sending would not end.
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
    return QTableView::eventFilter(watched, event);
}

void TStringGrid::keyPressEvent(QKeyEvent* event) {
    // A key on the grid itself starts editing the current cell with that key.
    if (FilterKey(this, event)) return;
    QTableView::keyPressEvent(event);
}

}  // namespace motra
