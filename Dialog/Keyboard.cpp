#include "Dialog/Keyboard.h"

#include <QDebug>
#include <QIcon>

#include "Dialog/DialogForm.h"
#include "Dialog/KeyboardForm.h"
#include "Dialog/KeysOnlyField.h"
#include "Execute/OneTimesClicked.h"
#include "Execute/PageLife.h"
#include "tools/LogSite.h"

using namespace keyboardform;

namespace {

// The part of the initial text before its first ":" (all of it without one), trimmed.
QString labelOf(const QString& text) {
    return text.section(QLatin1Char(':'), 0, 0).trimmed();
}

// The part between the first and the second ":", trimmed; empty without a ":".
QString valueOf(const QString& text) {
    if (!text.contains(QLatin1Char(':'))) return QString();
    // "PIN: 1234 :x" gives "1234"; anything after the second ":" is dropped.
    return text.section(QLatin1Char(':'), 1, 1).trimmed();
}

// The label must match exactly, including case: "PIN" with input "12" gives "PIN:12", while "pin"
// gives just "12".
QString resultFor(const QString& label, const QString& input) {
    static const QStringList prefixedLabels = {QStringLiteral("name"), QStringLiteral("password"),
                                               QStringLiteral("account"), QStringLiteral("PIN")};
    if (prefixedLabels.contains(label)) return label + QLatin1Char(':') + input;
    return input;
}

}  // namespace

Keyboard* Keyboard::instKeyboard = nullptr;

Keyboard::Keyboard(bool isPassword, QString text, QWidget* parent)
    : QDialog(parent), ui(new Ui_Keyboard), initText(text), isPassword(isPassword) {
    LOG_CRITICAL();
    ui->setupUi(this);
    dialogform::setupScreenWindow(this);
    dialogform::setBackgroundImage(this);
    instKeyboard = this;
    for (QWidget* page : ui->pages()) page->move(0, 56);

    letterPage = 0;
    signPage = 0;
    mode = Digits;
    arrowsHidden = 1;

    inputText = valueOf(initText);
    // setText leaves the cursor at the end, so typing continues after the starting value.
    showValue();
    new KeysOnlyField(ui->pinyin);
    ui->pinyin->setFocus();

    capsMode = capsOff;
    // Must be filled before connectTypingKeys, which connects these pointers.
    letterButtons = ui->letterKeys;
    connectTypingKeys();
    displayMode();
}

Keyboard::~Keyboard() {
    LOG_CRITICAL();
    forgetInstance(instKeyboard, this);
}

void Keyboard::connectTypingKeys() {
    for (const Ui_Keyboard::CharacterKey& key : ui->characterKeys) {
        const QString character(key.character);
        connect(key.button, &QToolButton::pressed, this, [this, character] { get_key_letter(character); });
    }
    // The letter is worked out at press time, so a key follows the current case without being
    // reconnected.
    for (int i = 0; i < 26; ++i)
        connect(letterButtons[i], &QToolButton::pressed, this, [this, i] { get_key_letter(letterFor(i)); });
}

QString Keyboard::letterFor(int index) const {
    // Index 2 gives 'c', or 'C' with caps on.
    return QString(QLatin1Char(char((capsMode == capsOn ? 'A' : 'a') + index)));
}

// mode is used as an index into pages(), so the Mode values and that order must agree.
void Keyboard::displayMode() {
    const std::array<QWidget*, 5> pages = ui->pages();
    for (int i = 0; i < 5; ++i) pages[i]->setVisible(i == mode);
    displayButton();
}

void Keyboard::displayButton() {
    const bool shown = arrowsHidden == 0;
    ui->up->setVisible(shown);
    ui->label->setVisible(shown);
    ui->down->setVisible(shown);
}

// The cursor position is read before setText, which moves the cursor to the end, and is then set
// past the new character. In password mode, typing x at position 1 of "abc" makes inputText "axbc"
// and shows "*x**".
void Keyboard::get_key_letter(QString key) {
    if (key.isEmpty()) return;
    const int pos = ui->pinyin->cursorPosition();
    inputText.insert(pos, key.at(0));
    if (isPassword) {
        // Only the character just typed is readable; those before and after it stay masked.
        ui->pinyin->setText(QString(pos, QLatin1Char('*')) + key.at(0) +
                            QString(inputText.size() - pos - 1, QLatin1Char('*')));
    } else {
        ui->pinyin->setText(inputText);
    }
    ui->pinyin->setCursorPosition(pos + 1);
}

