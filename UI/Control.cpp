#include "UI/Control.h"

#include <QtDebug>

#include "UI/Page.h"
#include "tools/LogSite.h"
#include "ui_Control.h"

Control* Control::instControl = nullptr;

Control::Control(QWidget* parent) : QDialog(parent), ui(new Ui::Control) {
    LOG_CRITICAL();
    ui->setupUi(this);
    page::setUp(this);
}

Control::~Control() {
    LOG_CRITICAL();
    delete ui;
    instControl = nullptr;
}

void Control::on_back_clicked() {
    page::leave(this);
}

void Control::on_back_pressed() {
    page::setButtonIcon(ui->back, "Back_c");
}

void Control::on_back_released() {
    page::setButtonIcon(ui->back, "Back");
}
