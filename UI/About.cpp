/*
 * Lays out the page from its generated form; the back button does nothing itself but call leave()
 * of the base page.
 */
#include "UI/About.h"

#include <QtDebug>

#include "tools/LogSite.h"
#include "ui_About.h"

About* About::instAbout = nullptr;

About::About(QWidget* parent) : Page(parent), ui(new Ui::About) {
    LOG_CRITICAL();
    ui->setupUi(this);
    bindPressedIcon(ui->back, "Back");
}

About::~About() {
    LOG_CRITICAL();
    delete ui;
    instAbout = nullptr;
}

void About::on_back_clicked() {
    leave();
}
