#include "Config/Config.h"

#include <QDebug>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "Config/ConfigValue.h"
#include "Config/FileStamp.h"
#include "tools/AtomicFile.h"
#include "tools/JsonText.h"
#include "tools/LogSite.h"
#include "tools/Paths.h"

using configvalue::fromJson;
using configvalue::toJson;

namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// Guards the making (and, for tests, the reset) of the one store.
std::mutex& protectedMutex() {
    // Made on the first call, so it is ready even when another static object's constructor asks
    // for the store.
    static std::mutex m;
    return m;
}

}  // namespace

Config* Config::m_singletonConfig = nullptr;

Config* Config::getInstance() {
    // Held while the constructor runs, so a second thread waits until the store is complete. This
    // mutex is not recursive: the constructor must not reach getInstance() itself.
    std::lock_guard<std::mutex> lock(protectedMutex());
    if (!m_singletonConfig) m_singletonConfig = new Config();
    return m_singletonConfig;
}

void Config::resetInstance() {
    std::lock_guard<std::mutex> lock(protectedMutex());
    delete m_singletonConfig;
    m_singletonConfig = nullptr;
}

Config::Config() : m_path(paths::configFile()), m_folder(paths::configDir()) {
    LOG_DEBUG();
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const bool read = readFromConfig() == 0;
    const Json::Value asRead = m_root;
    // A file that is not an object (e.g. a bare number) has no sections to keep.
    if (!m_root.isObject()) m_root = Json::Value(Json::objectValue);
    initLogConfig();
    initGeneralConfig();
    initNetworkConfig();
    initAutoCalibrationConfig();
    initRootConfig();
    m_constructing = false;
    // A file that already holds all of it is left alone: a start writes and flushes nothing.
    if (!read || m_root != asRead) writeToConfig();
}

// std::common_type_t keeps the fallback out of template deduction, so T comes from the cache
// alone. That lets a literal such as "english" serve as the default of a std::string key.
template <typename T>
T Config::getKey(Json::Value& section, const char* sectionName, const char* key, T& cache,
                 const std::common_type_t<T>& fallback) {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // find() gives null for a missing key, where operator[] would add a null member to the
    // section.
    if (const Json::Value* stored = section.find(key, key + std::strlen(key))) {
        if (const std::optional<T> value = fromJson<T>(*stored)) {
            cache = *value;
            // A converted value (1 for a switch, a number for a text) is kept in the key's own
            // type; so is a text whose bytes the file could not hold as they were.
            const Json::Value normal = toJson(cache);
            // Example: a switch stored as 1 reads as true, whose JSON type is boolean and not
            // integer, so true is stored in its place. A value already in its normal form causes
            // no write.
            if (normal.type() != stored->type() || (stored->isString() && normal != *stored))
                storeKey(section, sectionName, key, cache, cache);
            return cache;
        }
        LOG_WARNING() << sectionName << key << "holds no usable value, the default is stored";
    }
    storeKey(section, sectionName, key, cache, fallback);
    return cache;
}

template <typename T>
void Config::storeKey(Json::Value& section, const char* sectionName, const char* key, T& cache,
                      const std::common_type_t<T>& value) {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) {
            LOG_WARNING() << sectionName << key << "takes no value that is not finite; it stays" << cache;
            return;
        }
    }
    cache = value;
    const Json::Value stored = toJson(value);
    const Json::Value* before = section.find(key, key + std::strlen(key));
    // The same value again changes nothing on storage, unless the last write failed.
    if (before && *before == stored && !m_fileBehind) return;
    section[key] = stored;
    m_root[sectionName] = section;
    if (!m_constructing) writeToConfig();
}

void Config::addKey(Json::Value& section, const char* sectionName, const char* key, int& cache, int amount) {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // Summed in long long so that it cannot overflow: 2147483647 + 1 gives 2147483648, which is
    // clamped back to 2147483647. The cache is current here because both keys that add are filled
    // at start.
    const long long total = static_cast<long long>(cache) + amount;
    storeKey(section, sectionName, key, cache,
             static_cast<int>(std::clamp<long long>(total, INT_MIN, INT_MAX)));
}

