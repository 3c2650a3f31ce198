#pragma once
// The one store of persistent settings and counters, the JSON file config.json in the program's
// config folder. One typed getter and setter per key, made from the table in Config/ConfigKeys.h; a
// missing or unusable key takes its default, which is written back; every change rewrites the whole
// file atomically, and only a change does. Used from the GUI thread, the print thread and the slicer server's
// client thread: one lock serialises every call.
#include <json/json.h>

#include <mutex>
#include <string>
#include <type_traits>

#include "Config/ConfigKeys.h"

// The caches of the four sections; each key of the table has the field of its name here.
struct log_config {
    int logLevel;
    std::string logSaveDir;
};

struct general_config {
    bool filamentDetect;
    bool buzzerStatus;
    bool ledStatus;
    bool powerOffResumePrintStatus;
    double extruderCalibrationValue;
    int filamentCumulative;
    int nozzleTempDifferentValue;
    int printerTotalTime;
    std::string powerOffResumePrintFileName;
    std::string printerLanguage;
    std::string printerSerialNumber;
    std::string printerName;
    std::string extruderType;
    std::string modifyTime;
};

struct network_config {
    bool wifiHotspotStatus;
    bool wifiStationStatus;
    bool ethernetStatus;
};

struct autoCalibration_config {
    float point1, point2, point3, point4, point5, point6, point7, point8, point9;
    bool status;
};

class Config {
public:
    // How a setter takes its value: a text by constant reference, the rest by value.
    template <typename T>
    using SetterArg = std::conditional_t<std::is_class_v<T>, const T&, T>;

    // The program's one store, made on the first call.
    static Config* getInstance();
    // For tests, which give each test a root of its own: destroys the store made before (nobody may
    // still use it), so that the next getInstance() makes one for the then current root.
    static void resetInstance();

    // Reads, completes and rewrites the configuration file of the current root. The program makes
    // one through getInstance(); tests may make their own.
    Config();
    Config(const Config&) = delete;
    Config& operator=(const Config&) = delete;

    // Per key of the table: the getter returns the key's value, after storing its default when the
    // file has none it can use; the setter stores the value, or adds it to the stored total
    // ("filamentCumulative", "printerTotalTime"), and rewrites the file. A real that is not finite
    // is not stored (a JSON file cannot hold it).
#define PRINTER_CONFIG_ACCESSORS(section, key, Type, fallback, getter, setter, storing, filled) \
    Type getter();                                                                              \
    void setter(SetterArg<Type> value);
    PRINTER_CONFIG_KEYS(PRINTER_CONFIG_ACCESSORS)
#undef PRINTER_CONFIG_ACCESSORS

    // Gives the file the next stamp of "modifyTime" as its access and modification time and stores
    // that stamp, so each file stamped is newer than the one before. When the time cannot be set
    // (e.g. no such file) the stored stamp stays as it was.
    void updateFileModifyTime(const std::string& path);

    // 0 on success, -1 on failure (logged). Reading never throws: a file the reader gives up on
    // (nesting too deep, for one) counts as no file.
    int readFromConfig();
    int writeToConfig();

    // The construction steps: each section is taken from the file and completed, then the root is
    // rebuilt from the four sections.
    void initLogConfig();
    void initGeneralConfig();
    void initNetworkConfig();
    void initAutoCalibrationConfig();
    void initRootConfig();

private:
    enum class Filled { atStart, withSection, onFirstUse };

    // Under the lock; a getter of a missing or unusable key stores the fallback first.
    template <typename T>
    T getKey(Json::Value& section, const char* sectionName, const char* key, T& cache,
             const std::common_type_t<T>& fallback);
    template <typename T>
    void storeKey(Json::Value& section, const char* sectionName, const char* key, T& cache,
                  const std::common_type_t<T>& value);
    void addKey(Json::Value& section, const char* sectionName, const char* key, int& cache, int amount);
    // Takes the root's section (an empty object when it has none or one that is no object) and runs
    // the getters of the keys to fill now.
    void initSection(const char* sectionName, Json::Value& section);

    Json::Value m_root;
    log_config m_logConfig{};
    Json::Value m_logSection;
    general_config m_generalConfig{};
    Json::Value m_generalSection;
    network_config m_networkConfig{};
    Json::Value m_networkSection;
    autoCalibration_config m_autoCalibrationConfig{};
    Json::Value m_autoCalibrationSection;

    const std::string m_path;
    const std::string m_folder;
    std::recursive_mutex m_mutex;
    // While the constructor fills in defaults; it writes the file once at its end, when the file
    // lacked anything.
    bool m_constructing = true;
    // The last write failed: the file does not hold what is in memory.
    bool m_fileBehind = false;

    static Config* m_singletonConfig;
};

// Holds the one Config for the callers: getConfigFile()->configFile().
class GetConfigFile {
public:
    GetConfigFile();
    // The store of the program; both fetch it anew, so a test that resets it reaches the new one.
    Config* configFile() const { return Config::getInstance(); }
    Config* getConfig() const { return Config::getInstance(); }
};

GetConfigFile* getConfigFile();
