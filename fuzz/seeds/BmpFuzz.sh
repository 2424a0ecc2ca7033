#!/usr/bin/env bash
# Writes BMP seeds for BmpFuzz into the folder $1, made by ImageMagick from its built-in picture.
# ImageMagick writes neither RLE4 nor top-down rows; the fuzzer reaches those from these seeds.
set -euo pipefail
out=$1
mkdir -p "$out"
small() { convert rose: -resize "$1"! "${@:2}"; }
small 12x9 -type Bilevel -compress None BMP3:"$out/pal1.bmp"
small 12x9 -colors 16 -type Palette -compress None BMP3:"$out/pal4.bmp"
small 12x9 -colors 200 -type Palette -compress None BMP3:"$out/pal8.bmp"
small 12x9 -colors 200 -type Palette -compress RLE BMP3:"$out/pal8rle.bmp"
small 11x7 -type TrueColor BMP3:"$out/rgb24.bmp"
small 11x7 -alpha set -define bmp3:alpha=true BMP3:"$out/rgb32.bmp"
small 11x7 -define bmp:subtype=RGB565 BMP:"$out/rgb16-565-v5.bmp"
small 9x5 -alpha set BMP:"$out/rgba32-v5.bmp"
small 9x5 BMP2:"$out/os2-rgb24.bmp"
small 9x5 -colors 16 -type Palette BMP2:"$out/os2-pal4.bmp"
