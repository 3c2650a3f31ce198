#pragma once
#include "UI/Page.h"

class Preheat : public Page {
    Q_OBJECT
public:
    explicit Preheat(QWidget* parent = nullptr);
    ~Preheat() override;

    // The open page, null when none; the opener sets it, the destructor clears it.
    static Preheat* instPreheat;
};
