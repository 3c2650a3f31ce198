#pragma once
// The one controller of the motion-board link: the terminal, the buffer-room line and the two
// entry points through which every thread talks to the board. Each exchange holds
// m_serial_mutex; a flow-controlled command first takes m_gpio_mutex while it waits for a free
// slot. The order is always m_gpio_mutex before m_serial_mutex.
//
// It owns the print engine (PrintEngine) that streams jobs over this link; the engine's
// operations, slots and signals are reached here under their own names.
#include <QObject>
#include <QString>
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>

#include "serial/BoardLink.h"
#include "serial/PrintEngine.h"
#include "serial/PrintingAdjust.h"
#include "serial/TimedLock.h"

class Serial;

class SerialObject : public QObject, public BoardLink {
    Q_OBJECT

    // First: the public references below name its members.
    PrintEngine m_engine;

public:
    // The process's link. While it is not open, opens dev (the terminal's real path, e.g.
    // paths::motionBoardTty()) and prepares the buffer-room line buffCheckPin; null when the
    // terminal cannot be opened, and a later call tries again. Once open, the arguments are unused.
    static SerialObject* getInstance(const QString& dev, int buffCheckPin);

    // An instance without link. getInstance keeps the process's own; tests make their own on a
    // device of their choice with openLink, and may hand its engine their own stores. Each
    // instance owns its terminal, its line descriptor and its device path.
    explicit SerialObject(EngineStores stores = {});
    ~SerialObject() override;

    // Opens the terminal and the buffer-room line unless the terminal is open already; true
    // when it is open afterwards. Prepares the line once: a retry opens no second descriptor.
    bool openLink(const QString& dev, int buffCheckPin);

    // Closes the terminal and keeps the object: the next exchange fails and reopens it.
    void serialClose();
    // Closes the terminal until serialReopen opens it again, for the installation of a firmware
    // update whose scripts may be programming the board: meanwhile every exchange fails at once
    // and nothing reaches the line.
    void holdClosed();
    // Closes and opens the terminal again (after the board was reprogrammed), also after
    // holdClosed; true when open.
    bool serialReopen();

    SendResult sendImmediate(const QString& code) override;
    // A flow-controlled command, with what became of it. serialSendCode returns its reply text.
    SendResult sendFlowControlled(const QString& code,
                                  std::chrono::milliseconds slotWait = kSlotWaitLimit) override;

    // First decimal number of the reply (no sign) into out: 0, or -1 with out unchanged.
    static int parseResult(std::string reply, int& out);

    // The board's free command slots as last reported.
    int freeSlots() const { return bufsizeFlag.load(); }
    // The device path given to the last attempt to open the link.
    QString device() const;
    // Descriptor of the buffer-room line's value file, -1 while it is not open.
    int gpioBufCheckFd() const { return m_gpioBufCheckFd.load(); }
    // Shortens the wait of every flow-controlled command for a free slot (tests).
    void setSlotWaitLimit(std::chrono::milliseconds limit) { m_slotWaitMs = limit.count(); }

    PrintEngine& engine() { return m_engine; }

    // --- Machine queries -------------------------------------------------------------------
    bool isMoving() { return m_engine.queries().isMoving(); }
    QString temperatureReply() const { return m_engine.queries().temperatureReply(); }
    int nozzleCurrentTemp() const { return m_engine.queries().nozzleCurrentTemp(); }
    int platformCurrentTemp() const { return m_engine.queries().platformCurrentTemp(); }
    double printNeedTemp() const { return m_engine.printNeedTemp(); }
    QString platformTemp() const { return m_engine.platformTemp(); }

    // --- Print engine ----------------------------------------------------------------------
    int printFile(const std::string& path) { return m_engine.printFile(path); }
    static QString pickXYZEF_fromCode(QString code, QString key) {
        return PrintEngine::pickXYZEF_fromCode(code, key);
    }
    void slo_printingPreHeating() { m_engine.slo_printingPreHeating(); }
    float printingPersent() const { return m_engine.printingPersent(); }
    void setInitPrintingPersent() { m_engine.setInitPrintingPersent(); }
    void setPoweroffResumePrint(int line) { m_engine.setPoweroffResumePrint(line); }
    void setPoweroffCancelPrint() { m_engine.setPoweroffCancelPrint(); }
    void slo_setXYZAFromPause() { m_engine.slo_setXYZAFromPause(); }
    using EngineLimits = PrintEngine::EngineLimits;
    void setEngineLimits(EngineLimits limits) { m_engine.setEngineLimits(limits); }

