// Pictures for review: every screen of the shell as a 480 x 272 X display shows it (a virtual
// one, without compositor or window manager, as the board's framebuffer), taken into
// <build>/screens/: the home screen once per language, the pages over it, the dialogs over it
// with the screen around their box dimmed; with a check that no text overflows the widget that
// shows it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Config/Config.h"
#include "Dialog/NoButtonDialog.h"
#include "Dialog/OneButtonDialog.h"
#include "Dialog/OneLableDialog.h"
#include "Dialog/ProgressDialog.h"
#include "Dialog/SendFileDialog.h"
#include "Dialog/TwoButtonDialog.h"
#include "Execute/OneTimesClicked.h"
#include "Resource/Look.h"
#include "UI/maintenance/Control.h"
#include "UI/print/Build.h"
#include "UI/print/BuildFileManage.h"
#include "UI/print/BuildPrint.h"
#include "UI/print/ChangFilament.h"
#include "UI/print/PrintCtl.h"
#include "UI/print/PrintDetail.h"
#include "UI/print/ShowTFCard.h"
#include "UI/settings/About.h"
#include "UI/settings/FactorySetting.h"
#include "UI/settings/Language.h"
#include "UI/settings/Scanner.h"
#include "UI/settings/Setting.h"
#include "UI/shell/MainWindow.h"
#include "UI/shell/Startup.h"
#include "UI/update/Update.h"
#include "UpdateManager/UpdateManager.h"
#include "serial/SerialObject.h"
#include "serial/StartupErrors.h"
#include "tests/UI/support/ShellTestSupport.h"
#include "tests/UI/support/TextFit.h"
#include "tests/support/GxFile.h"
#include "tests/support/Simulator.h"
#include "tests/support/TempRoot.h"
#include "tests/support/Touch.h"
#include "tests/support/VirtualDisplay.h"
#include "tools/Paths.h"

namespace {

using shelltest::overflowingTexts;
using testing::IsEmpty;

// The points around a dialog's box whose colour on the display is not the screen under it,
// dimmed; at most a few named.
QStringList undimmedPoints(const QImage& under, const QImage& shown, const QRect& box) {
    QStringList found;
    for (int y = 2; y < shown.height() && found.size() < 3; y += 9) {
        for (int x = 2; x < shown.width() && found.size() < 3; x += 9) {
            if (box.adjusted(-2, -2, 2, 2).contains(x, y)) continue;
            const QColor u = under.pixelColor(x, y);
            const QColor s = shown.pixelColor(x, y);
            // Both dim levels pass.
            const auto near = [](int underChannel, int shownChannel) {
                return std::abs(underChannel * (255 - look::kDimAlpha) / 255 - shownChannel) <= 3;
            };
            if (!near(u.red(), s.red()) || !near(u.green(), s.green()) || !near(u.blue(), s.blue()))
                found << QString("(%1,%2) %3 over %4").arg(x).arg(y).arg(s.name(), u.name());
        }
    }
    return found;
}

// The icon is on the display as it is drawn, at the button's place: its opaque pixels in their
// colours, where it is clear the status bar as it is where nothing lies on it (x 200).
QStringList pixelsNotAsTheIcon(const QImage& screen, const QToolButton* button, const QString& name) {
    const QImage icon = QImage(look::icon(name)).convertToFormat(QImage::Format_ARGB32);
    QStringList found;
    for (int y = 0; y < icon.height() && found.size() < 3; ++y) {
        for (int x = 0; x < icon.width() && found.size() < 3; ++x) {
            const QPoint at = button->pos() + QPoint(x, y);
            const QColor drawn = icon.pixelColor(x, y);
            const QColor shown = screen.pixelColor(at);
            const QColor expected = drawn.alpha() == 0 ? screen.pixelColor(200, at.y()) : drawn;
            if ((drawn.alpha() == 0 || drawn.alpha() == 255) && expected.rgb() != shown.rgb())
                found << QString("%1 (%2,%3): %4 for %5")
                             .arg(name)
                             .arg(x)
                             .arg(y)
                             .arg(shown.name(), expected.name());
        }
    }
    return found;
}

class Screens : public shelltest::OwnProcessTest {
protected:
    Screens() {
        if (ranElsewhere()) return;
        shelltest::prepareRoot(root);
        board = std::make_unique<testsupport::Simulator>(root);
        initFont(shelltest::app());
        SerialObject::getInstance(QString::fromStdString(paths::motionBoardTty()), 131);
        board->control("nozzle 205");
        board->control("bed 58");
        window = std::make_unique<MainWindow>();
        window->show();
        // The start-up's probe notice stays out of the pictures; the probe makes Calibration shown.
        shelltest::passStartupProbeCheck(*board);
        // One refresh, by hand: a status bar that changes between two pictures cannot be compared.
        window->cancelUpdateStatus();
        QMetaObject::invokeMethod(window.get(), "updateStatus");
        QDir().mkpath(PRINTER_SCREENS_DIR);
    }

