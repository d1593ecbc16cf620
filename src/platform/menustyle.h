#pragma once
// Menu items that carry both a check mark and a small picture. The desktop styles
// show such an item's picture in place of its check mark (Fusion frames the picture
// when the item is ticked), so a ticked item can hardly be told from the others.
// With this style the check mark stands where every other item has it, and the
// picture follows at the item's right end. Meant for items without a shortcut.
#include <QProxyStyle>

class QMenu;

namespace motra {

class MenuPictureStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Wraps the style the application uses.
    MenuPictureStyle();

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget = nullptr) const override;
};

// Gives the menu its own MenuPictureStyle (owned by the menu).
void ShowTickAndPicture(QMenu* menu);

}  // namespace motra
