#pragma once
#include <chrono>

#include "Execute/ExecuteReturnHome.h"
#include "UI/shell/Page.h"
#include "rvsdk/src/Mutex.h"

class SerialObject;
namespace Ui {
class PlatformLevel;
}

// Manual levelling at three points and the nozzle Z offset: the page homes, brings the nozzle to
// point 1 at Z 0, where the arrows move the platform until it touches the nozzle (each step
// changes the offset by as much), then to points 2 and 3 for the nuts under the platform.
// "Complete" stores the offset and homes again with it.
class PlatformLevel : public Page, public ReturnHomeListener {
    Q_OBJECT
public:
    explicit PlatformLevel(QWidget* parent = nullptr);
    ~PlatformLevel() override;

    void checkReturnHomeDone() override;
    void checkReturnHomeFailed() override;

    // A print starts: homing is left, the motion stopped and the motors switched off now, and
    // the page closes. The offset stays as stored.
    void closeForPrint();

    // The open page, null when none; set by the constructor and the opener, cleared by the
    // destructor.
    static PlatformLevel* instPlatformLevel;

protected:
    void retranslate() override;

private slots:
    void on_Zp_pressed();
    void on_Zm_pressed();
    void on_ok_clicked();
    void on_back_clicked();
    void checkMove();

private:
    void showUI();
    void hiddenUI();
    void platformLevelDone();
    void showOverlay(const QString& text);
    void closeOverlay();
    void moveToNextPoint(const QString& overlayText, const QString& travel);
    void pollMovesAfter(std::chrono::milliseconds delay);
    void sendTouchOffHeight();
    // Homing or moves did not end: the motion stops, the page says so and offers Back.
    void stopOnFault(QString (*message)());
    void safeStop();

    Ui::PlatformLevel* ui;
    SerialObject* serial = nullptr;
    int homingPurpose = 0;  // 0 the first homing, 1 the one after the offset was stored
    int step = 0;           // 0 going to point 1, then 1, 2, 3 at that point
    rvsdk::Mutex lock;      // held by the OK handler while it runs
    float zPos = 0;         // touch-off height, the Z target at the three points
    float m_ZShowOffset = 0;
    bool moving = false;
    std::chrono::steady_clock::time_point movesSince;
    bool stopped = false;
    bool closedForPrint = false;
};
