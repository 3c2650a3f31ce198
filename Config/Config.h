#pragma once
// The one store of persistent settings and counters, the JSON file config.json in the program's
// config folder. One typed getter and setter per key; a missing or unusable key takes its default,
// which is written back; every change rewrites the whole file atomically. Used from the GUI thread,
// the print thread and the slicer server's client thread: one lock serialises every call.
#include <json/json.h>

#include <mutex>
#include <string>
#include <type_traits>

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
    // The program's one store, made on the first call.
    static Config* getInstance();

    // Reads, completes and rewrites the configuration file of the current root. The program makes
    // one through getInstance(); tests make their own, one per temporary root.
    Config();
    Config(const Config&) = delete;
    Config& operator=(const Config&) = delete;

    int getLogLevel();
    void setLogLevel(int level);
    std::string getLogSaveDir();
    void setLogSaveDir(const std::string& dir);

    bool getPowerOffResumePrintStatus();
    void setPowerOffResumePrintStatus(bool on);
    bool getFilamentDetect();
    void setFilamentDetect(bool on);
    bool getBuzzerStatus();
    void setBuzzerStatus(bool on);
    bool getLedStatus();
    void setLedStatus(bool on);
    double getExtruderCalibrationValue();
    void setExtruderCalibrationValue(double mm);
    int getFilamentCumulative();
    void setFilamentCumulative(int used);  // adds to the total
    int getNozzleTempDifferentValue();
    void setNozzleTempDifferentValue(int value);
    int getPrinterTotalTime();
    void setPrinterTotalTime(int minutes);  // adds to the total
    std::string getPrinterLanguage();
    void setPrinterLanguage(const std::string& language);
    std::string getPrinterSerialNumber();
    void setPrinterSerialNumber(const std::string& number);
    std::string getPowerOffResumePrintFileName();
    void setPowerOffResumePrintFileName(const std::string& path);
    std::string getPrinterName();
    void setPrinterName(const std::string& name);
    std::string getSelectExtruder();
    void setSelectExtruder(const std::string& type);
    std::string getFileModifyTime();
    void setFileModifyTime(const std::string& stamp);

    bool getWifiHotspotStatus();
    void setWifiHotspotStatus(bool on);
    bool getWifiStationStatus();
    void setWifiStationStatus(bool on);
    bool getEthernetStatus();
    void setEthernetStatus(bool on);

    float getAutoPoint1();
    void setAutoPoint1(float height);
    float getAutoPoint2();
    void setAutoPoint2(float height);
    float getAutoPoint3();
    void setAutoPoint3(float height);
    float getAutoPoint4();
    void setAutoPoint4(float height);
    float getAutoPoint5();
    void setAutoPoint5(float height);
    float getAutoPoint6();
    void setAutoPoint6(float height);
    float getAutoPoint7();
    void setAutoPoint7(float height);
    float getAutoPoint8();
    void setAutoPoint8(float height);
    float getAutoPoint9();
    void setAutoPoint9(float height);
    bool getAutoSwitch();
    void setAutoSwitch(bool probeFound);

    // Gives the file the next stamp of "modifyTime" as its access and modification time and stores
    // that stamp, so each file stamped is newer than the one before. When the time cannot be set
    // (e.g. no such file) the stored stamp stays as it was.
    void updateFileModifyTime(const std::string& path);

    // 0 on success, -1 on failure (logged).
    int readFromConfig();
    int writeToConfig();

    void initLogConfig();
    void initGeneralConfig();
    void initNetworkConfig();
    void initAutoCalibrationConfig();
    void initRootConfig();

private:
    // Under the lock; a getter of a missing or unusable key stores the fallback first.
    template <typename T>
    T getKey(Json::Value& section, const char* sectionName, const char* key, T& cache,
             const std::common_type_t<T>& fallback);
    template <typename T>
    void setKey(Json::Value& section, const char* sectionName, const char* key, T& cache,
                const std::common_type_t<T>& value);
    void addToKey(const char* key, int& cache, int amount);
    float getAutoPoint(const char* key, float& cache);
    void setAutoPoint(const char* key, float& cache, float height);
    // A copy of the root's section when it is an object, else nothing (an empty object).
    Json::Value sectionFromRoot(const char* sectionName, bool& found) const;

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
    // While the constructor fills in defaults; it writes the file once at its end.
    bool m_constructing = true;

    static Config* m_singletonConfig;
};

// Holds the one Config for the callers: getConfigFile()->configFile().
class GetConfigFile {
public:
    GetConfigFile();
    Config* configFile() const { return m_config; }
    Config* getConfig() const { return Config::getInstance(); }

private:
    Config* m_config;
};

GetConfigFile* getConfigFile();
