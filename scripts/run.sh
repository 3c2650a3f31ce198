#!/usr/bin/env bash
# Runs the whole program on the simulated motion board, under a root folder prepared here.
# With a display ($DISPLAY or $WAYLAND_DISPLAY) it opens a 480 x 272 window; without one it shows
# it on a virtual 480 x 272 display served over VNC on 127.0.0.1:5900 only (VNC_PORT to change it).
#   scripts/run.sh [simulator options] [--] [program arguments]
# Simulator options (simulator/README.md, e.g. --motion-speed 10 --slots 4) come first; a "--", or
# the first argument that begins with a single dash, starts the program's (default "-1 -D": every
# message into ROOT/opt/PROGRAM/log/printer-ui.log).
set -euo pipefail
sim_args=()
while [ $# -gt 0 ]; do
  case $1 in
    --) shift; break ;;
    --*) sim_args+=("$1"); shift ;;
    -*) break ;;
    *) sim_args+=("$1"); shift ;;
  esac
done
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh" --run
"$here/scripts/build.sh"
build_dir=${BUILD_DIR:-$here/build}
root=${PRINTER_ROOT:-$here/run-root}
root=$(mkdir -p "$root" && cd "$root" && pwd)
export PRINTER_ROOT=$root

# --- the root folder ----------------------------------------------------------------------------
mkdir -p "$root/opt/PROGRAM/config" "$root/opt/PROGRAM/log" "$root/data" "$root/media" \
         "$root/opt/qt-4.8.6/plugins"

"$here/scripts/install-font.sh" "$root"

# A configuration for trying the program: no start-up tune (and so no 4 s wait for it), English,
# and here the Wi-Fi station on (in the simulated world below), which the slicer server needs. Only
# where the root has none, so that what a run changed stays.
config=$root/opt/PROGRAM/config/config.json
if [ ! -f "$config" ]; then
  sed 's/"wifiStationStatus" : false/"wifiStationStatus" : true/' "$here/scripts/run-config.json" >"$config"
  grep -q '"wifiStationStatus" : true' "$config" || echo "note: the Wi-Fi station is off; the slicer server waits for it" >&2
fi

# The buzzer's PWM channel (the GPIO lines are made by the simulator).
pwm=$root/sys/class/pwm/pwmchip0
mkdir -p "$pwm/pwm1"
for f in export; do : >"$pwm/$f"; done
for f in enable period duty_cycle; do : >"$pwm/pwm1/$f"; done

# Fake system tools, first on PATH: nothing the program runs may change this machine.
fakebin=$root/fakebin
mkdir -p "$fakebin" "$root/sbin"
fake() {  # fake PATH-NAME OUTPUT
  rm -f "$1"  # never write through a link left by an earlier run
  printf '#!/bin/bash\nprintf "%%s" %q\nexit 0\n' "$2" >"$1"
  chmod 755 "$1"
}
for tool in mount umount reboot; do
  fake "$fakebin/$tool" ""
done
# The internet test answers at once, so the slicer server starts (on the loopback interface below).
fake "$fakebin/ping" $'5 packets transmitted, 5 received, 0% packet loss, time 4005ms\n'
fake "$fakebin/fdisk" $'Disk /dev/sda: 7.5 GiB\n/dev/sda1 * 2048 15728639 15726592 7.5G c W95 FAT32 (LBA)\n'
fake "$fakebin/df" $'Filesystem 1K-blocks Used Available Use% Mounted on\n/dev/sda1 7861248 1024 7860224 1% /media\n'
# The wireless tools: a simulated world of networks in reach (tests/support/fakewifi/README.md).
"$build_dir/tests/support/fakewifi/fake-wifi-tool" --install "$root" "$fakebin"
export PATH=$fakebin:$PATH

# The motion board's programming tool and firmware, as an installed control package holds them.
control=$root/opt/PROGRAM/control/1.0.0
mkdir -p "$control"
fake "$control/IAPCommand" ""
[ -f "$control/Vimor_M3.bin" ] || head -c 4096 /dev/zero >"$control/Vimor_M3.bin"

# Sample print files in internal storage and on the simulated USB disk.
sample() {  # sample FILE LAYERS
  {
    echo "; sample print: $2 layers"
    echo "M140 S60"
    echo "M104 S210 T0"
    echo "G28"
    echo "G90"
    for ((z = 1; z <= $2; z++)); do
      echo "G1 Z$(printf '%d.%02d' $((z * 2 / 10)) $((z * 2 % 10 * 10))) F600"
      echo "G1 X80 Y80 E1.0 F1800"
      echo "G1 X120 Y80 E2.0"
      echo "G1 X120 Y120 E3.0"
      echo "G1 X80 Y120 E4.0"
      echo "G1 X80 Y80 E5.0"
      echo "G92 E0"
    done
    echo "M104 S0 T0"
    echo "M140 S0"
  } >"$1"
}
[ -f "$root/data/calibration_cube.gcode" ] || sample "$root/data/calibration_cube.gcode" 100
[ -f "$root/data/first_layer.gcode" ] || sample "$root/data/first_layer.gcode" 1
[ -f "$root/media/tower.gcode" ] || sample "$root/media/tower.gcode" 200
[ -f "$root/media/coaster.g" ] || sample "$root/media/coaster.g" 15

# The Wi-Fi station (on in the first configuration) has loopback as its interface: the slicer job
# server comes up on port 8899 and discovery answers on 225.0.0.9:19000 over loopback (README).
export PRINTER_WIFI_IFACE=lo

# --- the simulated board, then the program ------------------------------------------------------
sim_out=$root/sim.out
"$build_dir/simulator/printer-sim" --root "$root" "${sim_args[@]}" >"$sim_out" 2>&1 &
sim_pid=$!
helpers=("$sim_pid")
trap 'kill "${helpers[@]}" 2>/dev/null || true; wait 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  grep -q '^ready$' "$sim_out" 2>/dev/null && break
  kill -0 "$sim_pid" 2>/dev/null || { cat "$sim_out" >&2; exit 1; }
  sleep 0.05
done
grep -q '^ready$' "$sim_out" || { echo "the simulator did not get ready" >&2; exit 1; }

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  echo "printer screen: a 480 x 272 window"
else
  # Qt's own VNC platform listens on every interface; a virtual display with a VNC server bound
  # to loopback keeps the screen on this machine.
  port=${VNC_PORT:-5900}
  # Xvfb picks a free display number and writes it once it is ready.
  rm -f "$root/xvfb.display"
  Xvfb -displayfd 1 -screen 0 480x272x24 -nolisten tcp >"$root/xvfb.display" 2>"$root/xvfb.out" &
  helpers+=($!)
  for _ in $(seq 200); do [ -s "$root/xvfb.display" ] && break; sleep 0.05; done
  [ -s "$root/xvfb.display" ] || { cat "$root/xvfb.out" >&2; exit 1; }
  display=:$(head -n1 "$root/xvfb.display")
  x11vnc -display "$display" -localhost -rfbport "$port" -forever -shared -nopw -quiet \
    >"$root/x11vnc.out" 2>&1 &
  helpers+=($!)
  export DISPLAY=$display
  echo "printer screen: connect a VNC viewer to 127.0.0.1:$port (e.g. vncviewer 127.0.0.1::$port)"
fi
echo "root folder: $root; board frames: $root/sim/frames.log; log: $root/opt/PROGRAM/log/; Ctrl-C stops"
[ $# -gt 0 ] || set -- -1 -D
"$build_dir/UI/printer-ui" "$@"
