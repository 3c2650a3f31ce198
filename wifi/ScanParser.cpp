#include "wifi/ScanParser.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <sstream>

#include "rvsdk/src/Utils.h"
#include "tools/ByteText.h"
#include "tools/LogSite.h"
#include "wifi/EscapedText.h"

namespace WIFINAMESPACE {
namespace {

// The range of a signal level in dBm: down to what the scan reports for a cell it heard no level
// of (the page shows anything below -120 dBm as its weakest), up to 0.
constexpr double kWeakestDbm = kNoSignalDbm;
constexpr double kStrongestDbm = 0;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool startsWith(const std::string& text, const char* prefix) {
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

bool isCellStart(const std::string& line) {
    if (!startsWith(line, "Cell ")) return false;
    // Position 5 follows "Cell ". For "Cell 01 - Address" the first non-digit is at 7 and is
    // blank, so the line counts; a result of 5 means there is no number.
    const size_t digits = line.find_first_not_of("0123456789", 5);
    return digits != 5 && (digits == std::string::npos || isBlank(line[digits]));
}

// The quoted name of an "ESSID:" line; empty when it carries none.
std::string essidOf(const std::string& line) {
    const std::string value = rvsdk::Utils::trim(line.substr(6));
    // Three characters are the least for a name: two quotes and one byte between them.
    if (value.size() < 3 || value.front() != '"' || value.back() != '"') return {};
    std::string name = rvsdk::Utils::trim(decodeIwlistName(value.substr(1, value.size() - 2)));
    // A hidden network can appear as a run of zero bytes; it is treated as having no name.
    if (name.find_first_not_of('\0') == std::string::npos) return {};
    return tools::bytesAsUtf8(name);
}

// Reads "Signal level=-45 dBm", "Signal level:-45 dBm" or "Signal level=70/100"; false for none.
// A level beyond what a signal can be is taken at its bound, before it is made a whole number.
bool signalOf(const std::string& line, int& dbm) {
    size_t at = line.find("Signal level");
    if (at == std::string::npos) return false;
    at += 12;
    if (at >= line.size() || (line[at] != '=' && line[at] != ':')) return false;
    const char* start = line.c_str() + at + 1;
    char* end = nullptr;
    const double level = std::strtod(start, &end);
    if (end == start || std::isnan(level)) return false;
    if (*end == '/') {
        const double scale = std::strtod(end + 1, nullptr);
        if (!(scale > 0) || std::isinf(scale)) return false;
        const double percent = std::clamp(level * 100.0 / scale, 0.0, 100.0);
        dbm = static_cast<int>(std::lround(percent / 2.0 - 100.0));
        return true;
    }
    dbm = static_cast<int>(std::lround(std::clamp(level, kWeakestDbm, kStrongestDbm)));
    return true;
}

bool mentions8021X(const std::string& line) {
    return rvsdk::Utils::toLower(line).find("802.1x") != std::string::npos;
}

// What has been gathered for the current cell. The flags named and measured make the first name
// and the first signal reading win over later ones.
struct Cell {
    bool named = false;
    bool eap = false;
    bool measured = false;
    std::string suites;
    wifi_ap_t ap;
};

void readCellLine(const std::string& line, Cell& cell) {
    if (startsWith(line, "ESSID:")) {
        if (!cell.named) {
            cell.named = true;
            cell.ap.ssid = essidOf(line);
        }
        // The name is not searched further, so a network called "802.1x" or "Signal level=1"
        // cannot change the other fields.
        return;
    }
    if (mentions8021X(line)) cell.eap = true;
    if (!cell.measured) cell.measured = signalOf(line, cell.ap.signalDbm);
    // Only the first non-empty list of suites is kept when a cell prints several.
    if (cell.suites.empty() && startsWith(line, "Authentication Suites")) {
        const size_t colon = line.find(':');
        if (colon != std::string::npos) cell.suites = rvsdk::Utils::trim(line.substr(colon + 1));
    }
}

void finishCell(Cell& cell, std::list<wifi_ap_t>& out) {
    if (cell.ap.ssid.empty()) return;
    if (!cell.measured) cell.ap.signalDbm = kNoSignalDbm;
    // One mention of 802.1X in the cell outranks the listed suites; "none" means neither was
    // found.
    cell.ap.authSuite = cell.eap ? "802.1X" : cell.suites.empty() ? "none" : cell.suites;
    LOG_DEBUG() << "SSid:" << QString::fromStdString(cell.ap.ssid) << " dbm:" << cell.ap.signalDbm
                << "auth : " << QString::fromStdString(cell.ap.authSuite);
    out.push_back(cell.ap);
}

}  // namespace

std::list<wifi_ap_t> parseScan(const std::string& output) {
    std::list<wifi_ap_t> cells;
    Cell cell;
    bool inCell = false;
    std::istringstream lines(output);
    for (std::string raw; std::getline(lines, raw);) {
        const std::string line = rvsdk::Utils::trim(raw);
        if (isCellStart(line)) {
            if (inCell) finishCell(cell, cells);
            // Resets every field, so nothing leaks from the previous cell into this one.
            cell = Cell();
            inCell = true;
            // The address and sometimes more follow on the cell's own line.
            const size_t dash = line.find(" - ");
            if (dash != std::string::npos) readCellLine(rvsdk::Utils::trim(line.substr(dash + 3)), cell);
            continue;
        }
        if (inCell) readCellLine(line, cell);
    }
    // No further cell line follows the last cell, so it is finished here.
    if (inCell) finishCell(cell, cells);

    cells.sort(compare_dbm);  // std::list::sort is stable
    // Only the first entry of each name passes, and the sorted order is kept.
    std::set<std::string> seen;
    std::list<wifi_ap_t> out;
    for (wifi_ap_t& ap : cells)
        if (seen.insert(ap.ssid).second) out.push_back(std::move(ap));
    return out;
}

bool scanNotPossible(const std::string& output) {
    return output.find("Scanning not possible") != std::string::npos;
}

}  // namespace WIFINAMESPACE