    // What the display shows: the home screen, and on top the pages and dialogs shown; the
    // window shown is the one on top, with its texts drawn.
    QImage saveScreen(const QString& name, const QWidget* shown) {
        const QImage screen = testsupport::shownOnDisplay();
        EXPECT_EQ(screen.size(), QSize(480, 272)) << name.toStdString();
        EXPECT_TRUE(screen.save(QString(PRINTER_SCREENS_DIR) + "/" + name + ".png")) << name.toStdString();
        EXPECT_THAT(testsupport::pictureFaults(screen, shown), IsEmpty()) << name.toStdString();
        return screen;
    }

    template <typename Page>
    void savePage(const QString& name, Page*& instance) {
        instance = new Page(nullptr);
        instance->show();
        saveScreen(name, instance);
        EXPECT_THAT(overflowingTexts(instance), IsEmpty()) << name.toStdString();
        delete instance;
    }

    // A page built by hand (a print-road page on its file), shown over the home screen.
    void saveShownPage(const QString& name, QWidget* page) {
        page->show();
        saveScreen(name, page);
        EXPECT_THAT(overflowingTexts(page), IsEmpty()) << name.toStdString();
        delete page;
    }

    // A print page as its first tick leaves it: once the page has set the file's targets on the
    // board, the status is read once more, so that it shows them and not those of before ("/0").
    // The nozzle is read below the file's 210 degrees, so the page keeps waiting for its heaters
    // and never starts the job, which would end it and close what is shown over it.
    void showPrintPage(BuildPrint* print) {
        print->show();
        QTRY_VERIFY_WITH_TIMEOUT(board->control("state").find("nozzle-target=210 ") != std::string::npos,
                                 10000);
        board->control("nozzle 205");
        QMetaObject::invokeMethod(window.get(), "updateStatus");
        QMetaObject::invokeMethod(print, "showExtruderTemp");
    }

