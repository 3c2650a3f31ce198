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
// Each page keeps its own static instance pointer, which its opener tests and sets and its
// destructor clears.
#include <QDialog>
#include <QString>

class QToolButton;
class QWidget;

namespace page {

// Frameless, deleted on close, 480 x 232 at (0, 40) below the status bar, with the page background.
void setUp(QWidget* page);

// Back: behind the tap guard; pending events are delivered, then the page closes (and so is
// deleted) unless one of those events deleted it already.
void leave(QWidget* page);

// The button shows icon name; while pressed it shows name + "_c".
void bindPressedIcon(QToolButton* button, const QString& name);

// The button shows icon name.
void setButtonIcon(QToolButton* button, const QString& name);

}  // namespace page

class Page : public QDialog {
    Q_OBJECT
public:
    explicit Page(QWidget* parent = nullptr);

protected:
    void leave() { page::leave(this); }
    static void bindPressedIcon(QToolButton* button, const QString& name) {
        page::bindPressedIcon(button, name);
    }
};
