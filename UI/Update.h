#pragma once
#include "UI/Page.h"

// The firmware-update page.
class Update : public Page {
    Q_OBJECT
public:
    // installWithoutAsking: the user already agreed to install what was found.
    explicit Update(bool installWithoutAsking, QWidget* parent = nullptr);
    ~Update() override;

    // The open page, null when none; set by the openers, cleared by the destructor.
    static Update* instUpdate;

private:
    bool installWithoutAsking;
};
