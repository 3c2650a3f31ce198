#include "UI/Page.h"

#include <QCoreApplication>
#include <QDialog>
#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <QToolButton>
#include <QWidget>

#include "Execute/OneTimesClicked.h"

namespace page {

void setUp(QWidget* page) {
    page->setAttribute(Qt::WA_DeleteOnClose);
    page->setWindowFlags(page->windowFlags() | Qt::FramelessWindowHint);
    QPalette palette = page->palette();
    palette.setBrush(QPalette::Window, QBrush(QPixmap(ICON_PATH + "bg.png")));
    page->setPalette(palette);
    page->setAutoFillBackground(true);
    page->setFixedSize(kScreenWidth, kPageHeight);
    page->move(0, kStatusBarHeight);
}

bool passTapGuard() {
    if (OneTimesClicked()->isHasClicked()) return false;
    OneTimesClicked()->setOneTimesClicked(nullptr, "TOOLBUTTON_R25_STYLE");
    return true;
}

void leave(QDialog* page) {
    if (!passTapGuard()) return;
    QCoreApplication::processEvents();
    page->close();
}

void setButtonIcon(QToolButton* button, const QString& name) {
    button->setIcon(QIcon(ICON_PATH + name + ".png"));
}

}  // namespace page
