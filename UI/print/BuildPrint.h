#pragma once
#include <QString>
#include <chrono>
#include <mutex>
#include <thread>

#include "Execute/ExecuteReturnHome.h"
#include "UI/shell/Page.h"
#include "wifiDevice/MachineState.h"

class SerialObject;
namespace Ui {
class BuildPrint;
}

// The printing page of one print job: it checks the file, heats, homes, declares the position,
// moves to the start corner, and once both heaters are close to their targets starts the one
// print thread, which streams the file through the print engine. Then it shows the job and lets
// the user (or the slicer) pause, resume and cancel it, and closes itself at the end.
class BuildPrint : public Page, public ReturnHomeListener {
    Q_OBJECT
public:
    // Does not set instBuildPrint and does not show the page: the opener does both.
    explicit BuildPrint(QString path, QWidget* parent = nullptr);
    ~BuildPrint() override;

    // The one printing page, null when none: non-null from the opener's assignment until the
    // destructor runs.
    static BuildPrint* instBuildPrint;

    // The file page starts a fresh job: no stored elapsed time, no adjustments of an earlier job.
    void ClearBuildTime();
    bool getPrinterFileSendStatus();
    int getPrintBuildTime();
    // The filament change: pauses (and parks) the job; EnablePrint when its page closes.
    void PausePrint();
    void EnablePrint();
    // The job is paused and its head parked out of the way.
    bool pausedAndParked() const;

    void checkReturnHomeDone() override;
    void checkReturnHomeFailed() override;

    // How long the start waits for a heater that gains nothing before it gives up.
    static void setHeatStallLimit(std::chrono::milliseconds limit);

    SerialObject* serial = nullptr;
    QString printFilePath;
    enum class PrintState {
        Starting = 0,  // heating and homing; nothing streamed
        Printing = 1,  // moving to the start corner and waiting for the heaters, or streaming
        Paused = 2,
        Stopping = 3,  // cancel or end of print: no further pause, resume or cancel is taken
    };
    PrintState printState = PrintState::Starting;
    bool isGx = false;
    bool fileUsable = true;
    int m_buildFileNozzleTemp = 0;
    int m_buildFilePlatformTemp = 0;
    int materialUsed = 0;
    // Shown by the page; written directly by the resume offer and the in-print parameters.
    int printSpeedPercent = 100;
    int printZOffset = 0;

public slots:
    // The slicer's resume, pause and cancel.
    void printContinue();
    void printPause();
    void printStop();

protected:
    void retranslate() override;
    void mousePressEvent(QMouseEvent* event) override;

private slots:
    void doorOpenProcess();
    void checkSpecifiedLocationMove();
    void showExtruderTemp();
    void printFileNoSendProcess(int currentNozzleTemp);
    void on_play_pause_pressed();
    void on_stop_clicked();
    void slot_printAbort();
    void showPrintProgress(float progress);
    void slot_printPause();
    void slot_printResume();
    void slot_printQuit();
    void slot_printOver();
    void slot_printFailed();
    void checkMove();
    void checkPrintOverMove();
    void on_buildSetting_pressed();

private:
    enum PlayLook { PauseLook, ResumeLook };

    void initData();
    void initView();
    bool getPrintFileParam();
    void refuseFile();
    void connectJob();
    void printPlayPauseDo();
    void printFileHasSendProcess();
    void updateSetParam(float zOffset, int speed);
    void showRemainingTime();
    void showBuildTime();
    void checkFilamentRunOut();
    void adoptTargetsSetElsewhere();
    void watchHeating(int nozzle, int platform);
    void overTemperatureStop(int nozzle);
    void stopJob();
    void failJob(const QString& why);
    void heatForJob();
    void heatersOff();
    void startPrintThread();
    void setButtons(bool enabled);
    void setPlayLook(PlayLook look);
    void showOverlay(const QString& text);
    void hideOverlay();
    void playTune(int tune);
    void setMachineState(MoveMode moveMode);
    double parkZ() const;
    QString parkZMove() const;
    bool fileSendingNow();

    Ui::BuildPrint* ui;
    std::thread printThread;
    std::mutex buildTimeMutex;   // buildTime, minuteTicks
    std::mutex sendStatusMutex;  // fileSending
    float printProgress = 0;
    bool atStartCorner = false;
    bool fileSending = false;
    int buildTime = 0;
    int minuteTicks = 0;
    int timeUsed = 0;
    int pauseNozzleTemp = 0;
    int pausePlatformTemp = 0;
    int buildTimeReset = 0;
    bool filamentChangePause = false;
    bool restartPending = false;
    // A filament change stopped the start (homing, heating): the resume makes it again.
    bool startInterrupted = false;
    // The pause's park has been reached.
    bool pauseParked = false;

    // Targets read from the status refresh count only when published after this page last set
    // its heaters.
    unsigned heatersSetAtRefresh = 0;
    // The start's heating watch: the best temperatures so far and when they last rose.
    int bestNozzle = 0, bestPlatform = 0;
    std::chrono::steady_clock::time_point lastHeatingGain;
    bool overTemperature = false;
};
