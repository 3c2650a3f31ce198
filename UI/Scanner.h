#pragma once
#include <QString>
#include <QWidget>

// The serial-number page that reads a barcode scanner on an input device.
class Scanner : public QWidget {
    Q_OBJECT
public:
    explicit Scanner(QString device, QWidget* parent = nullptr);
    ~Scanner() override;

private:
    QString device;
};
