#pragma once
#include "UI/Page.h"

// The homing page. Closing it leaves the machine ready for the slicer.
class Home : public Page {
    Q_OBJECT
public:
    explicit Home(QWidget* parent = nullptr);
    ~Home() override;
};
