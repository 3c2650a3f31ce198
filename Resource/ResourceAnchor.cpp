// The linker keeps this file in every program that links printer_resource (its symbol is forced
// undefined there), and registering the resources here keeps them along with it.
#include <QtGlobal>

static int registerResources() {
    Q_INIT_RESOURCE(printer_icons);
    Q_INIT_RESOURCE(printer_translations);
    return 1;
}

extern "C" {
extern const int printer_resource_registered;
const int printer_resource_registered = registerResources();
}
