#pragma once
#include "UI/shell/Page.h"
#include "rvsdk/src/Mutex.h"
#include "serial/BoardCommands.h"
#include "serial/PrintingAdjust.h"

class QLabel;
class QToolButton;
class SerialObject;
namespace Ui {
class PrintDetail;
}

// The running job's parameters on two pages: print speed, nozzle and platform targets, then the Z
// offset. Each minus or plus press moves its value one step within fixed bounds; OK keeps the
// values for a power-off resume, hands them to the print engine and the print page, and says so.
class PrintDetail : public Page {
    Q_OBJECT
public:
    // The first flag is kept and not used; isGx and materialUsed are only logged.
    PrintDetail(bool, bool isGx, int materialUsed, QWidget* parent = nullptr);
    ~PrintDetail() override;

    // The open dialog, null when none.
    static PrintDetail* instPrintDetail;

    // Loads the values to edit (the targets below, speed 100, Z offset 0; saved adjustments of this
    // job win) and shows them on the first page.
    void initView();

    // The targets initView starts from; the pop-up puts the print page's targets here.
    int initNozzleTemp = 210;
    int initPlateTemp = 60;

    // The rows' steps and bounds.
    static constexpr int kSpeedStep = 5, kSpeedMin = 50, kSpeedMax = 300;
    static constexpr int kNozzleStep = 1, kNozzleMin = 170, kNozzleMax = board::kMaxNozzleTarget;
    static constexpr int kPlateStep = 1, kPlateMin = 30, kPlateMax = board::kMaxBedTarget;
    static constexpr int kZStep = 2, kZMin = -100, kZMax = 100;  // hundredths of a millimetre

protected:
    void retranslate() override;

private slots:
    void on_btnSpeedDec_pressed();
    void on_btnSpeedInc_pressed();
    void on_btnNozzleDec_pressed();
    void on_btnNozzleInc_pressed();
    void on_btnPlateDec_pressed();
    void on_btnPlateInc_pressed();
    void on_btnZDec_pressed();
    void on_btnZInc_pressed();
    void on_ok_clicked();
    void on_ok_2_clicked();
    void on_up_clicked();
    void on_down_clicked();
    void on_back_clicked();

private:
    // One value with its buttons, its label and its bounds.
    struct Row {
        int& value;
        int step, lowest, highest;
        QToolButton* minus;
        QToolButton* plus;
        QLabel* label;
        QString (*text)(int value);
    };
    // One step down (-1) or up (+1); at a bound the value stops there and its button greys out.
    void stepRow(Row& row, int direction);
    void showValues();
    void showPageNumber();

    SerialObject* serial = nullptr;
    rvsdk::Mutex tempMutex;  // nozzleTargetTemp, plateTargetTemp
    bool isGx = false;
    bool unusedFlag = false;
    int materialUsed = 0;
    Ui::PrintDetail* ui;
    int nozzleTargetTemp = 210;
    int plateTargetTemp = 60;
    PrintingAdjust adjust;
    int shownPage = 0;
    Row speedRow, nozzleRow, plateRow, zRow;
};
