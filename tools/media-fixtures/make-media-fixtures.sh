#!/usr/bin/env bash
# Rebuilds the media files of the decoder tests into tests/data/media.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
out="$here/../../tests/data/media"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
g++ -std=c++20 -O1 -o "$work/make-media-fixtures" "$here/MakeMediaFixtures.cpp" \
  $(pkg-config --cflags --libs libpng vorbisenc vorbis ogg) -ljpeg -lgif -lm
mkdir -p "$out"
"$work/make-media-fixtures" "$out"
