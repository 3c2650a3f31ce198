#include "Execute/OneTimesClicked.h"

#include <QCoreApplication>

#include "Execute/PageLife.h"

namespace {

constexpr int guardWindowMs = 100;

QPointer<COneTimesClicked>& guardInstance() {
    static QPointer<COneTimesClicked> instance;
    return instance;
}

// Runs inside the QCoreApplication destructor, while the application object still exists.
void destroyGuard() {
    delete guardInstance().data();
}

}  // namespace

bool COneTimesClicked::hasClicked = false;

COneTimesClicked::COneTimesClicked() {
    // A guard left armed by an earlier application object must not block this one.
    hasClicked = false;
    releaseTimer.setSingleShot(true);
    // A coarse timer may fire up to 5% early; the window must last the full 100 ms.
    releaseTimer.setTimerType(Qt::PreciseTimer);
    releaseTimer.setInterval(guardWindowMs);
    connect(&releaseTimer, &QTimer::timeout, this, &COneTimesClicked::slot_oneTimesClicked);
}

COneTimesClicked::~COneTimesClicked() {
    hasClicked = false;
}

bool COneTimesClicked::isHasClicked() const {
    return hasClicked;
}

void COneTimesClicked::setOneTimesClicked(QToolButton* button, QString styleId) {
    hasClicked = true;
    if (button) {
        this->button = button;
        this->styleId = styleId;
    }
    QCoreApplication::processEvents();
    // Restarting keeps the guard armed for a full window after the latest arming.
    releaseTimer.start();
}

void COneTimesClicked::slot_oneTimesClicked() {
    button = nullptr;
    styleId.clear();
    hasClicked = false;
}

COneTimesClicked* OneTimesClicked() {
    QPointer<COneTimesClicked>& instance = guardInstance();
    if (!instance) {
        instance = new COneTimesClicked;
        qAddPostRoutine(destroyGuard);
    }
    return instance;
}

bool passTapGuard(QWidget* handlerWidget) {
    if (OneTimesClicked()->isHasClicked()) return false;
    const QPointer<QWidget> handler(handlerWidget);
    OneTimesClicked()->setOneTimesClicked(nullptr, QStringLiteral("TOOLBUTTON_R25_STYLE"));
    return !handlerWidget || pageLives(handler);
}
