#pragma once
// Whether the texts of a screen fit the widgets that show them.
#include <QStringList>

class QWidget;

namespace shelltest {

// Texts that do not fit the widget that shows them, as "object: text"; visible widgets only.
QStringList overflowingTexts(const QWidget* top);

}  // namespace shelltest
