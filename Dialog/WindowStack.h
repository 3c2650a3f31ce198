#pragma once
// The order in which the top-level windows lie on the display. Without a compositor (the board's
// framebuffer, an X server without a window manager) the window shown or raised last lies on
// top. Windows shown before the first use of this order lie below, in the order they were made.
#include <QHash>
#include <QList>
#include <QObject>

class QWidget;

class WindowStack : public QObject {
    Q_OBJECT

public:
    // The order of the application's windows, made on first use (a QApplication must exist) and
    // gone with the application object.
    static WindowStack* instance();

    // The visible top-level widgets under window, lowest first.
    QList<QWidget*> windowsBelow(const QWidget* window);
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

    // When each window was last shown or raised; windows shown earlier are not in it.
    QHash<const QWidget*, qint64> raisedAt;
    qint64 raises = 0;
};
