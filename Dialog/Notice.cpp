/*
 * Shows a one-button notice, reusing the open one when instOneButtonDialog is set and making a new
 * one otherwise.
 */
#include "Dialog/Notice.h"

#include "Dialog/OneButtonDialog.h"

OneButtonDialog* showNotice(const QString& title, const QString& text, const QString& buttonText) {
    if (!OneButtonDialog::instOneButtonDialog) return showNewNotice(title, text, buttonText);
    OneButtonDialog::instOneButtonDialog->setLabelText(text);
    // A recorded notice may have been hidden by close(), so it is shown again.
    OneButtonDialog::instOneButtonDialog->show();
    return OneButtonDialog::instOneButtonDialog;
}

OneButtonDialog* showNewNotice(const QString& title, const QString& text, const QString& buttonText) {
    auto* notice = new OneButtonDialog(title, text, buttonText);
    OneButtonDialog::instOneButtonDialog = notice;
    notice->show();
    return notice;
}
