#pragma once
#include <QDialog>
#include <QLabel>
#include <QToolButton>
#include <QWidget>

// The notice form: the notice, a zero-size (never visible) title and OK.
class Ui_OneButtonDialog {
public:
    QWidget* widget;
    QLabel* label;
    QLabel* title;
    QToolButton* ok;

    void setupUi(QDialog* dialog);
};
