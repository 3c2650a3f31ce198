#include "UI/About.h"

#include <QtDebug>

#include "UI/Page.h"
#include "tools/LogSite.h"
#include "ui_About.h"

About* About::instAbout = nullptr;

About::About(QWidget* parent) : QDialog(parent), ui(new Ui::About) {
    LOG_CRITICAL();
    ui->setupUi(this);
    page::setUp(this);
}

About::~About() {
    LOG_CRITICAL();
    delete ui;
    instAbout = nullptr;
}

void About::on_back_clicked() {
    page::leave(this);
}

void About::on_back_pressed() {
    page::setButtonIcon(ui->back, "Back_c");
}

void About::on_back_released() {
    page::setButtonIcon(ui->back, "Back");
}
