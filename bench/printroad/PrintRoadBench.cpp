// The print road's two heavy steps. The file browser opened on a folder of 5,000 ".gx" files with
// pictures, and its page turns, on the GUI thread as the page does them (listing, tiles, paint).
// The checked copy of a 200 MB USB file into internal storage, against `cp` followed by `md5sum`
// on the same file, alternated in the same run, while a GUI-thread timer measures the longest gap
// the screen would go without painting.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QMetaObject>
#include <QPainter>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "UI/FileCopy.h"
#include "UI/ShowTFCard.h"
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

void put32(std::string& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}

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
    std::string header(60, '\0');
    const uint32_t gcode = static_cast<uint32_t>(60 + image.size());
    put32(header, 16, 60);
    put32(header, 20, gcode);
    put32(header, 24, gcode);
    put32(header, 28, 3600);
    return header + image + "M104 S210 T0\nG28\nG1 X10 Y10\n";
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

void BM_CheckedCopyOf200MB(benchmark::State& state) {
    app();
    Root root;
    const std::string source = root.dir + "/media/big.gcode";
    {
        std::string block(1 << 20, '\0');
        std::mt19937_64 random(7);
        std::ofstream out(source, std::ios::binary);
        for (size_t done = 0; done < kCopyBytes; done += block.size()) {
            for (size_t i = 0; i + 8 <= block.size(); i += 8) {
                const uint64_t v = random();
                std::memcpy(&block[i], &v, 8);
            }
            out << block;
        }
    }
    const std::string ours = root.dir + "/data/big.gcode";
    const std::string theirs = root.dir + "/data/cp.gcode";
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

        const auto t0 = std::chrono::steady_clock::now();
        const tools::ProcessResult copied = tools::runProcess({"cp", source, theirs});
        tools::ProcessOptions capture;
        capture.captureOutput = true;
        const tools::ProcessResult summed = tools::runProcess({"md5sum", theirs}, capture);
        const double theirsSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (!copied.ok() || !summed.ok()) {
            state.SkipWithError("cp or md5sum failed");
            return;
        }
        fs::remove(ours);
        fs::remove(theirs);
        oursTotal += oursSeconds;
        theirsTotal += theirsSeconds;
        worstGap = std::max(worstGap, gap);
        state.SetIterationTime(oursSeconds);
    }
    const double n = static_cast<double>(state.iterations());
    state.SetBytesProcessed(static_cast<int64_t>(kCopyBytes * state.iterations()));
    state.counters["ours_MBps"] = kCopyBytes / 1e6 / (oursTotal / n);
    state.counters["cp_md5sum_MBps"] = kCopyBytes / 1e6 / (theirsTotal / n);
    state.counters["ratio_to_cp_md5sum"] = theirsTotal / oursTotal;  // goal: at least 0.8
    state.counters["gui_worst_gap_ms"] = worstGap;
}
BENCHMARK(BM_CheckedCopyOf200MB)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