    // The dialog over what is shown now; around its box that shows through, dimmed.
    void saveDialog(const QString& name, QDialog* dialog) {
        const QImage under = testsupport::shownOnDisplay();
        dialog->show();
        const QImage shown = saveScreen(name, dialog);
        const QRect box = dialog->findChild<QWidget*>("widget")->geometry();
        EXPECT_THAT(undimmedPoints(under, shown, box), IsEmpty()) << name.toStdString();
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
        saveScreen(QString("home_") + language, window.get());
        EXPECT_THAT(overflowingTexts(window.get()), IsEmpty()) << language;
    }
    getConfigFile()->configFile()->setPrinterLanguage("english");
    initTranslator();
    window->initView();
}

TEST_F(Screens, StatusBarWithAUsbDiskAndAWifiAddress) {
    // The loopback interface stands in for wlan0: an address, the internet not reached yet.
    qputenv("PRINTER_WIFI_IFACE", "lo");
    window->usbMounted = true;
    window->networkMode = MainWindow::WifiStation;
    QMetaObject::invokeMethod(window.get(), "updateStatus");
    const QImage screen = saveScreen("home_status_icons", window.get());
    qunsetenv("PRINTER_WIFI_IFACE");
    // Their buttons take no taps, and the icons keep their colours.
    EXPECT_THAT(pixelsNotAsTheIcon(screen, window->findChild<QToolButton*>("upan_status"), "top_USB"),
                IsEmpty());
    EXPECT_THAT(
        pixelsNotAsTheIcon(screen, window->findChild<QToolButton*>("wifi_status"), "top_WiFiNoNetwork"),
        IsEmpty());
}

TEST_F(Screens, PagesOfTheTabs) {
    savePage("control", Control::instControl);
    savePage("settings", Setting::instSetting);
    savePage("info", About::instAbout);
}

TEST_F(Screens, SettingsPagesInEveryLanguage) {
    EXPECT_TRUE(window->bltouchDetected);
    root.write("/opt/PROGRAM/config/serial_number", "AB12CD34\ntrue\n0\n0\n0\n");
    root.write("/etc/MAC", "00:11:22:AA:BB:CC\n");
    root.mkdirs("/data");
    for (const char* language : {"english", "chinese-cn", "japanese", "german", "french", "spanish"}) {
        getConfigFile()->configFile()->setPrinterLanguage(language);
        initTranslator();
        window->initView();
        const QString suffix = QString("_") + language;
        savePage("settings" + suffix, Setting::instSetting);
        savePage("language" + suffix, Language::instLanguage);
        savePage("factory_reset" + suffix, FactorySetting::instFactorySetting);
        About::instAbout = new About(nullptr);
        About::instAbout->show();
        saveScreen("info_1" + suffix, About::instAbout);
        EXPECT_THAT(overflowingTexts(About::instAbout), IsEmpty()) << language;
        testsupport::touch::tap(About::instAbout->findChild<QToolButton*>("down"));
        saveScreen("info_2" + suffix, About::instAbout);
        EXPECT_THAT(overflowingTexts(About::instAbout), IsEmpty()) << language;
        delete About::instAbout;
        auto* scanner = new Scanner(QString::fromStdString(paths::scannerInput()));
        scanner->show();
        QCoreApplication::processEvents();  // the scanner cannot be read here: Skip is offered
        saveScreen("scanner" + suffix, OneButtonDialog::instOneButtonDialog);  // the notice over it
        EXPECT_THAT(overflowingTexts(scanner), IsEmpty()) << language;
        delete scanner;
        delete OneButtonDialog::instOneButtonDialog;
    }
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

    saveShownPage("browser", new ShowTFCard(FromMemory));
    saveShownPage("file_page_gx", new BuildFileManage(QString::fromStdString(root.file("/data/bracket.gx"))));
    saveShownPage("file_page_gcode",
                  new BuildFileManage(QString::fromStdString(root.file("/data/first_layer.gcode"))));
    {
        auto* print = new BuildPrint(QString::fromStdString(root.file("/data/bracket.gx")));
        showPrintPage(print);
        saveShownPage("print_page", print);
    }

    // Off the board Thai and Arabic come from fallback faces, whose widths say nothing of the
    // board's font: they cannot be judged here.
    for (const char* language :
         {"chinese-cn", "japanese", "german", "french", "spanish", "korean", "hungary"}) {
        getConfigFile()->configFile()->setPrinterLanguage(language);
        initTranslator();
        const QString suffix = QString("_") + language;
        savePage("build" + suffix, Build::instBuild);
        saveShownPage("file_page_gx" + suffix,
                      new BuildFileManage(QString::fromStdString(root.file("/data/bracket.gx"))));
        saveShownPage("print_page" + suffix,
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
    getConfigFile()->configFile()->setPrinterLanguage("english");
    initTranslator();
}

// The running print's pop-up, its parameters, the filament change in its steps and the copies'
// dialogs, in every language whose widths the stand-in font gives.
TEST_F(Screens, PagesOfARunningPrint) {
    testsupport::GxFile gx;
    gx.image1 = partPicture();
    gx.gcode = "M140 S60\nM104 S210 T0\nG28\n";
    gx.timeUsed = 3725;
    root.write("/data/bracket.gx", testsupport::gxBytes(gx));
    // The change page's feeds end at once; the status bar shows what the test last read.
    board->control("motion-speed 10000");
    const auto refreshed = [this](int nozzle) {
        board->control("nozzle " + std::to_string(nozzle));
        QMetaObject::invokeMethod(window.get(), "updateStatus");
    };
    const auto tick = [](ChangFilament* change) { QMetaObject::invokeMethod(change, "showCheckProgress"); };
    const auto movesDone = [this] {
        QTRY_VERIFY_WITH_TIMEOUT(board->control("state").find("queue=0 ") != std::string::npos, 10000);
    };
    const auto tr = [](const char* context, const char* text) {
        return QCoreApplication::translate(context, text);
    };

    for (const char* language :
         {"english", "chinese-cn", "japanese", "german", "french", "spanish", "korean", "hungary"}) {
        getConfigFile()->configFile()->setPrinterLanguage(language);
        initTranslator();
        window->initView();
        const QString suffix = QString("_") + language;
        SCOPED_TRACE(language);

        // Below the file's 210 degrees the print page waits for its heaters and never starts the
        // job, which would end it and close what is shown over it.
        refreshed(205);
        auto* print = new BuildPrint(QString::fromStdString(root.file("/data/bracket.gx")));
        BuildPrint::instBuildPrint = print;
        showPrintPage(print);
        getConfigFile()->configFile()->setLedStatus(true);
        // The pop-up as a user opens it, and its question from it: all of the pop-up dimmed under it.
        shelltest::waitUntilGuardFree();
        testsupport::touch::tap(print->findChild<QToolButton*>("buildSetting"));
        ASSERT_NE(PrintCtl::instHandle, nullptr);
        saveScreen("print_popup" + suffix, PrintCtl::instHandle);
        const QImage popUp = testsupport::shownOnDisplay();
        QTimer::singleShot(100, [&] {
            TwoButtonDialog* question = TwoButtonDialog::instTwoButtonDialog;
            ASSERT_NE(question, nullptr);
            const QImage shown = saveScreen("print_popup_question" + suffix, question);
            EXPECT_THAT(undimmedPoints(popUp, shown, question->findChild<QWidget*>("widget")->geometry()),
                        IsEmpty());
            testsupport::touch::tap(question->findChild<QToolButton*>("cancel"));
        });
        testsupport::touch::tap(PrintCtl::instHandle->findChild<QToolButton*>("ChangeFilament"));
        ASSERT_NE(PrintCtl::instHandle, nullptr);
        testsupport::touch::tap(PrintCtl::instHandle->findChild<QToolButton*>("LightSet"));
        saveScreen("print_popup_light_off" + suffix, PrintCtl::instHandle);

        auto* detail = new PrintDetail(false, true, 7000);
        detail->initNozzleTemp = 210;
        detail->initPlateTemp = 60;
        PrintDetail::instPrintDetail = detail;
        detail->initView();
        detail->show();
        saveScreen("print_parameters" + suffix, detail);
        EXPECT_THAT(overflowingTexts(detail), IsEmpty());
        testsupport::touch::tap(detail->findChild<QToolButton*>("down"));
        saveScreen("print_parameters_2" + suffix, detail);
        EXPECT_THAT(overflowingTexts(detail), IsEmpty());
        saveDialog("print_parameters_set" + suffix,
                   new OneButtonDialog("", tr("PrintDetail", "Parameter set successfully"), ""));
        delete detail;
        saveDialog("filament_change_question" + suffix,
                   new TwoButtonDialog(tr("PrintCtl", "Cancel print job"),
                                       tr("PrintCtl", "Are you sure to\n pause print job?"),
                                       tr("PrintCtl", "YES"), tr("PrintCtl", "NO")));
        delete PrintCtl::instHandle;
        delete print;

        // The change page with no print streaming: it heats at once, then unloads and loads.
        auto* change = new ChangFilament(nullptr);
        change->show();
        refreshed(205);
        tick(change);
        saveScreen("filament_change_heating" + suffix, change);
        refreshed(230);
        tick(change);  // in the window
        tick(change);  // unloading
        saveScreen("filament_change_unloading" + suffix, change);
        EXPECT_THAT(overflowingTexts(change), IsEmpty());
        movesDone();
        tick(change);
        movesDone();
        tick(change);
        saveScreen("filament_change_prepare_load" + suffix, change);
        EXPECT_THAT(overflowingTexts(change), IsEmpty());
        testsupport::touch::tap(change->findChild<QToolButton*>("ok"));
        tick(change);  // in the window
        tick(change);  // fast feed
        saveScreen("filament_change_loading" + suffix, change);
        EXPECT_THAT(overflowingTexts(change), IsEmpty());
        movesDone();
        tick(change);
        saveScreen("filament_change_loading_slow" + suffix, change);
        EXPECT_THAT(overflowingTexts(change), IsEmpty());
        delete change;

        // The copies' dialogs.
        auto* progress = new ProgressDialog("", tr("ShowTFCard", "Copy File...") + "(2/5)");
        progress->setMax(1000);
        progress->setValue(400);
        saveDialog("copy_progress" + suffix, progress);
        saveDialog("copy_verifying" + suffix,
                   new ProgressDialog("", tr("ShowTFCard", "Verifying file...") + "(5/5)"));
        saveDialog("copy_complete" + suffix,
                   new OneButtonDialog("", tr("ShowTFCard", "Copy Complete"), tr("ShowTFCard", "Ok")));
        saveDialog("copy_failed" + suffix,
                   new OneButtonDialog("", tr("ShowTFCard", "Copy Failed") + "(2)", tr("ShowTFCard", "Ok")));
        saveDialog("copy_no_space" + suffix,
                   new OneButtonDialog("", tr("BuildFileManage", "Storage space is not enough"), ""));
        saveDialog("copy_no_disk" + suffix,
                   new OneButtonDialog("", tr("BuildFileManage", "Please insert USB Disk !"), ""));
        saveDialog("copy_completed" + suffix,
                   new OneButtonDialog("", tr("BuildFileManage", "Copy completed"), ""));
        saveDialog("copy_copying" + suffix, new ProgressDialog("", tr("BuildFileManage", "Copying...")));
    }
    getConfigFile()->configFile()->setPrinterLanguage("english");
    initTranslator();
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

// Thai and Arabic are left out: off the board fallback faces draw them, at widths of their own.
TEST_F(Screens, SlicerNoticesInEveryLanguage) {
    auto server = [](const char* text) { return QCoreApplication::translate("myServer", text); };
    auto update = [](const char* text) { return QCoreApplication::translate("Update", text); };
    for (const char* language :
         {"english", "chinese-cn", "japanese", "german", "french", "spanish", "korean", "hungary"}) {
        getConfigFile()->configFile()->setPrinterLanguage(language);
        initTranslator();
        const QString suffix = QString("_") + language;
        for (const char* text : {"Receive file", "CRC ERROR"}) {
            window->dialogShow(server(text));
            saveScreen(QString("slicer_upload_") + (text[0] == 'C' ? "crc" : "receive") + suffix,
                       window->sendFileDialog);
            EXPECT_THAT(overflowingTexts(window->sendFileDialog), IsEmpty()) << language << text;
            window->dialogClose();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        const struct {
            const char* name;
            const char* title;
            const char* text;
        } notices[] = {{"slicer_no_space", "", "Storage space is not enough"},
                       {"slicer_aborted", "Receive file failure", "Abort file transfer"},
                       {"slicer_network", "Receive file failure", "Please check network,\ntry again!"},
                       {"slicer_not_saved", "Receive file failure", "The file could not be saved."}};
        for (const auto& n : notices)
            saveDialog(n.name + suffix, new OneButtonDialog(server(n.title), server(n.text), ""));
        // The main window's own question when new firmware is ready (the update page's wording).
        saveDialog(
            "new_firmware_question" + suffix,
            new TwoButtonDialog(update("Confirm"), update("A new version is found.\n Update firmware?"),
                                update("Yes"), update("No")));
    }
    getConfigFile()->configFile()->setPrinterLanguage("english");
    initTranslator();
}

// The update page in each state it shows, set on the main window's manager by hand.
class UpdateScreens : public Screens {
protected:
    UpdateScreens() {
        if (ranElsewhere()) return;
        Update::networkConnectedOverride = [this] { return connected; };
    }
    ~UpdateScreens() override {
        Update::networkConnectedOverride = nullptr;
        delete BuildPrint::instBuildPrint;
        BuildPrint::instBuildPrint = nullptr;
    }

    struct Shown {
        const char* name;
        update_firmware_process state;
        std::function<void()> before;
    };
    // The page after its first tick, then one poll in the state.
    Update* pageIn(const Shown& shown) {
        UpdateManager* manager = window->updateManager;
        manager->setCurrentFirmwareUpdateProcess(UPDATE_CHECKING);
        auto* page = new Update(false, nullptr);
        page->show();
        QMetaObject::invokeMethod(page, "showCheckProgress");
        if (shown.before) shown.before();
        manager->setCurrentFirmwareUpdateProcess(shown.state);
        page->updateProcess();
        return page;
    }
    std::vector<Shown> states() {
        UpdateManager* manager = window->updateManager;
        return {
            {"checking", UPDATE_CHECKING, {}},
            {"poor_network", UPDATE_CHECKING, [this] { connected = false; }},
            {"download_started", UPDATE_DOWNLOAD_STARTED, {}},
            {"downloading", UPDATE_DOWNLOADING,
             [manager] { manager->setCurrentPacketDownloadProgress(rvupserver::ControlPackage, 60); }},
            {"error", UPDATE_DOWNLOAD_FAILED, {}},
            {"installing", UPDATE_INSTALLING, {}},
            {"completed", UPDATE_INSTALLED, {}},
            {"latest", UPDATE_LATEST, {}},
            {"new_version_while_printing", UPDATE_DOWNLOADED,
             [this] { BuildPrint::instBuildPrint = new BuildPrint(QString(), nullptr); }},
        };
    }
    void tidyUp(Update* page) {
        delete page;
        delete BuildPrint::instBuildPrint;
        BuildPrint::instBuildPrint = nullptr;
        connected = true;
    }
    // Runs while the page asks its question, with the question on screen, then answers No.
    void whileAsked(const std::function<void(Update*, TwoButtonDialog*)>& look) {
        window->updateManager->setCurrentFirmwareUpdateProcess(UPDATE_CHECKING);
        auto* page = new Update(false, nullptr);
        page->show();
        QMetaObject::invokeMethod(page, "showCheckProgress");
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            TwoButtonDialog* question = TwoButtonDialog::instTwoButtonDialog;
            // A tap within the guard's window of the last one would be ignored.
            if (!question || !question->isVisible() || OneTimesClicked()->isHasClicked()) return;
            answer.stop();
            look(page, question);
            testsupport::touch::tap(question->findChild<QToolButton*>("cancel"));
        });
        answer.start(10);
        window->updateManager->setCurrentFirmwareUpdateProcess(UPDATE_DOWNLOADED);
        page->updateProcess();  // asks; No closes the page
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    bool connected = true;
};

TEST_F(UpdateScreens, EachState) {
    for (const Shown& shown : states()) {
        Update* page = pageIn(shown);
        // While a print page exists, a notice over the page says a new version is found.
        OneButtonDialog* notice = OneButtonDialog::instOneButtonDialog;
        saveScreen(QString("update_") + shown.name,
                   notice && notice->isVisible() ? static_cast<QWidget*>(notice) : page);
        EXPECT_THAT(overflowingTexts(page), IsEmpty()) << shown.name;
        tidyUp(page);
    }
    whileAsked([this](Update*, TwoButtonDialog* question) { saveScreen("update_question", question); });
}

// Thai and Arabic are left out: off the board fallback faces draw them, so nothing measured here
// would say how they fit.
TEST_F(UpdateScreens, TextsFitInEveryLanguage) {
    for (const char* language :
         {"english", "chinese-cn", "japanese", "german", "french", "spanish", "korean", "hungary"}) {
        getConfigFile()->configFile()->setPrinterLanguage(language);
        initTranslator();
        for (const Shown& shown : states()) {
            Update* page = pageIn(shown);
            // The longest text, for a look.
            if (std::string(shown.name) == "poor_network")
                saveScreen(QString("update_poor_network_") + language, page);
            EXPECT_THAT(overflowingTexts(page), IsEmpty()) << language << " " << shown.name;
            tidyUp(page);
        }
        whileAsked([this, language](Update* page, TwoButtonDialog* question) {
            saveScreen(QString("update_question_") + language, question);
            EXPECT_THAT(overflowingTexts(question), IsEmpty()) << language;
            EXPECT_THAT(overflowingTexts(page), IsEmpty()) << language;
        });
    }
}

}  // namespace
