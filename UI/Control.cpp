#include "UI/Control.h"

#include <QtDebug>

#include "UI/Page.h"
#include "ui_Control.h"

Control* Control::instControl = nullptr;

namespace {
const char* const kModule = "UI/control";
}

Control::Control(QWidget* parent) : QDialog(parent), ui(new Ui::Control) {
    qCritical() << kModule << __func__;
    ui->setupUi(this);
    page::setUp(this);
}

Control::~Control() {
    qCritical() << kModule << __func__;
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
