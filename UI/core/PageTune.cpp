/*
 * Checks the buzzer setting at each playTune call and starts the buzzer before handing it a tune.
 */
#include "UI/core/PageTune.h"

#include "Config/Config.h"

void playTune(buzzerPlay::TuneId tune) {
    if (getConfigFile()->configFile()->getBuzzerStatus()) playTuneWhateverTheSetting(tune);
}

void playTuneWhateverTheSetting(buzzerPlay::TuneId tune) {
    buzzerPlay* buzzer = buzzerPlay::getInstance("pwm1");
    buzzer->start();
    buzzer->play(tune);
}
