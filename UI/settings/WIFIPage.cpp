#include "UI/settings/WIFIPage.h"

#include <QBrush>
#include <QHeaderView>
#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <QTableWidget>
#include <QTimer>
#include <QtDebug>
#include <cstring>
#include <iterator>

#include "Config/Config.h"
#include "Dialog/Keyboard.h"
#include "Dialog/OneButtonDialog.h"
#include "Dialog/OneLableDialog.h"
#include "Dialog/TwoButtonDialog.h"
#include "Execute/OneTimesClicked.h"
#include "Resource/Look.h"
#include "UI/shell/MainWindow.h"
#include "tools/LogSite.h"
#include "ui_WIFIPage.h"
#include "wifi/Wifi.h"

using namespace WIFINAMESPACE;

WIFIPage* WIFIPage::instWIFIPage = nullptr;

namespace {

constexpr int kClickWindowMs = 600;
constexpr int kPasswordDelayMs = 10;
constexpr int kMinPasswordLength = 8;
constexpr int kRowHeight = 42;
constexpr int kColumnWidths[] = {20, 380, 60, 20};
constexpr int kIconColumn = 2;
constexpr int kNameColumn = 1;
// The slicer's job port, shown after the address so that a user can type both into the slicer.
constexpr int kSlicerPort = 8899;

MainWindow* mainWindow() {
    return MainWindow::instMainWindow;
}

}  // namespace

void* initWiFiListPthread(void* page) {
    static_cast<WIFIPage*>(page)->startInitWiFiList();
    return nullptr;
}

WIFIPage::WIFIPage(QWidget* parent) : Page(parent), form(new Ui_WIFIPage) {
    LOG_CRITICAL();
    form->setupUi(this);
    qRegisterMetaType<wifipage::ScanResult>();
    instWIFIPage = this;

    QTableWidget* table = form->tableWidget;
    table->horizontalHeader()->setVisible(false);
    table->verticalHeader()->setVisible(false);
    table->setColumnCount(static_cast<int>(std::size(kColumnWidths)));
    for (int column = 0; column < table->columnCount(); ++column)
        table->setColumnWidth(column, kColumnWidths[column]);
    table->setIconSize(QSize(kRowHeight, kRowHeight));
    table->setShowGrid(false);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setFocusPolicy(Qt::NoFocus);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The columns fill the width exactly; a scroll bar would only cover the third row.
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = table->palette();
    palette.setBrush(QPalette::Base, QBrush(QPixmap(look::background())));
    table->setPalette(palette);

    wifi = mainWindow()->wifiController;
    if (!OneLableDialog::instOneLableDialog) (new OneLableDialog(QString()))->hide();

    if (!getConfigFile()->configFile()->getWifiStationStatus()) {
        switchState = 1;
        hideOverlay();
        form->label_2->show();
        table->clear();
        setSwitchIcon("OFF");
        showNetworkWidgets(false);
    } else {
        switchState = 0;
        form->label_2->hide();
        setSwitchIcon("ON");
        QTimer::singleShot(1, this, &WIFIPage::getInitWIFIList);
    }

    clickTimer = new QTimer(this);
    clickTimer->setInterval(kClickWindowMs);
    connect(clickTimer, &QTimer::timeout, this, &WIFIPage::timerOut);
    connect(table, &QTableWidget::itemClicked, this, &WIFIPage::itemDoClicked);
    connect(wifi, &Wifi::evt_wificonnect_success, this, &WIFIPage::changeUIForWIFIConnected);
    connect(wifi, &Wifi::evt_wificonnect_failed, this, &WIFIPage::changeUIForWIFIConnectFailed);
    connect(this, &WIFIPage::sig_hideOneLableDialog, this, &WIFIPage::hideOneLableDialog,
            Qt::QueuedConnection);
}

WIFIPage::~WIFIPage() {
    LOG_CRITICAL();
    if (scanThread) pthread_join(scanThread, nullptr);
    closeAndForget(OneLableDialog::instOneLableDialog);
    forgetInstance(instWIFIPage, this);
}

