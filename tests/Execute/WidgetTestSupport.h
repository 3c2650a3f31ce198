#pragma once
// Helpers for widget tests; the binary's QApplication comes with this support (QtTestApp.cpp).

namespace widgettest {

// Lets the tap guard's window run out, so that a test starts with a free guard.
void waitUntilGuardFree();
// Deletes the widgets that closed themselves (delete-on-close) since the last event processing.
void processDeferredDeletes();

}  // namespace widgettest
