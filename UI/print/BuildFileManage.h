#pragma once
#include <QPixmap>
#include <QString>

#include "UI/print/CopyProgress.h"
#include "UI/print/CopyWorker.h"
#include "UI/shell/Page.h"

namespace Ui {
class BuildFileManage;
}

// The page of one print file: its name, thumbnail and, for a ".gx" file, the header's estimates;
// Print, Copy File, Delete and Back. Printing a file on the USB disk first copies it into internal
// storage and checks the copy; the page stays open beneath the printing page. Copy File copies the
// file to the other storage behind a progress dialog whose Cancel stops it.
class BuildFileManage : public Page {
    Q_OBJECT
public:
    BuildFileManage(QString path, QWidget* parent = nullptr);
    ~BuildFileManage() override;

    // The open file page, null when none; set by the constructor, cleared by the destructor.
    static BuildFileManage* instBuildFileManage;

    // The picture of a ".gx" file scaled into width x height; null when it has none.
    static QPixmap getPixmap(QString path, int width, int height);
    void oneButtonDialogShow(QString text);

signals:
    // A file was deleted: the browser reads its folder again.
    void sig_updateDisk();

protected:
    void retranslate() override;

private slots:
    void on_buildPrint_clicked();
    void on_copyFile_clicked();
    void on_deleteFile_clicked();
    void on_back_clicked();
    void slot_usbRemove();

private:
    void copyButtonShow();
    void getPrintFileParam();
    void totalPrintFileTimeShow();
    void thumbnailShow();
    void startPrintCopy();
    void copyFinished(int result);
    void printCopyFinished(int result);
    void otherStorageCopyFinished(int result);
    static void openPrintPage(const QString& path);

    // The copy under way, if any.
    enum class CopyKind { None, ForPrint, ToOtherStorage };

    QString filePath;
    QString copyDst;  // the Copy File target while it is being made
    Ui::BuildFileManage* ui;
    QString printCopyDst;  // the copy in internal storage while it is being made
    bool isGx = false;
    bool isOnUsb = false;
    int timeUsed = 0;
    int materialUsed = 0;
    int layerHeight = 0;
    int speed = 0;
    CopyKind copyKind = CopyKind::None;
    CopyWorker copier;
    CopyProgress copyProgress;
};
