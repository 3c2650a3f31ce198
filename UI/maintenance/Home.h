#pragma once
#include "Execute/ExecuteReturnHome.h"
#include "UI/shell/Page.h"

class SerialObject;
namespace Ui {
class Home;
}

// The homing page: homes all three axes as it opens, then declares the home position from the
// stored nozzle offset. Back is usable once homing has ended or given up.
class Home : public Page, public ReturnHomeListener {
    Q_OBJECT
public:
    explicit Home(QWidget* parent = nullptr);
    ~Home() override;

    void checkReturnHomeDone() override;
    void checkReturnHomeFailed() override;

    // A print starts: homing is left, the motion stopped and the motors switched off now, and
    // the page closes.
    void closeForPrint();

    // The open page, null when none; the opener sets it, the destructor clears it.
    static Home* instHome;

protected:
    void retranslate() override;

private slots:
    void on_yes_clicked();

private:
    void safeStop();

    Ui::Home* ui;
    SerialObject* serial = nullptr;
    bool stopped = false;
    bool closedForPrint = false;
};
