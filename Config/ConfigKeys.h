#pragma once
// Every key of the configuration file, one row each; Config's getters and setters and its
// completion of the file at start-up are made from this table.
//
// X(section, key, type, default, getter, setter, how the setter stores, when a missing key is filled)
//   how the setter stores: store (the value) or add (the argument to the stored total)
//   filled: atStart; withSection (at start only when its section is missing, else on first use);
//           onFirstUse. A key present in the file is read at start whatever this says.
// The key is also the name of its field in the section's cache (log_config, general_config, ...).
// clang-format off
#define PRINTER_CONFIG_KEYS(X)                                                                               \
    X(log, logLevel, int, 1, getLogLevel, setLogLevel, store, atStart)                                       \
    X(log, logSaveDir, std::string, "/opt/test.log", getLogSaveDir, setLogSaveDir, store, atStart)           \
    X(general, powerOffResumePrintStatus, bool, true, getPowerOffResumePrintStatus,                          \
      setPowerOffResumePrintStatus, store, atStart)                                                          \
    X(general, filamentDetect, bool, true, getFilamentDetect, setFilamentDetect, store, withSection)         \
    X(general, buzzerStatus, bool, true, getBuzzerStatus, setBuzzerStatus, store, atStart)                   \
    X(general, ledStatus, bool, true, getLedStatus, setLedStatus, store, atStart)                            \
    X(general, extruderCalibrationValue, double, 3.0, getExtruderCalibrationValue,                           \
      setExtruderCalibrationValue, store, atStart)                                                           \
    X(general, filamentCumulative, int, 0, getFilamentCumulative, setFilamentCumulative, add, atStart)       \
    X(general, nozzleTempDifferentValue, int, 10, getNozzleTempDifferentValue, setNozzleTempDifferentValue,  \
      store, atStart)                                                                                        \
    X(general, printerTotalTime, int, 0, getPrinterTotalTime, setPrinterTotalTime, add, atStart)             \
    X(general, printerLanguage, std::string, "english", getPrinterLanguage, setPrinterLanguage, store,       \
      atStart)                                                                                               \
    X(general, printerSerialNumber, std::string, "123456", getPrinterSerialNumber, setPrinterSerialNumber,   \
      store, atStart)                                                                                        \
    X(general, powerOffResumePrintFileName, std::string, "", getPowerOffResumePrintFileName,                 \
      setPowerOffResumePrintFileName, store, atStart)                                                        \
    X(general, printerName, std::string, "Vimor", getPrinterName, setPrinterName, store, atStart)            \
    X(general, extruderType, std::string, "0.4-240", getSelectExtruder, setSelectExtruder, store, atStart)   \
    X(general, modifyTime, std::string, "202001010101.01", getFileModifyTime, setFileModifyTime, store,      \
      onFirstUse)                                                                                            \
    X(network, wifiHotspotStatus, bool, false, getWifiHotspotStatus, setWifiHotspotStatus, store, atStart)   \
    X(network, wifiStationStatus, bool, false, getWifiStationStatus, setWifiStationStatus, store, atStart)   \
    X(network, ethernetStatus, bool, false, getEthernetStatus, setEthernetStatus, store, atStart)            \
    X(autoCalibration, point1, float, 0.0f, getAutoPoint1, setAutoPoint1, store, atStart)                    \
    X(autoCalibration, point2, float, 0.0f, getAutoPoint2, setAutoPoint2, store, atStart)                    \
    X(autoCalibration, point3, float, 0.0f, getAutoPoint3, setAutoPoint3, store, atStart)                    \
    X(autoCalibration, point4, float, 0.0f, getAutoPoint4, setAutoPoint4, store, atStart)                    \
    X(autoCalibration, point5, float, 0.0f, getAutoPoint5, setAutoPoint5, store, atStart)                    \
    X(autoCalibration, point6, float, 0.0f, getAutoPoint6, setAutoPoint6, store, atStart)                    \
    X(autoCalibration, point7, float, 0.0f, getAutoPoint7, setAutoPoint7, store, atStart)                    \
    X(autoCalibration, point8, float, 0.0f, getAutoPoint8, setAutoPoint8, store, atStart)                    \
    X(autoCalibration, point9, float, 0.0f, getAutoPoint9, setAutoPoint9, store, atStart)                    \
    X(autoCalibration, status, bool, false, getAutoSwitch, setAutoSwitch, store, atStart)
// clang-format on
