#include "UI/Setting.h"

#include <QtDebug>

#include "tools/LogSite.h"
#include "ui_Setting.h"

Setting* Setting::instSetting = nullptr;

Setting::Setting(QWidget* parent) : Page(parent), ui(new Ui::Setting) {
    LOG_CRITICAL();
    ui->setupUi(this);
    bindPressedIcon(ui->back, "Back");
}

Setting::~Setting() {
    LOG_CRITICAL();
    delete ui;
    instSetting = nullptr;
}

void Setting::on_back_clicked() {
    leave();
}
