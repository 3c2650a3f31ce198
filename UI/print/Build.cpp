#include "UI/print/Build.h"

#include <QtDebug>

#include "Execute/OneTimesClicked.h"
#include "UI/print/ShowTFCard.h"
#include "UI/shell/MainWindow.h"
#include "tools/LogSite.h"
#include "ui_Build.h"

Build* Build::instBuild = nullptr;

namespace {

const char* const kPressedStyle = "border:0px;color:#C2172D;font:16px";
const char* const kReleasedStyle = "border:0px;color:#222222;font:16px";
const char* const kDisabledStyle = "border:0px;color:#cccccc;font:16px";

void look(QToolButton* button, const QString& icon, const char* style) {
    page::setButtonIcon(button, icon);
    button->setStyleSheet(style);
}

}  // namespace

Build::Build(QWidget* parent) : Page(parent), ui(new Ui::Build) {
    ui->setupUi(this);
    LOG_CRITICAL();
    if (MainWindow::instMainWindow && MainWindow::instMainWindow->usbMounted)
        slot_usbInsert();
    else
        slot_usbRemove();
    if (MainWindow::instMainWindow) {
        connect(MainWindow::instMainWindow, &MainWindow::sig_usbUnmount, this, &Build::slot_usbRemove);
        connect(MainWindow::instMainWindow, &MainWindow::sig_usbMount, this, &Build::slot_usbInsert);
    }
}

Build::~Build() {
    LOG_CRITICAL();
    forgetInstance(instBuild, this);
    delete ui;
}

void Build::openBrowser(int where) {
    openOnce(ShowTFCard::instShowTFCard, static_cast<ShowFilesFromWhere>(where), nullptr);
}

void Build::on_upan_clicked() {
    LOG_CRITICAL();
    if (!passTapGuard(this)) return;
    if (!MainWindow::instMainWindow || !MainWindow::instMainWindow->usbMounted) return;
    openBrowser(FromUpan);
}

void Build::on_memory_clicked() {
    LOG_CRITICAL();
    if (!passTapGuard(this)) return;
    openBrowser(FromMemory);
}

void Build::on_back_clicked() {
    leave();
}

void Build::on_upan_pressed() {
    look(ui->upan, "USBStick_c", kPressedStyle);
}

void Build::on_upan_released() {
    look(ui->upan, "USBStick", kReleasedStyle);
}

void Build::on_memory_pressed() {
    look(ui->memory, "InternalMemory_c", kPressedStyle);
}

void Build::on_memory_released() {
    look(ui->memory, "InternalMemory", kReleasedStyle);
}

void Build::on_back_pressed() {
    look(ui->back, "Back_c", kPressedStyle);
    update();
}

void Build::on_back_released() {
    look(ui->back, "Back", kReleasedStyle);
    update();
}

void Build::slot_usbRemove() {
    look(ui->upan, "USBStick_d", kDisabledStyle);
    ui->upan->setEnabled(false);
}

void Build::slot_usbInsert() {
    look(ui->upan, "USBStick", kReleasedStyle);
    ui->upan->setEnabled(true);
}

void Build::retranslate() {
    ui->retranslateUi(this);
}
