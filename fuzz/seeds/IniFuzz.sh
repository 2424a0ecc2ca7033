#!/usr/bin/env bash
# Writes a few small skin descriptions into the folder $1 as starting points for IniFuzz.
set -euo pipefail
out=$1
mkdir -p "$out"
printf '[Defaults]\r\nSignature=\r\nMode=0\r\n[Skin]\r\nHint=Timer\r\nShowHint=1\r\nMaskColor=255,0,255\r\n' >"$out/skin.ini"
printf '[Up]\nClipRect=0,0,95,23\nRect=$10,x20,0x30,-4\nMaskColor=511,0,255\n' >"$out/button.ini"
printf '[Hours]\nFontColor=\nFont=Arial,14,bi,2,204\n; comment\n[hours]\nFont=,\n' >"$out/label.ini"
