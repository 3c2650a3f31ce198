#include "UI/settings/About.h"

#include <QEvent>
#include <QPointer>
#include <QtDebug>
#include <chrono>
#include <optional>
#include <string>
#include <system_error>

#include "Config/Config.h"
#include "Dialog/NoButtonDialog.h"
#include "Dialog/Notice.h"
#include "Execute/ExecuteGetSerialObject.h"
#include "UI/core/LogExport.h"
#include "UI/core/MachineInfo.h"
#include "UI/core/VersionDirectory.h"
#include "UI/shell/MainWindow.h"
#include "serial/BoardCommands.h"
#include "serial/BoardReplies.h"
#include "serial/SerialObject.h"
#include "tools/Environment.h"
#include "tools/LogSite.h"
#include "tools/Paths.h"
#include "tools/ProgramVersion.h"
#include "tools/SerialNumberFile.h"
#include "ui_About.h"

About* About::instAbout = nullptr;

namespace {

constexpr char kMachineType[] = "Vimor";
constexpr char kWebsite[] = "www.example.com";
constexpr char kSupportEmail[] = "support@example.com";
constexpr char kSlicerPort[] = "8899";
constexpr int kExportReleases = 5;
constexpr std::chrono::seconds kRefreshPeriod{1};

QString newestVersion(const std::string& dir) {
    return newestVersionName(QString::fromStdString(dir));
}

}  // namespace

About::About(QWidget* parent) : Page(parent), ui(new Ui::About), serial(ExecuteGetSerialObject()->serial()) {
    LOG_CRITICAL();
    ui->setupUi(this);
    bindPressedLook(ui->back, "Back");
    ui->OnePageWidget->move(0, 0);
    ui->twoPageWidget->move(0, 0);
    ui->twoPageWidget->hide();
    page::setUp(this);  // the form is taller than a page
    initView();

    connect(this, &About::sig_wifiStatus, this, &About::showWIFIStatus, Qt::QueuedConnection);
    try {
        statusThread = std::thread([this] { refreshLoop(); });
    } catch (const std::system_error&) {
        LOG_CRITICAL() << "create update wifi status pthread error.";
    }
    ui->labelSerialNo->installEventFilter(this);
}

About::~About() {
    LOG_CRITICAL();
    {
        std::lock_guard<std::mutex> lock(refreshMutex);
        stopRefresh = true;
    }
    refreshWake.notify_all();
    if (statusThread.joinable()) statusThread.join();
    forgetInstance(instAbout, this);
    delete ui;
}

void About::initView() {
    const std::optional<std::string> serialNumber = serialnumber::readFromFile();
    if (!serialNumber) LOG_CRITICAL() << " Failed to open SERIAL_NUMBER_FILE";
    const QString kernel = newestVersion(paths::kernelPackagesDir());
    const QString library = newestVersion(paths::libraryPackagesDir());
    const QString boardFirmware =
        board::boardVersion(serial ? serial->serialCheckCode(board::kVersionQuery) : QString());
    const QString program = QString::fromStdString(program::version()).trimmed();
    printMinutes = getConfigFile()->configFile()->getPrinterTotalTime();

    if (const std::optional<std::uint64_t> bytes = machineinfo::availableBytes(paths::dataDir() + "/")) {
        ui->labelRemain->setText(machineinfo::freeSpaceText(*bytes));
    } else {
        LOG_DEBUG() << "check space failed";
        ui->labelRemain->clear();
    }
    ui->labelMachineType->setText(kMachineType);
    ui->labelSerialNo->setText(QString::fromStdString(serialNumber.value_or(std::string())));
    ui->labelFirmwareVersion->setText(machineinfo::versionText(program, boardFirmware, kernel, library));
    ui->labelEmail->setText(kSupportEmail);
    ui->labelWebsite->setText(kWebsite);
    showPage(0);
    showTranslatedValues();
}

void About::showTranslatedValues() {
    ui->labelUsageCounter->setText(machineinfo::usageText(printMinutes, tr(" hours")));
    ui->label->setText(pageIndex == 0 ? tr("1/2") : tr("2/2"));
    if (!addressShown && !ui->labelIpAddress->text().isEmpty()) ui->labelIpAddress->setText(tr("No network"));
}

void About::retranslate() {
    ui->retranslateUi(this);
    showTranslatedValues();
}

void About::showPage(int index) {
    pageIndex = index;
    ui->OnePageWidget->setVisible(index == 0);
    ui->twoPageWidget->setVisible(index == 1);
    ui->label->setText(index == 0 ? tr("1/2") : tr("2/2"));
    ui->down->setEnabled(index == 0);
    ui->up->setEnabled(index == 1);
}

void About::on_up_clicked() {
    showPage(0);
}

void About::on_down_clicked() {
    showPage(1);
}

void About::on_back_clicked() {
    leave();
}

void About::refreshLoop() {
    for (;;) {
        MainWindow* window = MainWindow::instMainWindow;
        const bool connected = window && window->getNetworkConnectedStatus();
        std::string mac;
        if (window) window->getLocalMac(environment::wifiInterface(), mac);
        emit sig_wifiStatus(connected, QString::fromStdString(mac));
        std::unique_lock<std::mutex> lock(refreshMutex);
        if (refreshWake.wait_for(lock, kRefreshPeriod, [this] { return stopRefresh; })) return;
    }
}

void About::showWIFIStatus(bool connected, QString mac) {
    if (!connected) {
        addressShown = false;
        ui->labelIpAddress->setText(tr("No network"));
        ui->labelMACAddress->setText(mac);
        return;
    }
    const QString address =
        MainWindow::instMainWindow ? MainWindow::instMainWindow->getWlanIpAddress() : QString();
    if (address.isEmpty()) return;
    addressShown = true;
    ui->labelIpAddress->setText(address + ":" + kSlicerPort);
    ui->labelMACAddress->setText(mac);
}

bool About::eventFilter(QObject* watched, QEvent* event) {
    if (watched != ui->labelSerialNo) return Page::eventFilter(watched, event);
    if (event->type() != QEvent::MouseButtonRelease) return false;
    if (++tapCount < kExportReleases) return false;
    tapCount = 0;
    LOG_CRITICAL() << "mouse";
    exportLog();
    return true;
}

void About::exportLog() {
    // The export goes on, and says how it went, whether the page lives or not.
    const QPointer<QWidget> page(this);
    const auto showOutcome = [&page](const QString& text) {
        showNotice("", text);
        if (!page) return;
        page->update();
        deliverPendingEvents(page);
    };
    const bool mounted = MainWindow::instMainWindow && MainWindow::instMainWindow->usbMounted;
    if (!mounted) {
        showOutcome(tr("Please insert USB Disk !"));
        return;
    }
    // Our own busy notice; one another page opened stays its own and stays recorded.
    QPointer<NoButtonDialog> othersBusy = NoButtonDialog::instNoButtonDialog;
    QPointer<NoButtonDialog> busy = new NoButtonDialog("", tr("export..."));
    busy->show();
    update();
    deliverPendingEvents(this);
    const logexport::Result result = logexport::exportLog(mounted);
    if (busy) busy->close();
    NoButtonDialog::instNoButtonDialog = othersBusy;
    switch (result) {
        case logexport::Result::Exported:
            showOutcome(tr("export success"));
            break;
        case logexport::Result::NoDisk:
            showOutcome(tr("Please insert USB Disk !"));
            break;
        case logexport::Result::Failed:
            showOutcome(tr("export failed"));
            break;
    }
}
