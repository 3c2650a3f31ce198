#include "UI/print/ShowTFCard.h"

#include <unistd.h>

#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QIcon>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <QtDebug>

#include "Dialog/Notice.h"
#include "Dialog/OneButtonDialog.h"
#include "Dialog/TwoButtonDialog.h"
#include "Resource/Look.h"
#include "UI/core/Thumbnail.h"
#include "UI/print/BuildFileManage.h"
#include "UI/print/DeleteQuestion.h"
#include "UI/shell/MainWindow.h"
#include "rvsdk/src/FileManager.h"
#include "tools/LogSite.h"
#include "tools/Paths.h"
#include "ui_ShowList.h"
#include "wifiDevice/myServer.h"

ShowTFCard* ShowTFCard::instShowTFCard = nullptr;

namespace {

constexpr int kTiles = 4;
constexpr int kLongPressMs = 500;
constexpr int kRemovalCloseMs = 200;
// Room for the name under the picture in the 140-pixel tile.
const QSize kTileIcon(100, 110);
const char* const kNormalStyle =
    "QToolButton{border:0px;color:#222222;border-radius:20px;padding-top:5px;font:16px}"
    "QToolButton:pressed{border: 0px;color:#3993FA}";
const char* const DISBUTTONSTYLE =
    "QToolButton{border:0px;color:#222230;border-radius:20px;padding-top:5px;font:16px}"
    "QToolButton:pressed{border: 0px;color:#222230}";
const std::vector<std::string> kPrintSuffixes = {".gcode", ".g", ".gx"};

QString quoted(const QString& text) {
    return '"' + text + '"';
}

QString lastComponent(const std::string& path) {
    return QString::fromStdString(path).section('/', -1);
}

// Folders a disk's system keeps for itself, and hidden entries (the atomic writer's temporary
// files among them).
bool hiddenEntry(const rvsdk::FileInfo& entry) {
    const QString name = lastComponent(entry.path);
    if (name.startsWith('.')) return true;
    return entry.type == rvsdk::FileManager::Directory &&
           (name == "lost+found" || name == "System Volume Information");
}

}  // namespace

