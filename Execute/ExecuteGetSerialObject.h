#pragma once
// The process's one motion-board link, handed to every page, dialog and service:
// ExecuteGetSerialObject()->serial().
#include <QString>
#include <functional>

class SerialObject;

// What the application shell shows when the link cannot be had at its first use: a notice with
// the start-up error text, then the machine-stoppage message. The shell sets it before the first
// use; without one the failure is only logged.
using StartupFailureNotice = std::function<void(const QString& error)>;
void setStartupFailureNotice(StartupFailureNotice notice);

class CExecuteGetSerialObject {
public:
    // Takes the link that start-up opened; on failure tells the shell, and serial() stays null.
    CExecuteGetSerialObject();
    ~CExecuteGetSerialObject();
    CExecuteGetSerialObject(const CExecuteGetSerialObject&) = delete;
    CExecuteGetSerialObject& operator=(const CExecuteGetSerialObject&) = delete;

    SerialObject* serial() const { return m_serial; }
    // Fills the link; throws the start-up error when there is none.
    void getSerialObject();

private:
    SerialObject* m_serial = nullptr;
};

// The holder, made on first use.
CExecuteGetSerialObject* ExecuteGetSerialObject();
