#pragma once
#include "UI/shell/Page.h"

namespace Ui {
class Build;
}

// The storage chooser, the first page of the print road: the USB disk or the internal storage.
// It stays open under the file browser, so that closing the browser comes back here.
class Build : public Page {
    Q_OBJECT
public:
    explicit Build(QWidget* parent = nullptr);
    ~Build() override;

    // The open chooser, null when none; the opener sets it, the destructor clears it.
    static Build* instBuild;

protected:
    void retranslate() override;

private slots:
    void on_upan_clicked();
    void on_memory_clicked();
    void on_back_clicked();
    void on_upan_pressed();
    void on_upan_released();
    void on_memory_pressed();
    void on_memory_released();
    void on_back_pressed();
    void on_back_released();
    void slot_usbRemove();
    void slot_usbInsert();

private:
    void openBrowser(int where);

    Ui::Build* ui;
};
