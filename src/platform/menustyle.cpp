/*
 * Paints a menu item that has both a check mark and an icon in two passes: the wrapped style draws
 * a copy without the icon, then the icon goes on top at the row's trailing end. Measuring uses the
 * same test as drawing, so exactly the items drawn this way are widened. Everything else passes
 * through unchanged.
 */
#include "platform/menustyle.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QStyleOptionMenuItem>

namespace motra {

namespace {

constexpr int kRand = 6;  // room right of the picture, and between it and the text

bool TickAndPicture(const QStyleOption* option) {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    return item && item->menuItemType == QStyleOptionMenuItem::Normal &&
           item->checkType != QStyleOptionMenuItem::NotCheckable && !item->icon.isNull();
}

}  // namespace

// Passing the name makes a separate base style; passing the application's style object would hand
// its ownership to this proxy.
MenuPictureStyle::MenuPictureStyle() : QProxyStyle(QApplication::style()->name()) {}

void MenuPictureStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const {
    if (element != CE_MenuItem || !TickAndPicture(option)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    // The item as one without a picture: the style draws its check mark. The room the
    // pictures take (maxIconWidth) stays, so the text lines up with the other items.
    QStyleOptionMenuItem ohneBild(*item);
    ohneBild.icon = QIcon();
    QProxyStyle::drawControl(element, &ohneBild, painter, widget);

    const int seite = proxy()->pixelMetric(PM_SmallIconSize, option, widget);
    // right() is the last pixel inside, hence + 1: in a row 0 ... 199 a 16-pixel picture covers
    // 178 ... 193, leaving 6 free.
    QRect platz(item->rect.right() - kRand - seite + 1, item->rect.center().y() - seite / 2, seite, seite);
    // Mirrors the place for right-to-left menus.
    platz = visualRect(item->direction, item->rect, platz);
    const QIcon::Mode modus = !(item->state & State_Enabled)   ? QIcon::Disabled
                              : (item->state & State_Selected) ? QIcon::Active
                                                               : QIcon::Normal;
    item->icon.paint(painter, platz, Qt::AlignCenter, modus, QIcon::Off);
}

QSize MenuPictureStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                         const QWidget* widget) const {
    QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type == CT_MenuItem && TickAndPicture(option))
        s.rwidth() += proxy()->pixelMetric(PM_SmallIconSize, option, widget) + 2 * kRand;
    return s;
}

void ShowTickAndPicture(QMenu* menu) {
    auto* style = new MenuPictureStyle;
    // setStyle() takes no ownership, so the parent deletes the style.
    style->setParent(menu);
    menu->setStyle(style);
}

}  // namespace motra