    // --- In-print adjustments --------------------------------------------------------------
    void getPrintingAdjust(PrintingAdjust& out) { m_engine.getPrintingAdjust(out); }
    void setPrintingAdjust(PrintingAdjust value) { m_engine.setPrintingAdjust(value); }
    void resetPrintingAdjust() { m_engine.resetPrintingAdjust(); }

    // The engine's targets the user set for this job, written directly by the print page and the
    // resume offer.
    std::atomic<int>& adjustedPlatformTemp;
    std::atomic<int>& adjustedNozzleTemp;
    std::atomic<bool>& platformTempAdjusted;
    std::atomic<bool>& nozzleTempAdjusted;

signals:
    // The engine's, emitted on the print thread.
    void sendPrintPersent(float percent);
    void printOver();
    void printPause();
    void printResume();
    void printStart();
    void printQuit();
    void readM25();
    void printFailed();

public slots:
    // One immediate exchange: the reply line, or a failure text (linktext).
    QString serialCheckCode(QString code);
    // The same exchange once the board reports a free command slot.
    QString serialSendCode(QString code);
    // Writes the frame of "M103" three times; their replies are drained before the next exchange.
    void serialSendTest();

    QString hostHeartCheckTemperature() { return m_engine.queries().hostHeartCheckTemperature(); }
    bool Heating(int temp) { return m_engine.Heating(temp); }
    bool HeatingPlatform(int temp) { return m_engine.HeatingPlatform(temp); }
    bool HeatingQuentaII(int temp0, int platform) { return m_engine.HeatingQuentaII(temp0, platform); }
    bool stopQuentaIIHeating() { return m_engine.stopQuentaIIHeating(); }
    bool stopHeating() { return m_engine.stopHeating(); }
    // "M112": stop the motion and clear the board's queue.
    void stopAndRemoveBuff() { serialCheckCode("M112"); }

    int serialPrint(QString path);
    void slo_printCtlInit() { m_engine.slo_printCtlInit(); }
    void slo_printingQuit() { m_engine.slo_printingQuit(); }
    void slo_printingPause() { m_engine.slo_printingPause(); }
    void slo_printingContinue() { m_engine.slo_printingContinue(); }
    void printingAdjustNozzleTemp(int temp) { m_engine.printingAdjustNozzleTemp(temp); }
    void printingAdjustPlatformTemp(int temp) { m_engine.printingAdjustPlatformTemp(temp); }

private:
    Serial* serialOpen(const QString& dev);
    int gpioBufCheckInit(int pin);
    SendResult exchange(const std::string& cmd);  // with m_serial_mutex held
    std::string serialSendBase(std::string cmd);
    SendResult lockedExchange(const std::string& cmd);
    int statusCheck(std::chrono::milliseconds limit);  // with m_gpio_mutex held
    bool readBufferLine(unsigned& level);
    int pollBufferLine(unsigned& level);
    bool askFreeSlots();

    std::atomic<Serial*> m_serial{nullptr};
    std::atomic<int> bufsizeFlag{8};
    std::mutex m_serial_mutex;
    TimedLock m_gpio_mutex;

    mutable std::mutex Imutex;  // guards opening the link and dev
    QString dev;
    std::atomic<int> m_gpioBufCheckFd{-1};
    std::atomic<std::chrono::milliseconds::rep> m_slotWaitMs{kSlotWaitLimit.count()};
    // Replies of frames that nobody waits for (the link test, the rest of a broken reply) may
    // still be on the wire: the next exchange first waits until the line is quiet.
    bool m_drainFirst = false;
    int m_testRepliesDue = 0;       // replies of the link test still to come
    bool m_heldClosed = false;      // under m_serial_mutex: holdClosed until serialReopen
    bool m_lineUnreadable = false;  // under m_gpio_mutex: the warning is given once
};
