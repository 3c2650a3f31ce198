#include "UI/shell/Page.h"

#include <QBrush>
#include <QCoreApplication>
#include <QEvent>
#include <QIcon>
#include <QList>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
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

// The windows a page opens while it is built (an overlay, a notice) are shown before the page
// itself, which its opener shows afterwards and which would then lie above them: once the page
// is up they are raised above it again.
class OpenedWhileBuilt : public QObject {
public:
    explicit OpenedWhileBuilt(QWidget* page) : QObject(page) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (!widget->isWindow()) return false;
        if (widget != parent()) {
            opened << widget;
            return false;
        }
        // The page is being shown: it lies on top once this event is over.
        QCoreApplication::instance()->removeEventFilter(this);
        const QList<QPointer<QWidget>> above = opened;
        QMetaObject::invokeMethod(
            widget,
            [above] {
                for (const QPointer<QWidget>& window : above)
                    if (window && window->isVisible()) window->raise();
            },
            Qt::QueuedConnection);
        deleteLater();
        return false;
    }

private:
    QList<QPointer<QWidget>> opened;
};

}  // namespace

void setUp(QWidget* page) {
    setUp(page, look::pageRect.size());
}

void setUp(QWidget* page, QSize size) {
    page->setAttribute(Qt::WA_DeleteOnClose);
    page->setWindowFlags(page->windowFlags() | Qt::FramelessWindowHint);
    QPalette palette = page->palette();
    palette.setBrush(QPalette::Window, QBrush(QPixmap(look::background())));
    page->setPalette(palette);
    page->setAutoFillBackground(true);
    page->setFixedSize(size);
    page->move(look::pageRect.topLeft());
    new OpenedWhileBuilt(page);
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
    return textButtonStyle(pressed, look::kInk);
}

QString textButtonStyle(bool pressed, const char* releasedInk) {
    return QStringLiteral("border: 0px;color:%1;font:16px").arg(pressed ? look::kAccent : releasedInk);
}

void bindPressedLook(QToolButton* button, const QString& name) {
    bindPressedLook(button, name, look::kInk);
}

void bindPressedLook(QToolButton* button, const QString& name, const char* releasedInk) {
    bindPressedIcon(button, name);
    button->setStyleSheet(textButtonStyle(false));
    QObject::connect(button, &QToolButton::pressed, button,
                     [button] { button->setStyleSheet(textButtonStyle(true)); });
    QObject::connect(button, &QToolButton::released, button,
                     [button, releasedInk] { button->setStyleSheet(textButtonStyle(false, releasedInk)); });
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
