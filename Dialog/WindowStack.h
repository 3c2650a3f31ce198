#pragma once
// The order in which the top-level windows lie on the display. Without a compositor (the board's
// framebuffer, an X server without a window manager) the window shown or raised last lies on
// top. The order is followed from the moment the application object is made (a window shown
// before that lies below the others, in the order the windows were made).
#include <QHash>
#include <QList>
#include <QObject>

class QWidget;

class WindowStack : public QObject {
    Q_OBJECT

public:
    // The order of the application's windows, made with the application object and gone with
    // it.
    static WindowStack* instance();

    // The visible top-level widgets under window, lowest first.
    QList<QWidget*> windowsBelow(const QWidget* window) const;
    bool isAbove(const QWidget* upper, const QWidget* lower) const;

signals:
    // What the window shows, its place or its visibility changed: the windows above it show
    // something else through their dimmed parts.
    void windowChanged(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit WindowStack(QObject* application);
    qint64 rank(const QWidget* window) const;

    // When each window was last shown or raised; hidden windows are not in it.
    QHash<const QWidget*, qint64> raisedAt;
    qint64 raises = 0;
};
