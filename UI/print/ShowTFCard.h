#pragma once
#include <QList>
#include <QPixmap>
#include <QString>
#include <vector>

#include "UI/print/CopyProgress.h"
#include "UI/print/CopyWorker.h"
#include "UI/shell/Page.h"
#include "rvsdk/src/FileInfo.h"

class QCheckBox;
class QTimer;
class QToolButton;
namespace Ui {
class ShowList;
}

// Which storage a file browser shows.
enum ShowFilesFromWhere {
    FromUpan = 0,    // the USB disk on "/media"
    FromMemory = 1,  // internal storage, "/data"
};

// The file browser: the folders and print files of one storage as four tiles a page, folders
// first, newest first. A tap opens a folder or a file's page; a long press switches to select
// mode, in which taps tick files (across folders and pages) for delete, or for a copy to the other
// storage that runs behind a progress dialog and ends with a notice.
class ShowTFCard : public Page {
    Q_OBJECT
public:
    ShowTFCard(ShowFilesFromWhere where, QWidget* parent = nullptr);
    ~ShowTFCard() override;

    // The open browser, null when none; set by the constructor, cleared by the destructor.
    static ShowTFCard* instShowTFCard;

    // Lists path and shows its first page.
    void getDiskFileList(QString path);
    void showFileMsgToWidget();
    QPixmap readFileGetPixmap(QString const& path, int width, int height);
    // Shows or hides the tick boxes; always hides the delete and copy buttons.
    void visibleBox(bool visible);

    // The root folder of a storage ("/data" or "/media", under the root off the board).
    static QString rootOf(ShowFilesFromWhere where);

    QList<QString> selectFileList;
    const ShowFilesFromWhere fromWhere;
    bool isCopying = false;

public slots:
    void slot_showmemorylist();

protected:
    void retranslate() override;

private slots:
    void slot_click_btn_pressed();
    void slot_delay_click();
    void slot_click_btn_released();
    void on_up_pressed();
    void on_down_pressed();
    void on_back_clicked();
    void on_delectBtn_clicked();
    void on_copyBtn_clicked();
    void slot_usbRemove();
    void slot_usbInsert();
    void delayClose();

private:
    void fillTile(int tile, int entry);
    void fillTiles(int count);
    void showPageLabel();
    void untickAll();
    void enterSelectMode();
    void leaveSelectMode();
    void tapEntry(int entry);
    void setTileStyle(const char* style);
    void TFDiskCopyAllFile(std::vector<FileCopy::Item> items);
    void copyFinished(int result);
    void copySuccessful();
    void copyFail(int code);
    void endCopy(const QString& notice);

    Ui::ShowList* ui;
    QTimer* clickTimer;
    QToolButton* fileButtons[4];
    QCheckBox* fileCheckBoxes[4];
    std::vector<rvsdk::FileInfo> fileList;
    QString searchPath;
    int fileCount = 0;
    int pageIndex = 0;
    int pageCount = 0;
    bool isSelectMode = false;
    CopyWorker copier;
    CopyProgress copyProgress;
};
