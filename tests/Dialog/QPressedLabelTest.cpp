/*
 * Checks that a left press on the label emits pressed once and a right press emits nothing, while
 * either press still reaches the widget behind it.
 */
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include "Dialog/QPressedLabel.h"

namespace {

// Counts the presses that the label passes on, as a plain label does.
class Page : public QWidget {
public:
    int pressesReceived = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++pressesReceived; }
};

TEST(QPressedLabelTest, LeftPressAnnouncedAndEveryPressHandledLikeAPlainLabel) {
    struct Case {
        Qt::MouseButton button;
        int announced;
    };
    for (const Case& c : {Case{Qt::LeftButton, 1}, Case{Qt::RightButton, 0}}) {
        Page page;
        auto* label = new QPressedLabel(&page);
        label->setGeometry(0, 0, 100, 30);
        label->setText("Z offset");
        EXPECT_FALSE(label->isWindow());
        page.show();
        QSignalSpy pressed(label, &QPressedLabel::pressed);
        QTest::mousePress(label, c.button);
        EXPECT_EQ(pressed.count(), c.announced);
        // A plain label ignores mouse presses, and Qt passes an ignored press to the parent.
        EXPECT_EQ(page.pressesReceived, 1);
    }
}

}  // namespace
