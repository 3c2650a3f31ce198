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
#include "Dialog/SendFileDialog.h"
#include "Dialog/TwoButtonDialog.h"
#include "UI/About.h"
#include "UI/Control.h"
#include "UI/MainWindow.h"
#include "UI/Setting.h"
#include "UI/Startup.h"
#include "UI/StartupErrors.h"
#include "serial/SerialObject.h"
#include "tests/UI/ShellTestSupport.h"
#include "tests/support/Simulator.h"
#include "tests/support/TempRoot.h"
#include "tools/Paths.h"

namespace {

using testing::IsEmpty;

// The room a tool button's text and icon take together.
QSize textSpace(const QToolButton& button) {
    // Measures with the button's own font. A 60 pixel text beside a 24 pixel icon needs 24 + 4 +
    // 60 = 88 pixels in width; under the icon it needs only 60, the wider of the two.
    const QFontMetrics metrics(button.font());
    const QSize text(metrics.horizontalAdvance(button.text()), metrics.height());
    // A missing icon counts as 0 x 0, yet the spacing is still added in the two styles that
    // combine icon and text.
    const QSize icon = button.icon().isNull() ? QSize(0, 0) : button.iconSize();
    constexpr int kSpacing = 4;
    switch (button.toolButtonStyle()) {
        case Qt::ToolButtonTextUnderIcon:
            return {std::max(text.width(), icon.width()), icon.height() + kSpacing + text.height()};
        case Qt::ToolButtonTextBesideIcon:
            return {icon.width() + kSpacing + text.width(), std::max(icon.height(), text.height())};
        // The remaining styles are measured by their text alone.
        default:
            return text;
    }
}

// Texts that do not fit the widget that shows them, as "object: text".
QStringList overflowingTexts(const QWidget* top) {
    QStringList found;
    for (const QWidget* w : top->findChildren<QWidget*>()) {
        // isVisibleTo asks whether the widget would show once top is shown, so the check does not
        // depend on top being on screen. Widgets hidden on purpose or without an area are passed
        // over.
        if (!w->isVisibleTo(top) || w->width() == 0 || w->height() == 0) continue;
        if (const auto* button = qobject_cast<const QToolButton*>(w)) {
            if (button->text().isEmpty()) continue;
            // The needed size is held against the full button, with no allowance for a frame or
            // padding.
            if (textSpace(*button).width() > button->width() ||
                textSpace(*button).height() > button->height())
                found << button->objectName() + ": " + button->text();
        } else if (const auto* label = qobject_cast<const QLabel*>(w)) {
            if (label->text().isEmpty()) continue;
            const QFontMetrics metrics(label->font());
            if (label->wordWrap()) {
                // A wrapping label overflows only when the wrapped text needs more room than it has.
                const QRect room = label->contentsRect();
                // The rectangle returned can be larger than room: wider when a single word does
                // not fit a line, higher when the wrapped lines are too many. Comparing the two
                // sizes therefore finds both kinds of overflow.
                const QRect needed =
                    metrics.boundingRect(room, int(label->alignment()) | Qt::TextWordWrap, label->text());
                if (needed.width() > room.width() || needed.height() > room.height())
                    found << label->objectName() + ": " + label->text();
                // Keeps a wrapping label away from the measurement below, which would take its
                // whole text for one long line.
                continue;
            }
            // Without wrapping, lines end only at a newline. "Repair is complete,\nplease restart
            // the printer" counts as two lines: the wider one must fit the width, and twice the
            // line spacing the height.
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

// Fixture that runs a real MainWindow against a simulated board under a temporary root, and
// renders it into image files. The constructor goes from the bottom up: files, board, font, serial
// link, window. Every test starts with a fresh set of them.
class Screens : public testing::Test {
protected:
    Screens() {
        shelltest::prepareRoot(root);
        board = std::make_unique<testsupport::Simulator>(root);
        initFont(shelltest::app());
        SerialObject::getInstance(QString::fromStdString(paths::motionBoardTty()), 131);
        // Both readings are given to the board before updateStatus runs below, so that the first
        // refresh can already meet them.
        board->control("nozzle 205");
        board->control("bed 58");
        window = std::make_unique<MainWindow>();
        window->show();
        // The slot is found by its name at run time, so the string has to follow any renaming. The
        // window lives in this thread, so the call completes before the constructor goes on.
        QMetaObject::invokeMethod(window.get(), "updateStatus");
        QDir().mkpath(PRINTER_SCREENS_DIR);
    }

    // The screen as the display shows it: the home screen, and on top a page or dialog.
    void saveScreen(const QString& name, QWidget* onTop = nullptr) {
        // Lets pending layout and update events run first, so that the picture shows settled
        // widgets.
        QCoreApplication::processEvents();
        QImage screen(480, 272, QImage::Format_ARGB32);
        screen.fill(Qt::black);
        QPainter painter(&screen);
        window->render(&painter);
        // The window is drawn at the origin and onTop at its own position, so the two line up as
        // long as that position is meant relative to the window's corner.
        if (onTop) onTop->render(&painter, onTop->pos());
        // Ends the painting before the image is saved; the painter must not be active on it any
        // longer.
        painter.end();
        EXPECT_TRUE(screen.save(QString(PRINTER_SCREENS_DIR) + "/" + name + ".png")) << name.toStdString();
    }

    // Page is deduced from the instance pointer, which is taken by reference: the page class's own
    // static pointer is set before show, so code that reaches the page through it finds this one.
    template <typename Page>
    void savePage(const QString& name, Page*& instance) {
        instance = new Page(nullptr);
        instance->show();
        saveScreen(name, instance);
        EXPECT_THAT(overflowingTexts(instance), IsEmpty()) << name.toStdString();
        delete instance;
    }

    // Takes ownership and deletes the dialog at the end. Callers pass a newly built one and must
    // not use it afterwards; a dialog that belongs to the window goes through saveScreen instead.
    void saveDialog(const QString& name, QDialog* dialog) {
        dialog->show();
        saveScreen(name, dialog);
        EXPECT_THAT(overflowingTexts(dialog), IsEmpty()) << name.toStdString();
        delete dialog;
    }

    // Members are destroyed in reverse order, so the window goes first, then the board, and the
    // root they work in last. Keep this order.
    testsupport::TempRoot root;
    std::unique_ptr<testsupport::Simulator> board;
    std::unique_ptr<MainWindow> window;
};

TEST_F(Screens, HomeScreenInEveryLanguage) {
    for (const char* language : {"english", "chinese-cn", "japanese", "german", "french", "spanish"}) {
        // initTranslator takes no language, so the choice is stored in the configuration before it
        // is called. The same window serves all rounds, and initView comes after the translator so
        // that its texts are set anew.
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

// Each dialog is deleted inside saveDialog before the next one is constructed, so no two of them
// are open together.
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

TEST_F(Screens, SlicerAndUpdateNoticesInEveryLanguage) {
    // Qt looks a text up by context and exact source text, newlines included, and returns the
    // source itself when there is no match. The two helpers keep the contexts of the slicer's
    // notices and of the main window apart.
    auto server = [](const char* text) { return QCoreApplication::translate("myServer", text); };
    auto shell = [](const char* text) { return QCoreApplication::translate("MainWindow", text); };
    // Thai and Arabic are left out: the stand-in font has no glyphs for them.
    for (const char* language :
         {"english", "chinese-cn", "japanese", "german", "french", "spanish", "korean", "hungary"}) {
        getConfigFile()->configFile()->setPrinterLanguage(language);
        initTranslator();
        const QString suffix = QString("_") + language;
        for (const char* text : {"Receive file", "CRC ERROR"}) {
            // This dialog is reached through the window and used again for the next text, so it is
            // closed with dialogClose and not handed to saveDialog, which would delete it.
            window->dialogShow(server(text));
            // The first letter picks the file name: "CRC ERROR" in German becomes
            // slicer_upload_crc_german, "Receive file" becomes slicer_upload_receive_german.
            saveScreen(QString("slicer_upload_") + (text[0] == 'C' ? "crc" : "receive") + suffix,
                       window->sendFileDialog);
            EXPECT_THAT(overflowingTexts(window->sendFileDialog), IsEmpty()) << language << text;
            window->dialogClose();
        }
        // Holds source texts only. They are translated when each dialog is built, after this
        // round's translator is in place.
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
        saveDialog("update_found_printing" + suffix,
                   new OneButtonDialog("", shell("A new version is found."), ""));
        saveDialog("update_question" + suffix,
                   new TwoButtonDialog(shell("Confirm"), shell("A new version is found.\n Update firmware?"),
                                       shell("Yes"), shell("No")));
    }
}

}  // namespace
