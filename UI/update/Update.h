#pragma once
#include <QTimer>
#include <functional>

#include "UI/shell/Page.h"

class SerialObject;
class UpdateManager;
namespace Ui {
class Update;
}

// The firmware-update page: follows the update manager once a second (check, download progress
// per package, the question whether to install, the installation and its outcome) and hands the
// installation over to it with the user's consent.
class Update : public Page {
    Q_OBJECT
public:
    // installWithoutAsking: the user already agreed to install what was found.
    explicit Update(bool installWithoutAsking, QWidget* parent = nullptr);
    ~Update() override;

    // The open page, null when none; set by the openers, cleared by the destructor.
    static Update* instUpdate;

    // Whether the printer reaches the internet. Unset, the main window's network monitor answers;
    // tests that run the page without that monitor set their own answer.
    static std::function<bool()> networkConnectedOverride;

    // One poll of the manager; -1 ends the polling.
    int updateProcess();

signals:
    void sig_updateProgress();
    void sig_showProgressBar();
    void sig_hideProgressBar();
    void sig_findNewFirmware();

protected:
    void retranslate() override;

private slots:
    void on_back_clicked();
    void showCheckProgress();
    void updateProgress();
    void showProgressBar();
    void hideProgressBar();
    // The consent: asks unless the user already agreed, then hands the installation over.
    void findNewFirmware();

private:
    void showMessage(const char* text);
    void showProgressBarOnce(bool shown);
    void handOver();
    void playCompletionTune();
    bool networkConnected() const;
    UpdateManager* manager() const;

    SerialObject* serial;
    bool installWithoutAsking;
    Ui::Update* ui;
    bool progressBarShown = false;
    bool newFirmwareSignalled = false;
    QTimer checkTimer;
    bool firstTick = true;
    const char* message = nullptr;  // the untranslated text labelMessage shows
};
