#pragma once
#include "UI/Page.h"

// The manual levelling page. Closing it leaves the machine ready for the slicer.
class PlatformLevel : public Page {
    Q_OBJECT
public:
    explicit PlatformLevel(QWidget* parent = nullptr);
    ~PlatformLevel() override;
};
