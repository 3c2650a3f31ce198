#pragma once
// Hears the buzzer of a test's root: the PWM files of channel pwm1 under the root, which the one
// player writes. The first note's period tells which tune was played first.
#include <QCoreApplication>
#include <QThread>
#include <chrono>
#include <string>

#include "buzzer/BuzzerPlay.h"
#include "tests/support/TempRoot.h"
#include "tools/Paths.h"

namespace maintenancetest {

class TuneWatch {
public:
    explicit TuneWatch(const testsupport::TempRoot& root) : root_(root) {
        const std::string chip = paths::pwmDir().substr(root.path().size()) + "/pwmchip0";
        root.write(chip + "/export", "");
        for (const char* file : {"enable", "period", "duty_cycle"}) root.write(chip + "/pwm1/" + file, "");
        periodFile_ = chip + "/pwm1/period";
    }

    // Waits a few seconds at most for the first note and tells whether it is the first note of
    // tune.
    bool firstHeardIs(buzzerPlay::TuneId tune) const {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        std::string heard;
        while ((heard = testsupport::readFile(root_.path() + periodFile_)).empty() &&
               std::chrono::steady_clock::now() < until) {
            QCoreApplication::processEvents();
            QThread::msleep(10);
        }
        return heard == std::to_string(1000000000L / firstFrequency(tune));
    }

private:
    static int firstFrequency(buzzerPlay::TuneId tune) {
        for (const buzzerPlay::Note* note = buzzerPlay::voiceList[tune]; note->durationMs > 0; ++note)
            if (note->frequencyHz > 0) return note->frequencyHz;
        return 1;
    }

    const testsupport::TempRoot& root_;
    std::string periodFile_;
};

}  // namespace maintenancetest
