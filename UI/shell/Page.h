#pragma once
// The one way to build a page. A dialog page derives from Page; a page that is a plain widget
// (filament load and unload, probing, serial-number entry) calls the same functions in namespace
// page from its constructor and its back button.
//
//     Setting::Setting(QWidget* parent) : Page(parent), ui(new Ui::Setting) {
//         ui->setupUi(this);
//         bindPressedIcon(ui->back, "Back");
//     }
//     void Setting::on_back_clicked() { leave(); }
//
// Each page keeps its own static instance pointer, opened, closed and forgotten through
// Execute/PageLife.h (openOnce, closeAndForget, forgetInstance); after a nested event loop a page
// goes on only while deliverPendingEvents(this) says it lives.
//
// Live language switching: when the language changes, every open page sets its texts again at
// once. A Page overrides retranslate(); a plain-widget page passes the same function to
// page::retranslateOnLanguageChange in its constructor. retranslate() sets every translatable
// text the page shows: the form's (ui->retranslateUi(this)) and those the code sets, from the
// page's current state (a status line, a page indicator, a button that changed its text), so the
// page reads as if it had been built in the new language.
//
//     void Setting::retranslate() {
//         ui->retranslateUi(this);
//         ui->status->setText(statusText());
//     }
//
// A text the code sets from the page's state is best set with page::showTranslated, which sets it
// again after retranslate() at every change of language:
//
//     page::showTranslated(ui->label, [this] { return tr("Homing completed"); });
//
// Each page with texts has its line in tests/UI/settings/LiveLanguageTest.cpp, which switches the language
// with every page open and compares each with one built afterwards.
#include <QDialog>
#include <QString>
#include <functional>

#include "Execute/PageLife.h"

class QToolButton;
class QWidget;

namespace page {

// Frameless, deleted on close, 480 x 232 at (0, 40) below the status bar, with the page background.
void setUp(QWidget* page);

// Back: behind the tap guard; pending events are delivered, then the page closes (and so is
// deleted) unless one of those events closed or deleted it already.
void leave(QWidget* page);

// The button shows icon name; while pressed it shows name + "_c".
void bindPressedIcon(QToolButton* button, const QString& name);

// The same, and the button's 16-px text turns red while pressed ("border: 0px;color:...;font:16px").
void bindPressedLook(QToolButton* button, const QString& name);

// The button shows icon name.
void setButtonIcon(QToolButton* button, const QString& name);

// The style of a page's 16-px text button: "border: 0px;color:#222222;font:16px", red when pressed.
QString textButtonStyle(bool pressed);

// Runs retranslate on the GUI thread each time the page is told the language changed
// (QEvent::LanguageChange, which Qt sends to every top-level widget when a catalogue is loaded
// into the installed translator), for as long as the page lives.
void retranslateOnLanguageChange(QWidget* page, std::function<void()> retranslate);

// Sets the widget's text (a label's or a button's) to text() now, and again whenever the language
// of its page changes, after the page's retranslate(); until the next showTranslated, or a plain
// setText, which ends it.
void showTranslated(QWidget* widget, std::function<QString()> text);

}  // namespace page

class Page : public QDialog {
    Q_OBJECT
public:
    explicit Page(QWidget* parent = nullptr);

protected:
    // Sets the page's texts again in the current language (see above). A page without texts of its
    // own keeps this one, which does nothing.
    virtual void retranslate() {}

    void leave() { page::leave(this); }
    static void bindPressedIcon(QToolButton* button, const QString& name) {
        page::bindPressedIcon(button, name);
    }
    static void bindPressedLook(QToolButton* button, const QString& name) {
        page::bindPressedLook(button, name);
    }
};
