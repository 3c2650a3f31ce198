#pragma once
// The one controller of the motion-board link: the terminal, the buffer-room line and the two
// entry points through which every thread talks to the board. Each exchange holds
// m_serial_mutex; a flow-controlled command first takes m_gpio_mutex while it waits for a free
// slot. The order is always m_gpio_mutex before m_serial_mutex.
//
// It also holds the machine queries and heater commands, and the print engine: one job at a time
// streams a file on the thread that calls serialPrint, steered from the GUI thread through the
// request slots and the adjustments, and reporting through the signals.
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>

#include "serial/MoveRewriter.h"
#include "serial/PrintProgress.h"
#include "serial/PrintingAdjust.h"

class PrintFile;
class Serial;

class SerialObject : public QObject {
    Q_OBJECT

public:
    // What became of a flow-controlled command.
    enum class SendStatus {
        Accepted,     // sent, and the reply carried the board's free-slot count
        NotSent,      // flow-control lock timed out, the slot wait failed or the slot was gone
        NoReply,      // two reads got no line: the board may or may not have the command
        NoSlotCount,  // sent, but the reply held no number
        Refused,      // too long for a frame; nothing sent
    };
    struct SendResult {
        SendStatus status;
        QString reply;  // the board's reply line, or the failure text serialSendCode returns
    };

    // The process's link. While it is not open, opens dev (the terminal's real path, e.g.
    // paths::motionBoardTty()) and prepares the buffer-room line buffCheckPin; null when the
    // terminal cannot be opened, and a later call tries again. Once open, the arguments are unused.
    static SerialObject* getInstance(const QString& dev, int buffCheckPin);

    // An instance without link. getInstance keeps the process's own; tests make their own on a
    // device of their choice with openLink. Each instance owns its terminal, its line descriptor
    // and its device path, so such an instance never touches the process's link.
    SerialObject();
    ~SerialObject() override;

    // Opens the terminal and the buffer-room line unless the terminal is open already; true
    // when it is open afterwards. Prepares the line once: a retry opens no second descriptor.
    bool openLink(const QString& dev, int buffCheckPin);

    // Closes the terminal and keeps the object: the next exchange fails and reopens it.
    void serialClose();

    // A flow-controlled command, with what became of it. serialSendCode returns its reply text.
    SendResult sendFlowControlled(const QString& code);

    // First decimal number of the reply (no sign) into out: 0, or -1 with out unchanged.
    static int parseResult(std::string reply, int& out);

    // The board's free command slots as last reported.
    int freeSlots() const { return bufsizeFlag.load(); }
    // The device path given to the last attempt to open the link.
    QString device() const;
    // Descriptor of the buffer-room line's value file, -1 while it is not open.
    int gpioBufCheckFd() const { return m_gpioBufCheckFd.load(); }

    // --- Machine queries -------------------------------------------------------------------
    // "M122" and "M121": false only when both report the queue and the motion finished.
    bool isMoving();
    // What the last "M105" reply said, under the lock that its update takes.
    QString temperatureReply() const;
    int nozzleCurrentTemp() const { return m_nozzleCurrentTemp.load(); }
    int platformCurrentTemp() const { return m_platformCurrentTemp.load(); }
    // The nozzle target of the current or next job, and the bed target as text.
    double printNeedTemp() const { return c_printNeedTemp.load(); }
    QString platformTemp() const;

    // --- Print engine ----------------------------------------------------------------------
    // The streaming engine: 1 when the file was streamed to its end, 0 when the job stopped on a
    // quit request, -1 when it failed (the file could not be read, or the board stayed out of
    // reach); a failed job sends its heaters off and keeps the resume records.
    int printFile(const std::string& path);
    // The value text of key in code: from after its first occurrence up to the next blank; the
    // null text when key does not occur.
    static QString pickXYZEF_fromCode(QString code, QString key);
    // Sends the job's heater targets (start of a job, and the reheat after a pause).
    void slo_printingPreHeating();
    float printingPersent() const { return m_printPercent.load(); }
    void setInitPrintingPersent() { m_printPercent = 0; }
    // Arms the next job to skip the file up to this line, then replay the position and go on.
    void setPoweroffResumePrint(int line);
    void setPoweroffCancelPrint();
    // Replays the position saved at a pause.
    void slo_setXYZAFromPause();

    // How long the engine keeps at one command while the board answers nothing useful, and how
    // long a pause waits for the motion to end; the defaults are the link's own longest waits.
    struct EngineLimits {
        std::chrono::milliseconds linkDown{60000};
        std::chrono::milliseconds motionWait{600000};
    };
    void setEngineLimits(EngineLimits limits);

    // --- In-print adjustments --------------------------------------------------------------
    void getPrintingAdjust(PrintingAdjust& out);
    // Applied from the next line the engine rewrites.
    void setPrintingAdjust(PrintingAdjust value);
    void resetPrintingAdjust();

    // Targets the user set for this job; while a flag is set, heating uses its value instead of
    // the file's. Written directly by the print page and the resume offer.
    std::atomic<int> adjustedPlatformTemp{0};
    std::atomic<int> adjustedNozzleTemp{0};
    std::atomic<bool> platformTempAdjusted{false};
    std::atomic<bool> nozzleTempAdjusted{false};

signals:
    void sendPrintPersent(float percent);  // progress grew by more than 0.01
    void printOver();                      // the file was streamed to its end
    void printPause();                     // parked, heaters off
    void printResume();                    // reheated and back at the saved position
    void printStart();                     // heat-up over, streaming begins
    void printQuit();                      // stopped on a quit request
    void readM25();                        // the file asks for a pause
    void printFailed();                    // the job stopped before its end: file or link failure

public slots:
    // One immediate exchange: the reply line, or a failure text (linktext).
    QString serialCheckCode(QString code);
    // The same exchange once the board reports a free command slot.
    QString serialSendCode(QString code);
    // Writes the frame of "M103" three times; the replies are left for the next exchange's flush.
    void serialSendTest();

