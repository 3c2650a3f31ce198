/*
 * Builds the keyboard's widgets from a table and supplies their style sheets. setupUi creates the
 * field, Enter and the tabs, then walks keyPages to place 15 keys on each of five stacked pages,
 * and last the bottom bar. Keys that type are collected in characterKeys and letterKeys for the
 * keyboard to connect; the other buttons are reached through their object names, so
 * connectSlotsByName has to come after everything is built. The styles are put together from the
 * colours and icon names of look, and the four in keyboardform are also used when the keyboard
 * changes a button's state.
 */
#include "Dialog/KeyboardForm.h"

#include <QCoreApplication>
#include <QIcon>

#include "Resource/Look.h"

using namespace keyboardform;

namespace {

// Decides in setupUi how a key is styled and where its pointer goes: Character and Space into
// characterKeys, Letter into letterKeys, Caps into a member of its own, Delete nowhere.
enum class KeyKind { Character, Letter, Caps, Delete, Space };

// One key of a page. What is shown and what is typed are separate: the exclamation key shows the
// full-width "！" but inserts '!'.
struct KeySpec {
    // Becomes the object name; for Caps and Delete keys it must match the name inside one of the
    // keyboard's on_..._pressed slots.
    const char* name;
    const char* text;  // as the form shows it; "&&" shows one ampersand
    char inserted;     // for character and space keys
    KeyKind kind;
};

constexpr int keysPerPage = 15;
// Left edges 71 apart: a 68 wide key and a gap of 3.
constexpr int keyColumns[] = {24, 95, 166, 237, 308};
// Top edges 46 apart: a 42 high key and a gap of 4.
constexpr int keyRows[] = {16, 62, 108};
constexpr int keyWidth = 68;
constexpr int keyHeight = 42;
// Ends at x 400, where the tabs begin, and at y 222 (56 + 166), where the bottom bar begins.
const QRect pageRect{0, 56, 400, 166};

constexpr KeyKind C = KeyKind::Character;
constexpr KeyKind L = KeyKind::Letter;

// Row by row, left to right; the page order is the keyboard's mode order.
const KeySpec keyPages[5][keysPerPage] = {
    {{"hz_1", QT_TRANSLATE_NOOP("Keyboard", "1"), '1', C},
     {"hz_2", QT_TRANSLATE_NOOP("Keyboard", "2"), '2', C},
     {"hz_3", QT_TRANSLATE_NOOP("Keyboard", "3"), '3', C},
     {"hz_4", QT_TRANSLATE_NOOP("Keyboard", "4"), '4', C},
     {"hz_5", QT_TRANSLATE_NOOP("Keyboard", "5"), '5', C},
     {"hz_6", QT_TRANSLATE_NOOP("Keyboard", "6"), '6', C},
     {"hz_7", QT_TRANSLATE_NOOP("Keyboard", "7"), '7', C},
     {"hz_8", QT_TRANSLATE_NOOP("Keyboard", "8"), '8', C},
     {"hz_9", QT_TRANSLATE_NOOP("Keyboard", "9"), '9', C},
     {"hz_0", QT_TRANSLATE_NOOP("Keyboard", "0"), '0', C},
     {"pushButton_sign_plus", QT_TRANSLATE_NOOP("Keyboard", "+"), '+', C},
     {"pushButton_sign_minus", QT_TRANSLATE_NOOP("Keyboard", "-"), '-', C},
     {"pushButton_sign_equal", QT_TRANSLATE_NOOP("Keyboard", "="), '=', C},
     {"pushButton_sign_space", "", ' ', KeyKind::Space},
     {"pushButton_del", "", 0, KeyKind::Delete}},
    {{"pushButton_a", "a", 0, L},
     {"pushButton_b", "b", 0, L},
     {"pushButton_c", "c", 0, L},
     {"pushButton_d", "d", 0, L},
     {"pushButton_e", "e", 0, L},
     {"pushButton_f", "f", 0, L},
     {"pushButton_g", "g", 0, L},
     {"pushButton_h", "h", 0, L},
     {"pushButton_i", "i", 0, L},
     {"pushButton_j", "j", 0, L},
     {"pushButton_cap", "", 0, KeyKind::Caps},
     {"pushButton_k", "k", 0, L},
     {"pushButton_l", "l", 0, L},
     {"pushButton_m", "m", 0, L},
     {"pushButton_del_1", "", 0, KeyKind::Delete}},
    {{"pushButton_n", "n", 0, L},
     {"pushButton_o", "o", 0, L},
     {"pushButton_p", "p", 0, L},
     {"pushButton_q", "q", 0, L},
     {"pushButton_r", "r", 0, L},
     {"pushButton_s", "s", 0, L},
     {"pushButton_t", "t", 0, L},
     {"pushButton_u", "u", 0, L},
     {"pushButton_v", "v", 0, L},
     {"pushButton_w", "w", 0, L},
     {"pushButton_cap_1", "", 0, KeyKind::Caps},
     {"pushButton_x", "x", 0, L},
     {"pushButton_y", "y", 0, L},
     {"pushButton_z", "z", 0, L},
     {"pushButton_del_2", "", 0, KeyKind::Delete}},
    {{"pushButton_sign_exclam", QT_TRANSLATE_NOOP("Keyboard", "！"), '!', C},
     {"pushButton_sign_at", QT_TRANSLATE_NOOP("Keyboard", "@"), '@', C},
     {"pushButton_sign_pound", QT_TRANSLATE_NOOP("Keyboard", "#"), '#', C},
     {"pushButton_sign_dollar", QT_TRANSLATE_NOOP("Keyboard", "$"), '$', C},
     {"pushButton_sign_percent", QT_TRANSLATE_NOOP("Keyboard", "%"), '%', C},
     {"pushButton_sign_carent", QT_TRANSLATE_NOOP("Keyboard", "^"), '^', C},
     {"pushButton_sign_ampersand", QT_TRANSLATE_NOOP("Keyboard", "&&"), '&', C},
     {"pushButton_sign_asterisk", QT_TRANSLATE_NOOP("Keyboard", "*"), '*', C},
     {"pushButton_sign_parenleft", QT_TRANSLATE_NOOP("Keyboard", "("), '(', C},
     {"pushButton_sign_parenright", QT_TRANSLATE_NOOP("Keyboard", ")"), ')', C},
     {"pushButton_sign_underline", QT_TRANSLATE_NOOP("Keyboard", "_"), '_', C},
     {"pushButton_sign_dou", QT_TRANSLATE_NOOP("Keyboard", ","), ',', C},
     {"pushButton_sign_tiled", QT_TRANSLATE_NOOP("Keyboard", "~"), '~', C},
     {"pushButton_sign_slash", QT_TRANSLATE_NOOP("Keyboard", "/"), '/', C},
     {"pushButton_sign_backquote", QT_TRANSLATE_NOOP("Keyboard", "`"), '`', C}},
    {{"pushButton_sign_dot", QT_TRANSLATE_NOOP("Keyboard", "."), '.', C},
     {"pushButton_sign_open_brace", QT_TRANSLATE_NOOP("Keyboard", "{"), '{', C},
     {"pushButton_sign_close_brace", QT_TRANSLATE_NOOP("Keyboard", "}"), '}', C},
     {"pushButton_sign_open_bracket", QT_TRANSLATE_NOOP("Keyboard", "["), '[', C},
     {"pushButton_sign_close_bracket", QT_TRANSLATE_NOOP("Keyboard", "]"), ']', C},
     {"pushButton_sign_vertical_bar", QT_TRANSLATE_NOOP("Keyboard", "|"), '|', C},
     {"pushButton_sign_backslash", QT_TRANSLATE_NOOP("Keyboard", "\\"), '\\', C},
     {"pushButton_sign_colon", QT_TRANSLATE_NOOP("Keyboard", ":"), ':', C},
     {"pushButton_sign_semicolon", QT_TRANSLATE_NOOP("Keyboard", ";"), ';', C},
     {"pushButton_sign_double_quote", QT_TRANSLATE_NOOP("Keyboard", "\""), '"', C},
     {"pushButton_sign_single_quote", QT_TRANSLATE_NOOP("Keyboard", "'"), '\'', C},
     {"pushButton_sign_angle_brackets_left", QT_TRANSLATE_NOOP("Keyboard", "<"), '<', C},
     {"pushButton_sign_angle_brackets_right", QT_TRANSLATE_NOOP("Keyboard", ">"), '>', C},
     {"pushButton_sign_question_mark", QT_TRANSLATE_NOOP("Keyboard", "?"), '?', C},
     {"pushButton_del_4", "", 0, KeyKind::Delete}},
};

const char* const pageNames[5] = {"digitalWidget", "letterWidget_1", "letterWidget_2", "signWidget",
                                  "signWidget_2"};

QString colour(const char* name) {
    return QLatin1String(name);
}

// An icon as a style sheet url.
QString iconUrl(const QString& name) {
    return QStringLiteral("url(%1)").arg(look::icon(name));
}

// The white keys with a dark frame, red while pressed; extra goes into the plain look.
QString keyLook(const QString& extra, const QString& pressedExtra = QString()) {
    // extra comes before the background colour and border, so those two win over any set in it;
    // pressedExtra comes last and wins in the pressed rule. The five values go in through one arg
    // call, so a "%" inside extra is not taken for a placeholder.
    return QStringLiteral(
               "QToolButton{\n%1background-color:%2;\nborder:1px solid %3;\nborder-radius:5px;\n}\n"
               "QToolButton:pressed{\ncolor: %4;\nborder:1px solid %4;\n%5}")
        .arg(extra, colour(look::kWhite), colour(look::kInk), colour(look::kAccent), pressedExtra);
}

QString keyStyle() {
    return keyLook(QStringLiteral("color:%1;\nfont: 24px;\n").arg(colour(look::kInk)));
}
QString iconKeyStyle() {
    return keyLook(QString());
}
// The picture is a background image, so the pressed rule has to name the pressed picture itself.
QString spaceKeyStyle() {
    return keyLook(QStringLiteral("font: 18px;\nbackground-image: %1;\n").arg(iconUrl("space")),
                   QStringLiteral("background-image: %1;\n").arg(iconUrl(look::pressedIconName("space"))));
}
QString fieldStyle() {
    return QStringLiteral(
               "border: 1px solid %1;\nbackground-color: %2;\nborder-radius:5px;\ncolor:%3;\nfont: 16px;\n")
        .arg(colour(look::kTrack), colour(look::kWhite), colour(look::kText));
}
QString enterStyle() {
    return QStringLiteral(
               "QToolButton{\nborder-radius:16px;\nbackground-image: %1;\nborder:0px;\n}\n"
               "QToolButton:pressed{\nborder-radius:16px;\nbackground-image: %2;\nborder:0px;\n}")
        .arg(iconUrl("Yes"), iconUrl(look::pressedIconName("Yes")));
}
// Without a selector the declaration also reaches the keys on the page, whose own style sheets
// take precedence.
QString pageStyle() {
    return QStringLiteral("background-color: %1;").arg(colour(look::kWhite));
}
// Only the top edge is drawn, as a line under the pages. With no selector the border also applies
// to children, so the label, the arrows and Back each set theirs to 0.
QString bottomBarStyle() {
    return QStringLiteral("border-top:1px solid %1;\nborder-left:0px;\nborder-right:0px;\nborder-bottom:0px;")
        .arg(colour(look::kBarLine));
}
QString indicatorStyle() {
    return QStringLiteral("QLabel{\nborder-radius:30px;\ncolor:%1;\nborder: 0px;\nfont: 25px;\n}")
        .arg(colour(look::kInk));
}
// "Next" gives three pictures: "Next", its pressed form and "Next_d" for the disabled arrow, which
// showPageControls produces at either end of the two pages.
QString arrowStyle(const char* icon) {
    const QString name = QLatin1String(icon);
    return QStringLiteral(
               "QToolButton{\nbackground-image: %1;\nborder: 0px;\nborder-radius:15px;\n}\n"
               "QToolButton:pressed{\nbackground-image: %2;\n}\n"
               "QToolButton:disabled {\n background-image: %3;\n}")
        .arg(iconUrl(name), iconUrl(look::pressedIconName(name)), iconUrl(name + QStringLiteral("_d")));
}

QString tabStyle(const char* textColour, const char* background, const QString& leftBorder) {
    return QStringLiteral(
               "border-radius:0px;font:16px;color:%1;background-color:%2;border-top:0px;"
               "border-left:%3;border-right:0px;border-bottom:0px;")
        .arg(colour(textColour), colour(background), leftBorder);
}

// Looks the text up in the "Keyboard" context, the one the QT_TRANSLATE_NOOP marks use; without a
// translation the source text comes back.
QString translated(const char* text) {
    return QCoreApplication::translate("Keyboard", text);
}

// The object name is needed by connectSlotsByName, which finds a slot such as on_digital_pressed
// through it. The parent owns the button.
QToolButton* addButton(QWidget* parent, const char* name, const QRect& geometry, const QString& style) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->setStyleSheet(style);
    return button;
}

