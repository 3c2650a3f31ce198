#pragma once
// Pixmaps and fonts need a QGuiApplication; the tests of this binary share one.
void ensureGuiApplication();