// ---- the list -------------------------------------------------------------------------------

void WIFIPage::getInitWIFIList() {
    LOG_CRITICAL();
    // Busy before the overlay's events run: a success delivered meanwhile waits for the list.
    if (!beginScan()) return;
    setOverlay(tr("Scanning…"));
    if (deliverPendingEvents(this)) launchScan("create initWiFIListPthread error");
}

bool WIFIPage::beginScan() {
    if (scanBusy) return false;
    scanBusy = true;
    return true;
}

void WIFIPage::launchScan(const char* failureText) {
    // The thread before has handed its result over and ended.
    if (scanThread) pthread_join(scanThread, nullptr);
    scanThread = 0;
    const int error = pthread_create(&scanThread, nullptr, initWiFiListPthread, this);
    if (error == 0) return;
    LOG_CRITICAL() << failureText << std::strerror(error);
    scanThread = 0;
    hideOverlay();
    scanEnded();
}

void WIFIPage::scanEnded() {
    scanBusy = false;
    if (!connectedDuringScan) return;
    const QString ssid = *connectedDuringScan;
    connectedDuringScan.reset();
    changeUIForWIFIConnected(ssid);
}

void WIFIPage::startInitWiFiList() {
    wifipage::ScanResult result;
    wifi->scan(result.networks);  // a failed scan leaves the list empty
    result.current = wifi->getCurConnect().trimmed();
    emit sig_hideOneLableDialog(result);
}

void WIFIPage::hideOneLableDialog(wifipage::ScanResult result) {
    getWIFIList(result);
    getShowList(pageIndex);
    showList();
    scanEnded();
    hideOverlay();
    deliverPendingEvents(this);
}

void WIFIPage::getWIFIList(const wifipage::ScanResult& scan) {
    currentSsid = scan.current;
    wifiInfoList = wifipage::networksOf(scan);
}

void WIFIPage::getShowList(int page) {
    clickedItem = nullptr;
    listRefreshed = true;
    wifiCount = static_cast<int>(wifiInfoList.size());
    showInfoList = wifipage::pageOf(wifiInfoList, page, pageSize);
}

void WIFIPage::retranslate() {
    form->retranslateUi(this);
}

void WIFIPage::showList() {
    listRefreshed = true;
    clickedItem = nullptr;
    QTableWidget* table = form->tableWidget;
    table->clear();
    table->setRowCount(static_cast<int>(showInfoList.size()));
    for (int row = 0; row < table->rowCount(); ++row) {
        const WifiInfo& info = *showInfoList[static_cast<size_t>(row)];
        table->setItem(row, 0, new QTableWidgetItem(QStringLiteral(" ")));
        table->setRowHeight(row, kRowHeight);
        table->setItem(row, kNameColumn, new QTableWidgetItem(info.ssid()));
        const bool tick = row == 0 && info.connect() == wifipage::kConnected;
        table->setItem(row, kIconColumn,
                       new QTableWidgetItem(QIcon(look::icon(tick ? wifipage::kConnectedIcon
                                                                  : wifipage::signalIconName(info))),
                                            QString()));
    }
    form->labelPage->setText(
        QStringLiteral("%1/%2").arg(pageIndex + 1).arg(wifipage::pageCount(wifiCount, pageSize)));
    form->up->setEnabled(pageIndex >= 1);
    form->down->setEnabled(wifiCount - pageIndex * pageSize > pageSize);
}

void WIFIPage::on_down_pressed() {
    if (!passTapGuard(this)) return;
    if (pageIndex >= (wifiCount - 1) / pageSize) return;
    getShowList(++pageIndex);
    showList();
}

void WIFIPage::on_up_pressed() {
    if (!passTapGuard(this)) return;
    if (pageIndex <= 0) return;
    getShowList(--pageIndex);
    showList();
}

void WIFIPage::on_back_clicked() {
    leave();
}

// ---- taps on a network ----------------------------------------------------------------------

