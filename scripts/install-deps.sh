#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the run command need.
# Idempotent: when everything is there it asks apt nothing and returns at once.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  clang-format  # CI checks the sources against .clang-format
  qtbase5-dev qttools5-dev qttools5-dev-tools libqt5svg5-dev
  libjsoncpp-dev libcurl4-openssl-dev libboost-regex-dev libssl-dev zlib1g-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  # The stand-in for the board's font (Latin, Chinese, Japanese, "℃"), and what fontconfig falls
  # back to for what it lacks: Korean and the rest of CJK, Thai and Arabic.
  fonts-arphic-uming fonts-wqy-microhei fonts-droid-fallback fonts-noto-ui-core
  iproute2
  curl  # the update benchmark measures against it
  xvfb  # the picture tests grab what a real X display shows
)
# "--run": also what the run command needs to serve the virtual display over VNC.
[ "${1:-}" = "--run" ] && packages+=(x11vnc)
# "--armhf": also the cross compiler, the board's libraries (Debian multiarch) and the emulator
# that runs the tests built for it.
armhf=()
if [ "${1:-}" = "--armhf" ]; then
  armhf=(
    qtbase5-dev qttools5-dev libqt5svg5-dev
    libjsoncpp-dev libcurl4-openssl-dev libboost-regex-dev libssl-dev zlib1g-dev
    libgtest-dev libgmock-dev
  )
  packages+=(crossbuild-essential-armhf qemu-user-static "${armhf[@]/%/:armhf}")
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
if [ ${#armhf[@]} -gt 0 ] && ! dpkg --print-foreign-architectures | grep -qx armhf; then
  "${sudo_cmd[@]}" dpkg --add-architecture armhf
fi
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
