// Pictures for review: every screen of the shell rendered offscreen at 480 x 272 into
// <build>/screens/, the home screen once per language, with a check that no text overflows the
// widget that shows it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <algorithm>
#include <memory>
#include <string>

#include "Config/Config.h"
#include "Dialog/NoButtonDialog.h"
#include "Dialog/OneButtonDialog.h"
#include "Dialog/OneLableDialog.h"
#include "UI/About.h"
#include "UI/Control.h"
#include "UI/MainWindow.h"
#include "UI/Setting.h"
#include "UI/Startup.h"
#include "UI/StartupErrors.h"
#include "serial/SerialObject.h"
#include "tests/UI/ShellTestSupport.h"
#include "tests/UI/TextFit.h"
#include "tests/support/Simulator.h"
#include "tests/support/TempRoot.h"
#include "tools/Paths.h"

namespace {

using shelltest::overflowingTexts;
using testing::IsEmpty;

class Screens : public testing::Test {
protected:
    Screens() {
        shelltest::prepareRoot(root);
        board = std::make_unique<testsupport::Simulator>(root);
        initFont(shelltest::app());
        SerialObject::getInstance(QString::fromStdString(paths::motionBoardTty()), 131);
        board->control("nozzle 205");
        board->control("bed 58");
        window = std::make_unique<MainWindow>();
        window->show();
        QMetaObject::invokeMethod(window.get(), "updateStatus");
        QDir().mkpath(PRINTER_SCREENS_DIR);
    }

    // The screen as the display shows it: the home screen, and on top a page or dialog.
    void saveScreen(const QString& name, QWidget* onTop = nullptr) {
        QCoreApplication::processEvents();
        QImage screen(480, 272, QImage::Format_ARGB32);
        screen.fill(Qt::black);
        QPainter painter(&screen);
        window->render(&painter);
        if (onTop) onTop->render(&painter, onTop->pos());
        painter.end();
        EXPECT_TRUE(screen.save(QString(PRINTER_SCREENS_DIR) + "/" + name + ".png")) << name.toStdString();
    }

    template <typename Page>
    void savePage(const QString& name, Page*& instance) {
        instance = new Page(nullptr);
        instance->show();
        saveScreen(name, instance);
        EXPECT_THAT(overflowingTexts(instance), IsEmpty()) << name.toStdString();
        delete instance;
    }

    void saveDialog(const QString& name, QDialog* dialog) {
        dialog->show();
        saveScreen(name, dialog);
        EXPECT_THAT(overflowingTexts(dialog), IsEmpty()) << name.toStdString();
        delete dialog;
    }

    testsupport::TempRoot root;
    std::unique_ptr<testsupport::Simulator> board;
    std::unique_ptr<MainWindow> window;
};

TEST_F(Screens, HomeScreenInEveryLanguage) {
    for (const char* language : {"english", "chinese-cn", "japanese", "german", "french", "spanish"}) {
        getConfigFile()->configFile()->setPrinterLanguage(language);
        initTranslator();
        window->initView();
        saveScreen(QString("home_") + language);
        EXPECT_THAT(overflowingTexts(window.get()), IsEmpty()) << language;
    }
}

TEST_F(Screens, PagesOfTheTabs) {
    savePage("control", Control::instControl);
    savePage("settings", Setting::instSetting);
    savePage("info", About::instAbout);
}

TEST_F(Screens, StartupMessages) {
    saveDialog("startup_error",
               new OneButtonDialog(startupErrorMessage(startupErrorText(InitSerialError)),
                                   startupErrorMessage(startupErrorText(InitSerialError)), ""));
    saveDialog("machine_stoppage", new NoButtonDialog("Machine stoppage", "Please reboot the machine"));
    saveDialog("repair_question",
               new OneButtonDialog("", "The firmware update\nfailed, click OK to repair.", "OK"));
    saveDialog("repairing", new OneLableDialog("Repairing..."));
    saveDialog("repair_complete", new OneLableDialog("Repair is complete,\nplease restart the printer"));
    saveDialog("repair_problem",
               new OneLableDialog("There was a problem\nwith the firmware update.\nPlease try again."));
}

}  // namespace
