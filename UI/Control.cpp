/*
 * The form must be filled by setupUi() before the back button gets its pressed icon, since the
 * button exists only from then on.
 */
#include "UI/Control.h"

#include <QtDebug>

#include "tools/LogSite.h"
#include "ui_Control.h"

Control* Control::instControl = nullptr;

Control::Control(QWidget* parent) : Page(parent), ui(new Ui::Control) {
    LOG_CRITICAL();
    ui->setupUi(this);
    bindPressedIcon(ui->back, "Back");
}

Control::~Control() {
    LOG_CRITICAL();
    delete ui;
    instControl = nullptr;
}

void Control::on_back_clicked() {
    leave();
}
