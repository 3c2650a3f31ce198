#pragma once
#include "UI/Page.h"

class QTranslator;

// The factory reset page.
class FactorySetting : public Page {
    Q_OBJECT
public:
    explicit FactorySetting(QWidget* parent = nullptr);
    ~FactorySetting() override;

    // The open page, null when none; cleared by the destructor.
    static FactorySetting* instFactorySetting;

signals:
    // The interface language was reloaded.
    void translatorChanged();
};
