/*
 * Runs a mid-print filament change as two step machines, unload and load, driven by one page
 * timer. Each tick reads the nozzle temperature, runs the unload's current step and then, except
 * in the tick that ends the unload, the load's. The unload starts heating in the constructor or,
 * when a streaming job has to park first, in pause_success; the load starts with OK, which appears
 * once the old filament is out. A step that waits for heat or for the end of a move returns early
 * and looks again at the next tick. Back hands the job over to the print page.
 */
#include "UI/print/ChangFilament.h"

#include <QtDebug>

#include "Execute/ExecuteGetSerialObject.h"
#include "UI/core/MachineMoves.h"
#include "UI/core/PageClock.h"
#include "UI/maintenance/FilamentProcedure.h"
#include "UI/maintenance/MaintenanceTexts.h"
#include "UI/print/BuildPrint.h"
#include "UI/shell/MainWindow.h"
#include "serial/BoardCommands.h"
#include "serial/SerialObject.h"
#include "tools/LogSite.h"
#include "ui_ChangFilament.h"

ChangFilament* ChangFilament::instHandle = nullptr;

namespace {
// Also the pace of the steps: a step entered in one tick acts in the next, so the first push goes
// out a second after the nozzle has reached its window.
constexpr std::chrono::milliseconds kTick{1000};
}  // namespace

ChangFilament::ChangFilament(QWidget* parent) : Page(parent), ui(new Ui::ChangFilament) {
    LOG_CRITICAL();
    ui->setupUi(this);
    instHandle = this;
    bindPressedLook(ui->back, "Back");
    ui->ok->hide();
    extruderSetTemp = 230;
    serial = ExecuteGetSerialObject()->serial();
    // A job that streams parks first, through its engine; a job still starting, or one paused and
    // parked already, has its head out of the way.
    BuildPrint* printPage = BuildPrint::instBuildPrint;
    if (printPage && printPage->getPrinterFileSendStatus() && !printPage->pausedAndParked()) {
        // Nothing is heated yet. unloadTick does nothing in WaitForPark, so the page stands still
        // until pause_success moves it on.
        waitPause = true;
        page::showTranslated(ui->tips, [] { return tr("pause print..."); });
        unloadStep = WaitForPark;
    } else {
        waitPause = false;
        serial->Heating(extruderSetTemp);
        unloadStep = UnloadHeating;
    }
    loadStep = LoadIdle;
    showTemperature();
    checkTimer = new PageTimer(kTick, false, this);
    connect(checkTimer, &PageTimer::timeout, this, &ChangFilament::showCheckProgress);
    checkTimer->start();
}

ChangFilament::~ChangFilament() {
    LOG_CRITICAL();
    checkTimer->stop();
    forgetInstance(instHandle, this);
    delete ui;
}

void ChangFilament::retranslate() {
    ui->retranslateUi(this);
    showTemperature();
}

void ChangFilament::pause_success() {
    // Only a page that still waits may pass. Without this test a repeated call would throw a
    // running unload back to UnloadHeating.
    if (!waitPause) return;
    LOG_CRITICAL();
    waitPause = false;
    page::showTranslated(ui->tips, [] { return tr("Heating..."); });
    serial->Heating(extruderSetTemp);
    unloadStep = UnloadHeating;
}

// The label shows the main window's target; the window test uses the page's own.
void ChangFilament::showTemperature() {
    MainWindow* window = MainWindow::instMainWindow;
    if (!window) return;
    ui->tempture->setText(QString::number(window->getCurrentExtruderTemp()) +
                          maintenancetext::targetTemperature(window->getTargetExtruderTemp()));
}

void ChangFilament::showCheckProgress() {
    currentTemp = MainWindow::instMainWindow->getCurrentExtruderTemp();
    showTemperature();
    // The tick in which the unload ends runs no load step.
    if (unloadTick()) return;
    performFilamentFeedingProcess();
}

