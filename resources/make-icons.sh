#!/usr/bin/env bash
# Renders the committed pictures from their drawn sources. Run it by hand after editing
# icons/org.korvelin.Korvelin.svg or pictures/about.xpm, look at the results, commit them.
# Needs rsvg-convert (librsvg2-bin) and ImageMagick's convert.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
svg="$here/icons/org.korvelin.Korvelin.svg"

for n in 16 32 48 64 128 256; do
    mkdir -p "$here/icons/hicolor/${n}x${n}"
    rsvg-convert -w "$n" -h "$n" "$svg" -o "$here/icons/hicolor/${n}x${n}/org.korvelin.Korvelin.png"
done

# The about picture stays a 16-colour (4 bits a pixel) uncompressed Windows bitmap.
convert "$here/pictures/about.xpm" -type Palette -compress None BMP3:"$here/pictures/about.bmp"

# The Windows program's icon: the 16, 32, 48 and 256 px renderings in one .ico.
h="$here/icons/hicolor"
convert "$h/16x16/org.korvelin.Korvelin.png" "$h/32x32/org.korvelin.Korvelin.png" \
    "$h/48x48/org.korvelin.Korvelin.png" "$h/256x256/org.korvelin.Korvelin.png" \
    "$here/windows/korvelin.ico"
