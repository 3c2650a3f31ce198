#pragma once
#include <QDialog>
#include <QString>
#include <array>
#include <memory>

class QToolButton;
class Ui_Keyboard;

// The full-screen on-screen keyboard. The opener creates it only while instKeyboard is null,
// connects sendData and shows it. Enter emits the typed text (prefixed "name:", "password:",
// "account:" or "PIN:" when the initial text's label is one of these words) and closes it; Back
// closes it without a result. In password mode the field masks every character but the one just
// typed.
class Keyboard : public QDialog {
    Q_OBJECT

public:
    // text: "<label>:<value>[:...]"; the value (trimmed) is the starting value.
    Keyboard(bool isPassword, QString text, QWidget* parent = nullptr);
    ~Keyboard() override;

    void displayMode();
    void displayButton();
    // Inserts the first character of key at the cursor.
    void get_key_letter(QString key);

    // The open keyboard, or null.
    static Keyboard* instKeyboard;

signals:
    void sendData(QString);

private slots:
    void on_digital_pressed();
    void on_letter_pressed();
    void on_sign_pressed();
    void on_up_pressed();
    void on_down_pressed();
    void on_pushButton_cap_pressed();
    void on_pushButton_cap_1_pressed();
    void on_pushButton_del_pressed();
    void on_pushButton_del_1_pressed();
    void on_pushButton_del_2_pressed();
    void on_pushButton_del_4_pressed();
    void on_pushButton_Enter_pressed();
    void on_pushButton_esc_pressed();
    void on_pushButton_esc_released();
    void on_pushButton_esc_clicked();

private:
    enum Mode { Digits = 0, LettersOne = 1, LettersTwo = 2, SignsOne = 3, SignsTwo = 4 };
    static constexpr int capsOff = 0;
    static constexpr int capsOn = 3;

    void connectTypingKeys();
    // The letter of letterButtons[index] in the current case.
    QString letterFor(int index) const;
    void selectTab(QToolButton* selected);
    void showPageControls(int page);
    void deleteBeforeCursor();
    void showValue();

    std::unique_ptr<Ui_Keyboard> ui;
    int arrowsHidden;
    int mode;
    std::array<QToolButton*, 26> letterButtons;
    QString inputText;
    QString initText;
    int letterPage;
    int signPage;
    int capsMode;
    bool isPassword;
};
