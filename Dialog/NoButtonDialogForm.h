#pragma once
#include <QDialog>
#include <QLabel>
#include <QWidget>

// The busy-notice form: a visible title above the text, no button.
class Ui_NoButtonDialog {
public:
    QWidget* widget;
    QLabel* label;
    QLabel* title;

    void setupUi(QDialog* dialog);
};
