#pragma once
// How a single-instance page or dialog lives behind its static pointer (Preheat::instPreheat,
// TwoButtonDialog::instTwoButtonDialog, ...): the pointer names the open one, or is null. Every
// page and dialog is deleted on close, once the event loop it was closed from runs again.
//
//     openOnce(Preheat::instPreheat, nullptr);       // opens and shows one unless one is open
//     closeAndForget(PrintCtl::instHandle);          // closes the open one, if any
//     Preheat::~Preheat() { forgetInstance(instPreheat, this); }
//
// Events delivered while a handler runs (processEvents, a modal exec()) may close or delete its
// page; the handler goes on only while the page lives:
//
//     if (!deliverPendingEvents(this)) return;          // in place of processEvents()
//
//     const QPointer<QWidget> page(this);               // before the nested event loop, which
//     const int answer = question->exec();              // may delete the page
//     if (!deliverPendingEvents(page) || answer != 1) return;
#include <QPointer>
#include <QWidget>
#include <utility>

// Unless instance names an open one, a new T(args...), recorded there and shown. The open one.
template <typename T, typename... Args>
T* openOnce(T*& instance, Args&&... args) {
    if (!instance) {
        instance = new T(std::forward<Args>(args)...);
        instance->show();
    }
    return instance;
}

// Forgets the open one, if any, and closes it; it is deleted later.
template <typename T>
void closeAndForget(T*& instance) {
    T* open = instance;
    instance = nullptr;
    if (open) open->close();
}

// For the destructor: forgets instance only while it names self, never a newer one opened since.
template <typename T, typename Self>
void forgetInstance(T*& instance, const Self* self) {
    if (instance == self) instance = nullptr;
}

// The page (or dialog) neither deleted nor closed: a closed one waits for its deletion but no
// longer lives. A dialog in its own exec() lives until it is closed.
bool pageLives(const QPointer<QWidget>& page);

// Delivers the events waiting (QCoreApplication::processEvents), among them the deletion of a
// page closed in a nested event loop that has ended; then whether page still lives.
bool deliverPendingEvents(const QPointer<QWidget>& page);