void WIFIPage::itemDoClicked(QTableWidgetItem* item) {
    if (!waitingSecondClick) {
        if (clickedItem) return;
        clickedItem = item;
        listRefreshed = false;
        waitingSecondClick = true;
        clickTimer->start();
        return;
    }
    waitingSecondClick = false;
    doubleClicked = true;
    clickTimer->stop();
    clickedItem = nullptr;
    const QTableWidgetItem* name = form->tableWidget->item(item->row(), kNameColumn);
    const QString ssid = name ? name->text() : QString();
    waitingSecondClick = false;
    doubleClicked = false;
    if (currentSsid.isEmpty() || currentSsid != ssid) return;

    // The list may be rebuilt while the question is open (a success arriving), which deletes the
    // row's items: the forget goes by the name asked about.
    auto* question =
        new TwoButtonDialog(tr("Forget SSID"), tr("Forget SSID") + "\n" + ssid, QString(), QString());
    const QPointer<QWidget> page(this);
    const int answer = question->exec();
    if (deliverPendingEvents(page) && answer == 1) itemDoubleClicked(ssid);
}

void WIFIPage::timerOut() {
    waitingSecondClick = false;
    clickTimer->stop();
    if (doubleClicked) {
        doubleClicked = false;
        return;
    }
    QTableWidgetItem* item = clickedItem;
    itemClicked(item);
    clickedItem = nullptr;
}

void WIFIPage::itemClicked(QTableWidgetItem* item) {
    if (listRefreshed || !clickedItem || !item) return;
    const size_t row = static_cast<size_t>(item->row());
    if (row >= showInfoList.size()) return;
    LOG_CRITICAL();
    selectedWifi = *showInfoList[row];
    listRefreshed = true;
    clickedItem = nullptr;
    if (selectedWifi.ssid() == currentSsid) {
        const QString address = mainWindow()->getWlanIpAddress();
        const QString line =
            address.isEmpty() ? tr("Please retry") : address + QStringLiteral(":%1").arg(kSlicerPort);
        showNotice(tr("SSID has been connected"), tr("SSID has been connected") + "\n\n" + line);
        return;
    }
    if (selectedWifi.locked() == WifiUnlocked) {
        changeUIForWIFIConnecting();
        wifi->wifiStaStart();
        wifi->wifiConnect(selectedWifi);  // a connect that cannot start ends in the failed signal
        return;
    }
    if (Keyboard::instKeyboard) return;
    auto* keyboard = new Keyboard(true, QString());
    connect(keyboard, &Keyboard::sendData, this, &WIFIPage::receiveData);
    keyboard->show();
}

// ---- joining a protected network ------------------------------------------------------------

void WIFIPage::receiveData(QString text) {
    password = text;
    QTimer::singleShot(kPasswordDelayMs, this, &WIFIPage::handleReceiveData);
}

void WIFIPage::handleReceiveData() {
    LOG_CRITICAL();
    const QString typed = password;
    password.clear();
    if (typed.isEmpty()) return;
    if (typed.size() < kMinPasswordLength) {
        showNotice(tr("Password is too short"), tr("Password is\n less than 8 characters"));
        return;
    }
    currentSsid.clear();
    mainWindow()->networkMode = MainWindow::WifiStation;
    changeUIForWIFIConnecting();
    if (!deliverPendingEvents(this)) return;
    selectedWifi.setPassword(typed);
    wifi->wifiStaStart();
    wifi->wifiConnect(selectedWifi);  // a connect that cannot start ends in the failed signal
}

// ---- the outcome of a connection ------------------------------------------------------------

void WIFIPage::changeUIForWIFIConnecting() {
    setOverlay(tr("Connecting..."));
    form->tableWidget->setEnabled(false);
    repaint();
}

