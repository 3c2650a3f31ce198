#include "UI/update/Update.h"

#include <QtDebug>

#include "Dialog/TwoButtonDialog.h"
#include "Execute/ExecuteGetSerialObject.h"
#include "UI/print/BuildPrint.h"
#include "UI/shell/MainWindow.h"
#include "UpdateManager/UpdateManager.h"
#include "buzzer/BuzzerPlay.h"
#include "serial/SerialObject.h"
#include "tools/LogSite.h"
#include "ui_Update.h"

Update* Update::instUpdate = nullptr;
std::function<bool()> Update::networkConnectedOverride;

namespace {

constexpr int kPollPeriodMs = 1000;
// The completion tune is played three times, this far apart.
constexpr int kTuneGapMs = 2500;

const char* const kChecking = QT_TRANSLATE_NOOP("Update", "Checking version \n information...");
const char* const kPoorNetwork =
    QT_TRANSLATE_NOOP("Update", "Poor network, please check\nthe network and try again !");
const char* const kDownloading = QT_TRANSLATE_NOOP("Update", "Downloading...");
const char* const kUpdateError = QT_TRANSLATE_NOOP("Update", "Update Error");
const char* const kInstalling = QT_TRANSLATE_NOOP("Update", "Installing...");
const char* const kCompleted = QT_TRANSLATE_NOOP("Update", "update completed,please restart");
const char* const kLatest = QT_TRANSLATE_NOOP("Update", "It's the latest version.");
const char* const kNewVersion = QT_TRANSLATE_NOOP("Update", "A new version is found.");

// Indexed by rvupserver::PackageType.
const char* const kKindDownloading[] = {
    QT_TRANSLATE_NOOP("Update", "kernel downloading..."),
    QT_TRANSLATE_NOOP("Update", "control downloading..."),
    QT_TRANSLATE_NOOP("Update", "library downloading..."),
    QT_TRANSLATE_NOOP("Update", "software downloading..."),
};

}  // namespace

Update::Update(bool installWithoutAsking, QWidget* parent)
    : Page(parent),
      serial(ExecuteGetSerialObject()->serial()),
      installWithoutAsking(installWithoutAsking),
      ui(new Ui::Update),
      checkTimer(this) {
    LOG_CRITICAL();
    checkTimer.setObjectName("checkTimer");
    ui->setupUi(this);
    bindPressedIcon(ui->back, "Back");
    ui->progressBar->hide();
    ui->progress->hide();
    ui->updateOk->hide();
    showMessage(kChecking);

    connect(&checkTimer, &QTimer::timeout, this, &Update::showCheckProgress);
    connect(this, &Update::sig_updateProgress, this, &Update::updateProgress);
    connect(this, &Update::sig_showProgressBar, this, &Update::showProgressBar);
    connect(this, &Update::sig_hideProgressBar, this, &Update::hideProgressBar);
    connect(this, &Update::sig_findNewFirmware, this, &Update::findNewFirmware);
    checkTimer.start(kPollPeriodMs);
}

Update::~Update() {
    LOG_CRITICAL();
    // The question belongs to this page; its exec() returns 0 and deletes it.
    closeAndForget(TwoButtonDialog::instTwoButtonDialog);
    checkTimer.stop();
    delete ui;
    forgetInstance(instUpdate, this);
}

bool Update::networkConnected() const {
    if (networkConnectedOverride) return networkConnectedOverride();
    return MainWindow::instMainWindow && MainWindow::instMainWindow->getNetworkConnectedStatus();
}

UpdateManager* Update::manager() const {
    return MainWindow::instMainWindow ? MainWindow::instMainWindow->updateManager : nullptr;
}

void Update::showMessage(const char* text) {
    message = text;
    ui->labelMessage->setText(tr(text));
}

void Update::retranslate() {
    ui->retranslateUi(this);
    if (message) ui->labelMessage->setText(tr(message));
}

void Update::showCheckProgress() {
    UpdateManager* updates = manager();
    if (firstTick) {
        firstTick = false;
        update_firmware_process state;
        if (updates && networkConnected()) {
            updates->getCurrentFirmwareUpdateProcess(state);
            // Opening the page starts a fresh check within a second.
            if (state == UPDATE_LATEST || state == UPDATE_DOWNLOAD_FAILED) {
                updates->setCheckUpdateStatus(true);
                updates->setCurrentFirmwareUpdateProcess(UPDATE_CHECKING);
            }
        }
    }
    if (updateProcess() < 0) checkTimer.stop();
}

