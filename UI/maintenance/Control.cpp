#include "UI/maintenance/Control.h"

#include <QtDebug>

#include "UI/maintenance/Home.h"
#include "UI/maintenance/LoadFilament.h"
#include "UI/maintenance/Manual.h"
#include "UI/maintenance/PlatformLevel.h"
#include "UI/maintenance/Preheat.h"
#include "UI/maintenance/UnloadFilament.h"
#include "tools/LogSite.h"
#include "ui_Control.h"

Control* Control::instControl = nullptr;

Control::Control(QWidget* parent) : Page(parent), ui(new Ui::Control) {
    LOG_CRITICAL();
    ui->setupUi(this);
    bindPressedIcon(ui->back, "Back");
    bindPressedIcon(ui->showPreheat, "prePreheat");
    bindPressedIcon(ui->showManualControl, "manual_control");
    bindPressedIcon(ui->showHome, "home");
    bindPressedIcon(ui->showLoad, "Load");
    bindPressedIcon(ui->showUnload, "Unload");
    bindPressedIcon(ui->showLeveling, "Level");
    initView();
}

Control::~Control() {
    LOG_CRITICAL();
    delete ui;
    forgetInstance(instControl, this);
}

void Control::initView() {
    ui->showPreheat->setText(tr("Preheat"));
    ui->showManualControl->setText(tr("Move"));
    ui->showHome->setText(tr("Home"));
    ui->showLoad->setText(tr("Load"));
    ui->showUnload->setText(tr("Unload"));
    ui->showLeveling->setText(tr("Level"));
}

void Control::retranslate() {
    ui->retranslateUi(this);
    initView();
}

void Control::on_back_clicked() {
    leave();
}

void Control::on_showPreheat_clicked() {
    LOG_CRITICAL();
    openOnce(Preheat::instPreheat, nullptr);
}

void Control::on_showManualControl_clicked() {
    LOG_CRITICAL();
    openOnce(Manual::instManual, nullptr);
}

void Control::on_showHome_clicked() {
    LOG_CRITICAL();
    openOnce(Home::instHome, nullptr);
}

void Control::on_showLoad_clicked() {
    LOG_CRITICAL();
    openOnce(LoadFilament::instLoadFilament, nullptr);
}

void Control::on_showUnload_clicked() {
    LOG_CRITICAL();
    openOnce(UnloadFilament::instUnloadFilament, nullptr);
}

void Control::on_showLeveling_clicked() {
    LOG_CRITICAL();
    openOnce(PlatformLevel::instPlatformLevel, nullptr);
}
