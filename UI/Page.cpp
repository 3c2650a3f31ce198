#include "UI/Page.h"

#include <QBrush>
#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <QToolButton>
#include <QWidget>

#include "Execute/OneTimesClicked.h"
#include "Resource/Look.h"

namespace page {

void setUp(QWidget* page) {
    page->setAttribute(Qt::WA_DeleteOnClose);
    page->setWindowFlags(page->windowFlags() | Qt::FramelessWindowHint);
    QPalette palette = page->palette();
    palette.setBrush(QPalette::Window, QBrush(QPixmap(look::background())));
    page->setPalette(palette);
    page->setAutoFillBackground(true);
    page->setFixedSize(look::pageRect.size());
    page->move(look::pageRect.topLeft());
}

void leave(QWidget* page) {
    // The guard delivers pending events, which may delete the page, so page is touched again only
    // when it passes.
    if (passTapGuard(page)) page->close();
}

void bindPressedIcon(QToolButton* button, const QString& name) {
    setButtonIcon(button, name);
    // The button is also the context object, so the connection ends with it; name is captured by
    // copy because the caller's string may be gone by then.
    QObject::connect(button, &QToolButton::pressed, button,
                     [button, name] { setButtonIcon(button, look::pressedIconName(name)); });
    QObject::connect(button, &QToolButton::released, button, [button, name] { setButtonIcon(button, name); });
}

void setButtonIcon(QToolButton* button, const QString& name) {
    button->setIcon(QIcon(look::icon(name)));
}

}  // namespace page

Page::Page(QWidget* parent) : QDialog(parent) {
    page::setUp(this);
}
