/*
 * Builds a temporary printer root and a simulated board, opens the main window against them and
 * steers it by taps on widgets found through class and object names. The constructor prepares
 * files and board only; startWindow has to run before anything is tapped, since window is null
 * until then. Results come back as the board's frame log, which tests slice with an index taken
 * earlier from frameCount. The waits run the event loop, so timers and queued slots go on working
 * while a test polls.
 */
#include "tests/UI/print/PrintRoadRig.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <cstdio>

#include "UI/print/ShowTFCard.h"
#include "UI/shell/MainWindow.h"
#include "serial/SerialObject.h"
#include "tests/UI/support/ShellTestSupport.h"
#include "tests/support/Touch.h"
#include "tools/Paths.h"

namespace printroad {
namespace {

// Compares the whole frame: "M105" is dropped, while "M104 S0 T0" stays in the command list.
bool isQuery(const std::string& frame) {
    for (const char* query : {"M105", "M114", "M113", "M117", "M119", "M121", "M122", "M103", "<probe>"})
        if (frame == query) return true;
    return false;
}

std::string move(int i) {
    char line[64];
    std::snprintf(line, sizeof line, "G1 X%d.%d Y40 E%d.%d", 10 + i / 10, i % 10, i / 10, i % 10);
    return line;
}

}  // namespace

Rig::Rig(RigOptions options) {
    shelltest::prepareRoot(root);
    root.mkdirs("/data");
    root.mkdirs("/media");
    root.write("/opt/PROGRAM/config/config.json",
               "{ \"general\" : { \"buzzerStatus\" : false" + options.general + " } }\n");
    testsupport::SimulatorOptions sim;
    sim.nozzle = options.nozzle;
    sim.bed = options.bed;
    board = std::make_unique<testsupport::Simulator>(root, sim);
}

void Rig::startWindow() {
    shelltest::app();
    SerialObject::getInstance(QString::fromStdString(paths::motionBoardTty()), 131);
    window = std::make_unique<MainWindow>();
    window->show();
    // The start-up's probe check and its notice are over before a test taps anything.
    shelltest::passStartupProbeCheck(*board);
}

// Pages and window go here, before the members: board and root are destroyed after this body, so
// no widget outlives the board it talks to.
Rig::~Rig() {
    closeAllPages();
    window.reset();
}

// Closing one dialog can uncover or end another, hence several rounds. Deferred deletions are sent
// explicitly because processEvents outside a running event loop leaves them pending.
void closeAllPages() {
    if (!QCoreApplication::instance()) return;
    for (int round = 0; round < 3; ++round) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog*>(w) && w->isVisible()) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

QWidget* Rig::shown(const char* className) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->inherits(className)) return w;
    return nullptr;
}

bool Rig::tap(const char* className, const char* buttonName) {
    QWidget* top = shown(className);
    auto* button = top ? top->findChild<QToolButton*>(buttonName) : nullptr;
    if (!button || !button->isEnabled()) return false;
    testsupport::touch::tap(button);
    return true;
}

bool Rig::tapTile(const QString& name) {
    QWidget* browser = shown("ShowTFCard");
    if (!browser) return false;
    for (const char* tile : {"toolButton_2", "toolButton_3", "toolButton_4", "toolButton_5"}) {
        auto* button = browser->findChild<QToolButton*>(tile);
        if (!button || button->isHidden()) continue;
        const QString text = button->text();
        // An elided tile text ends in U+2026; without it the rest is a prefix, so "a_very_lo…"
        // matches "a_very_long.gcode". Of several tiles that match, the first is tapped, and other
        // pages are not searched.
        const QString stem = text.endsWith(QChar(0x2026)) ? text.chopped(1) : text;
        if (!stem.isEmpty() && name.startsWith(stem)) {
            testsupport::touch::tap(button);
            return true;
        }
    }
    return false;
}

bool Rig::waitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeout.count()) return false;
        QTest::qWait(20);
    }
    return true;
}

void Rig::openStorage(const char* storageButton) {
    testsupport::touch::tap(window->findChild<QToolButton*>("showBuild"));
    tap("Build", storageButton);
}

void Rig::startPrint(const char* storageButton, const QString& fileName) {
    openStorage(storageButton);
    tapTile(fileName);
    shelltest::waitUntilGuardFree();
    tap("BuildFileManage", "buildPrint");
}

// The index from counts raw frames, queries included. A value of frameCount fits; a position
// within a returned list does not. An index past the end gives an empty list.
Commands Rig::commands(size_t from) const {
    const std::vector<std::string> all = board->frames();
    Commands out;
    for (size_t i = from; i < all.size(); ++i)
        if (!isQuery(all[i])) out.push_back(all[i]);
    return out;
}

size_t Rig::frameCount() const {
    return board->frames().size();
}

// Each poll scans again from the same index, so a frame that came before the call counts too.
// Queries are filtered out and can't be waited for.
bool Rig::waitForCommand(const std::string& command, std::chrono::milliseconds timeout, size_t from) const {
    return waitFor(
        [&] {
            const Commands seen = commands(from);
            return std::find(seen.begin(), seen.end(), command) != seen.end();
        },
        timeout);
}

// The timer also fires inside a modal dialog's own event loop, which is why this object must exist
// before the tap that opens the dialog. The lambda keeps the two name pointers, so they must
// outlive it, as string literals do.
AnswerWhenShown::AnswerWhenShown(const char* className, const char* buttonName) : timer_(new QTimer) {
    QObject::connect(timer_, &QTimer::timeout, [this, className, buttonName] {
        QWidget* dialog = Rig::shown(className);
        if (!dialog) {
            shownSince_ = -1;
            return;
        }
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        if (shownSince_ < 0) shownSince_ = now;
        if (now - shownSince_ < 150) return;
        if (auto* button = dialog->findChild<QToolButton*>(buttonName)) {
            ++taps_;
            // Starting the count again gives a dialog that is still open another 150 ms before the
            // next tap.
            shownSince_ = now;
            testsupport::touch::tap(button);
        }
    });
    timer_->start(20);
}

AnswerWhenShown::~AnswerWhenShown() {
    delete timer_;
}

// The four commands after the comment line are repeated in streamedMoves, and a test skips exactly
// four to reach the moves; change them together.
std::string movesFile(int n) {
    std::string text = "; a test print\nM104 S200 T0\nG90\nG1 Z205 F6000\nG1 X10 Y40 F6000\n";
    for (int i = 1; i <= n; ++i) text += move(i) + "\n";
    return text;
}

Commands streamedMoves(int n) {
    Commands lines{"M104 S200 T0", "G90", "G1 Z205 F6000", "G1 X10 Y40 F6000"};
    for (int i = 1; i <= n; ++i) lines.push_back(move(i));
    return lines;
}

}  // namespace printroad
