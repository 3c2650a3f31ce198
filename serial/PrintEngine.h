#pragma once
// The print engine: one job at a time streams a file to the board through the link it is handed,
// on the thread that calls serialPrint, steered from the GUI thread through the request slots,
// the adjustments and the heater targets, and reporting through its signals. It also keeps the
// job's heater targets and sends the heater commands, since both the job and the pages set them.
// SerialObject owns the process's engine on the process's link; tests hand one a fake link.
#include <QObject>
#include <QString>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "serial/BoardLink.h"
#include "serial/BoardQueries.h"
#include "serial/MoveRewriter.h"
#include "serial/PrintProgress.h"
#include "serial/PrintingAdjust.h"

class Config;
class PrintFile;
namespace FILESNAMESPACE {
class CResumePrintConfigSaveFile;
}

// What the engine keeps for power-off resume: the configuration (the setting and the file name)
// and the resume counters. Null stands for the process's own, taken when a job needs it.
struct EngineStores {
    Config* config = nullptr;
    FILESNAMESPACE::CResumePrintConfigSaveFile* records = nullptr;
};

class PrintEngine : public QObject {
    Q_OBJECT

public:
    using Stores = EngineStores;

    explicit PrintEngine(BoardLink& link, Stores stores = {});

    // How long the engine keeps at one command while the board answers nothing, and how long a
    // pause waits for the motion to end; the defaults are the link's own longest waits.
    struct EngineLimits {
        std::chrono::milliseconds linkDown{60000};
        std::chrono::milliseconds motionWait{600000};
    };
    void setEngineLimits(EngineLimits limits);

    BoardQueries& queries() { return m_queries; }
    const BoardQueries& queries() const { return m_queries; }

    // Runs one whole job on the calling thread: 0 when it ended (completed or quit), -1 when it
    // failed (then printFailed was emitted, not printOver).
    int serialPrint(const QString& path);
    // The streaming engine: 1 when the file was streamed to its end, 0 when the job stopped on a
    // quit request, -1 when it failed (the file could not be read, or the board stayed out of
    // reach); a failed job sends its heaters off and keeps the resume records.
    int printFile(const std::string& path);
    // The value text of key in code: from after its first occurrence up to the next blank; the
    // null text when key does not occur.
    static QString pickXYZEF_fromCode(const QString& code, const QString& key);

    // Sends the job's heater targets (start of a job, and the reheat after a pause).
    void slo_printingPreHeating();
    float printingPersent() const { return m_printPercent.load(); }
    void setInitPrintingPersent() { m_printPercent = 0; }
    void slo_printCtlInit();
    void slo_printingQuit();
    void slo_printingPause();
    void slo_printingContinue();
    // Arms the next job to skip the file up to this line, then replay the position and go on.
    void setPoweroffResumePrint(int line);
    void setPoweroffCancelPrint();
    // Replays the position saved at a pause.
    void slo_setXYZAFromPause();

    void getPrintingAdjust(PrintingAdjust& out);
    // Applied from the next line the engine rewrites.
    void setPrintingAdjust(PrintingAdjust value);
    void resetPrintingAdjust();
    // A new target for the running job: sent at once, or after the next line while lines stream.
    void printingAdjustNozzleTemp(int temp);
    void printingAdjustPlatformTemp(int temp);

    // Heater targets from the pages. Called on the GUI thread, so a command the board does not
    // take is tried again only briefly: false when it did not reach the board.
    bool Heating(int temp);
    bool HeatingPlatform(int temp);
    // The job's targets, bed first; a target the user set for the job takes the argument's place.
    bool HeatingQuentaII(int temp0, int platform);
    bool stopQuentaIIHeating();
    bool stopHeating();

    // The nozzle target of the current or next job, and the bed target as text.
    double printNeedTemp() const { return c_printNeedTemp.load(); }
    QString platformTemp() const;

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

private:
    // What became of a step of the job.
    enum class Outcome { Done, Quit, Failed };
    enum class Heater { Nozzle, Platform };
    // How long a command is tried: the job keeps at it while the board answers at all; a page
    // gives up after one exchange that got no reply, or after a short while without a slot.
    enum class Patience { Job, Page };

    Config& config();
    FILESNAMESPACE::CResumePrintConfigSaveFile& records();

    // Sends a flow-controlled command again until the board has it. Quit (only when quitEnds)
    // once a quit is requested; Failed once the board stayed silent past limits.linkDown (Job),
    // or after the brief attempts of a page.
    Outcome deliver(const QString& code, QString* reply = nullptr, bool quitEnds = false,
                    Patience patience = Patience::Job);
    bool deliverFromPage(const QString& code);
    void routeTemperature(Heater heater, const QString& code);
    Outcome preHeat();
    // Asks the temperatures every period until reached() holds; Quit on a quit request.
    Outcome waitForHeat(std::chrono::milliseconds period, const std::function<bool()>& reached);

    void startCleanJob();
    void endJob(int result);
    int streamJob(PrintFile& file);
    Outcome heatUp();
    Outcome streamLine(std::string_view command, bool tooLong);
    Outcome followNozzleTarget(std::string_view command);
    std::optional<std::string> adjusted(std::string_view command);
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
    Skip skipForResume(std::string_view command, bool tooLong);
    Outcome replayResumePoint();

    // Waits up to timeout, ending early when a request flag changes; true when quit was asked.
    bool sleepUnlessQuit(std::chrono::milliseconds timeout);
    void wake();

    BoardLink& m_link;
    BoardQueries m_queries;
    Stores m_stores;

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

    std::atomic<std::chrono::milliseconds::rep> m_linkDownMs{60000};
    std::atomic<std::chrono::milliseconds::rep> m_motionWaitMs{600000};
    std::mutex m_wakeMutex;
    std::condition_variable m_wakeUp;
    unsigned m_wakeCount = 0;
};