ShowTFCard::ShowTFCard(ShowFilesFromWhere where, QWidget* parent)
    : Page(parent),
      fromWhere(where),
      ui(new Ui::ShowList),
      copyProgress(&copier, [](const FileCopy::Progress& p) {
          return (p.verifying ? tr("Verifying file...") : tr("Copy File...")) +
                 QString("(%1/%2)").arg(p.file).arg(p.files);
      }) {
    LOG_CRITICAL();
    ui->setupUi(this);
    QToolButton* const tiles[kTiles] = {ui->toolButton_2, ui->toolButton_3, ui->toolButton_4,
                                        ui->toolButton_5};
    QCheckBox* const boxes[kTiles] = {ui->checkBox, ui->checkBox_2, ui->checkBox_3, ui->checkBox_4};
    instShowTFCard = this;
    for (int i = 0; i < kTiles; ++i) {
        fileButtons[i] = tiles[i];
        fileCheckBoxes[i] = boxes[i];
        // Ticks follow taps on the tiles only.
        fileCheckBoxes[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
        fileButtons[i]->setIconSize(kTileIcon);
        fileButtons[i]->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        fileButtons[i]->setStyleSheet(kNormalStyle);
        connect(fileButtons[i], &QToolButton::pressed, this, &ShowTFCard::slot_click_btn_pressed);
        connect(fileButtons[i], &QToolButton::released, this, &ShowTFCard::slot_click_btn_released);
    }
    bindPressedIcon(ui->back, "Back");
    visibleBox(false);
    getDiskFileList(rootOf(fromWhere));
    clickTimer = new QTimer(this);
    clickTimer->setInterval(kLongPressMs);
    connect(clickTimer, &QTimer::timeout, this, &ShowTFCard::slot_delay_click);
    if (MainWindow* window = MainWindow::instMainWindow) {
        if (window->slicerServer)
            connect(window->slicerServer, &myServer::sig_showMemoryList, this,
                    &ShowTFCard::slot_showmemorylist);
        connect(window, &MainWindow::sig_usbUnmount, this, &ShowTFCard::slot_usbRemove);
        connect(window, &MainWindow::sig_usbMount, this, &ShowTFCard::slot_usbInsert);
    }
    connect(&copier, &CopyWorker::finished, this, &ShowTFCard::copyFinished);
}

ShowTFCard::~ShowTFCard() {
    LOG_CRITICAL();
    fileList.clear();
    selectFileList.clear();
    closeAndForget(TwoButtonDialog::instTwoButtonDialog);
    closeAndForget(OneButtonDialog::instOneButtonDialog);
    forgetInstance(instShowTFCard, this);
    delete ui;
}

QString ShowTFCard::rootOf(ShowFilesFromWhere where) {
    return QString::fromStdString(where == FromUpan ? paths::mediaDir() : paths::dataDir());
}

void ShowTFCard::getDiskFileList(QString path) {
    LOG_CRITICAL() << "search path" << quoted(path);
    for (QToolButton* tile : fileButtons) tile->hide();
    searchPath = path;
    fileList.clear();
    pageIndex = 0;
    std::vector<rvsdk::FileInfo> entries;
    if (rvsdk::FileManager::entryList(entries, path.toStdString(), false, false, true, "", kPrintSuffixes) !=
        0) {
        LOG_DEBUG() << "entrylist error";
        fileCount = 0;
        pageCount = 1;
        for (QCheckBox* box : fileCheckBoxes) box->hide();
        showPageLabel();
        return;
    }
    for (const rvsdk::FileInfo& entry : entries) {
        if (entry.type != rvsdk::FileManager::Directory || hiddenEntry(entry)) continue;
        LOG_CRITICAL() << quoted(lastComponent(entry.path));
        fileList.push_back(entry);
    }
    for (const rvsdk::FileInfo& entry : entries)
        if (entry.type != rvsdk::FileManager::Directory && !hiddenEntry(entry)) fileList.push_back(entry);
    fileCount = static_cast<int>(fileList.size());
    for (const rvsdk::FileInfo& entry : fileList)
        LOG_DEBUG() << "search file list:" << quoted(QString::fromStdString(entry.path))
                    << " type:" << entry.type;
    pageCount = (fileCount - 1) / kTiles + 1;
    showPageLabel();
    showFileMsgToWidget();
}

void ShowTFCard::showPageLabel() {
    ui->label->setText(QString::number(pageIndex + 1) + "/" + QString::number(pageCount));
}

void ShowTFCard::showFileMsgToWidget() {
    LOG_DEBUG();
    if (fileCount < kTiles) {
        for (int i = 0; i < kTiles; ++i) {
            fileButtons[i]->hide();
            fileCheckBoxes[i]->hide();
        }
        fillTiles(fileCount);
        return;
    }
    for (QToolButton* tile : fileButtons) tile->show();
    fillTiles(kTiles);
}

void ShowTFCard::fillTiles(int count) {
    for (int i = 0; i < count; ++i) fillTile(i, pageIndex * kTiles + i);
}

void ShowTFCard::fillTile(int tile, int entry) {
    const rvsdk::FileInfo& info = fileList[static_cast<size_t>(entry)];
    const QString path = QString::fromStdString(info.path);
    QToolButton* button = fileButtons[tile];
    QCheckBox* box = fileCheckBoxes[tile];
    button->setIconSize(kTileIcon);
    if (info.type == rvsdk::FileManager::Directory) {
        button->setIcon(QIcon(look::icon("Folder")));
        box->setChecked(false);
        box->hide();
    } else {
        const QPixmap thumbnail = readFileGetPixmap(path, kTileIcon.width(), kTileIcon.height());
        button->setIcon(thumbnail.isNull() ? QIcon(look::icon("G_File")) : QIcon(thumbnail));
        if (isSelectMode) {
            box->setChecked(selectFileList.contains(path));
            box->show();
        }
    }
    const QString name = lastComponent(info.path);
    button->setText(QFontMetrics(button->font()).elidedText(name, Qt::ElideRight, button->width()));
    button->show();
}

QPixmap ShowTFCard::readFileGetPixmap(QString const& path, int width, int height) {
    return readThumbnail(path, width, height);
}

void ShowTFCard::visibleBox(bool visible) {
    for (QCheckBox* box : fileCheckBoxes) box->setVisible(visible);
    ui->delectBtn->hide();
    ui->copyBtn->hide();
}

void ShowTFCard::untickAll() {
    for (QCheckBox* box : fileCheckBoxes) box->setChecked(false);
}

void ShowTFCard::on_down_pressed() {
    if (fileCount <= 3 || (pageIndex + 1) * kTiles >= fileCount) return;
    ++pageIndex;
    showPageLabel();
    const int left = fileCount - pageIndex * kTiles;
    if (left >= kTiles) {
        if (isSelectMode) untickAll();
        fillTiles(kTiles);
        return;
    }
    for (int i = 0; i < kTiles; ++i) {
        fileButtons[i]->hide();
        fileCheckBoxes[i]->setChecked(false);
        fileCheckBoxes[i]->hide();
    }
    fillTiles(left);
}

void ShowTFCard::on_up_pressed() {
    if (fileCount <= 3 || pageIndex == 0) return;
    --pageIndex;
    showPageLabel();
    if (isSelectMode) untickAll();
    for (QToolButton* tile : fileButtons) tile->show();
    fillTiles(kTiles);
}

void ShowTFCard::slot_click_btn_pressed() {
    if (!clickTimer->isActive()) clickTimer->start();
}

void ShowTFCard::slot_delay_click() {
    clickTimer->stop();
}

void ShowTFCard::slot_click_btn_released() {
    int tile = 0;
    while (tile < kTiles && fileButtons[tile] != sender()) ++tile;
    if (tile == kTiles) return;
    if (clickTimer->isActive()) {
        clickTimer->stop();
    } else if (!isSelectMode) {
        enterSelectMode();
    }
    tapEntry(pageIndex * kTiles + tile);
}

void ShowTFCard::setTileStyle(const char* style) {
    for (QToolButton* tile : fileButtons) tile->setStyleSheet(style);
}

void ShowTFCard::enterSelectMode() {
    isSelectMode = true;
    ui->delectBtn->show();
    if (MainWindow::instMainWindow && MainWindow::instMainWindow->usbMounted) ui->copyBtn->show();
    for (QToolButton* tile : fileButtons) {
        LOG_CRITICAL() << "change to DISBUTTONSTYLE";
        tile->setStyleSheet(DISBUTTONSTYLE);
        repaint();
    }
    for (int i = 0; i < kTiles; ++i) {
        const int entry = pageIndex * kTiles + i;
        const bool isFile =
            entry < fileCount && fileList[static_cast<size_t>(entry)].type != rvsdk::FileManager::Directory;
        fileCheckBoxes[i]->setVisible(isFile && !fileButtons[i]->isHidden());
    }
}

void ShowTFCard::leaveSelectMode() {
    isSelectMode = false;
    selectFileList.clear();
    visibleBox(false);
    untickAll();
    setTileStyle(kNormalStyle);
    update();
}

void ShowTFCard::tapEntry(int entry) {
    if (entry >= fileCount) return;
    const rvsdk::FileInfo& info = fileList[static_cast<size_t>(entry)];
    const QString path = QString::fromStdString(info.path);
    LOG_DEBUG() << "select fileName:" << quoted(path);
    if (info.type == rvsdk::FileManager::Directory) {
        getDiskFileList(path);
        return;
    }
    if (!isSelectMode) {
        if (BuildFileManage::instBuildFileManage) return;
        (new BuildFileManage(path, nullptr))->show();
        return;
    }
    QCheckBox* box = fileCheckBoxes[entry % kTiles];
    if (selectFileList.removeOne(path)) {
        box->setChecked(false);
    } else {
        selectFileList.append(path);
        box->setChecked(true);
    }
}

void ShowTFCard::on_back_clicked() {
    const bool atRoot = searchPath == rootOf(FromMemory) || searchPath == rootOf(FromUpan);
    if (isSelectMode && (selectFileList.isEmpty() || atRoot)) {
        leaveSelectMode();
        return;
    }
    if (atRoot) {
        LOG_DEBUG() << " close";
        close();
        return;
    }
    const QString parent = QDir(searchPath + "/..").absolutePath();
    LOG_DEBUG() << " search path: " << quoted(parent);
    getDiskFileList(parent);
}

void ShowTFCard::on_delectBtn_clicked() {
    if (selectFileList.isEmpty()) return;
    if (TwoButtonDialog::instTwoButtonDialog) {
        closeAndForget(TwoButtonDialog::instTwoButtonDialog);
        if (!deliverPendingEvents(this)) return;
    }
    const QPointer<QWidget> page(this);
    const bool yes = askToDelete();
    // The page may have gone meanwhile (the USB disk was pulled); then nothing is deleted.
    if (!deliverPendingEvents(page)) return;
    if (yes) {
        for (const QString& path : selectFileList) {
            LOG_DEBUG() << "delete select file:" << quoted(path);
            if (fromWhere == FromUpan &&
                !(MainWindow::instMainWindow && MainWindow::instMainWindow->usbMounted))
                break;
            if (rvsdk::FileManager::remove(path.toStdString()) != 0)
                LOG_DEBUG() << "delete file [Error]:" << quoted(path);
        }
        ::sync();
    }
    leaveSelectMode();
    LOG_DEBUG() << " delete complete , get file again";
    getDiskFileList(rootOf(fromWhere));
    update();
}

void ShowTFCard::slot_usbRemove() {
    LOG_CRITICAL();
    // Either way the disk was one end of a copy under way: it ends as Copy Failed(0), and the page
    // stays for its notice.
    copier.diskGone();
    if (fromWhere == FromMemory) {
        ui->copyBtn->hide();
        return;
    }
    if (isCopying) return;
    QTimer::singleShot(kRemovalCloseMs, this, &ShowTFCard::delayClose);
}

// --- Copying the selection to the other storage ----------------------------------------------

void ShowTFCard::on_copyBtn_clicked() {
    if (selectFileList.isEmpty() || isCopying) return;
    const bool diskMounted = MainWindow::instMainWindow && MainWindow::instMainWindow->usbMounted;
    if (fromWhere == FromMemory && !diskMounted) {
        showNotice("", tr("Please insert USB Disk !"));
        return;
    }
    // Folders are not reproduced: every file lands in the other storage's root.
    const QString targetRoot = rootOf(fromWhere == FromUpan ? FromMemory : FromUpan);
    std::vector<FileCopy::Item> items;
    for (const QString& path : selectFileList)
        items.push_back({path.toStdString(), (targetRoot + "/" + path.section('/', -1)).toStdString()});
    if (!CopyWorker::roomFor(items, targetRoot)) {
        showNotice("", tr("Storage space is not enough"));
        return;
    }
    copyProgress.open(tr("Copy File..."));
    TFDiskCopyAllFile(std::move(items));
}

void ShowTFCard::TFDiskCopyAllFile(std::vector<FileCopy::Item> items) {
    LOG_CRITICAL();
    if (!MainWindow::instMainWindow || !MainWindow::instMainWindow->usbMounted) {
        LOG_CRITICAL() << "copy fail , usb remove";
        copyFail(0);
        return;
    }
    // Copies into internal storage list as its newest files.
    const FileCopy::Stamp stamp =
        fromWhere == FromUpan ? FileCopy::Stamp(CopyWorker::stampInternalCopy) : nullptr;
    if (!copier.start(std::move(items), 1, stamp)) {
        copyFail(3);
        return;
    }
    isCopying = true;
}

// The copy removed the file it stopped at; the files copied before it stay.
void ShowTFCard::copyFinished(int result) {
    isCopying = false;
    switch (result) {
        case FileCopy::Copied:
            copySuccessful();
            break;
        case FileCopy::Cancelled:
            LOG_DEBUG() << "copy file click cancel";
            endCopy(QString());
            break;
        case FileCopy::DiskGone:
            LOG_CRITICAL() << "copy fail , usb remove";
            copyFail(0);
            break;
        case FileCopy::WriteFailed:
            LOG_DEBUG() << "copy file write fail, copy error";
            copyFail(1);
            break;
        case FileCopy::Mismatch:
            LOG_DEBUG() << "copy file fail, md5 not same";
            copyFail(2);
            break;
        default:
            LOG_DEBUG() << "copy file fail, copy error";
            copyFail(3);
            break;
    }
    LOG_CRITICAL() << "..................copy progress finished...............";
}

void ShowTFCard::copySuccessful() {
    LOG_CRITICAL();
    endCopy(tr("Copy Complete"));
}

void ShowTFCard::copyFail(int code) {
    LOG_CRITICAL() << code;
    endCopy(tr("Copy Failed") + "(" + QString::number(code) + ")");
}

// Every end of a copy leaves select mode; a cancel shows no notice.
void ShowTFCard::endCopy(const QString& notice) {
    leaveSelectMode();
    copyProgress.close();
    if (notice.isEmpty()) return;
    showNotice("", notice, tr("Ok"))->setBtnText(tr("Ok"));
    update();
}

void ShowTFCard::slot_usbInsert() {
    if (isSelectMode) ui->copyBtn->show();
}

void ShowTFCard::slot_showmemorylist() {
    LOG_DEBUG();
    getDiskFileList(searchPath);
    LOG_DEBUG() << "end";
}

void ShowTFCard::delayClose() {
    close();
}

void ShowTFCard::retranslate() {
    ui->retranslateUi(this);
}
