/*
 * Builds the surroundings a settings page runs in: files in a temporary root, then the simulated
 * board, the serial link to it and the main window, each needing the ones before. The helpers find
 * and tap buttons by name and carry out deferred deletions.
 */
#include "tests/UI/settings/SettingsRig.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QToolButton>
#include <filesystem>

#include "UI/shell/MainWindow.h"
#include "serial/SerialObject.h"
#include "tests/support/Touch.h"
#include "tools/Paths.h"

namespace settingstest {

Rig::Rig(const std::string& configJson, const std::function<void(const testsupport::TempRoot&)>& prepare) {
    shelltest::app();
    shelltest::prepareRoot(root);
    root.write("/opt/PROGRAM/config/config.json", configJson);
    if (prepare) prepare(root);
    board = std::make_unique<testsupport::Simulator>(root);
    SerialObject::getInstance(QString::fromStdString(paths::motionBoardTty()), 131);
    window = std::make_unique<MainWindow>();
    // A scanner waiting for the serial number holds the machine side, and the probe check, back.
    if (!std::filesystem::exists(paths::scannerInput())) shelltest::passStartupProbeCheck(*board);
    seenFrames = board->frames().size();
}

Rig::~Rig() {
    // Pages go while the window, board and root still exist; the members follow in reverse order
    // of declaration.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != window.get() && w->isVisible()) w->close();
    deleteClosed();
}

std::vector<std::string> Rig::newFrames() {
    // Works on one copy, so a frame arriving meanwhile is kept for the next call. With 5 seen and
    // 7 recorded, the last two are returned and 7 becomes the new mark.
    const std::vector<std::string> all = board->frames();
    std::vector<std::string> fresh(all.begin() + static_cast<long>(seenFrames), all.end());
    seenFrames = all.size();
    return fresh;
}

QToolButton* button(QWidget* page, const char* name) {
    auto* found = page->findChild<QToolButton*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
}

void tap(QWidget* page, const char* name) {
    if (QToolButton* b = button(page, name)) testsupport::touch::tap(b);
}

void deleteClosed() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace settingstest
