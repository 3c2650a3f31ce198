#include "UI/About.h"

#include <QtDebug>

#include "UI/Page.h"
#include "ui_About.h"

About* About::instAbout = nullptr;

namespace {
const char* const kModule = "UI/about";
}

About::About(QWidget* parent) : QDialog(parent), ui(new Ui::About) {
    qCritical() << kModule << __func__;
    ui->setupUi(this);
    page::setUp(this);
}

About::~About() {
    qCritical() << kModule << __func__;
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