void Keyboard::selectTab(QToolButton* selected) {
    for (QToolButton* tab : {ui->digital, ui->letter, ui->sign})
        tab->setStyleSheet(tab == selected ? selectedTabStyle() : plainTabStyle());
}

// page 0: the first of two key pages, 1: the second.
void Keyboard::showPageControls(int page) {
    ui->up->setEnabled(page == 1);
    ui->down->setEnabled(page == 0);
    ui->label->setText(page == 1 ? QStringLiteral("2/2") : QStringLiteral("1/2"));
}

void Keyboard::on_digital_pressed() {
    selectTab(ui->digital);
    mode = Digits;
    arrowsHidden = 1;
    displayMode();
}

// Returns to the letter page last shown, which letterPage remembers while another tab is open.
void Keyboard::on_letter_pressed() {
    selectTab(ui->letter);
    mode = letterPage == 1 ? LettersTwo : LettersOne;
    showPageControls(letterPage);
    arrowsHidden = 0;
    displayMode();
}

void Keyboard::on_sign_pressed() {
    selectTab(ui->sign);
    mode = signPage == 1 ? SignsTwo : SignsOne;
    showPageControls(signPage);
    arrowsHidden = 0;
    displayMode();
}

// In digits mode or already on a second page, neither branch applies and the display stays as it
// is.
void Keyboard::on_down_pressed() {
    if (mode == LettersOne) {
        letterPage = 1;
        mode = LettersTwo;
        showPageControls(1);
    } else if (mode == SignsOne) {
        signPage = 1;
        mode = SignsTwo;
        showPageControls(1);
    }
    displayMode();
}

void Keyboard::on_up_pressed() {
    if (mode == LettersTwo) {
        letterPage = 0;
        mode = LettersOne;
        showPageControls(0);
    } else if (mode == SignsTwo) {
        signPage = 0;
        mode = SignsOne;
        showPageControls(0);
    }
    displayMode();
}

// Either caps key changes both icons and relabels all 26 letters, so the two letter pages stay in
// step.
void Keyboard::on_pushButton_cap_pressed() {
    capsMode = capsMode == capsOn ? capsOff : capsOn;
    const QIcon icon(look::icon(QLatin1String(capsMode == capsOn ? capsOnIcon : capsIcon)));
    ui->pushButton_cap->setIcon(icon);
    ui->pushButton_cap_1->setIcon(icon);
    for (int i = 0; i < 26; ++i) {
        letterButtons[i]->setEnabled(true);
        letterButtons[i]->setText(letterFor(i));
    }
}

void Keyboard::on_pushButton_cap_1_pressed() {
    on_pushButton_cap_pressed();
}

// With "abcd" and the cursor at 3, removes "c" and leaves the cursor at 2; at position 0 there is
// nothing to remove. showValue moves the cursor to the end, so it is set again.
void Keyboard::deleteBeforeCursor() {
    const int pos = ui->pinyin->cursorPosition();
    if (pos == 0) return;
    inputText.remove(pos - 1, 1);
    showValue();
    ui->pinyin->setCursorPosition(pos - 1);
}

void Keyboard::showValue() {
    ui->pinyin->setText(isPassword ? QString(inputText.size(), QLatin1Char('*')) : inputText);
}

void Keyboard::on_pushButton_del_pressed() {
    deleteBeforeCursor();
}
void Keyboard::on_pushButton_del_1_pressed() {
    deleteBeforeCursor();
}
void Keyboard::on_pushButton_del_2_pressed() {
    deleteBeforeCursor();
}
void Keyboard::on_pushButton_del_4_pressed() {
    deleteBeforeCursor();
}

void Keyboard::on_pushButton_Enter_pressed() {
    // A second tap already queued when the first one closed the keyboard must not send again.
    if (!isVisible()) return;
    // The typed text is logged only outside password mode.
    if (!isPassword) LOG_CRITICAL() << "display is " << ui->pinyin->text() << "input is" << inputText;
    emit sendData(resultFor(labelOf(initText), inputText));
    close();
}

void Keyboard::on_pushButton_esc_pressed() {
    ui->pushButton_esc->setIcon(QIcon(look::icon(look::pressedIconName(QLatin1String(backIcon)))));
    ui->pushButton_esc->setStyleSheet(backPressedStyle());
}

void Keyboard::on_pushButton_esc_released() {
    ui->pushButton_esc->setIcon(QIcon(look::icon(QLatin1String(backIcon))));
    ui->pushButton_esc->setStyleSheet(backStyle());
}

void Keyboard::on_pushButton_esc_clicked() {
    if (passTapGuard(this)) close();
}
