#pragma once
#include "UI/Page.h"

// The jog page. While it is open the machine counts as busy for the slicer.
class Manual : public Page {
    Q_OBJECT
public:
    explicit Manual(QWidget* parent = nullptr);
    ~Manual() override;

    // The open page, null when none; set by the constructor, cleared by the destructor.
    static Manual* instManual;
};
