#!/usr/bin/env bash
# Puts the interface font where the program loads it from: ROOT + paths::fontFile()
# ("/opt/qt-4.8.6/lib/fonts/code2000.ttf"). Off the board a Debian font with Latin, Chinese and
# Japanese glyphs stands in under that name; it is a TrueType collection, which FreeType reads
# whatever the file is called.
set -euo pipefail
if [ $# -ne 1 ]; then
  echo "usage: $0 ROOT" >&2
  exit 2
fi
source_font=/usr/share/fonts/truetype/wqy/wqy-microhei.ttc  # Debian package fonts-wqy-microhei
target="$1/opt/qt-4.8.6/lib/fonts/code2000.ttf"
if [ ! -r "$source_font" ]; then
  echo "$source_font is missing: install fonts-wqy-microhei" >&2
  exit 1
fi
install -D -m 0644 "$source_font" "$target"
