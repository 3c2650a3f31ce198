#pragma once
// Hears the buzzer of a test's root: the PWM files of channel pwm1 under the root (the rig makes
// them), which the one player writes. The first note's period tells which tune was played first.
#include <QCoreApplication>
#include <QThread>
#include <chrono>
#include <string>

#include "buzzer/BuzzerPlay.h"
#include "tests/support/TempRoot.h"  // readFile
#include "tools/Paths.h"

namespace maintenancetest {

class TuneWatch {
public:
    TuneWatch() : periodFile_(paths::pwmDir() + "/pwmchip0/pwm1/period") {}

    // Waits a few seconds at most for the first note and tells whether it is the first note of
    // tune.
    bool firstHeardIs(buzzerPlay::TuneId tune) const {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        std::string heard;
        while ((heard = testsupport::readFile(periodFile_)).empty() &&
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

    std::string periodFile_;
};

}  // namespace maintenancetest
