#include "Dialog/ProgressDialogForm.h"

#include <QCoreApplication>

#include "Dialog/DialogForm.h"

using namespace dialogform;

namespace {
constexpr char barStyle[] =
    "QProgressBar{\nborder:none;\nbackground:#e0e0e0;\nborder-radius:5px;\nfont: "
    "14px;\ntext-align:center;\n} \n"
    "QProgressBar::chunk{\nbackground-color: #C2172D;\nborder-radius:5px;\n}";
}

void Ui_ProgressDialog::setupUi(QDialog* dialog) {
    dialog->setObjectName(QStringLiteral("ProgressDialog"));
    setupScreenWindow(dialog, dimStyle);
    widget = addBox(dialog, messageBoxRect);
    progressBar = new QProgressBar(widget);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setGeometry(QRect(10, 10, 200, 10));
    progressBar->setStyleSheet(QString::fromLatin1(barStyle));
    progressBar->setTextVisible(false);
    label = addLabel(widget, "label", QRect(10, 40, 201, 41), transparentLabelStyle, true);
    title = addLabel(widget, "title", QRect(70, 8, 0, 0), transparentLabelStyle, false);
    ok = addButton(widget, "ok", QRect(70, 90, 80, 32),
                   QCoreApplication::translate("ProgressDialog", "Cancel"));
    QMetaObject::connectSlotsByName(dialog);
}
