#include "UI/print/BuildFileManage.h"

#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QToolButton>
#include <QtDebug>

#include "Dialog/NoButtonDialog.h"
#include "Dialog/Notice.h"
#include "Dialog/TwoButtonDialog.h"
#include "Execute/OneTimesClicked.h"
#include "Resource/Look.h"
#include "UI/core/Thumbnail.h"
#include "UI/print/BuildPrint.h"
#include "UI/print/DeleteQuestion.h"
#include "UI/print/ShowTFCard.h"
#include "UI/shell/MainWindow.h"
#include "serial/Header.h"
#include "tools/LogSite.h"
#include "tools/Paths.h"
#include "ui_BuildFileManage.h"

BuildFileManage* BuildFileManage::instBuildFileManage = nullptr;

namespace {

constexpr int kCopyAttempts = 3;
constexpr int kNameLimit = 13;
const QSize kThumbnail(124, 124);

QString quoted(const QString& text) {
    return '"' + text + '"';
}

QPixmap genericIcon(QSize size) {
    return QPixmap(look::icon("G_File")).scaled(size, Qt::KeepAspectRatio);
}

}  // namespace

BuildFileManage::BuildFileManage(QString path, QWidget* parent)
    : Page(parent),
      filePath(path),
      ui(new Ui::BuildFileManage),
      copyProgress(&copier, [](const FileCopy::Progress& p) {
          return p.verifying ? tr("Verifying file...") : tr("Copying...");
      }) {
    LOG_CRITICAL();
    ui->setupUi(this);
    instBuildFileManage = this;
    bindPressedLook(ui->back, "Back", look::kText);  // released in black, not in the pages' #222222
    copyButtonShow();
    getPrintFileParam();
    totalPrintFileTimeShow();
    thumbnailShow();
    const QString name = filePath.section('/', -1).trimmed();
    ui->printFileName->setText(name.size() <= kNameLimit ? name : name.left(kNameLimit) + "...");
    if (MainWindow::instMainWindow)
        connect(MainWindow::instMainWindow, &MainWindow::sig_usbUnmount, this,
                &BuildFileManage::slot_usbRemove);
    if (ShowTFCard::instShowTFCard)
        connect(this, &BuildFileManage::sig_updateDisk, ShowTFCard::instShowTFCard,
                &ShowTFCard::slot_showmemorylist);
    connect(&copier, &CopyWorker::finished, this, &BuildFileManage::copyFinished);
}

BuildFileManage::~BuildFileManage() {
    LOG_CRITICAL() << "~BuildFileManage";
    forgetInstance(instBuildFileManage, this);
    // A copy under way stops after its block and takes its partial file with it (the worker's
    // destructor waits for it).
    copier.cancel();
    if (copyKind == CopyKind::ForPrint) closeAndForget(NoButtonDialog::instNoButtonDialog);
    delete ui;
}

QPixmap BuildFileManage::getPixmap(QString path, int width, int height) {
    return readThumbnail(path, width, height);
}

void BuildFileManage::copyButtonShow() {
    isOnUsb = paths::isUnder(filePath.toStdString(), paths::mediaDir());
}

void BuildFileManage::getPrintFileParam() {
    isGx = isGxFileName(filePath);
    if (!isGx) return;
    QFile file(filePath);
    unsigned char bytes[Header::kSize];
    if (!file.open(QIODevice::ReadOnly) ||
        file.read(reinterpret_cast<char*>(bytes), Header::kSize) != Header::kSize)
        return;
    const Header header = decodeHeader(bytes);
    timeUsed = static_cast<int>(header.timeUsed);
    materialUsed = static_cast<int>(header.materialUsed);
    layerHeight = header.layerHeight;
    speed = header.speed;
    LOG_DEBUG() << "timeUsed=" << timeUsed << "materialUsed" << materialUsed;
    LOG_DEBUG() << "layerHeight=" << layerHeight << "speed" << speed;
}

void BuildFileManage::totalPrintFileTimeShow() {
    QWidget* const values[] = {ui->labelTatleTime,  ui->labelUsedMaterial, ui->labelLayerHiht, ui->labelSpeed,
                               ui->showFilamentBtn, ui->showTimeBtn,       ui->showLayerHight, ui->showSpeed};
    if (!isGx) {
        ui->printFileName->move(210, 30);
        for (QWidget* w : values) w->hide();
        return;
    }
    ui->printFileName->move(0, 150);
    for (QWidget* w : values) w->show();
    ui->labelTatleTime->setText(QString::number(timeUsed / 3600) + " " + tr("h") + " " +
                                QString::number(timeUsed % 3600 / 60) + " " + tr("min"));
    ui->labelUsedMaterial->setText(QString::number(materialUsed / 1000.0, 'f', 2) + " " + tr("M"));
    ui->labelLayerHiht->setText(QString::number(layerHeight / 1000.0, 'f', 2) + " " + tr("mm"));
    ui->labelSpeed->setText(QString::number(speed, 'f', 2) + tr("mm/s"));
}

void BuildFileManage::thumbnailShow() {
    if (isGx) {
        const QPixmap picture = getPixmap(filePath, kThumbnail.width(), kThumbnail.height());
        ui->thumbnails->setPixmap(picture.isNull() ? genericIcon(kThumbnail) : picture);
        return;
    }
    ui->thumbnails->setStyleSheet("border-radius:10px;background-color:#FFFFFF;");
    ui->thumbnails->setPixmap(genericIcon(kThumbnail));
}

