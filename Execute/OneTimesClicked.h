#pragma once
// The process-wide tap guard: after a guarded tap, every further guarded tap anywhere in the
// interface is ignored for 100 ms, including taps that were queued while the first handler ran.
//
// Guarded handler:
//     if (!passTapGuard(this)) return;
//     ...work...
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

class COneTimesClicked : public QWidget {
    Q_OBJECT

public:
    COneTimesClicked();
    ~COneTimesClicked() override;

    bool isHasClicked() const;
    // Arms the guard: raises the flag, delivers pending events (queued taps meet the raised flag)
    // and frees the guard 100 ms later. The button and style id are only remembered.
    void setOneTimesClicked(QToolButton* button, QString styleId);

private slots:
    void slot_oneTimesClicked();

private:
    static bool hasClicked;
    QPointer<QToolButton> button;
    QString styleId;
    QTimer releaseTimer;
};

// The one guard, created on first use (a QApplication must exist) and destroyed with the
// application object, so that no widget outlives it.
COneTimesClicked* OneTimesClicked();

// The guarded-tap pattern in one call: false while a guarded tap is less than 100 ms old;
// otherwise arms the guard (which delivers the taps queued meanwhile, so they meet the raised
// flag) and returns true. With the handler's page or dialog: also false when one of the events
// delivered meanwhile closed or deleted it (pageLives), so that the handler does not go on with a
// page that is gone.
bool passTapGuard(QWidget* handlerWidget = nullptr);
