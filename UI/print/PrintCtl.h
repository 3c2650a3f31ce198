#pragma once
#include <QDialog>

class SerialObject;
namespace Ui {
class PrintCtl;
}

// The small pop-up of a running print, over the lower right of the print page: change filament
// (after a question, the job pauses and the filament change page opens), the light (on or off,
// kept in the configuration), and the in-print parameters.
class PrintCtl : public QDialog {
    Q_OBJECT
public:
    // The print page's file kind, filament length and heater targets, handed on to the parameters.
    PrintCtl(bool isGx, int materialUsed, int nozzleTargetTemp, int plateTargetTemp,
             QWidget* parent = nullptr);
    // Closes the parameters dialog opened from here.
    ~PrintCtl() override;

    // The open pop-up, null when none.
    static PrintCtl* instHandle;

    // Where the pop-up lies on the screen.
    static constexpr int kX = 237, kY = 112, kWidth = 233, kHeight = 68;

private slots:
    void on_ChangeFilament_clicked();
    void on_LightSet_clicked();
    void on_printset_clicked();

private:
    Ui::PrintCtl* ui;
    SerialObject* serial = nullptr;
    bool lightOn = false;  // as last sent: "M145" on, "M144" off
    int nozzleTargetTemp = 0;
    int plateTargetTemp = 0;
    bool isGx = false;
    bool detailFlag = false;  // handed to the parameters dialog as its first flag
    int materialUsed = 0;
};