QToolButton* addIconKey(QWidget* page, const char* name, const QRect& geometry, const char* icon) {
    QToolButton* key = addButton(page, name, geometry, iconKeyStyle());
    key->setIcon(QIcon(look::icon(QLatin1String(icon))));
    key->setIconSize(QSize(keyWidth, keyHeight));
    return key;
}

// The tabs form a column right of the pages, each 80 by 48; the callers step y by 48 (70, 118,
// 166) so that they touch.
QToolButton* addTab(QDialog* dialog, const char* name, int y, const char* text, const QString& style) {
    QToolButton* tab = addButton(dialog, name, QRect(400, y, 80, 48), style);
    tab->setText(translated(text));
    return tab;
}

}  // namespace

namespace keyboardform {

QString selectedTabStyle() {
    return tabStyle(look::kAccent, look::kSelectedTab,
                    QStringLiteral("4px  solid %1").arg(colour(look::kAccent)));
}
QString plainTabStyle() {
    return tabStyle(look::kInk, look::kWhite, QStringLiteral("1px solid %1").arg(colour(look::kHairline)));
}
// Differs from backPressedStyle in the text colour alone; the keyboard swaps the two on press and
// release, along with the icon.
QString backStyle() {
    return QStringLiteral("border: 0px;color:%1;font:16px").arg(colour(look::kText));
}
QString backPressedStyle() {
    return QStringLiteral("border: 0px;color:%1;font:16px").arg(colour(look::kAccent));
}

}  // namespace keyboardform

