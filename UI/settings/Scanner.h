#pragma once
// The serial-number page of the first start: a barcode scanner types the number, OK stores it in
// the configuration and the serial-number file, and the machine side of the program starts.
//
// Start-up opens it as new Scanner(device) and shows it; the page calls
// MainWindow::artMachine() once, after OK has saved a number, or after Skip, which it offers
// when the scanner cannot be read (it cannot be opened, is no keyboard, or stops), so an unusable
// scanner never keeps the printer from starting.
#include <QString>
#include <QWidget>
#include <memory>

#include "UI/core/BarcodeReader.h"

namespace Ui {
class Scanner;
}

class Scanner : public QWidget {
    Q_OBJECT
public:
    explicit Scanner(QString device, QWidget* parent = nullptr);
    ~Scanner() override;

    // Opens the device and starts the reader: the reader's result (barcode::Reader::start).
    int start();
    // Stops the reader and closes the device. Always 0.
    int stop();

signals:
    // Emitted on the reader thread: a line ended by Enter.
    void sig_showScanStr(QString line);
    // Emitted on the reader thread: the device failed or ended.
    void sig_readerStopped();

private slots:
    void showScanStr(QString line);
    void offerSkip();
    void on_ok_pressed();
    void on_clear_pressed();
    void on_lineEdit_pressed();
    void on_skip_clicked();

private:
    void retranslate();
    void showMacAddress();
    void continueStartup();

    Ui::Scanner* ui;
    QString devicePath;
    bool macFound = false;  // "/etc/MAC" could be read
    QString macLine;        // its first line
    barcode::Reader reader;
    bool startupContinued = false;
};
