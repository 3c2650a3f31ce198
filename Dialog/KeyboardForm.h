#pragma once
#include <QChar>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QString>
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

QString selectedTabStyle();
QString plainTabStyle();
QString backStyle();
QString backPressedStyle();
inline constexpr char backIcon[] = "Back";
inline constexpr char capsIcon[] = "Cap";
inline constexpr char capsOnIcon[] = "Cap_h";

}  // namespace keyboardform
