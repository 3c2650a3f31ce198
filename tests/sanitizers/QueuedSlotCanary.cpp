// Checks that ThreadSanitizer, with the project's suppressions, still sees what a queued slot
// reads. "racy": a worker writes a variable, then emits a queued signal whose slot reads it; the
// lock of Qt's event queue is invisible to the detector, so this hand-off must be reported.
// "handed": the worker hands the value over as the signal's argument, which Qt copies under that
// lock; nothing may be reported.
#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <thread>

namespace {

int shared = 0;
// Relaxed on purpose: it tells the GUI thread when to look, and orders nothing for the detector.
std::atomic<bool> posted{false};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const bool racy = argc > 1 && std::strcmp(argv[1], "racy") == 0;
    QObject sender;
    QObject receiver;
    int seen = -1;
    QObject::connect(
        &sender, &QObject::objectNameChanged, &receiver,
        [&](const QString& name) { seen = racy ? shared : name.toInt(); }, Qt::QueuedConnection);
    std::thread worker([&] {
        shared = 42;
        sender.setObjectName(racy ? QStringLiteral("poke") : QString::number(42));
        posted.store(true, std::memory_order_relaxed);
    });
    while (!posted.load(std::memory_order_relaxed)) std::this_thread::yield();
    // Delivered straight from the queue: the event loop's wake-up descriptor would otherwise
    // give the detector an order of its own.
    QCoreApplication::sendPostedEvents(&receiver);
    worker.join();
    std::printf("%s %d\n", racy ? "racy" : "handed", seen);
    return seen == 42 ? 0 : 1;
}
