#include "Dialog/DialogForm.h"

#include <QBrush>
#include <QPalette>
#include <QPixmap>

namespace dialogform {

namespace {

constexpr char boxStyle[] =
    "background-color:rgb(255,255,255);\nborder:0px solid #596c80;\nborder-radius:5px;";
constexpr char buttonStyle[] =
    "QToolButton{\nbackground-color:#000000;\nborder-radius:4px;\ncolor: #FFFFFF;\nfont: 18px;\n}\n"
    "QToolButton::pressed{\nbackground-color:#C2172D;\ncolor: #FFFFFF;\n}";

}  // namespace

void setupScreenWindow(QDialog* dialog, const char* styleSheet, Qt::WindowFlags extraFlags) {
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowFlags(dialog->windowFlags() | Qt::FramelessWindowHint | extraFlags);
    dialog->setStyleSheet(QString::fromLatin1(styleSheet));
    // An explicit position: the screen's origin, not centred on whatever screen the test runs on.
    dialog->setGeometry(look::screenRect);
}

void setBackgroundImage(QWidget* window) {
    QPalette background = window->palette();
    background.setBrush(QPalette::Window, QBrush(QPixmap(look::background())));
    window->setPalette(background);
}

QWidget* addBox(QDialog* dialog, const QRect& geometry) {
    auto* box = new QWidget(dialog);
    box->setObjectName(QStringLiteral("widget"));
    box->setGeometry(geometry);
    box->setStyleSheet(QString::fromLatin1(boxStyle));
    return box;
}

QLabel* addLabel(QWidget* box, const char* name, const QRect& geometry, const char* styleSheet,
                 bool wrapText) {
    auto* label = new QLabel(box);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setStyleSheet(QString::fromLatin1(styleSheet));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(wrapText);
    return label;
}

QToolButton* addButton(QWidget* box, const char* name, const QRect& geometry, const QString& text) {
    auto* button = new QToolButton(box);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->setStyleSheet(QString::fromLatin1(buttonStyle));
    button->setText(text);
    return button;
}

}  // namespace dialogform
