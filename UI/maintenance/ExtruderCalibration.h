#pragma once
#include <QPointer>
#include <QWidget>

#include "Execute/ExecuteReturnHome.h"

class ProbingWorker;
class SerialObject;
namespace Ui {
class ExtruderCalibration;
}

// The automatic nine-point probing page, opened from the settings page: it homes, declares the
// position, and then its worker probes the nine points and parks. Back closes it at any time
// without waiting for the worker.
class ExtruderCalibration : public QWidget, public ReturnHomeListener {
    Q_OBJECT
public:
    explicit ExtruderCalibration(QWidget* parent = nullptr);
    ~ExtruderCalibration() override;

    void checkReturnHomeDone() override;
    void checkReturnHomeFailed() override;

    // A print starts: homing is left, the worker stopped and its closing commands sent before the
    // print can send anything, and the page closes.
    void closeForPrint();

    // The open page, null when none; set by the constructor and the opener, cleared by the
    // destructor.
    static ExtruderCalibration* instExtruderCalibration;

private slots:
    void on_back_clicked();
    void showPoint(int point);
    void showMovesTimedOut();

private:
    void releaseWorker();
    void retranslate();

    Ui::ExtruderCalibration* ui;
    SerialObject* serial = nullptr;
    QPointer<ProbingWorker> worker;
};
