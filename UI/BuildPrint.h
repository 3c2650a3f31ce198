#pragma once
#include <QString>

#include "UI/Page.h"

// The printing page of one print job.
class BuildPrint : public Page {
    Q_OBJECT
public:
    // Does not set instBuildPrint and does not show the page: the opener does both.
    explicit BuildPrint(QString path, QWidget* parent = nullptr);
    ~BuildPrint() override;

    // The one printing page, null when none: non-null from the opener's assignment until the
    // destructor runs.
    static BuildPrint* instBuildPrint;

    QString printFilePath;
    int printState = 0;
    int printSpeedPercent = 100;
    int printZOffset = 0;
};
