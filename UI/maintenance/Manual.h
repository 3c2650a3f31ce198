#pragma once
#include "UI/shell/Page.h"

class PageTimer;
class SerialObject;
namespace Ui {
class Manual;
}

// The jog page: an axis moves while its arrow is held, at most 5 s a hold, and the position is
// read back after each stop. The motors are on while the page is open.
class Manual : public Page {
    Q_OBJECT
public:
    explicit Manual(QWidget* parent = nullptr);
    ~Manual() override;

    // A print starts: the move is stopped and the motors switched off now, and the page closes.
    void closeForPrint();

    // The open page, null when none; set by the constructor, cleared by the destructor.
    static Manual* instManual;

protected:
    void retranslate() override;

private slots:
    void on_back_clicked();
    void on_Xp_pressed();
    void on_Xm_pressed();
    void on_Yp_pressed();
    void on_Ym_pressed();
    void on_Zp_pressed();
    void on_Zm_pressed();
    void on_Xp_released();
    void on_Xm_released();
    void on_Yp_released();
    void on_Ym_released();
    void on_Zp_released();
    void on_Zm_released();
    void timerOut();
    void showCoordinate() const;

private:
    void jog(const QString& move);
    void stopJog();
    void safeStop();

    Ui::Manual* ui;
    SerialObject* serial = nullptr;
    PageTimer* holdTimer;
    bool stopped = false;
    bool closedForPrint = false;
};
