#pragma once
#include <QChar>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVector>
#include <QWidget>
#include <array>

// The on-screen keyboard's form: the field, Enter, three tabs, five key pages stacked at (0, 56)
// and the bottom bar with the page arrows, the page indicator and Back.
class Ui_Keyboard {
public:
    // A key that inserts one fixed character (digits, signs, space).
    struct CharacterKey {
        QToolButton* button;
        QChar character;
    };

    QLineEdit* pinyin;
    QToolButton* pushButton_Enter;
    QToolButton* digital;
    QToolButton* letter;
    QToolButton* sign;
    QWidget* digitalWidget;
    QWidget* letterWidget_1;
    QWidget* letterWidget_2;
    QWidget* signWidget;
    QWidget* signWidget_2;
    QWidget* widget;
    QToolButton* pushButton_esc;
    QLabel* label;
    QToolButton* up;
    QToolButton* down;
    QToolButton* pushButton_cap;
    QToolButton* pushButton_cap_1;

    // pushButton_a to pushButton_z.
    std::array<QToolButton*, 26> letterKeys;
    QVector<CharacterKey> characterKeys;

    // The pages in the order of the keyboard's modes: digits, letters a-m, n-z, signs one, two.
    std::array<QWidget*, 5> pages() const;

    void setupUi(QDialog* dialog);

private:
    QWidget* addPage(QDialog* dialog, const char* name);
};

namespace keyboardform {

inline constexpr char selectedTabStyle[] =
    "border-radius:0px;font:16px;color:#C2172D;background-color:#F0F0F7;border-top:0px;"
    "border-left:4px  solid #C2172D;border-right:0px;border-bottom:0px;";
inline constexpr char plainTabStyle[] =
    "border-radius:0px;font:16px;color:#222222;background-color:#FFFFFF;border-top:0px;"
    "border-left:1px solid #E6E6E6;border-right:0px;border-bottom:0px;";
inline constexpr char backStyle[] = "border: 0px;color:#000000;font:16px";
inline constexpr char backPressedStyle[] = "border: 0px;color:#C2172D;font:16px";
inline constexpr char backIcon[] = ":/Resource/icon/Back.png";
inline constexpr char backPressedIcon[] = ":/Resource/icon/Back_c.png";
inline constexpr char capsIcon[] = ":/Resource/icon/Cap.png";
inline constexpr char capsOnIcon[] = ":/Resource/icon/Cap_h.png";

}  // namespace keyboardform
