#!/usr/bin/env bash
# Collects the interface texts (tr() in the sources, the texts of the .ui forms) into every
# catalogue under Resource/translations. Translations already made are kept, and texts that
# left the sources stay in the catalogues as obsolete entries. English is the source language:
# its catalogue takes only the texts with plural forms (%n), which need English plurals.
# Translate the new entries with Qt Linguist (linguist Resource/translations/firmware_german.ts),
# then build: the catalogues are compiled into the program.
# With a folder as argument it updates the catalogues in that folder instead (the catalogue test
# runs it on a copy to find texts that a catalogue lacks).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
catalogues=$(cd "${1:-$here/Resource/translations}" && pwd)
cd "$here"

folders=()
for folder in UI Dialog Execute wifi wifiDevice UpdateManager; do
  [ -d "$folder" ] && folders+=("$folder")
done
if [ ${#folders[@]} -eq 0 ]; then
  echo "no source folders with texts found" >&2
  exit 1
fi

translated=()
for ts in "$catalogues"/firmware_*.ts; do
  [ "$ts" = "$catalogues/firmware_english.ts" ] || translated+=("$ts")
done

lupdate -locations none -extensions cpp,h,ui "${folders[@]}" -ts "${translated[@]}"
lupdate -locations none -extensions cpp,h,ui -pluralonly "${folders[@]}" \
  -ts "$catalogues/firmware_english.ts"
