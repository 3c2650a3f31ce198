#pragma once
// The start-up sequence of the program, step by step, so tests can drive each step.
#include <QString>
#include <QtGlobal>
#include <functional>

class QApplication;

// Folder of the process log, set by openProcessLog.
extern QString LOGFILEDIR;

// The whole program: start-up, the main window, the event loop; the exit status.
int printerMain(int argc, char** argv);

// Opens the process log logFlag, named after the program, in LOGFILEDIR, with the threshold of the
// first argument and, with "-D" as second argument, Qt messages routed into it (onShowMsg).
// 0, or -1 after "open log error: ..." on standard error.
int openProcessLog(int argc, char** argv);

// UTF-8 for the locale, whatever the board's environment says: file names on disks and in the
// configuration, and texts to and from the system's tools, are read and written as UTF-8. (Qt 5
// already takes C strings and translations as UTF-8.)
void setUtf8Codecs();

// Each throws its one-character start-up error text on failure.
void initFont(QApplication& app);
void initSerialAndMachine();
void initTranslator();

// Runs one start-up step; a failure is shown in a one-button dialog (the step's catch-all code for
// anything but a start-up error text) and gives false.
bool runStartupStep(ushort unknownErrorCode, const std::function<void()>& step);

// The link could not be opened: "Machine stoppage" stays on screen.
void showMachineStoppage();
