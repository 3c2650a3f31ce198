# Cross-build for the board (32-bit ARM, hard float) with Debian's multiarch packages:
# crossbuild-essential-armhf and the -dev packages of architecture armhf (scripts/build-armhf.sh).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_LIBRARY_ARCHITECTURE arm-linux-gnueabihf)
set(CMAKE_C_COMPILER arm-linux-gnueabihf-gcc)
set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)

# The board's libraries sit beside this machine's in /usr, so nothing is rooted elsewhere; the
# .pc files of the board's architecture alone are read.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/arm-linux-gnueabihf/pkgconfig:/usr/share/pkgconfig)

# Test binaries (and CTest's discovery of their tests) run under user-mode emulation. No -L: the
# multiarch loader finds the board's libraries in /usr/lib/arm-linux-gnueabihf itself.
find_program(PRINTER_ARM_EMULATOR qemu-arm-static REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PRINTER_ARM_EMULATOR})
