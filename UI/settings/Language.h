#pragma once
// The language choice, and the loading of a language's catalogue that start-up, this page and
// the factory reset share.
#include "UI/shell/Page.h"

class QTranslator;
class QToolButton;

namespace Ui {
class Language;
}

class Language : public Page {
    Q_OBJECT
public:
    explicit Language(QWidget* parent = nullptr);
    ~Language() override;

    // The open page, null when none; the opener sets it, the destructor clears it.
    static Language* instLanguage;
    // The one translator of the program, null until start-up creates it.
    static QTranslator* translator;

    // Loads the catalogue of a language code ("english", "german", ...) into the translator, which
    // is made and installed on first use and stays installed, so every open page is told of the
    // change. False when the catalogue cannot be loaded: the translator is then empty and every
    // text shows in English.
    static bool loadCatalogue(const QString& code);

    // Paints the button of the stored language red, the others dark grey.
    void initView();

signals:
    // The interface language was reloaded.
    void translatorChanged();

protected:
    void retranslate() override;

private slots:
    void on_chooseChinese_pressed();
    void on_chooseEnglish_pressed();
    void on_chooseJapanese_pressed();
    void on_chooseFrench_pressed();
    void on_chooseGerman_pressed();
    void on_chooseSpanish_pressed();
    void on_back_clicked();
    // Loads and stores a choice and tells the main window and the settings page; false when the
    // page went while its notice was open.
    bool loadLanguage(QString code);

private:
    void choose(const QString& code);

    Ui::Language* ui;
    QString currentLanguage;
};
