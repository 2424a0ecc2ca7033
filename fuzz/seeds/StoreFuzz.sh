#!/usr/bin/env bash
# Writes graphics stores into the folder $1 as starting points for StoreFuzz: the built-in store
# that the build generates, and stores packed by vsftool from BMP files of every kind ImageMagick
# writes (1, 4, 8, 24 and 32 bits; BMP2, BMP3 and BMP4 headers).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
mkdir -p "$1"
out=$(cd "$1" && pwd)
store=$(ls "$root"/build/*/default-store.vsf 2>/dev/null | head -1 || true)
[ -n "$store" ] && cp "$store" "$out/default.vsf"
vsftool=$(ls "$root"/build/*/bin/vsftool 2>/dev/null | head -1 || true)
if [ -z "$vsftool" ] || ! command -v convert >/dev/null; then
  exit 0
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
convert -size 13x7 gradient:red-blue pic.png
convert pic.png -monochrome bmp3:mono.bmp
convert pic.png -colors 16 -type Palette bmp3:pal4.bmp
convert pic.png -colors 200 -type Palette bmp3:pal8.bmp
convert pic.png -type TrueColor bmp3:true24.bmp
convert pic.png -type TrueColor bmp2:os2.bmp
convert pic.png -alpha on -type TrueColorAlpha bmp:argb32.bmp
convert -size 1x1 xc:white bmp3:dot.bmp
"$vsftool" pack "$out/imagemagick.vsf" mono.bmp pal4.bmp pal8.bmp true24.bmp os2.bmp argb32.bmp dot.bmp
"$vsftool" pack "$out/one.vsf" dot.bmp
