#include "UI/shell/Startup.h"

int main(int argc, char** argv) {
    return printerMain(argc, argv);
}
