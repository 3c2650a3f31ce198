#pragma once
// A notice by the dialogs' rule: the open one-button notice takes the new text (and keeps its
// title and button); otherwise a new one is made with title, text and buttonText (empty keeps
// "OK") and recorded in OneButtonDialog::instOneButtonDialog. It is shown without waiting.
#include <QString>

class OneButtonDialog;

OneButtonDialog* showNotice(const QString& title, const QString& text, const QString& buttonText = QString());

// Always a new notice, replacing the record of an open one, for notices that must not land in a
// dialog another page opened.
OneButtonDialog* showNewNotice(const QString& title, const QString& text,
                               const QString& buttonText = QString());
