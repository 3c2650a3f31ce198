// Shows every shared dialog on a virtual X display over a stand-in screen and takes what the
// display shows into SCREENS_DIR/dialog_<name>.png (for a look by eye); checks that the screen
// around the box shows dimmed, not black, and that no text overflows the widget that shows it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>

#include "Dialog/Keyboard.h"
#include "Dialog/NoButtonDialog.h"
#include "Dialog/OneButtonDialog.h"
#include "Dialog/OneLableDialog.h"
#include "Dialog/ProgressDialog.h"
#include "Dialog/SendFileDialog.h"
#include "Dialog/TwoButtonDialog.h"
#include "Resource/Look.h"
#include "tests/Execute/WidgetTestSupport.h"
#include "tests/support/Touch.h"
#include "tests/support/VirtualDisplay.h"

namespace {

struct Screen {
    const char* name;
    // Creates the dialog with new; the test takes ownership and deletes it.
    std::function<QWidget*()> open;
    std::function<void(QWidget*)> prepare;  // taps that bring the screen into the state to render
    bool dimmed = true;                     // the screen around the box shows through, dimmed
};

// Something to see under the dialogs: a status bar band and a page with a few tiles.
class StandInScreen : public QWidget {
public:
    // Without a frame the widget's pixels line up with those of the display, so both pictures can
    // be compared point by point.
    StandInScreen() : QWidget(nullptr, Qt::FramelessWindowHint) { setGeometry(look::screenRect); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(look::kPageColour));
        painter.fillRect(QRect(0, 0, width(), look::kStatusBarHeight), QColor(look::kBandColour));
        const QColor tiles[] = {QColor(look::kInk), QColor(look::kAccent), QColor(look::kMuted),
                                QColor(40, 120, 200)};
        // The tiles begin at x = 18, 134, 250 and 366, so the last ends at 456, inside the 480
        // pixel width. Several colours make a wrong dimming visible in more than one channel.
        for (int i = 0; i < 4; ++i) painter.fillRect(QRect(18 + i * 116, 90, 90, 90), tiles[i]);
    }
};

// The points around the box whose colour on the display is not the screen under it, dimmed by
// alpha; at most a few named.
QStringList undimmedPoints(const QImage& under, const QImage& shown, const QRect& box, int alpha) {
    QStringList found;
    // Looking at each ninth pixel in both directions is enough for areas of plain colour and keeps
    // the check quick.
    for (int y = 2; y < shown.height(); y += 9) {
        for (int x = 2; x < shown.width(); x += 9) {
            // The box is grown by two pixels, so that its edge, where colours may blend, is not
            // judged.
            if (box.adjusted(-2, -2, 2, 2).contains(x, y)) continue;
            const QColor u = under.pixelColor(x, y);
            const QColor s = shown.pixelColor(x, y);
            // Dimming is a black layer of the given alpha. With alpha 128, a channel of 200 should
            // show as 200 * 127 / 255 = 99, and 97 to 101 is accepted to allow for rounding on the
            // way to the display.
            const auto near = [alpha](int underChannel, int shownChannel) {
                return std::abs(underChannel * (255 - alpha) / 255 - shownChannel) <= 2;
            };
            if (!near(u.red(), s.red()) || !near(u.green(), s.green()) || !near(u.blue(), s.blue()))
                found << QStringLiteral("(%1,%2) %3 over %4").arg(x).arg(y).arg(s.name(), u.name());
            if (found.size() == 3) return found;
        }
    }
    return found;
}

void pressKey(QWidget* keyboard, const char* name) {
    testsupport::touch::tap(keyboard->findChild<QToolButton*>(name));
}

