#pragma once
#include <QWidget>

// The filament unload page.
class UnloadFilament : public QWidget {
    Q_OBJECT
public:
    explicit UnloadFilament(QWidget* parent = nullptr);
    ~UnloadFilament() override;

    // The open page, null when none; set by the constructor and the opener, cleared by the destructor.
    static UnloadFilament* instUnloadFilament;
};
