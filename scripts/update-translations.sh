#!/usr/bin/env bash
# Collects the interface texts (tr() in the sources, the texts of the .ui forms) into every
# catalogue under Resource/translations. Translations already made are kept, and texts that
# left the sources stay in the catalogues as obsolete entries. English is the source language:
# its catalogue takes only the texts with plural forms (%n), which need English plurals.
# Translate the new entries with Qt Linguist (linguist Resource/translations/firmware_german.ts),
# then build: the catalogues are compiled into the program.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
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
for ts in Resource/translations/firmware_*.ts; do
  [ "$ts" = Resource/translations/firmware_english.ts ] || translated+=("$ts")
done

lupdate -locations none -extensions cpp,h,ui "${folders[@]}" -ts "${translated[@]}"
lupdate -locations none -extensions cpp,h,ui -pluralonly "${folders[@]}" \
  -ts Resource/translations/firmware_english.ts
