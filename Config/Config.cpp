#include "Config/Config.h"

#include <QDebug>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "Config/FileStamp.h"
#include "tools/AtomicFile.h"
#include "tools/LogSite.h"
#include "tools/Paths.h"

namespace {

// Each key takes only values of its own JSON type; anything else counts as missing.
bool fromJson(const Json::Value& v, bool& out) {
    if (!v.isBool()) return false;
    out = v.asBool();
    return true;
}

bool fromJson(const Json::Value& v, int& out) {
    if (!v.isInt()) return false;
    out = v.asInt();
    return true;
}

bool fromJson(const Json::Value& v, double& out) {
    if (!v.isDouble() || !std::isfinite(v.asDouble())) return false;
    out = v.asDouble();
    return true;
}

bool fromJson(const Json::Value& v, float& out) {
    if (!v.isDouble() || !std::isfinite(v.asFloat())) return false;
    out = v.asFloat();
    return true;
}

bool fromJson(const Json::Value& v, std::string& out) {
    if (!v.isString()) return false;
    out = v.asString();
    return true;
}

template <typename T>
Json::Value toJson(const T& value) {
    return Json::Value(value);
}

// Floats are kept as JSON reals.
Json::Value toJson(const float& value) {
    return Json::Value(static_cast<double>(value));
}

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace

Config* Config::m_singletonConfig = nullptr;

Config* Config::getInstance() {
    static std::mutex protectedMutex;
    std::lock_guard<std::mutex> lock(protectedMutex);
    if (!m_singletonConfig) m_singletonConfig = new Config();
    return m_singletonConfig;
}

Config::Config() : m_path(paths::configFile()), m_folder(paths::configDir()) {
    LOG_DEBUG();
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    readFromConfig();
    // A file that is not an object (e.g. a bare number) has no sections to keep.
    if (!m_root.isObject()) m_root = Json::Value(Json::objectValue);
    initLogConfig();
    initGeneralConfig();
    initNetworkConfig();
    initAutoCalibrationConfig();
    initRootConfig();
    m_constructing = false;
    writeToConfig();
}

template <typename T>
T Config::getKey(Json::Value& section, const char* sectionName, const char* key, T& cache,
                 const std::common_type_t<T>& fallback) {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (section.isMember(key)) {
        if (fromJson(section[key], cache)) {
            // A usable number of the other kind (1 for a real, 2.0 for an int) is kept as the table's type.
            if (section[key].type() != toJson(cache).type()) setKey(section, sectionName, key, cache, cache);
            return cache;
        }
        LOG_WARNING() << sectionName << key << "holds no usable value, the default is stored";
    }
    setKey(section, sectionName, key, cache, fallback);
    return cache;
}

template <typename T>
void Config::setKey(Json::Value& section, const char* sectionName, const char* key, T& cache,
                    const std::common_type_t<T>& value) {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    cache = value;
    section[key] = toJson(value);
    m_root[sectionName] = section;
    if (!m_constructing) writeToConfig();
}

void Config::addToKey(const char* key, int& cache, int amount) {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const long long total = static_cast<long long>(cache) + amount;
    setKey(m_generalSection, "general", key, cache,
           static_cast<int>(std::clamp<long long>(total, INT_MIN, INT_MAX)));
}

float Config::getAutoPoint(const char* key, float& cache) {
    return getKey(m_autoCalibrationSection, "autoCalibration", key, cache, 0.0f);
}

void Config::setAutoPoint(const char* key, float& cache, float height) {
    setKey(m_autoCalibrationSection, "autoCalibration", key, cache, height);
}

int Config::getLogLevel() {
    return getKey(m_logSection, "log", "logLevel", m_logConfig.logLevel, 1);
}
void Config::setLogLevel(int level) {
    setKey(m_logSection, "log", "logLevel", m_logConfig.logLevel, level);
}
// A stored text only: nothing opens it, so it is no path of the system.
std::string Config::getLogSaveDir() {
    return getKey(m_logSection, "log", "logSaveDir", m_logConfig.logSaveDir, "/opt/test.log");
}
void Config::setLogSaveDir(const std::string& dir) {
    setKey(m_logSection, "log", "logSaveDir", m_logConfig.logSaveDir, dir);
}

bool Config::getPowerOffResumePrintStatus() {
    return getKey(m_generalSection, "general", "powerOffResumePrintStatus",
                  m_generalConfig.powerOffResumePrintStatus, true);
}
void Config::setPowerOffResumePrintStatus(bool on) {
    setKey(m_generalSection, "general", "powerOffResumePrintStatus",
           m_generalConfig.powerOffResumePrintStatus, on);
}
bool Config::getFilamentDetect() {
    return getKey(m_generalSection, "general", "filamentDetect", m_generalConfig.filamentDetect, true);
}
void Config::setFilamentDetect(bool on) {
    setKey(m_generalSection, "general", "filamentDetect", m_generalConfig.filamentDetect, on);
}
bool Config::getBuzzerStatus() {
    return getKey(m_generalSection, "general", "buzzerStatus", m_generalConfig.buzzerStatus, true);
}
void Config::setBuzzerStatus(bool on) {
    setKey(m_generalSection, "general", "buzzerStatus", m_generalConfig.buzzerStatus, on);
}
bool Config::getLedStatus() {
    return getKey(m_generalSection, "general", "ledStatus", m_generalConfig.ledStatus, true);
}
void Config::setLedStatus(bool on) {
    setKey(m_generalSection, "general", "ledStatus", m_generalConfig.ledStatus, on);
}
double Config::getExtruderCalibrationValue() {
    return getKey(m_generalSection, "general", "extruderCalibrationValue",
                  m_generalConfig.extruderCalibrationValue, 3.0);
}
void Config::setExtruderCalibrationValue(double mm) {
    setKey(m_generalSection, "general", "extruderCalibrationValue", m_generalConfig.extruderCalibrationValue,
           mm);
}
int Config::getFilamentCumulative() {
    return getKey(m_generalSection, "general", "filamentCumulative", m_generalConfig.filamentCumulative, 0);
}
void Config::setFilamentCumulative(int used) {
    addToKey("filamentCumulative", m_generalConfig.filamentCumulative, used);
}
int Config::getNozzleTempDifferentValue() {
    return getKey(m_generalSection, "general", "nozzleTempDifferentValue",
                  m_generalConfig.nozzleTempDifferentValue, 10);
}
void Config::setNozzleTempDifferentValue(int value) {
    setKey(m_generalSection, "general", "nozzleTempDifferentValue", m_generalConfig.nozzleTempDifferentValue,
           value);
}
int Config::getPrinterTotalTime() {
    return getKey(m_generalSection, "general", "printerTotalTime", m_generalConfig.printerTotalTime, 0);
}
void Config::setPrinterTotalTime(int minutes) {
    addToKey("printerTotalTime", m_generalConfig.printerTotalTime, minutes);
}
std::string Config::getPrinterLanguage() {
    return getKey(m_generalSection, "general", "printerLanguage", m_generalConfig.printerLanguage, "english");
}
void Config::setPrinterLanguage(const std::string& language) {
    setKey(m_generalSection, "general", "printerLanguage", m_generalConfig.printerLanguage, language);
}
std::string Config::getPrinterSerialNumber() {
    return getKey(m_generalSection, "general", "printerSerialNumber", m_generalConfig.printerSerialNumber,
                  "123456");
}
void Config::setPrinterSerialNumber(const std::string& number) {
    setKey(m_generalSection, "general", "printerSerialNumber", m_generalConfig.printerSerialNumber, number);
}
std::string Config::getPowerOffResumePrintFileName() {
    return getKey(m_generalSection, "general", "powerOffResumePrintFileName",
                  m_generalConfig.powerOffResumePrintFileName, "");
}
void Config::setPowerOffResumePrintFileName(const std::string& path) {
    setKey(m_generalSection, "general", "powerOffResumePrintFileName",
           m_generalConfig.powerOffResumePrintFileName, path);
}
std::string Config::getPrinterName() {
    return getKey(m_generalSection, "general", "printerName", m_generalConfig.printerName, "Vimor");
}
void Config::setPrinterName(const std::string& name) {
    setKey(m_generalSection, "general", "printerName", m_generalConfig.printerName, name);
}
std::string Config::getSelectExtruder() {
    return getKey(m_generalSection, "general", "extruderType", m_generalConfig.extruderType, "0.4-240");
}
void Config::setSelectExtruder(const std::string& type) {
    setKey(m_generalSection, "general", "extruderType", m_generalConfig.extruderType, type);
}
std::string Config::getFileModifyTime() {
    return getKey(m_generalSection, "general", "modifyTime", m_generalConfig.modifyTime, "202001010101.01");
}
void Config::setFileModifyTime(const std::string& stamp) {
    setKey(m_generalSection, "general", "modifyTime", m_generalConfig.modifyTime, stamp);
}

bool Config::getWifiHotspotStatus() {
    return getKey(m_networkSection, "network", "wifiHotspotStatus", m_networkConfig.wifiHotspotStatus, false);
}
void Config::setWifiHotspotStatus(bool on) {
    setKey(m_networkSection, "network", "wifiHotspotStatus", m_networkConfig.wifiHotspotStatus, on);
}
bool Config::getWifiStationStatus() {
    return getKey(m_networkSection, "network", "wifiStationStatus", m_networkConfig.wifiStationStatus, false);
}
void Config::setWifiStationStatus(bool on) {
    setKey(m_networkSection, "network", "wifiStationStatus", m_networkConfig.wifiStationStatus, on);
}
bool Config::getEthernetStatus() {
    return getKey(m_networkSection, "network", "ethernetStatus", m_networkConfig.ethernetStatus, false);
}
void Config::setEthernetStatus(bool on) {
    setKey(m_networkSection, "network", "ethernetStatus", m_networkConfig.ethernetStatus, on);
}

float Config::getAutoPoint1() {
    return getAutoPoint("point1", m_autoCalibrationConfig.point1);
}
void Config::setAutoPoint1(float height) {
    setAutoPoint("point1", m_autoCalibrationConfig.point1, height);
}
float Config::getAutoPoint2() {
    return getAutoPoint("point2", m_autoCalibrationConfig.point2);
}
void Config::setAutoPoint2(float height) {
    setAutoPoint("point2", m_autoCalibrationConfig.point2, height);
}
float Config::getAutoPoint3() {
    return getAutoPoint("point3", m_autoCalibrationConfig.point3);
}
void Config::setAutoPoint3(float height) {
    setAutoPoint("point3", m_autoCalibrationConfig.point3, height);
}
float Config::getAutoPoint4() {
    return getAutoPoint("point4", m_autoCalibrationConfig.point4);
}
void Config::setAutoPoint4(float height) {
    setAutoPoint("point4", m_autoCalibrationConfig.point4, height);
}
float Config::getAutoPoint5() {
    return getAutoPoint("point5", m_autoCalibrationConfig.point5);
}
void Config::setAutoPoint5(float height) {
    setAutoPoint("point5", m_autoCalibrationConfig.point5, height);
}
float Config::getAutoPoint6() {
    return getAutoPoint("point6", m_autoCalibrationConfig.point6);
}
void Config::setAutoPoint6(float height) {
    setAutoPoint("point6", m_autoCalibrationConfig.point6, height);
}
float Config::getAutoPoint7() {
    return getAutoPoint("point7", m_autoCalibrationConfig.point7);
}
void Config::setAutoPoint7(float height) {
    setAutoPoint("point7", m_autoCalibrationConfig.point7, height);
}
float Config::getAutoPoint8() {
    return getAutoPoint("point8", m_autoCalibrationConfig.point8);
}
void Config::setAutoPoint8(float height) {
    setAutoPoint("point8", m_autoCalibrationConfig.point8, height);
}
float Config::getAutoPoint9() {
    return getAutoPoint("point9", m_autoCalibrationConfig.point9);
}
void Config::setAutoPoint9(float height) {
    setAutoPoint("point9", m_autoCalibrationConfig.point9, height);
}

bool Config::getAutoSwitch() {
    return getKey(m_autoCalibrationSection, "autoCalibration", "status", m_autoCalibrationConfig.status,
                  false);
}
void Config::setAutoSwitch(bool probeFound) {
    setKey(m_autoCalibrationSection, "autoCalibration", "status", m_autoCalibrationConfig.status, probeFound);
}

void Config::updateFileModifyTime(const std::string& path) {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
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
    const int error = when ? setFileTimes(path, *when) : EOVERFLOW;
    if (error != 0) {
        LOG_CRITICAL() << "system ret : " << error << std::strerror(error);
        return;
    }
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
    Json::Reader reader;
    if (!reader.parse(*text, m_root, true)) {
        LOG_DEBUG() << "parse form file json error.";
        return -1;
    }
    return 0;
}

int Config::writeToConfig() {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    std::error_code ec;
    if (!std::filesystem::is_directory(m_folder, ec) && !std::filesystem::create_directories(m_folder, ec))
        LOG_CRITICAL() << "cannot create" << qs(m_folder) << ":" << qs(ec.message());
    if (!tools::writeFileAtomically(m_path, m_root.toStyledString())) {
        LOG_CRITICAL() << "open config file error.";
        return -1;
    }
    return 0;
}

Json::Value Config::sectionFromRoot(const char* sectionName, bool& found) const {
    found = m_root.isMember(sectionName) && m_root[sectionName].isObject();
    if (found) return m_root[sectionName];
    if (m_root.isMember(sectionName)) LOG_WARNING() << sectionName << "is no object, defaults are stored";
    return Json::Value(Json::objectValue);
}

void Config::initLogConfig() {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    bool found;
    m_logSection = sectionFromRoot("log", found);
    getLogLevel();
    getLogSaveDir();
}

void Config::initGeneralConfig() {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_generalConfig.filamentCumulative = 0;
    m_generalConfig.printerTotalTime = 0;
    bool found;
    m_generalSection = sectionFromRoot("general", found);
    getPowerOffResumePrintStatus();
    getBuzzerStatus();
    getLedStatus();
    getExtruderCalibrationValue();
    getFilamentCumulative();
    getNozzleTempDifferentValue();
    getPrinterTotalTime();
    getPrinterLanguage();
    getPrinterSerialNumber();
    getPowerOffResumePrintFileName();
    getPrinterName();
    getSelectExtruder();
    // These two are filled on first use; when the file has them they are checked now.
    if (!found || m_generalSection.isMember("filamentDetect")) getFilamentDetect();
    if (m_generalSection.isMember("modifyTime")) getFileModifyTime();
}

void Config::initNetworkConfig() {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    bool found;
    m_networkSection = sectionFromRoot("network", found);
    getWifiHotspotStatus();
    getWifiStationStatus();
    getEthernetStatus();
}

void Config::initAutoCalibrationConfig() {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    bool found;
    m_autoCalibrationSection = sectionFromRoot("autoCalibration", found);
    getAutoPoint1();
    getAutoPoint2();
    getAutoPoint3();
    getAutoPoint4();
    getAutoPoint5();
    getAutoPoint6();
    getAutoPoint7();
    getAutoPoint8();
    getAutoPoint9();
    getAutoSwitch();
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

GetConfigFile::GetConfigFile() : m_config(Config::getInstance()) {}

GetConfigFile* getConfigFile() {
    static GetConfigFile holder;
    return &holder;
}
