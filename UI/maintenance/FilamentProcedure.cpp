#include "UI/maintenance/FilamentProcedure.h"

#include <QLabel>
#include <QToolButton>

#include "Dialog/TwoButtonDialog.h"
#include "Execute/PageLife.h"
#include "UI/core/PageClock.h"
#include "UI/maintenance/MaintenanceTexts.h"
#include "UI/shell/MainWindow.h"
#include "serial/BoardCommands.h"
#include "serial/SerialObject.h"

namespace filament {

namespace {
constexpr int kWindowBelow = 2;
constexpr int kWindowAbove = 19;
constexpr std::chrono::milliseconds kCloseDelay{500};
}  // namespace

bool inWindow(int current, int setTemp) {
    return current >= setTemp - kWindowBelow && current <= setTemp + kWindowAbove;
}

int showNozzle(QLabel* current, QLabel* target) {
    MainWindow* window = MainWindow::instMainWindow;
    const int temperature = window->getCurrentExtruderTemp();
    current->setText(QString::number(temperature));
    target->setText(maintenancetext::targetTemperature(window->getTargetExtruderTemp()));
    return temperature;
}

QString fastLoad() {
    return board::moveCode('E', 500, 2000);
}

QString slowLoad() {
    return board::moveCode('E', 900, 180);
}

QString unloadPush() {
    return board::moveCode('E', 10, 180);
}

QString unloadPull() {
    return board::moveCode('E', -1200, 4000);
}

void stopMotionAndHeaters(SerialObject* serial) {
    if (!serial) return;
    serial->serialCheckCode(board::kStop);
    serial->stopQuentaIIHeating();
}

bool confirmCancel(QWidget* page, QPointer<TwoButtonDialog>& question, const QString& title,
                   const QString& text) {
    question = new TwoButtonDialog(title, text, "", "");
    TwoButtonDialog::instTwoButtonDialog = question;
    const QPointer<QWidget> alive(page);
    const int answer = question->exec();
    return deliverPendingEvents(alive) && answer == 1;
}

void closeLater(QWidget* page, QToolButton* button, bool& closing, std::function<void()> close) {
    if (closing) return;
    closing = true;
    button->setEnabled(false);
    pageClock().callAfter(kCloseDelay, page, std::move(close));
}

}  // namespace filament