void BuildFileManage::oneButtonDialogShow(QString text) {
    showNotice("", text);
    repaint();
    deliverPendingEvents(this);
}

void BuildFileManage::on_deleteFile_clicked() {
    if (!passTapGuard(this)) return;
    const QPointer<QWidget> page(this);
    const bool yes = askToDelete();
    if (!deliverPendingEvents(page)) return;
    if (yes) {
        if (QFileInfo::exists(filePath)) {
            LOG_DEBUG() << "remove file: " << quoted(filePath);
            QFile::remove(filePath);
        }
        ::sync();
        emit sig_updateDisk();
        close();
    }
    ui->deleteFile->setStyleSheet("border-radius:5px;background-image:url(:/Resource/icon/model_delete.png)");
}

void BuildFileManage::on_buildPrint_clicked() {
    LOG_CRITICAL();
    if (!passTapGuard(this)) return;
    if (BuildPrint::instBuildPrint || copier.running()) return;
    if (!isOnUsb) {
        openPrintPage(filePath);
        return;
    }
    startPrintCopy();
}

void BuildFileManage::openPrintPage(const QString& path) {
    openOnce(BuildPrint::instBuildPrint, path)->ClearBuildTime();
}

// The copy runs on a worker, so the screen keeps painting; the busy notice takes the taps.
void BuildFileManage::startPrintCopy() {
    const QString folder = QString::fromStdString(paths::dataDir());
    printCopyDst = folder + "/" + filePath.section('/', -1);
    const std::vector<FileCopy::Item> items{{filePath.toStdString(), printCopyDst.toStdString()}};
    if (!CopyWorker::roomFor(items, folder)) {
        printCopyDst.clear();
        oneButtonDialogShow(tr("Storage space is not enough"));
        return;
    }
    NoButtonDialog::instNoButtonDialog = new NoButtonDialog(tr("Copy File"), tr("Waiting..."));
    NoButtonDialog::instNoButtonDialog->show();
    copyKind = CopyKind::ForPrint;
    if (!copier.start(items, kCopyAttempts)) printCopyFinished(FileCopy::CannotOpen);
}

void BuildFileManage::on_copyFile_clicked() {
    LOG_CRITICAL();
    if (!passTapGuard(this) || copier.running()) return;
    if (!MainWindow::instMainWindow || !MainWindow::instMainWindow->usbMounted) {
        oneButtonDialogShow(tr("Please insert USB Disk !"));
        return;
    }
    const QString folder = QString::fromStdString(isOnUsb ? paths::dataDir() : paths::mediaDir());
    copyDst = folder + "/" + filePath.section('/', -1);
    const std::vector<FileCopy::Item> items{{filePath.toStdString(), copyDst.toStdString()}};
    if (!CopyWorker::roomFor(items, folder)) {
        copyDst.clear();
        oneButtonDialogShow(tr("Storage space is not enough"));
        return;
    }
    copyProgress.open(tr("Copying..."));
    copyKind = CopyKind::ToOtherStorage;
    // A copy into internal storage lists as its newest file.
    if (!copier.start(items, 1, isOnUsb ? FileCopy::Stamp(CopyWorker::stampInternalCopy) : FileCopy::Stamp()))
        otherStorageCopyFinished(FileCopy::CannotOpen);
}

void BuildFileManage::copyFinished(int result) {
    const CopyKind kind = copyKind;
    copyKind = CopyKind::None;
    if (kind == CopyKind::ForPrint) printCopyFinished(result);
    if (kind == CopyKind::ToOtherStorage) otherStorageCopyFinished(result);
}

void BuildFileManage::printCopyFinished(int result) {
    const QString copied = printCopyDst;
    printCopyDst.clear();
    closeAndForget(NoButtonDialog::instNoButtonDialog);
    if (result != FileCopy::Copied) {
        LOG_CRITICAL() << "the copy for printing failed:" << result;
        oneButtonDialogShow(tr("Please retry"));
        return;
    }
    if (!BuildPrint::instBuildPrint) openPrintPage(copied);
}

// The copy removed its unfinished file itself; an older file of the name stays unless the copy arrived.
void BuildFileManage::otherStorageCopyFinished(int result) {
    LOG_CRITICAL() << "copy end" << result << '"' + copyDst + '"';
    copyDst.clear();
    copyProgress.close();
    if (result == FileCopy::Copied) {
        oneButtonDialogShow(tr("Copy completed"));
    } else if (result != FileCopy::Cancelled && result != FileCopy::DiskGone) {
        oneButtonDialogShow(tr("Please retry"));
    }
}

void BuildFileManage::on_back_clicked() {
    leave();
}

void BuildFileManage::slot_usbRemove() {
    LOG_CRITICAL();
    // A copy under way stops and takes its partial file with it, without a word; a finished copy
    // stays.
    copier.diskGone();
    if (!isOnUsb) return;
    closeAndForget(TwoButtonDialog::instTwoButtonDialog);
    close();
}

void BuildFileManage::retranslate() {
    ui->retranslateUi(this);
    totalPrintFileTimeShow();
}
