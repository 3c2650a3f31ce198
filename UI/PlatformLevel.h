#pragma once
#include <QDialog>

// The manual levelling page. Closing it leaves the machine ready for the slicer.
class PlatformLevel : public QDialog {
    Q_OBJECT
public:
    explicit PlatformLevel(QWidget* parent = nullptr);
    ~PlatformLevel() override;
};