// Measures the text with the label's own font, alignment and wrapping, and returns an empty string
// if it fits. A wrapped text can still be too wide, when a single word is longer than a line.
QString overflowOfLabel(QLabel* label) {
    const QRect room = label->contentsRect();
    const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
    const QRect needed = QFontMetrics(label->font()).boundingRect(room, flags, label->text());
    if (needed.width() <= room.width() && needed.height() <= room.height()) return QString();
    return QStringLiteral("label %1 \"%2\" needs %3x%4 in %5x%6")
        .arg(label->objectName(), label->text())
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

QString overflowOfButton(QToolButton* button) {
    QString text = button->text();
    // In a button's text a double ampersand is shown as one, so measuring it as written would give
    // too large a width.
    text.replace(QLatin1String("&&"), QLatin1String("&"));
    const QFontMetrics metrics(button->font());
    int width = metrics.horizontalAdvance(text);
    // With the icon beside the text, both share the width: a text of 60 and an icon of 20 need 60
    // + 20 + 4 = 84 pixels.
    if (!button->icon().isNull() && button->toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
        width += button->iconSize().width() + 4;
    const QRect room = button->contentsRect();
    if (width <= room.width() && metrics.height() <= room.height()) return QString();
    return QStringLiteral("button %1 \"%2\" needs %3x%4 in %5x%6")
        .arg(button->objectName(), button->text())
        .arg(width)
        .arg(metrics.height())
        .arg(room.width())
        .arg(room.height());
}

// Every text on screen fits its widget, and every widget lies inside its parent.
QStringList overflows(QWidget* screen) {
    QStringList found;
    // The search goes through the whole tree below the screen, so each widget found has a parent
    // to be compared with. The screen itself is not among them.
    for (QWidget* w : screen->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->geometry().isEmpty()) continue;  // zero-size titles are meant unseen
        // Applies the style first, because a style sheet can change the font that the measuring
        // below relies on.
        w->ensurePolished();
        if (!w->parentWidget()->rect().contains(w->geometry()))
            found << QStringLiteral("%1 lies outside its parent").arg(w->objectName());
        QString overflow;
        // A widget is a label, a tool button or neither, so the second cast does not overwrite a
        // result of the first.
        if (auto* label = qobject_cast<QLabel*>(w)) overflow = overflowOfLabel(label);
        if (auto* button = qobject_cast<QToolButton*>(w)) overflow = overflowOfButton(button);
        if (!overflow.isEmpty()) found << overflow;
    }
    return found;
}

// The table holds functions instead of finished dialogs, because it is built before main() runs
// and a widget needs a QApplication first.
const Screen screens[] = {
    {"two_button",
     [] { return new TwoButtonDialog("Confirm", "A new version is found.\n Update firmware?", "Yes", "No"); },
     {}},
    {"two_button_default_texts",
     [] { return new TwoButtonDialog("", "Are you sure to\n cancel load?", "", ""); },
     {}},
    {"two_button_delete",
     [] {
         return new TwoButtonDialog("Are you sure to delete", "Are you sure\n to delete the file?", "OK",
                                    "Cancel");
     },
     {}},
    {"one_button",
     [] { return new OneButtonDialog("", "The firmware update\nfailed, click OK to repair.", "OK"); },
     {}},
    {"one_button_address",
     [] {
         return new OneButtonDialog("SSID has been connected",
                                    "SSID has been connected\n\n192.168.100.254:8899", "");
     },
     {}},
    {"one_button_long", [] { return new OneButtonDialog("", "Parameter set successfully", ""); }, {}},
    {"no_button", [] { return new NoButtonDialog("Machine stoppage", "Please reboot the machine"); }, {}},
    {"progress",
     [] {
         // 16384 of 40000 is about 41 percent, so the picture shows progress that is neither empty
         // nor complete.
         auto* dialog = new ProgressDialog("", "Copying...");
         dialog->setMax(40000);
         dialog->setValue(16384);
         return dialog;
     },
     {}},
    {"one_lable", [] { return new OneLableDialog("Repair is complete,\nplease restart the printer"); }, {}},
    {"send_file", [] { return new SendFileDialog("Receive file"); }, {}},
    {"keyboard_digits", [] { return new Keyboard(false, "name: office"); }, {}, false},
    {"keyboard_password", [] { return new Keyboard(true, ""); },
     [](QWidget* k) {
         pressKey(k, "hz_1");
         pressKey(k, "hz_2");
     },
     false},
    {"keyboard_letters", [] { return new Keyboard(false, ""); },
     [](QWidget* k) {
         // The order matters: the first tap chooses the set of keys that the second one then acts
         // on.
         pressKey(k, "letter");
         pressKey(k, "pushButton_cap");
     },
     false},
    {"keyboard_letters_2", [] { return new Keyboard(false, ""); },
     [](QWidget* k) {
         pressKey(k, "letter");
         pressKey(k, "down");
     },
     false},
    {"keyboard_signs", [] { return new Keyboard(false, ""); }, [](QWidget* k) { pressKey(k, "sign"); },
     false},
    {"keyboard_signs_2", [] { return new Keyboard(false, ""); },
     [](QWidget* k) {
         // The same "down" key is tapped in the second letters entry; the tap before it decides
         // which keys are on show.
         pressKey(k, "sign");
         pressKey(k, "down");
     },
     false},
};

TEST(DialogScreens, ShownOverTheScreenDimmedWithEveryTextInside) {
    const QString dir = QStringLiteral(SCREENS_DIR);
    ASSERT_TRUE(QDir().mkpath(dir));
    StandInScreen standIn;
    standIn.show();
    const QImage under = testsupport::shownOnDisplay();
    ASSERT_EQ(under.size(), QSize(480, 272));
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.name);
        std::unique_ptr<QWidget> screen(s.open());
        screen->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
        if (s.prepare) s.prepare(screen.get());
        const QImage shown = testsupport::shownOnDisplay();
        EXPECT_TRUE(shown.save(dir + QStringLiteral("/dialog_%1.png").arg(QLatin1String(s.name))));
        const QStringList faults = testsupport::pictureFaults(shown, screen.get());
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("; ")).toStdString();
        if (s.dimmed) {
            const int alpha =
                qobject_cast<TwoButtonDialog*>(screen.get()) ? look::kQuestionDimAlpha : look::kDimAlpha;
            const QRect box = screen->findChild<QWidget*>(QStringLiteral("widget"))->geometry();
            const QStringList wrong = undimmedPoints(under, shown, box, alpha);
            EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QStringLiteral("; ")).toStdString();
        }
        const QStringList found = overflows(screen.get());
        EXPECT_TRUE(found.isEmpty()) << found.join(QStringLiteral("; ")).toStdString();
    }
}

// Proves that the check above can fail at all: the underscores leave the label no place to wrap,
// and the button text is wider than its button.
TEST(DialogScreens, OverflowCheckNoticesATextThatCannotFit) {
    OneButtonDialog notice("", "Unbreakable_words_like_this_one_do_not_fit", "A far too long button text");
    notice.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&notice));
    const QStringList found = overflows(&notice);
    // Stops the test on another count, because the next line reads both entries.
    ASSERT_EQ(found.size(), 2) << found.join(QStringLiteral("; ")).toStdString();
    // Each report begins with the kind of widget and its object name, here a label that is itself
    // named "label". Which of the two reports comes first is left open.
    EXPECT_TRUE(found[0].startsWith("label label") || found[1].startsWith("label label"));
}

}  // namespace
