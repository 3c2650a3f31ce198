#pragma once
#include "UI/Page.h"

class QTranslator;

// The language choice.
class Language : public Page {
    Q_OBJECT
public:
    explicit Language(QWidget* parent = nullptr);
    ~Language() override;

    // The open page, null when none; cleared by the destructor.
    static Language* instLanguage;
    // The one translator of the program, null until start-up creates it.
    static QTranslator* translator;

signals:
    // The interface language was reloaded.
    void translatorChanged();
};
