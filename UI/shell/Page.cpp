#include "UI/shell/Page.h"

#include <QBrush>
#include <QEvent>
#include <QIcon>
#include <QList>
#include <QPalette>
#include <QPixmap>
#include <QToolButton>
#include <QVariant>
#include <QWidget>

#include "Execute/OneTimesClicked.h"
#include "Resource/Look.h"

namespace page {

namespace {

constexpr char kTranslatedTextName[] = "page::translatedText";

// A text that showTranslated set, kept as a child of its widget; it lasts while the widget shows
// what it last set.
class TranslatedText : public QObject {
public:
    TranslatedText(QWidget* widget, std::function<QString()> text) : QObject(widget), text(std::move(text)) {
        setObjectName(kTranslatedTextName);
    }
    void show() {
        auto* widget = static_cast<QWidget*>(parent());
        shown = text();
        widget->setProperty("text", shown);
    }
    // A plain setText since then ends it.
    bool stillShown() const { return parent()->property("text").toString() == shown; }

private:
    std::function<QString()> text;
    QString shown;
};

// Lives as a child of its page, so it goes with it.
class LanguageChangeFilter : public QObject {
public:
    LanguageChangeFilter(QWidget* page, std::function<void()> retranslate)
        : QObject(page), retranslate(std::move(retranslate)) {
        page->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != parent() || event->type() != QEvent::LanguageChange) return false;
        // What the texts show before retranslate() may reset them to the form's.
        QList<TranslatedText*> shown;
        for (TranslatedText* text : parent()->findChildren<TranslatedText*>(kTranslatedTextName))
            if (text->stillShown()) shown << text;
        retranslate();
        for (TranslatedText* text : shown) text->show();
        return false;
    }

private:
    std::function<void()> retranslate;
};

}  // namespace

void setUp(QWidget* page) {
    page->setAttribute(Qt::WA_DeleteOnClose);
    page->setWindowFlags(page->windowFlags() | Qt::FramelessWindowHint);
    QPalette palette = page->palette();
    palette.setBrush(QPalette::Window, QBrush(QPixmap(look::background())));
    page->setPalette(palette);
    page->setAutoFillBackground(true);
    page->setFixedSize(look::pageRect.size());
    page->move(look::pageRect.topLeft());
}

void leave(QWidget* page) {
    if (passTapGuard(page)) page->close();
}

void bindPressedIcon(QToolButton* button, const QString& name) {
    setButtonIcon(button, name);
    QObject::connect(button, &QToolButton::pressed, button,
                     [button, name] { setButtonIcon(button, look::pressedIconName(name)); });
    QObject::connect(button, &QToolButton::released, button, [button, name] { setButtonIcon(button, name); });
}

QString textButtonStyle(bool pressed) {
    return QStringLiteral("border: 0px;color:%1;font:16px").arg(pressed ? look::kAccent : look::kInk);
}

void bindPressedLook(QToolButton* button, const QString& name) {
    bindPressedIcon(button, name);
    button->setStyleSheet(textButtonStyle(false));
    QObject::connect(button, &QToolButton::pressed, button,
                     [button] { button->setStyleSheet(textButtonStyle(true)); });
    QObject::connect(button, &QToolButton::released, button,
                     [button] { button->setStyleSheet(textButtonStyle(false)); });
}

void setButtonIcon(QToolButton* button, const QString& name) {
    button->setIcon(QIcon(look::icon(name)));
}

void retranslateOnLanguageChange(QWidget* page, std::function<void()> retranslate) {
    new LanguageChangeFilter(page, std::move(retranslate));
}

void showTranslated(QWidget* widget, std::function<QString()> text) {
    delete widget->findChild<TranslatedText*>(kTranslatedTextName, Qt::FindDirectChildrenOnly);
    (new TranslatedText(widget, std::move(text)))->show();
}

}  // namespace page

Page::Page(QWidget* parent) : QDialog(parent) {
    page::setUp(this);
    // Called only once an event arrives, when the derived page is whole.
    page::retranslateOnLanguageChange(this, [this] { retranslate(); });
}
