/*
 * Builds the progress box on the given dialog: a bar at the top, a label under it and a button at
 * the bottom. The bar is made here directly and styled from the look's colours, while the other
 * children come from the shared form helpers.
 */
#include "Dialog/ProgressDialogForm.h"

#include <QCoreApplication>

#include "Dialog/DialogForm.h"

using namespace dialogform;

namespace {
QString barStyle() {
    // %1 takes the track colour, %2 the accent colour of the filled part.
    return QStringLiteral(
               "QProgressBar{\nborder:none;\nbackground:%1;\nborder-radius:5px;\nfont: 14px;\n"
               "text-align:center;\n} \nQProgressBar::chunk{\nbackground-color: %2;\nborder-radius:5px;\n}")
        .arg(QLatin1String(look::kTrack), QLatin1String(look::kAccent));
}
}  // namespace

void Ui_ProgressDialog::setupUi(QDialog* dialog) {
    dialog->setObjectName(QStringLiteral("ProgressDialog"));
    setupDimmedScreen(dialog, look::kDimAlpha);
    widget = addBox(dialog, look::messageBoxRect);
    progressBar = new QProgressBar(widget);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setGeometry(QRect(10, 10, 200, 10));
    // The style's 5px radius is half the bar's height of 10, which rounds its ends.
    progressBar->setStyleSheet(barStyle());
    progressBar->setTextVisible(false);
    label = addLabel(widget, "label", QRect(10, 40, 201, 41), transparentLabelStyle(), true);
    // Has no size but must exist, because ProgressDialog writes its title into it.
    title = addLabel(widget, "title", QRect(70, 8, 0, 0), transparentLabelStyle(), false);
    ok = addButton(widget, "ok", QRect(70, 90, 80, 32),
                   QCoreApplication::translate("ProgressDialog", "Cancel"));
    // Finds on_ok_clicked through the object name "ok", so the button has to exist already.
    QMetaObject::connectSlotsByName(dialog);
}
