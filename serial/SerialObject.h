#pragma once
// The one controller of the motion-board link: the terminal, the buffer-room line and the two
// entry points through which every thread talks to the board. Each exchange holds
// m_serial_mutex; a flow-controlled command first takes m_gpio_mutex while it waits for a free
// slot. The order is always m_gpio_mutex before m_serial_mutex.
#include <QMutex>
#include <QObject>
#include <QString>
#include <atomic>
#include <string>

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

public slots:
    // One immediate exchange: the reply line, or a failure text (linktext).
    QString serialCheckCode(QString code);
    // The same exchange once the board reports a free command slot.
    QString serialSendCode(QString code);
    // Writes the frame of "M103" three times; the replies are left for the next exchange's flush.
    void serialSendTest();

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
};
