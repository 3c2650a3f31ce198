#pragma once
#include <QDialog>
#include <QLabel>
#include <QToolButton>
#include <QWidget>

// The question form: a zero-size (never visible) title, the question, OK and Back.
class Ui_TwoButtonDialog {
public:
    QWidget* widget;
    QLabel* title;
    QLabel* label;
    QToolButton* ok;
    QToolButton* cancel;

    void setupUi(QDialog* dialog);
};