int Update::updateProcess() {
    UpdateManager* updates = manager();
    if (!updates || !networkConnected()) {
        showMessage(kPoorNetwork);
        return 0;
    }
    update_firmware_process state;
    updates->getCurrentFirmwareUpdateProcess(state);
    switch (state) {
        case UPDATE_CHECKING:
            showMessage(kChecking);
            break;
        case UPDATE_DOWNLOAD_STARTED:
            showMessage(kDownloading);
            showProgressBarOnce(true);
            break;
        case UPDATE_DOWNLOADING:
            showProgressBarOnce(true);
            emit sig_updateProgress();
            break;
        case UPDATE_DOWNLOADED:
            showProgressBarOnce(false);
            if (!newFirmwareSignalled) {
                newFirmwareSignalled = true;
                emit sig_findNewFirmware();
            }
            break;
        case UPDATE_DOWNLOAD_FAILED:
            // A bar left at its last percentage would read as a download still under way.
            showProgressBarOnce(false);
            showMessage(kUpdateError);
            return -1;
        case UPDATE_DECOMPRESSING:
            showMessage(kInstalling);
            break;
        case UPDATE_INSTALLING:
            showMessage(kInstalling);
            // Nothing of the page is touched after this, whether it lives or not.
            deliverPendingEvents(this);
            break;
        case UPDATE_INSTALLED:
            showMessage(kCompleted);
            ui->updateOk->show();
            playCompletionTune();
            return -1;
        case UPDATE_LATEST:
            showMessage(kLatest);
            break;
    }
    return 0;
}

// Emits the bar's signal only when it changes what is shown.
void Update::showProgressBarOnce(bool shown) {
    if (progressBarShown == shown) return;
    progressBarShown = shown;
    if (shown)
        emit sig_showProgressBar();
    else
        emit sig_hideProgressBar();
}

// Whatever the buzzer setting says. The gaps run from timers, so the outcome is on screen while
// the tune plays.
void Update::playCompletionTune() {
    buzzerPlay* buzzer = buzzerPlay::getInstance("pwm1");
    const auto play = [buzzer] {
        buzzer->start();
        buzzer->play(buzzerPlay::TunePrintDone);
    };
    play();
    QTimer::singleShot(kTuneGapMs, play);
    QTimer::singleShot(2 * kTuneGapMs, play);
}

void Update::updateProgress() {
    UpdateManager* updates = manager();
    if (!updates) return;
    rvupserver::PackageType kind;
    int percent;
    updates->getCurrentPacketDownloadProgress(kind, percent);
    if (kind >= rvupserver::KernelPackage && kind <= rvupserver::SoftwarePackage)
        showMessage(kKindDownloading[kind]);
    ui->progress->setText(QString::number(percent) + "%");
    ui->progressBar->setValue(percent);
    deliverPendingEvents(this);
}

void Update::showProgressBar() {
    ui->progressBar->show();
    ui->progress->show();
}

void Update::hideProgressBar() {
    ui->progressBar->hide();
    ui->progress->hide();
}

void Update::findNewFirmware() {
    LOG_CRITICAL();
    showMessage(kNewVersion);
    // No installation under a print page: it would close the link the print runs on.
    if (BuildPrint::instBuildPrint) return;
    if (!installWithoutAsking) {
        delete TwoButtonDialog::instTwoButtonDialog;
        TwoButtonDialog::instTwoButtonDialog = nullptr;
        auto* question = new TwoButtonDialog(tr("Confirm"), tr("A new version is found.\n Update firmware?"),
                                             tr("Yes"), tr("No"));
        TwoButtonDialog::instTwoButtonDialog = question;
        const QPointer<QWidget> page(this);
        const int ret = question->exec();
        LOG_CRITICAL() << "ret:" << ret;
        if (!deliverPendingEvents(page)) return;
        if (ret == 0) {
            // The update stays ready in the manager.
            close();
            return;
        }
        if (ret != 1) return;
    }
    handOver();
}

void Update::handOver() {
    showMessage(kInstalling);
    repaint();
    if (!deliverPendingEvents(this)) return;
    // A print page may have opened while the events ran (a slicer's print, say).
    if (BuildPrint::instBuildPrint) {
        showMessage(kNewVersion);
        return;
    }
    UpdateManager* updates = manager();
    if (!updates) return;
    // No other serial traffic from here on, and the board's link held closed for the
    // installation, whose scripts may be programming the board: no exchange reopens it (a
    // slicer's, say). Installed, it stays closed until the restart.
    MainWindow::instMainWindow->cancelUpdateStatus();
    if (serial) serial->holdClosed();
    // A failed one leaves the link as a plain close would: usable again.
    if (updates->startInstallUpdatePackets() != 0 && serial) serial->serialReopen();
}

void Update::on_back_clicked() {
    LOG_CRITICAL();
    if (!networkConnected()) {
        showMessage(kPoorNetwork);
        leave();
        return;
    }
    update_firmware_process state = UPDATE_CHECKING;
    if (UpdateManager* updates = manager()) updates->getCurrentFirmwareUpdateProcess(state);
    // From the installation on, the page stays until the printer is restarted.
    if (state == UPDATE_DECOMPRESSING || state == UPDATE_INSTALLING || state == UPDATE_INSTALLED) return;
    leave();
}
