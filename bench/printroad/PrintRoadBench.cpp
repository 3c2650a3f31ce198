// The print road's heavy steps. The file browser opened on a folder of 5,000 ".gx" files with
// pictures, and its page turns, on the GUI thread as the page does them (listing, tiles, paint).
// The checked copy of a 200 MB USB file into internal storage, and the browser's copy of a
// selection of 20 files of 200 MB in all behind its progress dialog, each against `cp` followed by
// `md5sum` on the same files, alternated in the same run, while a GUI-thread timer measures the
// longest gap the screen would go without painting; and how soon the selection copy ends after its
// dialog's Cancel.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QMetaObject>
#include <QPainter>
#include <QTimer>
#include <QToolButton>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "Dialog/ProgressDialog.h"
#include "UI/core/FileCopy.h"
#include "UI/print/CopyProgress.h"
#include "UI/print/CopyWorker.h"
#include "UI/print/ShowTFCard.h"
#include "tests/support/GxFile.h"
#include "tools/ProcessRunner.h"

namespace {

namespace fs = std::filesystem;

QApplication& app() {
    static int argc = 1;
    static char name[] = "printroad_bench";
    static char* argv[] = {name, nullptr};
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QApplication* application = new QApplication(argc, argv);
    return *application;
}

// A folder standing in for "/", removed at the end.
struct Root {
    std::string dir;
    Root() {
        std::string base = (fs::temp_directory_path() / "printroad-bench-XXXXXX").string();
        if (!::mkdtemp(base.data())) throw std::runtime_error("mkdtemp");
        dir = base;
        ::setenv("PRINTER_ROOT", dir.c_str(), 1);
        fs::create_directories(dir + "/data");
        fs::create_directories(dir + "/media");
    }
    ~Root() { fs::remove_all(dir); }
};

std::string picture(int seed) {
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(QColor(30, 34, 38));
    QPainter painter(&image);
    painter.setBrush(QColor(120 + seed % 100, 140, 160));
    painter.drawEllipse(40 + seed % 20, 40, 120, 120);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// A ".gx" file: header, the picture, a little G-code.
std::string gxFile(const std::string& image) {
    testsupport::GxFile file;
    file.image1 = image;
    file.gcode = "M104 S210 T0\nG28\nG1 X10 Y10\n";
    file.timeUsed = 3600;
    return testsupport::gxBytes(file);
}

double ms(qint64 ns) {
    return static_cast<double>(ns) / 1e6;
}

void BM_BrowserOn5000PrintFiles(benchmark::State& state) {
    app();
    Root root;
    std::vector<std::string> pictures;
    for (int i = 0; i < 16; ++i) pictures.push_back(picture(i));
    for (int i = 0; i < 5000; ++i) {
        std::ofstream(root.dir + "/data/part_" + std::to_string(i) + ".gx", std::ios::binary)
            << gxFile(pictures[static_cast<size_t>(i) % pictures.size()]);
    }
    double firstTotal = 0, turnTotal = 0, turnWorst = 0, firstWorst = 0;
    int turns = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        auto* browser = new ShowTFCard(FromMemory);
        browser->show();
        browser->repaint();
        const double first = ms(clock.nsecsElapsed());
        firstTotal += first;
        firstWorst = std::max(firstWorst, first);
        for (int page = 0; page < 20; ++page) {
            clock.restart();
            QMetaObject::invokeMethod(browser, "on_down_pressed");
            browser->repaint();
            const double turn = ms(clock.nsecsElapsed());
            turnTotal += turn;
            turnWorst = std::max(turnWorst, turn);
            ++turns;
        }
        delete browser;
        QCoreApplication::processEvents();
        state.SetIterationTime(first / 1e3);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["first_page_ms"] = firstTotal / n;  // goal: under 100
    state.counters["first_page_worst_ms"] = firstWorst;
    state.counters["page_turn_ms"] = turnTotal / turns;  // goal: under 30
    state.counters["page_turn_worst_ms"] = turnWorst;
}
BENCHMARK(BM_BrowserOn5000PrintFiles)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

constexpr size_t kCopyBytes = 200u * 1024 * 1024;

// A file of random bytes.
void writeRandomFile(const std::string& path, size_t bytes, uint64_t seed) {
    std::string block(1 << 20, '\0');
    std::mt19937_64 random(seed);
    std::ofstream out(path, std::ios::binary);
    for (size_t done = 0; done < bytes; done += block.size()) {
        for (size_t i = 0; i + 8 <= block.size(); i += 8) {
            const uint64_t v = random();
            std::memcpy(&block[i], &v, 8);
        }
        out.write(block.data(), static_cast<std::streamsize>(std::min(block.size(), bytes - done)));
    }
}

// `cp` of the sources into folder, then `md5sum` of the copies: seconds, or -1 when either failed.
double cpAndMd5sum(const std::vector<std::string>& sources, const std::string& folder) {
    const auto t0 = std::chrono::steady_clock::now();
    std::vector<std::string> cp{"cp"}, sum{"md5sum"};
    for (const std::string& source : sources) {
        cp.push_back(source);
        sum.push_back(folder + "/" + fs::path(source).filename().string());
    }
    cp.push_back(folder);
    const tools::ProcessResult copied = tools::runProcess(cp);
    tools::ProcessOptions capture;
    capture.captureOutput = true;
    const tools::ProcessResult summed = tools::runProcess(sum, capture);
    if (!copied.ok() || !summed.ok()) return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The longest wait between two ticks of a 10 ms GUI-thread timer while it runs.
class PaintGaps {
public:
    PaintGaps() {
        QObject::connect(&tick, &QTimer::timeout, [this] {
            worst = std::max(worst, ms(since.nsecsElapsed()));
            since.restart();
        });
        since.start();
        tick.start(10);
    }
    double worstMs() const { return worst; }

private:
    QTimer tick;
    QElapsedTimer since;
    double worst = 0;
};

// Our copies' seconds against cp + md5sum's on the same bytes, and the longest painting gap.
void reportAgainstCp(benchmark::State& state, double oursTotal, double theirsTotal, double worstGap) {
    const double n = static_cast<double>(state.iterations());
    state.SetBytesProcessed(static_cast<int64_t>(kCopyBytes * state.iterations()));
    state.counters["ours_MBps"] = kCopyBytes / 1e6 / (oursTotal / n);
    state.counters["cp_md5sum_MBps"] = kCopyBytes / 1e6 / (theirsTotal / n);
    state.counters["ratio_to_cp_md5sum"] = theirsTotal / oursTotal;  // goal: at least 0.8
    state.counters["gui_worst_gap_ms"] = worstGap;                   // the screen keeps painting
}

void BM_CheckedCopyOf200MB(benchmark::State& state) {
    app();
    Root root;
    const std::string source = root.dir + "/media/big.gcode";
    writeRandomFile(source, kCopyBytes, 7);
    const std::string ours = root.dir + "/data/big.gcode";
    double oursTotal = 0, theirsTotal = 0, worstGap = 0;
    for (auto _ : state) {
        // Ours, on a worker as the file page runs it, the GUI thread's timer watching.
        FileCopy copy;
        int result = -100;
        bool done = false;
        QElapsedTimer clock, sinceTick;
        double gap = 0;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            gap = std::max(gap, ms(sinceTick.nsecsElapsed()));
            sinceTick.restart();
        });
        clock.start();
        sinceTick.start();
        tick.start(10);
        std::thread worker([&] {
            result = copy.copyAndVerify(source, ours, 3);
            done = true;
        });
        while (!__atomic_load_n(&done, __ATOMIC_ACQUIRE))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        worker.join();
        const double oursSeconds = ms(clock.nsecsElapsed()) / 1e3;
        tick.stop();
        if (result != FileCopy::Copied) {
            state.SkipWithError("the checked copy failed");
            return;
        }

        fs::create_directories(root.dir + "/data/cp");
        const double theirsSeconds = cpAndMd5sum({source}, root.dir + "/data/cp");
        if (theirsSeconds < 0) {
            state.SkipWithError("cp or md5sum failed");
            return;
        }
        fs::remove(ours);
        fs::remove_all(root.dir + "/data/cp");
        oursTotal += oursSeconds;
        theirsTotal += theirsSeconds;
        worstGap = std::max(worstGap, gap);
        state.SetIterationTime(oursSeconds);
    }
    reportAgainstCp(state, oursTotal, theirsTotal, worstGap);
}
BENCHMARK(BM_CheckedCopyOf200MB)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

constexpr int kSelectionFiles = 20;

// The browser's copy of a selection from the USB disk into internal storage as it runs it: the
// worker copies, checks and stamps each file while the progress dialog follows on the GUI thread.
// Then the same copy again, cancelled by the dialog's Cancel part of the way through.
void BM_SelectionOf20FilesInto200MB(benchmark::State& state) {
    app();
    Root root;
    fs::create_directories(root.dir + "/opt/PROGRAM/config");
    std::vector<std::string> sources;
    std::vector<FileCopy::Item> items;
    for (int i = 0; i < kSelectionFiles; ++i) {
        const std::string name = "part_" + std::to_string(i) + ".gcode";
        sources.push_back(root.dir + "/media/" + name);
        writeRandomFile(sources.back(), kCopyBytes / kSelectionFiles, 11 + static_cast<uint64_t>(i));
        items.push_back({sources.back(), root.dir + "/data/" + name});
    }
    const CopyProgress::Label label = [](const FileCopy::Progress& p) {
        return QString("Copy File...(%1/%2)").arg(p.file).arg(p.files);
    };
    // Runs the selection copy until it ends, or until Cancel once cancelAt bytes of the file in the
    // middle are done: its result, and the time from Cancel to the end on the GUI thread.
    const auto copySelection = [&](int64_t cancelAt, double& cancelMs, double& worstGap) {
        CopyWorker worker;
        CopyProgress progress(&worker, label);
        QEventLoop loop;
        int result = -100;
        QElapsedTimer sinceCancel;
        QObject::connect(&worker, &CopyWorker::finished, [&](int r, int) {
            result = r;
            if (sinceCancel.isValid()) cancelMs = ms(sinceCancel.nsecsElapsed());
            loop.quit();
        });
        // The user's tap on Cancel, once the file in the middle is half done.
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            const FileCopy::Progress now = worker.progress();
            if (cancelAt < 0 || sinceCancel.isValid() || now.file != kSelectionFiles / 2 ||
                now.done < cancelAt || !ProgressDialog::instProgressDialog)
                return;
            sinceCancel.start();
            ProgressDialog::instProgressDialog->findChild<QToolButton*>("ok")->click();
        });
        watch.start(5);
        PaintGaps gaps;
        progress.open("Copy File...");
        if (!worker.start(items, 1, CopyWorker::stampInternalCopy)) return -100;
        loop.exec();
        progress.close();
        worstGap = std::max(worstGap, gaps.worstMs());
        return result;
    };
    fs::create_directories(root.dir + "/data/cp");
    double oursTotal = 0, theirsTotal = 0, worstGap = 0, cancelWorst = 0, cancelTotal = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        double unused = 0;
        if (copySelection(-1, unused, worstGap) != FileCopy::Copied) {
            state.SkipWithError("the selection copy failed");
            return;
        }
        const double oursSeconds = ms(clock.nsecsElapsed()) / 1e3;
        const double theirsSeconds = cpAndMd5sum(sources, root.dir + "/data/cp");
        if (theirsSeconds < 0) {
            state.SkipWithError("cp or md5sum failed");
            return;
        }
        double cancelMs = -1;
        if (copySelection(static_cast<int64_t>(kCopyBytes / kSelectionFiles / 2), cancelMs, worstGap) !=
                FileCopy::Cancelled ||
            cancelMs < 0) {
            state.SkipWithError("the cancelled copy did not end as cancelled");
            return;
        }
        for (const FileCopy::Item& item : items) fs::remove(item.dst);
        for (const std::string& source : sources)
            fs::remove(root.dir + "/data/cp/" + fs::path(source).filename().string());
        oursTotal += oursSeconds;
        theirsTotal += theirsSeconds;
        cancelTotal += cancelMs;
        cancelWorst = std::max(cancelWorst, cancelMs);
        state.SetIterationTime(oursSeconds);
    }
    reportAgainstCp(state, oursTotal, theirsTotal, worstGap);
    const double n = static_cast<double>(state.iterations());
    state.counters["cancel_ms"] = cancelTotal / n;
    state.counters["cancel_worst_ms"] = cancelWorst;  // goal: within 100
}
BENCHMARK(BM_SelectionOf20FilesInto200MB)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
