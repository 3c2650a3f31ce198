#!/usr/bin/env bash
# Links the interface font where the program loads it from: ROOT + paths::fontFile()
# ("/opt/qt-4.8.6/lib/fonts/code2000.ttf"). Off the board AR PL UMing stands in under that name:
# Latin, Chinese, Japanese kana and the signs the pages use, in lines about as high as the board's
# font; it is a TrueType collection, which FreeType reads whatever the file is called. Korean, Thai
# and Arabic come from the faces scripts/install-deps.sh installs for fontconfig (WenQuanYi Micro
# Hei, Droid Sans Fallback, Noto's Thai and Arabic UI faces), which Qt falls back to.
set -euo pipefail
if [ $# -ne 1 ]; then
  echo "usage: $0 ROOT" >&2
  exit 2
fi
source_font=/usr/share/fonts/truetype/arphic/uming.ttc  # Debian package fonts-arphic-uming
target="$1/opt/qt-4.8.6/lib/fonts/code2000.ttf"
if [ ! -r "$source_font" ]; then
  echo "$source_font is missing: install fonts-arphic-uming (scripts/install-deps.sh)" >&2
  exit 1
fi
mkdir -p "$(dirname "$target")"
ln -sfn "$source_font" "$target"
