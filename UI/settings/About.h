#pragma once
// The machine-information page: model, versions, address, MAC, usage, free storage, serial number
// and the maker's addresses on two sub-pages. Five releases on the serial number export the log
// onto the USB disk.
#include <condition_variable>
#include <mutex>
#include <thread>

#include "UI/shell/Page.h"

class SerialObject;

namespace Ui {
class About;
}

class About : public Page {
    Q_OBJECT
public:
    explicit About(QWidget* parent = nullptr);
    // Stops the status refresher and waits for it.
    ~About() override;

    // The open page, null when none; the opener sets it, the destructor clears it.
    static About* instAbout;

    // Fills every value but address and MAC.
    void initView();

signals:
    // Emitted on the refresher thread once a second.
    void sig_wifiStatus(bool connected, QString mac);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void retranslate() override;

private slots:
    void showWIFIStatus(bool connected, QString mac);
    void on_up_clicked();
    void on_down_clicked();
    void on_back_clicked();

private:
    void showPage(int index);
    void showTranslatedValues();
    void exportLog();
    void refreshLoop();

    Ui::About* ui;
    SerialObject* serial;
    int pageIndex = 0;
    int tapCount = 0;
    int printMinutes = 0;
    bool addressShown = false;  // labelIpAddress holds an address, not "No network"

    std::mutex refreshMutex;
    std::condition_variable refreshWake;
    bool stopRefresh = false;
    std::thread statusThread;
};
