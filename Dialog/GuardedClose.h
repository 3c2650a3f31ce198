#pragma once
#include <QDialog>

// The close button of a shared dialog behind the tap guard: a tap within the guard's window does
// nothing; otherwise the guard is armed, pending events run and the dialog closes, accepted (result
// 1) when asked. The dialog may be deleted by an event delivered meanwhile, which ends the tap.
void closeOnGuardedTap(QDialog* dialog, bool accepted);