// Returns true just once, in the tick that finds the pull ended. From then on the step is
// Unloaded, which returns false, so the load gets its ticks.
bool ChangFilament::unloadTick() {
    switch (unloadStep) {
        case UnloadHeating:
            // The unload tests the temperature only here; once past this step, a later drop does
            // not hold it back.
            if (!filament::inWindow(currentTemp, extruderSetTemp)) return false;
            // Back stays hidden until the pull has ended, so the page cannot be left by it with
            // the filament half out.
            ui->back->hide();
            LOG_DEBUG() << "preheatCompleted";
            unloadStep = UnloadStart;
            return false;
        case UnloadStart:
            page::showTranslated(ui->tips, [] { return tr("Unloading the filament\n about 1 minute..."); });
            // The stop has to go first: sent after the push, it would end the push itself.
            serial->serialCheckCode(board::kStop);
            serial->serialSendCode(board::extruderPositionCode(0));
            serial->serialSendCode(filament::unloadPush());
            LOG_DEBUG() << "prepare loading";
            unloadStep = Pushing;
            return false;
        case Pushing:
            // The pull follows only when the push has ended; until then every tick leaves here.
            if (!movesEnded(serial)) return false;
            serial->serialSendCode(filament::unloadPull());
            LOG_DEBUG() << "fast unloading";
            unloadStep = Pulling;
            return false;
        case Pulling:
            if (!movesEnded(serial)) return false;
            serial->serialCheckCode(board::kStop);
            ui->back->show();
            LOG_DEBUG() << "unloading completed";
            page::showTranslated(ui->tips, [] { return tr("Prepare load"); });
            // OK is offered only now, so a load cannot begin while the unload still moves the
            // extruder.
            ui->ok->show();
            unloadStep = Unloaded;
            return true;
        default:
            return false;
    }
}

// Idle until on_ok_clicked sets LoadHeating, and idle again after the slow feed. OK stays hidden
// from then on, so an open page loads once.
void ChangFilament::performFilamentFeedingProcess() {
    switch (loadStep) {
        case LoadHeating:
            // The user may take any time before pressing OK, so the temperature is tested afresh,
            // not taken over from the unload.
            if (!filament::inWindow(currentTemp, extruderSetTemp)) return;
            LOG_DEBUG() << "preheatCompleted";
            loadStep = LoadStart;
            return;
        case LoadStart:
            ui->back->hide();
            page::showTranslated(ui->tips, [] { return tr("Preheat completed.\n Begin loading..."); });
            serial->serialCheckCode(board::kStop);
            serial->serialSendCode(board::extruderPositionCode(0));
            serial->serialSendCode(filament::fastLoad());
            LOG_DEBUG() << "fast loading";
            loadStep = FastFeed;
            return;
        case FastFeed:
            if (!movesEnded(serial)) return;
            page::showTranslated(
                ui->tips, [] { return tr("Loading,about 1-2 minute\nPress back when new color appears"); });
            serial->serialSendCode(filament::slowLoad());
            // Back returns while the slow feed still runs, because the user decides by the colour
            // when to end it.
            ui->back->show();
            LOG_DEBUG() << "slow loading";
            loadStep = SlowFeed;
            return;
        case SlowFeed:
            if (!movesEnded(serial)) return;
            LOG_DEBUG() << "slow loading completed";
            loadStep = LoadIdle;
            return;
        default:
            return;
    }
}

void ChangFilament::on_ok_clicked() {
    LOG_CRITICAL();
    page::showTranslated(ui->tips, [] { return tr("heating..."); });
    ui->ok->hide();
    ui->tips->update();
    repaint();
    // The events delivered here may close and delete the page; on false no member may be touched.
    // The load step is still unset, so a tick among these events finds the load idle.
    if (!deliverPendingEvents(this)) return;
    loadStep = LoadHeating;
    serial->Heating(extruderSetTemp);
}

// No stop: a feed still running (the slow one invites a Back) is left to the board. The nozzle goes
// off as in the paused job, and the engine's kept target with it, so the resume heats to the job's
// own temperature.
void ChangFilament::on_back_clicked() {
    LOG_CRITICAL();
    // Stopped first, so that no further tick sends a move while the page closes.
    checkTimer->stop();
    serial->Heating(0);
    if (BuildPrint::instBuildPrint) BuildPrint::instBuildPrint->EnablePrint();
    close();
}
