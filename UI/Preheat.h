#pragma once
#include <QDialog>

class Preheat : public QDialog {
    Q_OBJECT
public:
    explicit Preheat(QWidget* parent = nullptr);
    ~Preheat() override;

    // The open page, null when none; the opener sets it, the destructor clears it.
    static Preheat* instPreheat;
};