// Valid once setupUi has run. The keyboard's mode indexes this array, so a change of order must be
// made in Mode and keyPages too.
std::array<QWidget*, 5> Ui_Keyboard::pages() const {
    return {digitalWidget, letterWidget_1, letterWidget_2, signWidget, signWidget_2};
}

// Every page gets the same rectangle, so they lie on top of each other until displayMode hides all
// but one.
QWidget* Ui_Keyboard::addPage(QDialog* dialog, const char* name) {
    auto* page = new QWidget(dialog);
    page->setObjectName(QString::fromLatin1(name));
    page->setGeometry(pageRect);
    page->setStyleSheet(pageStyle());
    return page;
}

// Meant for one call per form: a second would append the keys to characterKeys again. The widgets
// get the dialog or one of its children as parent and are deleted with it.
void Ui_Keyboard::setupUi(QDialog* dialog) {
    if (dialog->objectName().isEmpty()) dialog->setObjectName(QStringLiteral("Keyboard"));
    dialog->setStyleSheet(QString());
    dialog->setWindowTitle(translated("Dialog"));

    pinyin = new QLineEdit(dialog);
    pinyin->setObjectName(QStringLiteral("pinyin"));
    // Ends at y 56, where the key pages start.
    pinyin->setGeometry(QRect(27, 16, 350, 40));
    pinyin->setStyleSheet(fieldStyle());
    pushButton_Enter = addButton(dialog, "pushButton_Enter", QRect(417, 14, 40, 40), enterStyle());

    // Drawn as selected from the start, to match the Digits mode the keyboard begins in.
    digital = addTab(dialog, "digital", 70, QT_TRANSLATE_NOOP("Keyboard", "123"), selectedTabStyle());
    letter = addTab(dialog, "letter", 118, QT_TRANSLATE_NOOP("Keyboard", "abc"), plainTabStyle());
    sign = addTab(dialog, "sign", 166, QT_TRANSLATE_NOOP("Keyboard", "%#"), plainTabStyle());

    QWidget* built[5];
    // Runs on across pages 1 and 2: a to m take 0 to 12, n to z 13 to 25. letterFor works out the
    // letter from this index, so the table's letters must stay alphabetical and number 26.
    int letterIndex = 0;
    for (int p = 0; p < 5; ++p) {
        built[p] = addPage(dialog, pageNames[p]);
        for (int k = 0; k < keysPerPage; ++k) {
            const KeySpec& spec = keyPages[p][k];
            // k counts row by row: k = 7 gives column 2 and row 1, so the "8" key sits at (166,
            // 62).
            const QRect geometry(keyColumns[k % 5], keyRows[k / 5], keyWidth, keyHeight);
            switch (spec.kind) {
                case KeyKind::Character: {
                    QToolButton* key = addButton(built[p], spec.name, geometry, keyStyle());
                    key->setText(translated(spec.text));
                    characterKeys.append({key, QLatin1Char(spec.inserted)});
                    break;
                }
                case KeyKind::Space:
                    characterKeys.append({addButton(built[p], spec.name, geometry, spaceKeyStyle()),
                                          QLatin1Char(spec.inserted)});
                    break;
                case KeyKind::Letter: {
                    QToolButton* key = addButton(built[p], spec.name, geometry, keyStyle());
                    key->setText(translated(spec.text));
                    letterKeys[letterIndex++] = key;
                    break;
                }
                case KeyKind::Caps:
                    (p == 1 ? pushButton_cap : pushButton_cap_1) =
                        addIconKey(built[p], spec.name, geometry, capsIcon);
                    break;
                case KeyKind::Delete:
                    addIconKey(built[p], spec.name, geometry, "k_delete2");
                    break;
            }
        }
    }
    digitalWidget = built[0];
    letterWidget_1 = built[1];
    letterWidget_2 = built[2];
    signWidget = built[3];
    signWidget_2 = built[4];

    widget = new QWidget(dialog);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setGeometry(QRect(0, 222, 480, 50));
    widget->setStyleSheet(bottomBarStyle());
    pushButton_esc = addButton(widget, "pushButton_esc", QRect(390, 0, 90, 47), backStyle());
    pushButton_esc->setIcon(QIcon(look::icon(QLatin1String(backIcon))));
    pushButton_esc->setIconSize(QSize(24, 48));
    pushButton_esc->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    pushButton_esc->setText(translated(QT_TRANSLATE_NOOP("Keyboard", "Back")));
    label = new QLabel(widget);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(QRect(0, 2, 231, 47));
    label->setStyleSheet(indicatorStyle());
    label->setAlignment(Qt::AlignCenter);
    label->setText(translated(QT_TRANSLATE_NOOP("Keyboard", "1/2")));
    up = addButton(widget, "up", QRect(4, 2, 44, 48), arrowStyle("Previous"));
    down = addButton(widget, "down", QRect(190, 2, 44, 48), arrowStyle("Next"));
    // The arrows overlap the label, which spans x 0 to 231, at 4 to 48 and 190 to 234. Raised
    // after it, they lie on top and receive the taps.
    label->raise();
    up->raise();
    down->raise();
    pushButton_esc->raise();

    QMetaObject::connectSlotsByName(dialog);
}
