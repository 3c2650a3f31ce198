// The page base: place and look, the pressed icon, and Back behind the tap guard.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPointer>
#include <QTest>
#include <QToolButton>

#include "Execute/OneTimesClicked.h"
#include "Resource/Look.h"
#include "UI/shell/Page.h"
#include "tests/UI/support/ShellTestSupport.h"
#include "tests/support/Touch.h"

namespace {

// Smallest page with a working Back: a click on the child button runs leave(), so the tests drive
// the page by touch as a user would.
class TestPage : public Page {
public:
    TestPage() : back(new QToolButton(this)) {
        back->setGeometry(200, 180, 80, 40);
        back->setIconSize(QSize(24, 24));
        bindPressedIcon(back, "Back");
        connect(back, &QToolButton::clicked, this, [this] { leave(); });
    }
    QToolButton* back;
};

// Icons are compared as images because QIcon has no equality operator; both helpers render at 24 x
// 24, so the same picture gives equal pixels.
QImage shown(const QToolButton* button) {
    return button->icon().pixmap(24, 24).toImage();
}
QImage iconImage(const QString& name) {
    return QIcon(look::icon(name)).pixmap(24, 24).toImage();
}

TEST(Page, APageLiesBelowTheStatusBarAndIsDeletedWhenItCloses) {
    shelltest::app();
    // On the heap, since closing deletes the page; the QPointer turns null when that happens.
    QPointer<TestPage> page = new TestPage;
    page->show();
    EXPECT_EQ(page->geometry(), look::pageRect);
    EXPECT_TRUE(page->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(page->testAttribute(Qt::WA_DeleteOnClose));
    page->close();
    // WA_DeleteOnClose only posts the deletion, and no event loop runs here to deliver it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(page.isNull());
}

TEST(Page, APressedButtonShowsItsRedIconUntilReleased) {
    shelltest::app();
    TestPage page;
    page.show();
    EXPECT_EQ(shown(page.back), iconImage("Back"));
    testsupport::touch::press(page.back);
    EXPECT_EQ(shown(page.back), iconImage("Back_c"));
    testsupport::touch::releaseOutside();  // no click: the page stays
    EXPECT_EQ(shown(page.back), iconImage("Back"));
}

TEST(Page, BackWithinTheGuardWindowOfAnotherTapDoesNothing) {
    shelltest::app();
    shelltest::waitUntilGuardFree();
    QPointer<TestPage> page = new TestPage;
    page->show();
    // Takes the guard as another tap would, so the tap on Back falls inside its window.
    ASSERT_TRUE(passTapGuard());
    testsupport::touch::tap(page->back);
    // Delivers any pending deletion first; otherwise a page that had wrongly closed would still
    // look alive.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(page.isNull());
    EXPECT_TRUE(page->isVisible());

    // The same tap closes the page once the window has passed, so it was the guard that held it
    // back.
    shelltest::waitUntilGuardFree();
    testsupport::touch::tap(page->back);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(page.isNull());
}

TEST(Page, BackOfAPageThatAQueuedEventDeletesEndsQuietly) {
    shelltest::app();
    shelltest::waitUntilGuardFree();
    QPointer<TestPage> page = new TestPage;
    page->show();
    // Delivered while the guard is armed: the page is gone before Back would close it.
    QMetaObject::invokeMethod(
        page, [p = page.data()] { delete p; }, Qt::QueuedConnection);
    // Nothing afterwards runs the event loop, so the null check passes only if the queued delete
    // ran inside this call.
    page::leave(page);
    EXPECT_TRUE(page.isNull());
}

}  // namespace
