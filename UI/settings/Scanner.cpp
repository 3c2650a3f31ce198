#include "UI/settings/Scanner.h"

#include <QFile>
#include <QTimer>
#include <QtDebug>

#include "Config/Config.h"
#include "Dialog/Notice.h"
#include "UI/shell/MainWindow.h"
#include "UI/shell/Page.h"
#include "tools/LogSite.h"
#include "tools/Paths.h"
#include "tools/SerialNumberFile.h"
#include "ui_Scanner.h"

Scanner::Scanner(QString device, QWidget* parent)
    : QWidget(parent),
      ui(new Ui::Scanner),
      devicePath(device),
      reader(
          device.toStdString(),
          [this](const std::string& line) { emit sig_showScanStr(QString::fromStdString(line)); },
          [this] { emit sig_readerStopped(); }) {
    LOG_CRITICAL() << device;
    ui->setupUi(this);
    page::setUp(this);
    page::retranslateOnLanguageChange(this, [this] { retranslate(); });
    ui->skip->hide();
    connect(this, &Scanner::sig_showScanStr, this, &Scanner::showScanStr);
    connect(this, &Scanner::sig_readerStopped, this, &Scanner::offerSkip);

    QFile mac(QString::fromStdString(paths::macFile()));
    macFound = mac.open(QIODevice::ReadOnly);
    if (macFound) macLine = QString::fromLatin1(mac.readLine()).trimmed();
    showMacAddress();

    // Offered once the page is up, so a notice lies above it.
    if (start() <= 0) QTimer::singleShot(0, this, &Scanner::offerSkip);
}

Scanner::~Scanner() {
    LOG_CRITICAL();
    stop();
    delete ui;
}

int Scanner::start() {
    return reader.start();
}

int Scanner::stop() {
    return reader.stop();
}

void Scanner::retranslate() {
    ui->retranslateUi(this);
    showMacAddress();
}

void Scanner::showMacAddress() {
    ui->showMACAddress->setText(QFile::exists(QString::fromStdString(paths::macFile()))
                                    ? "MAC: " + macLine
                                    : tr("No ethernet mac found"));
}

void Scanner::showScanStr(QString line) {
    if (!line.isEmpty()) ui->lineEdit->setText(line);
}

void Scanner::offerSkip() {
    if (reader.running() || ui->skip->isVisible()) return;
    LOG_WARNING() << "the barcode scanner cannot be read:" << devicePath;
    ui->skip->show();
    showNotice("", tr("The barcode scanner cannot be read.\nTap Skip to go on."));
}

void Scanner::on_ok_pressed() {
    const QString number = ui->lineEdit->text().trimmed();
    if (number.isEmpty()) {
        showNotice("", tr("Serial number is empty!"));
        return;
    }
    getConfigFile()->configFile()->setPrinterSerialNumber(number.toStdString());
    if (!serialnumber::writeToFile(number.toStdString())) {
        LOG_CRITICAL() << " Failed to open SERIAL_NUMBER_FILE";
        showNotice("", tr("Failed to save serial number!"));
        return;
    }
    // The atomic writer has flushed the file and its folder: no sync() of every file system.
    LOG_CRITICAL() << " serialNumber:" << number;
    continueStartup();
}

void Scanner::on_clear_pressed() {
    ui->lineEdit->setText(QString());
}

void Scanner::on_lineEdit_pressed() {}

void Scanner::on_skip_clicked() {
    LOG_CRITICAL() << "started without a scanned serial number";
    continueStartup();
}

void Scanner::continueStartup() {
    if (startupContinued) return;
    startupContinued = true;
    stop();
    close();
    if (MainWindow::instMainWindow) MainWindow::instMainWindow->artMachine();
}
