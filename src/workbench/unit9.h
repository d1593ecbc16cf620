#pragma once
// The about box "Information": the program's name, version and release date,
// where newer versions are found, the makers and two links to their web pages,
// which open in the desktop's browser while the box stays. It has no close box
// and is not modal; OK (or the desktop's close command) hides it. What it says
// comes from the program's settings (core/programinfo.h).
#include <QDialog>
#include <QLabel>

class QPushButton;

// A label that reports a left click: the about box's links.
class TLinkLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

class TForm9 : public QDialog {
    Q_OBJECT
public:
    explicit TForm9(QWidget* parent = nullptr);

    // Shows the box in the middle of the desktop, in front.
    void Zeigen();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void BitBtn1Click();  // "OK"
    void Label6Click();   // first link
    void Label9Click();   // second link

    QLabel* Label1 = nullptr;  // name, version and "ohneLog"
    QLabel* Label2 = nullptr;  // release date
    QLabel* Label3 = nullptr;  // "Neueste Versionen und weitere Infos unter:"
    QLabel* Label4 = nullptr;  // the download page, as text only
    QLabel* Label5 = nullptr;  // the authors
    QLabel* Label7 = nullptr;  // where they work
    TLinkLabel* Label6 = nullptr;
    TLinkLabel* Label9 = nullptr;
    QPushButton* BitBtn1 = nullptr;
};
