/*
 * Turns the printed list into records line by line, choosing between tab-separated columns and a
 * cut at "any" by the number of fields found.
 */
#include "wifi/SavedNetworks.h"

#include <cctype>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "rvsdk/src/Utils.h"
#include "tools/ByteText.h"
#include "wifi/EscapedText.h"

namespace WIFINAMESPACE {
namespace {

std::vector<std::string> tabFields(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        const size_t tab = line.find('\t', start);
        // Empty fields are kept, so a column's index does not shift when its neighbour is empty.
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) return fields;
        start = tab + 1;
    }
}

}  // namespace

QList<wifi_ap_t> parseSavedNetworks(const std::string& output) {
    QList<wifi_ap_t> saved;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Drops headings and other text. The cast matters because isdigit is undefined for
        // negative char values.
        if (line.empty() || !std::isdigit(static_cast<unsigned char>(line[0]))) continue;
        wifi_ap_t entry;
        entry.networkId = static_cast<int>(std::strtol(line.c_str(), nullptr, 10));
        std::string name;
        const std::vector<std::string> fields = tabFields(line);
        if (fields.size() >= 3) {
            name = fields[1];
            if (fields.size() >= 4) entry.flags = rvsdk::Utils::trim(fields[3]);
        } else {
            const std::string rest = line.substr(
                line.find_first_of(" \t") == std::string::npos ? line.size() : line.find_first_of(" \t"));
            // The last match is used so that a name may contain "any" itself: "1 company any
            // [CURRENT]" gives "company" and "[CURRENT]".
            const size_t any = rest.rfind("any");
            name = any == std::string::npos ? rest : rest.substr(0, any);
            if (any != std::string::npos) entry.flags = rvsdk::Utils::trim(rest.substr(any + 3));
        }
        // Trimming comes before decoding, so a blank written as an escape stays part of the name.
        entry.ssid = tools::bytesAsUtf8(decodeWpaCliName(rvsdk::Utils::trim(name)));
        saved.append(entry);
    }
    return saved;
}

}  // namespace WIFINAMESPACE
