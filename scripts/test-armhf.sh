#!/usr/bin/env bash
# Builds the program and its tests for the board (armhf) into build-armhf/ and runs the tests with
# CTest under user-mode emulation (qemu-arm-static, CMake's CMAKE_CROSSCOMPILING_EMULATOR), the GUI
# tests on Qt's offscreen platform, the picture tests on a virtual X display of their own.
# PRINTER_JOBS: parallel jobs (every core). PRINTER_ARMHF_TESTS: a CTest regular expression of
# the tests to run (default: all that can run under emulation).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${BUILD_DIR:-$here/build-armhf}
jobs=${PRINTER_JOBS:-$(nproc)}

BUILD_DIR=$build_dir "$here/scripts/build-armhf.sh" all

# What the emulator (qemu 7.2) cannot do, and the tests that need it; they run in the native
# passes. See the README's "Build for the board".
cannot_run=(
  # A spawn whose program is missing: emulated vfork does not hand the exec error back.
  'ProcessRunner\.AMissingToolIsNotStartedAndSaysWhy'
  'WifiTest\.AWpaCliThatCannotRunOrAnswerKeepsTheSavedListAndSaysWhy'
  'ProcessStream\.AToolThatEndsGivesEndOfFile'
  'RvsdkUtils\.SystemRunsTheToolAndTellsOnlyZeroStatusAsSuccess'
  # The discovery probe picks its outgoing interface with IP_MULTICAST_IF, which it lacks.
  'MulticastTest\.(AnyDatagramGetsTheReplyInNetworkOrder|TheReplyCarriesTheStatusAndNameOfTheMoment)'
  'MulticastTest\.(ASecondStartWhileRunningIsRefused|StopEndsTheThreadAndARestartAnswersAgain)'
  'SlicerServer\.(MachineInformationAndTheNameM610Stores|ControlIsTakenOnceAndReleasedByM602)'
  'SlicerServer\.(ASilentClientLosesItsConnection|AClientThreadThatCannotStartLeavesTheServerFree)'
  'SlicerServer\.TheLongestNameACommandHoldsIsStoredAndReportedWhole'
  'MainWindowNetwork\.TheFirstReachableAddressStartsTheSlicerServerOnce'
  # The scanner's input-device query (EVIOCGBIT) is an unknown ioctl to it.
  'ScannerTest\.(AScannedNumberShowsAndOkStoresItAndStartsTheMachineSide|ClosingThePageEndsAReaderWaitingForKeys)'
  'ScannerTest\.(ASecondScanReplacesTheFieldAndEnterAloneLeavesIt|AFileThatCannotBeWrittenKeepsThePageAndTheMachineWaiting)'
  'ScannerTest\.OkWithoutANumberAsksForOneAndStoresNothing'
  # QProcess: its emulated children report wrong exit codes, and one that cannot start ends in
  # kill(-1, SIGKILL), a signal to every process the tests may reach.
  'StartupLogFolder\.AMissingLogFolderEndsTheProgramWithMinusOne'
  'SlicerEndToEnd\.ASlicerFindsThePrinterUploadsAFileAndPrintsItOnTheBoard'
  'CatalogueCompleteness\.EveryCatalogueHoldsEveryTextOfTheSources'
)
exclude="^($(IFS='|'; echo "${cannot_run[*]}"))\$"

# In a PID namespace of their own: whatever an emulated process signals, nothing outside it.
isolate=(unshare --pid --fork --mount-proc --kill-child)
[ "$(id -u)" -eq 0 ] || isolate+=(--map-current-user)
# The emulator itself now and then deadlocks in a child it forks for a spawn, before the exec. A
# test that runs out of time (the longest takes under a minute) gets one more run; a failure
# does not.
cd "$build_dir"
QT_QPA_PLATFORM=offscreen "${isolate[@]}" ctest -j "$jobs" --output-on-failure --timeout 240 \
  --repeat after-timeout:2 -R "${PRINTER_ARMHF_TESTS:-.}" -E "$exclude"
