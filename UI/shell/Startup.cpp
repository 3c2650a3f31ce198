#include "UI/shell/Startup.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QPointer>
#include <QTextCodec>
#include <QThread>
#include <QTimer>
#include <QTranslator>
#include <QWidget>
#include <QtDebug>
#include <cstdio>
#include <cstring>
#include <exception>

#include "Config/Config.h"
#include "Dialog/NoButtonDialog.h"
#include "Dialog/OneButtonDialog.h"
#include "Execute/ExecuteGetSerialObject.h"
#include "Resource/ResourcePaths.h"
#include "UI/settings/Language.h"
#include "UI/shell/FirmwareCheck.h"
#include "UI/shell/Halt.h"
#include "UI/shell/MainWindow.h"
#include "UI/shell/StartupWaits.h"
#include "buzzer/BuzzerPlay.h"
#include "serial/BoardCommands.h"
#include "serial/SerialObject.h"
#include "serial/StartupErrors.h"
#include "tools/Environment.h"
#include "tools/Log.h"
#include "tools/LogSite.h"
#include "tools/Paths.h"

QString LOGFILEDIR;

namespace {

constexpr int kLogMaxSize = 1024000;
constexpr int kLogMaxFiles = 9;
constexpr int kFontPointSize = 14;

QString argument(int argc, char** argv, int index) {
    return index < argc ? QString(argv[index]) : QString();
}

void showStartupError(const QString& error) {
    const QString message = startupErrorMessage(error);
    QPointer<OneButtonDialog> dialog = new OneButtonDialog(message, message, "");
    OneButtonDialog::instOneButtonDialog = dialog;
    dialog->exec();
}

void wait(std::chrono::milliseconds duration) {
    QThread::msleep(static_cast<unsigned long>(duration.count()));
}

// Tells the benchmark when the first picture of the main window is done: the first paint event of
// any of its widgets starts the pass, and the pass ends before the next event is taken.
class FirstPaintAnnouncer : public QObject {
public:
    explicit FirstPaintAnnouncer(QWidget* window) : QObject(window), window(window) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !watched->isWidgetType() ||
            static_cast<QWidget*>(watched)->window() != window)
            return false;
        QCoreApplication::instance()->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] {
            std::fprintf(stderr, "main window painted\n");
            std::fflush(stderr);
            deleteLater();
        });
        return false;
    }

private:
    QWidget* window;
};

}  // namespace

int openProcessLog(int argc, char** argv) {
    const QString program = argument(argc, argv, 0);
    LOG_CRITICAL() << "argv[0]=" << program;
    const QString logName = program.section('/', -1).trimmed() + ".log";
    LOGFILEDIR = QString::fromStdString(paths::logDir());
    for (int i = 1; i <= 3; ++i) LOG_DEBUG() << QString("argv[%1]=").arg(i) << argument(argc, argv, i);
    Log::logType = Log::logTypeFromArgument(argument(argc, argv, 1).toStdString());

    logFlag =
        new Log(LOGFILEDIR.toUtf8().constData(), logName.toUtf8().constData(), kLogMaxSize, kLogMaxFiles);
    LOG_DEBUG() << "open a log";
    const int ret = logFlag->openLog();
    if (ret != 0) {
        LOG_DEBUG() << LOGFILEDIR;
        std::fprintf(stderr, "open log error: %s\n", std::strerror(-ret));
        return -1;
    }
    if (argument(argc, argv, 2) == "-D") qInstallMessageHandler(onShowMsg);
    return 0;
}

void setUtf8Codecs() {
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
}

void initFont(QApplication& app) {
    const int id = QFontDatabase::addApplicationFont(QString::fromStdString(paths::fontFile()));
    if (id < 0) throw startupErrorText(InitFontError);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) throw startupErrorText(InitFontError);
    LOG_CRITICAL() << "code2000.ttf used";
    QFont font(families.first());
    font.setPointSize(kFontPointSize);
    app.setFont(font);
}

void initSerialAndMachine() {
    LOG_CRITICAL();
    SerialObject* serial =
        SerialObject::getInstance(QString::fromStdString(paths::motionBoardTty()), board::kBufferRoomLine);
    if (!serial) throw startupErrorText(InitSerialError);
    serial->serialSendTest();
    checkSerialFirmware();
    serial->serialCheckCode(board::kStop);
    serial->serialSendCode(board::kMotorsOff);
    const StartupWaits waits = startupWaits();
    wait(waits.afterLinkReset);
    if (getConfigFile()->configFile()->getBuzzerStatus()) {
        buzzerPlay* buzzer = buzzerPlay::getInstance("pwm1");
        buzzer->start();
        buzzer->play(buzzerPlay::TuneLongStartup);
        wait(waits.afterStartupTune);
    }
}

void initTranslator() {
    LOG_CRITICAL();
    if (Language::translator) {
        QCoreApplication::removeTranslator(Language::translator);
        delete Language::translator;
        Language::translator = nullptr;
    }
    QString language = QString::fromStdString(getConfigFile()->configFile()->getPrinterLanguage());
    if (language.isEmpty()) language = "english";
    // A failed load leaves the translator empty: the program starts in English.
    if (!Language::loadCatalogue(language) && language != "english")
        throw startupErrorText(InitTranslatorError);
}

bool runStartupStep(ushort unknownErrorCode, const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const QString& error) {
        showStartupError(error);
    } catch (...) {
        showStartupError(startupErrorText(unknownErrorCode));
    }
    return false;
}

void showMachineStoppage() {
    NoButtonDialog::instNoButtonDialog = new NoButtonDialog("Machine stoppage", "Please reboot the machine");
    NoButtonDialog::instNoButtonDialog->show();
    QCoreApplication::processEvents();
}

int printerMain(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::addLibraryPath(QString::fromStdString(paths::qtPluginDir()));
    if (openProcessLog(argc, argv) != 0) return -1;
    setUtf8Codecs();

    setStartupFailureNotice([](const QString& error) {
        showStartupError(error);
        showMachineStoppage();
    });
    runStartupStep(InitFontUnknownError, [&app] { initFont(app); });
    if (!runStartupStep(InitSerialUnknownError, initSerialAndMachine)) {
        // Nothing can work without the board: the message stays until the printer is restarted.
        showMachineStoppage();
        haltUntilRestart();
    }
    runStartupStep(InitTranslatorUnknownError, initTranslator);

    MainWindow window(nullptr);
    if (environment::startupBenchmarkRun()) new FirstPaintAnnouncer(&window);
    window.show();
    return app.exec();
}
