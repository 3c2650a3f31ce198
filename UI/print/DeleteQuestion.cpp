/*
 * Asks for the confirmation in a modal dialog; any result other than 1 counts as no, and the texts
 * use the translation context ShowTFCard.
 */
#include "UI/print/DeleteQuestion.h"

#include <QCoreApplication>

#include "Dialog/TwoButtonDialog.h"

bool askToDelete() {
    auto* question = new TwoButtonDialog(
        QCoreApplication::translate("ShowTFCard", "Are you sure to delete"),
        QCoreApplication::translate("ShowTFCard", "Are you sure\n to delete the file?"),
        QCoreApplication::translate("ShowTFCard", "OK"), QCoreApplication::translate("ShowTFCard", "Cancel"));
    TwoButtonDialog::instTwoButtonDialog = question;
    return question->exec() == 1;
}
