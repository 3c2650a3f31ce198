#include "UI/Setting.h"

#include <QtDebug>

#include "UI/Page.h"
#include "tools/LogSite.h"
#include "ui_Setting.h"

Setting* Setting::instSetting = nullptr;

Setting::Setting(QWidget* parent) : QDialog(parent), ui(new Ui::Setting) {
    LOG_CRITICAL();
    ui->setupUi(this);
    page::setUp(this);
}

Setting::~Setting() {
    LOG_CRITICAL();
    delete ui;
    instSetting = nullptr;
}

void Setting::on_back_clicked() {
    page::leave(this);
}

void Setting::on_back_pressed() {
    page::setButtonIcon(ui->back, "Back_c");
}

void Setting::on_back_released() {
    page::setButtonIcon(ui->back, "Back");
}