    // "M105": keeps the reply and the nozzle and bed temperatures in it; returns the reply.
    QString hostHeartCheckTemperature();
    // Heater targets. Each command is sent again until the board takes it; false when the link
    // stayed down past its limit.
    bool Heating(int temp);
    bool HeatingPlatform(int temp);
    // The job's targets, bed first; a target the user set for the job takes the argument's place.
    bool HeatingQuentaII(int temp0, int platform);
    bool stopQuentaIIHeating();
    bool stopHeating();
    // "M112": stop the motion and clear the board's queue.
    void stopAndRemoveBuff();

    // Runs one whole job on the calling thread: 0 when it ended (completed or quit), -1 when it
    // failed (then printFailed was emitted, not printOver).
    int serialPrint(QString path);
    void slo_printCtlInit();
    void slo_printingQuit();
    void slo_printingPause();
    void slo_printingContinue();
    void printingAdjustNozzleTemp(int temp);
    void printingAdjustPlatformTemp(int temp);

private:
    struct Exchange {
        enum Outcome { Replied, NoReply, Refused } outcome;
        std::string text;
    };

    Serial* serialOpen(const QString& dev);
    int gpioBufCheckInit(int pin);
    Exchange exchange(const std::string& cmd);  // with m_serial_mutex held
    std::string serialSendBase(std::string cmd);
    Exchange lockedExchange(const std::string& cmd);
    int statusCheck();  // with m_gpio_mutex held
    bool readBufferLine(unsigned& level);
    int pollBufferLine(unsigned& level);
    bool askFreeSlots();

    std::atomic<Serial*> m_serial{nullptr};
    std::atomic<int> bufsizeFlag{8};
    QMutex m_serial_mutex;
    QMutex m_gpio_mutex;

    mutable QMutex Imutex;  // guards opening the link and dev
    QString dev;
    std::atomic<int> m_gpioBufCheckFd{-1};

    // --- Engine ----------------------------------------------------------------------------
    enum class Outcome { Done, Quit, Failed };
    enum class Heater { Nozzle, Platform };

    // Sends a flow-controlled command again until the board has it. Quit (only when quitEnds)
    // once a quit is requested; Failed once the link stayed down past limits.linkDown.
    Outcome deliver(const QString& code, QString* reply = nullptr, bool quitEnds = false);
    bool deliverHeater(const QString& code);
    void routeTemperature(Heater heater, const QString& code);
    Outcome preHeat();

    void startCleanJob();
    void endJob(int result);
    int streamJob(PrintFile& file);
    Outcome heatUp();
    Outcome streamLine(std::string_view command);
    Outcome followNozzleTarget(std::string_view command);
    Outcome sendLine(const std::string& code);
    Outcome sendPendingTemperatures();
    Outcome waitAfterM25();
    Outcome checkpoints();
    int quitExit();
    int failExit(const char* why);

    Outcome pauseSequence();
    Outcome parkForPause();
    Outcome waitForMotionEnd();
    Outcome reheatAfterPause();
    Outcome replaySavedPosition();
    Outcome restoreModes();
    // The commands that give the board the job's own motion and extrusion modes back after moves
    // made in absolute mode.
    QStringList jobModeCodes() const;
    bool nozzleAndBedReached();

    enum class Skip { Skipped, ResumeHere, Quit, Failed };
    Skip skipForResume(std::string_view command);
    Outcome replayResumePoint();

    // Waits up to timeout, ending early when a request flag changes; true when quit was asked.
    bool sleepUnlessQuit(std::chrono::milliseconds timeout);
    void wake();

    PrintingAdjust m_adjust;
    mutable std::mutex m_adjustMutex;

    std::atomic<bool> m_printingPause{false};
    std::atomic<bool> m_printingQuit{false};
    std::atomic<bool> m_streaming{false};
    std::atomic<bool> m_resting{false};  // from the pause checkpoint until the replay is done
    std::atomic<bool> m_nozzleTempChanged{false};
    std::atomic<float> m_printPercent{0};
    std::atomic<double> c_printNeedTemp{220.0};

    // Texts the GUI thread writes and the print thread reads, under m_textMutex.
    mutable std::mutex m_textMutex;
    QString m_printingTemp = "0";
    QString m_platformTemp;
    QString m_nozzleTempCode, m_platformTempCode;
    bool m_nozzleTempCodePending = false, m_platformTempCodePending = false;

    std::atomic<bool> m_powerOffResume{false};
    std::atomic<int> m_resumeSaveLine{0};

    // The print thread's own.
    MoveRewriter m_moves;
    PrintProgress m_progress{0};
    bool m_resumeOn = false;  // powerOffResumePrintStatus, read once per job
    int m_row = 0;            // counted lines so far, the current one included
    QString m_setX, m_setY, m_setZ, m_setE;
    bool m_madeAbsolute = false;  // a pause switched a relative job to G90

    mutable std::mutex m_temperatureMutex;
    QString m_temperatureReply;
    std::atomic<int> m_nozzleCurrentTemp{0};
    std::atomic<int> m_platformCurrentTemp{0};

    std::atomic<std::chrono::milliseconds::rep> m_linkDownMs{60000};
    std::atomic<std::chrono::milliseconds::rep> m_motionWaitMs{600000};
    std::mutex m_wakeMutex;
    std::condition_variable m_wakeUp;
    unsigned m_wakeCount = 0;
};
