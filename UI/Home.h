#pragma once
#include <QDialog>

// The homing page. Closing it leaves the machine ready for the slicer.
class Home : public QDialog {
    Q_OBJECT
public:
    explicit Home(QWidget* parent = nullptr);
    ~Home() override;
};