void WIFIPage::changeUIForWIFIConnected(QString ssid) {
    LOG_CRITICAL() << ssid;
    if (scanBusy) {
        // The scan's list is about to replace this one; the success applies to that list.
        connectedDuringScan = ssid;
        return;
    }
    clickedItem = nullptr;
    listRefreshed = true;
    currentSsid = ssid;
    form->tableWidget->setEnabled(true);
    wifipage::markConnected(wifiInfoList, ssid);
    pageIndex = 0;
    getShowList(0);
    showList();
    hideOverlay();
}

void WIFIPage::changeUIForWIFIConnectFailed(QString ssid) {
    LOG_CRITICAL() << ssid;
    hideOverlay();
    form->tableWidget->setEnabled(true);
    showNotice(tr("Connection failed"), tr("This connection failed"));
}

// ---- forgetting the connected network -------------------------------------------------------

void WIFIPage::itemDoubleClicked(QString ssid) {
    LOG_CRITICAL() << ssid;
    wifipage::removeNetwork(wifiInfoList, ssid);
    wifi->removeSsid(ssid);
    pageIndex = 0;
    MainWindow* window = mainWindow();
    window->networkMode = MainWindow::NetworkOff;
    window->clearIpAddr();
    wifi->wifiStaStop();
    // The access point or the station again, as configured.
    window->startWIFI();
    getShowList(0);
    showList();
    if (currentSsid == ssid) currentSsid.clear();
}

// ---- the station switch ---------------------------------------------------------------------

void WIFIPage::on_switch_2_clicked() {
    clickTimer->stop();
    waitingSecondClick = false;
    doubleClicked = false;
    clickedItem = nullptr;
    if (!passTapGuard(this)) return;
    LOG_CRITICAL() << "station" << (switchState == 1 ? "on" : "off");
    MainWindow* window = mainWindow();
    Config* config = getConfigFile()->configFile();
    if (switchState == 1) {
        switchState = 0;
        window->networkMode = MainWindow::WifiStation;
        window->clearIpAddr();
        config->setWifiStationStatus(true);
        config->setWifiHotspotStatus(false);
        config->setEthernetStatus(false);
        form->label_2->hide();
        setSwitchIcon("ON");
        form->tableWidget->clear();
        showNetworkWidgets(true);
        changeUIForWIFIConnecting();
        setOverlay(tr("Scanning…"));
        if (!deliverPendingEvents(this)) return;
        repaint();
        // Busy before the station starts: its first success waits for the new list.
        const bool scanning = beginScan();
        wifi->wifiStaStart();
        wifi->wifiAutoConnect();  // the station may join any saved network again
        form->tableWidget->setEnabled(true);
        pageIndex = 0;
        if (scanning) launchScan("create pthread error");
        return;
    }
    switchState = 1;
    window->networkMode = MainWindow::NetworkOff;
    window->clearIpAddr();
    config->setWifiStationStatus(false);
    form->label_2->show();
    setSwitchIcon("OFF");
    form->tableWidget->clear();
    showNetworkWidgets(false);
    if (deliverPendingEvents(this)) wifi->wifiStaStop();
}

// ---- pieces ---------------------------------------------------------------------------------

void WIFIPage::setSwitchIcon(const char* name) {
    page::setButtonIcon(form->switch_2, QString::fromLatin1(name));
}

void WIFIPage::showNetworkWidgets(bool shown) {
    for (QWidget* widget : {static_cast<QWidget*>(form->tableWidget), static_cast<QWidget*>(form->down),
                            static_cast<QWidget*>(form->up), static_cast<QWidget*>(form->labelPage)})
        widget->setVisible(shown);
}

void WIFIPage::setOverlay(const QString& text) {
    if (!OneLableDialog::instOneLableDialog) new OneLableDialog(QString());
    OneLableDialog::instOneLableDialog->setLabelText(text);
    OneLableDialog::instOneLableDialog->show();
}

void WIFIPage::hideOverlay() {
    if (OneLableDialog::instOneLableDialog) OneLableDialog::instOneLableDialog->hide();
}

void WIFIPage::showNotice(const QString& title, const QString& text) {
    (new OneButtonDialog(title, text, QString()))->show();
}