// Makes the getter and setter of one table row. The word in the storing column is pasted before
// Key, so store calls storeKey() and add calls addKey(). The key serves both as the JSON name and
// as the cache field, so a new row needs a field of the same name and type.
#define PRINTER_CONFIG_DEFINE(section, key, Type, fallback, getter, setter, storing, filled)    \
    Type Config::getter() {                                                                     \
        return getKey(m_##section##Section, #section, #key, m_##section##Config.key, fallback); \
    }                                                                                           \
    void Config::setter(SetterArg<Type> value) {                                                \
        storing##Key(m_##section##Section, #section, #key, m_##section##Config.key, value);     \
    }
PRINTER_CONFIG_KEYS(PRINTER_CONFIG_DEFINE)
#undef PRINTER_CONFIG_DEFINE

void Config::updateFileModifyTime(const std::string& path) {
    // Held from reading the stamp to storing the next, so two threads cannot hand out the same
    // one.
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // The first use stores the default "202001010101.01" here, so the first file stamped gets
    // "202001010101.02".
    const std::string stored = getFileModifyTime();
    FileStamp next = FileStamp::first();
    if (stored.find('.') == std::string::npos) {
        LOG_DEBUG() << "not find [.]";
    } else if (const auto current = FileStamp::parse(stored)) {
        next = current->successor();
    } else {
        LOG_WARNING() << "unusable stamp" << qs(stored) << ", restarting";
    }
    LOG_DEBUG() << qs(next.text()) << qs(path);
    const auto when = next.moment();
    // A stamp with no moment in time_t is reported like a failed system call, and the file is not
    // touched.
    const int error = when ? setFileTimes(path, *when) : EOVERFLOW;
    if (error != 0) {
        LOG_CRITICAL() << "system ret : " << error << std::strerror(error);
        return;
    }
    // Reached only when the file has taken the time; after a failure the next call tries the same
    // stamp again.
    setFileModifyTime(next.text());
}

int Config::readFromConfig() {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    std::error_code ec;
    if (!std::filesystem::exists(m_path, ec)) {
        LOG_DEBUG() << "No find config file";
        return -1;
    }
    const auto text = tools::readRecordFile(m_path);
    if (!text) {
        LOG_DEBUG() << "open config file error.";
        return -1;
    }
    std::string errors;
    if (!tools::parseJson(*text, m_root, &errors)) {
        LOG_DEBUG() << "parse form file json error." << qs(errors);
        return -1;
    }
    return 0;
}

int Config::writeToConfig() {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    std::error_code ec;
    if (!std::filesystem::is_directory(m_folder, ec) && !std::filesystem::create_directories(m_folder, ec))
        LOG_CRITICAL() << "cannot create" << qs(m_folder) << ":" << qs(ec.message());
    m_fileBehind = !tools::writeFileAtomically(m_path, m_root.toStyledString());
    if (m_fileBehind) {
        LOG_CRITICAL() << "open config file error.";
        return -1;
    }
    return 0;
}

void Config::initSection(const char* sectionName, Json::Value& section) {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // The isMember() test comes first because operator[] on a missing name would add a null
    // member.
    const bool found = m_root.isMember(sectionName) && m_root[sectionName].isObject();
    if (!found && m_root.isMember(sectionName))
        LOG_WARNING() << sectionName << "is no object, defaults are stored";
    section = found ? m_root[sectionName] : Json::Value(Json::objectValue);
    // Example: a file with a "general" section but neither filamentDetect nor modifyTime gets
    // neither at start. With no such section, filamentDetect is filled and modifyTime still waits
    // for its first use.
    const auto fillNow = [&](Filled filled, const char* key) {
        return section.isMember(key) || filled == Filled::atStart ||
               (filled == Filled::withSection && !found);
    };
// Becomes one test per table row. The getter is called for its effect: it loads the cache or
// stores the default.
#define PRINTER_CONFIG_FILL(sectionOfKey, key, Type, fallback, getter, setter, storing, filled) \
    if (std::strcmp(#sectionOfKey, sectionName) == 0 && fillNow(Filled::filled, #key)) getter();
    PRINTER_CONFIG_KEYS(PRINTER_CONFIG_FILL)
#undef PRINTER_CONFIG_FILL
}

void Config::initLogConfig() {
    // The name must match the table's first column exactly, or no row is selected and the caches
    // stay unfilled.
    initSection("log", m_logSection);
}

void Config::initGeneralConfig() {
    initSection("general", m_generalSection);
}

void Config::initNetworkConfig() {
    initSection("network", m_networkSection);
}

void Config::initAutoCalibrationConfig() {
    initSection("autoCalibration", m_autoCalibrationSection);
}

void Config::initRootConfig() {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // Rebuilt from the four sections: any other top-level member is dropped.
    m_root = Json::Value(Json::objectValue);
    m_root["log"] = m_logSection;
    m_root["general"] = m_generalSection;
    m_root["network"] = m_networkSection;
    m_root["autoCalibration"] = m_autoCalibrationSection;
}

GetConfigFile::GetConfigFile() {
    // Makes the store as soon as the holder exists; the pointer is not kept, since resetInstance()
    // would leave it dangling.
    Config::getInstance();
}

GetConfigFile* getConfigFile() {
    static GetConfigFile holder;
    return &holder;
}
