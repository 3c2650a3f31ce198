#pragma once
#include <QLabel>
#include <QMouseEvent>

// A label that announces a press (a touch going down on it).
class QPressedLabel : public QLabel {
    Q_OBJECT

public:
    explicit QPressedLabel(QWidget* parent = nullptr);

signals:
    void pressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
