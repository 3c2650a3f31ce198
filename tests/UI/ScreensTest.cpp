// Pictures for review: every screen of the shell rendered offscreen at 480 x 272 into
// <build>/screens/, the home screen once per language, with a check that no text overflows the
// widget that shows it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QBuffer>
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
#include "UI/Build.h"
#include "UI/BuildFileManage.h"
#include "UI/BuildPrint.h"
#include "UI/Control.h"
#include "UI/MainWindow.h"
#include "UI/Setting.h"
#include "UI/ShowTFCard.h"
#include "UI/Startup.h"
#include "UI/StartupErrors.h"
#include "serial/SerialObject.h"
#include "tests/UI/ShellTestSupport.h"
#include "tests/support/GxFile.h"
#include "tests/support/Simulator.h"
#include "tests/support/TempRoot.h"
#include "tools/Paths.h"

namespace {

using testing::IsEmpty;

// The room a tool button's text and icon take together.
QSize textSpace(const QToolButton& button) {
    const QFontMetrics metrics(button.font());
    const QSize text(metrics.horizontalAdvance(button.text()), metrics.height());
    const QSize icon = button.icon().isNull() ? QSize(0, 0) : button.iconSize();
    constexpr int kSpacing = 4;
    switch (button.toolButtonStyle()) {
        case Qt::ToolButtonTextUnderIcon:
            return {std::max(text.width(), icon.width()), icon.height() + kSpacing + text.height()};
        case Qt::ToolButtonTextBesideIcon:
            return {icon.width() + kSpacing + text.width(), std::max(icon.height(), text.height())};
        default:
            return text;
    }
}

// Texts that do not fit the widget that shows them, as "object: text".
QStringList overflowingTexts(const QWidget* top) {
    QStringList found;
    for (const QWidget* w : top->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(top) || w->width() == 0 || w->height() == 0) continue;
        if (const auto* button = qobject_cast<const QToolButton*>(w)) {
            if (button->text().isEmpty()) continue;
            if (textSpace(*button).width() > button->width() ||
                textSpace(*button).height() > button->height())
                found << button->objectName() + ": " + button->text();
        } else if (const auto* label = qobject_cast<const QLabel*>(w)) {
            if (label->text().isEmpty()) continue;
            const QFontMetrics metrics(label->font());
            const QStringList lines = label->text().split('\n');
            int widest = 0;
            for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
            if (widest > label->contentsRect().width() ||
                metrics.lineSpacing() * lines.size() > label->contentsRect().height())
                found << label->objectName() + ": " + label->text();
        }
    }
    return found;
}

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

// A picture for ".gx" files: a grey part on a dark ground.
std::string partPicture() {
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(QColor("#2B2F33"));
    QPainter painter(&image);
    painter.setBrush(QColor("#C5CAD0"));
    painter.drawRoundedRect(50, 60, 100, 90, 12, 12);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

TEST_F(Screens, PagesOfThePrintRoad) {
    testsupport::GxFile gx;
    gx.image1 = partPicture();
    gx.gcode = "M140 S60\nM104 S210 T0\nG28\n";
    gx.timeUsed = 3725;
    gx.materialUsed = 7000;
    gx.layerHeight = 200;
    gx.speed = 60;
    root.write("/data/bracket.gx", testsupport::gxBytes(gx));
    root.write("/data/calibration_cube_with_a_long_name.gcode", "M104 S210\nG28\n");
    root.write("/data/first_layer.gcode", "M104 S210\nG28\n");
    root.mkdirs("/data/models");
    root.mkdirs("/media");

    savePage("build_no_usb", Build::instBuild);
    window->usbMounted = true;
    savePage("build", Build::instBuild);

    auto* browser = new ShowTFCard(FromMemory);
    browser->show();
    saveScreen("browser", browser);
    EXPECT_THAT(overflowingTexts(browser), IsEmpty());
    delete browser;

    saveDialog("file_page_gx", new BuildFileManage(QString::fromStdString(root.file("/data/bracket.gx"))));
    saveDialog("file_page_gcode",
               new BuildFileManage(QString::fromStdString(root.file("/data/first_layer.gcode"))));
    saveDialog("print_page", new BuildPrint(QString::fromStdString(root.file("/data/bracket.gx"))));

    // Thai and Arabic have no glyphs in the stand-in font, so their widths cannot be judged here.
    for (const char* language :
         {"chinese-cn", "japanese", "german", "french", "spanish", "korean", "hungary"}) {
        getConfigFile()->configFile()->setPrinterLanguage(language);
        initTranslator();
        const QString suffix = QString("_") + language;
        savePage("build" + suffix, Build::instBuild);
        saveDialog("file_page_gx" + suffix,
                   new BuildFileManage(QString::fromStdString(root.file("/data/bracket.gx"))));
        saveDialog("print_page" + suffix,
                   new BuildPrint(QString::fromStdString(root.file("/data/bracket.gx"))));
        saveDialog(
            "print_notice" + suffix,
            new OneButtonDialog("",
                                QCoreApplication::translate(
                                    "BuildPrint", "Print failed.\nPlease check the file\nand the printer."),
                                ""));
        saveDialog("copy_waiting" + suffix,
                   new NoButtonDialog(QCoreApplication::translate("BuildFileManage", "Copy File"),
                                      QCoreApplication::translate("BuildFileManage", "Waiting...")));
    }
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
