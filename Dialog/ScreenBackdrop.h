#pragma once
// What a full-screen dialog shows around its box: the screen under it, dimmed. It is the dialog's
// lowest child and covers it, so the dialog's window stays opaque: a display without a compositor
// (the board's framebuffer, a bare X server) shows black through a translucent window. The
// windows under the dialog are drawn into it again whenever one of them changes.
#include <QImage>
#include <QWidget>

class QDialog;

class ScreenBackdrop : public QWidget {
    Q_OBJECT

public:
    // dimAlpha: the opacity, out of 255, of the black laid over the screen.
    ScreenBackdrop(QDialog* dialog, int dimAlpha);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void windowChanged(QWidget* changed);
    void compose();

    int dimAlpha;
    QImage picture;
    bool stale = true;
};
