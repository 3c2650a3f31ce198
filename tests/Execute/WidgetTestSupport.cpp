/*
 * Helpers that wait out the shared tap guard and carry out pending widget deletions between tests.
 */
#include "tests/Execute/WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include "Execute/OneTimesClicked.h"

namespace widgettest {

void waitUntilGuardFree() {
    ASSERT_TRUE(QTest::qWaitFor([] { return !OneTimesClicked()->isHasClicked(); }, 1000));
}

void processDeferredDeletes() {
    // Deferred deletes are asked for by type, because a plain processEvents() may leave them
    // queued; null means any receiver.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace widgettest
