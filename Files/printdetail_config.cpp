/*
 * Keeps the print adjustments as one text record, replaced whole on each write and read back by
 * line index. The public functions take the same mutex, and writeRecord relies on its caller
 * holding it. The line order differs from the member order of the struct, so the writer's list and
 * the reader's indexes must change together.
 */
#include "Files/printdetail_config.h"

#include <QDebug>
#include <filesystem>
#include <mutex>
#include <string>

#include "Files/RecordText.h"
#include "tools/AtomicFile.h"
#include "tools/LogSite.h"
#include "tools/Paths.h"

namespace {

// Keeps a clear on the print thread from interleaving with a write on the GUI thread.
std::mutex& recordMutex() {
    static std::mutex m;
    return m;
}

// Values follow the member order: speed 100, flow 100, plate 60, extruder 210, zoffset 0, set_flag
// 0.
constexpr _printcfg_t cleared{100, 100, 60, 210, 0, 0};

void writeRecord(const _printcfg_t& cfg) {
    std::string text;
    for (int value : {cfg.set_flag, cfg.speed, cfg.flow, cfg.zoffset, cfg.plate, cfg.extruder, 0, 0})
        text += std::to_string(value) + "\n";
    if (!tools::writeFileAtomically(paths::resumePrintDetailFile(), text))
        LOG_CRITICAL() << "cannot store the print-detail record";
}

}  // namespace

int printdetail_write_config(const _printcfg_t* cfg) {
    std::lock_guard<std::mutex> lock(recordMutex());
    writeRecord(*cfg);
    return 0;
}

void printdetail_clear_config() {
    std::lock_guard<std::mutex> lock(recordMutex());
    LOG_CRITICAL();
    // Calls writeRecord and not printdetail_write_config, which would lock the non-recursive mutex
    // a second time.
    writeRecord(cleared);
}

int printdetail_read_config(_printcfg_t* cfg) {
    std::lock_guard<std::mutex> lock(recordMutex());
    const std::string path = paths::resumePrintDetailFile();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        LOG_CRITICAL() << " resume_printdetail_file not exist";
        return -1;
    }
    // A file that exists but cannot be read becomes an empty list, so each field gets its cleared
    // value and the result is still 0.
    const auto lines = readRecordLines(path, 6).value_or(std::vector<std::string>());
    bool complete = true;
    const auto field = [&](size_t index, int clearedValue) {
        // A record cut off after "1" and "120" gives set_flag 1 and speed 120, then flow 100,
        // zoffset 0, plate 60 and extruder 210.
        const auto value = index < lines.size() ? parseRecordNumber(lines[index]) : std::nullopt;
        complete = complete && value.has_value();
        return value.value_or(clearedValue);
    };
    cfg->set_flag = field(0, cleared.set_flag);
    cfg->speed = field(1, cleared.speed);
    cfg->flow = field(2, cleared.flow);
    cfg->zoffset = field(3, cleared.zoffset);
    cfg->plate = field(4, cleared.plate);
    cfg->extruder = field(5, cleared.extruder);
    if (!complete) LOG_WARNING() << "damaged record, cleared values for what is missing";
    LOG_CRITICAL() << "printdetai:"
                   << "speed:" << cfg->speed << "plate:" << cfg->plate << "Extruder:" << cfg->extruder
                   << "zoffset" << cfg->zoffset << "set_flag" << cfg->set_flag;
    return 0;
}
