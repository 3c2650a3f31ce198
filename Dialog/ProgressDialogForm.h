#pragma once
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QToolButton>
#include <QWidget>

// The progress form: the bar, its label, a zero-size (never visible) title and Cancel.
class Ui_ProgressDialog {
public:
    QWidget* widget;
    QProgressBar* progressBar;
    QLabel* label;
    QLabel* title;
    QToolButton* ok;

    void setupUi(QDialog* dialog);
};
