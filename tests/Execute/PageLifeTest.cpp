/*
 * Checks the helpers that open, close and forget a single-instance page, and the one that delivers
 * pending events and tells whether a widget still lives. Closing a delete-on-close page hides it
 * at once but destroys it later, so the tests look at the two stages apart, with a QPointer and by
 * running the deferred deletions by hand. The instance pointer and the count of pages made are
 * static, so the fixture cleans them up between tests.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "Execute/PageLife.h"
#include "tests/Execute/WidgetTestSupport.h"

namespace {

using widgettest::processDeferredDeletes;

// A single-instance page as the program keeps them: deleted on close, forgotten by its destructor.
class OnePage : public QWidget {
public:
    explicit OnePage(int tag = 0) : tag(tag) {
        setAttribute(Qt::WA_DeleteOnClose);
        ++made;
    }
    // Passing this lets the helper clear the pointer only while it still names this page.
    ~OnePage() override { forgetInstance(instance, this); }

    static OnePage* instance;
    static int made;
    const int tag;
};

OnePage* OnePage::instance = nullptr;
int OnePage::made = 0;

class PageLife : public ::testing::Test {
protected:
    void SetUp() override { OnePage::made = 0; }
    void TearDown() override {
        // Closing merely queues the deletion, so the deferred deletions have to run after it, or
        // the page would reach into the next test.
        closeAndForget(OnePage::instance);
        processDeferredDeletes();
    }
};

TEST_F(PageLife, OpenOnceOpensOneAndShowsIt) {
    OnePage* first = openOnce(OnePage::instance, 7);
    ASSERT_EQ(OnePage::instance, first);
    EXPECT_EQ(first->tag, 7);
    EXPECT_TRUE(first->isVisible());
    // The argument 8 goes unused because a page is already open: the caller gets the one with tag
    // 7, and made stays at 1.
    EXPECT_EQ(openOnce(OnePage::instance, 8), first);
    EXPECT_EQ(OnePage::made, 1);
}

TEST_F(PageLife, CloseAndForgetForgetsAtOnceAndTheCloseDeletesLater) {
    closeAndForget(OnePage::instance);  // none open: nothing happens
    QPointer<OnePage> page = openOnce(OnePage::instance);
    closeAndForget(OnePage::instance);
    EXPECT_EQ(OnePage::instance, nullptr);
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->isVisible());
    processDeferredDeletes();
    EXPECT_TRUE(page.isNull());
}

// A page that goes after a newer one took the pointer leaves the newer one reachable.
TEST_F(PageLife, ADestructorForgetsOnlyItsOwnInstance) {
    auto* older = new OnePage(1);
    // Set by hand, since the constructor does not take the pointer itself.
    OnePage::instance = older;
    auto* newer = new OnePage(2);
    OnePage::instance = newer;
    delete older;
    EXPECT_EQ(OnePage::instance, newer);
    delete newer;
    EXPECT_EQ(OnePage::instance, nullptr);
}

TEST_F(PageLife, APageNobodyClosedLivesOnShownOrNot) {
    auto* page = new OnePage;
    // Not shown yet, but living: being hidden alone must not count as gone.
    EXPECT_TRUE(deliverPendingEvents(page));
    page->show();
    EXPECT_TRUE(deliverPendingEvents(page));
    delete page;
}

TEST_F(PageLife, APageDeletedOrClosedByAnEventDeliveredMeanwhileIsGone) {
    auto* deleted = new OnePage;
    // Fires during the delivery below, so the helper has to notice that its own argument was
    // destroyed under it.
    QTimer::singleShot(0, deleted, [deleted] { delete deleted; });
    EXPECT_FALSE(deliverPendingEvents(deleted));

    QPointer<QWidget> closed = new OnePage;
    closed->show();
    QTimer::singleShot(0, closed, [&closed] { closed->close(); });
    EXPECT_FALSE(deliverPendingEvents(closed));
    processDeferredDeletes();
    EXPECT_TRUE(closed.isNull());
}

// Its deletion waits for the event loop it was closed from; it lives no longer meanwhile.
TEST_F(PageLife, APageClosedInTheHandlerThatAsksIsGoneBeforeItIsDeleted) {
    QPointer<QWidget> page = new OnePage;
    page->show();
    // Both flags start at the opposite of what is expected, so a handler that did not run fails
    // the test.
    bool lives = true;
    bool allocated = false;
    QTimer::singleShot(0, page, [&] {
        page->close();
        lives = deliverPendingEvents(page);
        allocated = !page.isNull();
    });
    QCoreApplication::processEvents();
    EXPECT_FALSE(lives);
    EXPECT_TRUE(allocated);
    processDeferredDeletes();
    EXPECT_TRUE(page.isNull());
}

// A page closed while a modal question of its handler was open: after the question, the
// handler learns it and the page goes.
TEST_F(PageLife, APageClosedDuringANestedExecIsGoneAfterIt) {
    QPointer<QWidget> page = new OnePage;
    page->show();
    auto* question = new QDialog;
    question->setAttribute(Qt::WA_DeleteOnClose);
    QTimer::singleShot(0, question, [&page, question] {
        page->close();
        question->accept();
    });
    question->exec();
    ASSERT_TRUE(page);
    // The page was closed one event loop deeper, inside exec, so this delivery may also carry out
    // its deletion. In the test before, the close came from the handler itself and the page stayed
    // allocated.
    EXPECT_FALSE(deliverPendingEvents(page));
    EXPECT_TRUE(page.isNull());
}

TEST_F(PageLife, ADialogInItsOwnExecLivesUntilItCloses) {
    auto* dialog = new QDialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    bool livesWhileShown = false;
    bool livesOnceClosed = true;
    QTimer::singleShot(0, dialog, [&] {
        livesWhileShown = deliverPendingEvents(dialog);
        dialog->accept();
        livesOnceClosed = deliverPendingEvents(dialog);
    });
    // With delete-on-close set, exec deletes the dialog before it returns, so the test must not
    // delete or use it afterwards.
    dialog->exec();
    EXPECT_TRUE(livesWhileShown);
    EXPECT_FALSE(livesOnceClosed);
}

}  // namespace
