#!/usr/bin/env bash
# Every GDI object the backend makes, and every device context it borrows, goes through the counted
# helpers in GdiObjects.cpp, so that the tests' tally sees it: wine's own count of a process's GDI
# objects is always 0, and a brush made anywhere else would leak unseen. So none of the system's
# makers may be named anywhere else in the folder, called or taken by address.
# Prints each offending line. Usage: check-gdi-makers.sh FOLDER
set -euo pipefail
folder=$1
helpers=GdiObjects.cpp

# Brushes, pens, fonts, bitmaps, device contexts, regions, palettes, icons and cursors, metafiles;
# the device contexts a window lends; the loaders and copiers of pictures.
makers='\b(Create(Solid|Hatch|Pattern|DIBPattern|)Brush(Indirect|Pt)?|ExtCreatePen|CreatePen(Indirect)?'
makers+='|CreateFont(Indirect(Ex)?)?[AW]?|Create(Compatible|Discardable|DI)?Bitmap(Indirect)?|CreateDIBSection'
makers+='|Create(Compatible)?DC[AW]?|CreateIC[AW]?|Create(Rect|RoundRect|Elliptic|Polygon|PolyPolygon)Rgn(Indirect)?'
makers+='|ExtCreateRegion|PathToRegion|CreatePalette|CreateHalftonePalette|CreateIcon(Indirect|FromResource(Ex)?)?'
makers+='|CreateCursor|CopyIcon|CopyImage|DuplicateIcon|LoadImage[AW]?|LoadBitmap[AW]?|LoadCursorFromFile[AW]?'
makers+='|Create(Enh)?MetaFile[AW]?|GetDC|GetDCEx|GetWindowDC)\b'

status=0
while IFS= read -r -d '' file; do
    [ "$(basename "$file")" = "$helpers" ] && continue
    # Comments may name a maker; code may not. The backend's comments are line comments.
    found=$(sed -e 's://.*$::' "$file" | grep -nE "$makers" || true)
    if [ -n "$found" ]; then
        while IFS= read -r line; do
            echo "$file:${line%%:*}: a GDI maker outside the counted helpers ($helpers): ${line#*:}" >&2
        done <<<"$found"
        status=1
    fi
done < <(find "$folder" -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.c' -o -name '*.hpp' \) -print0 | sort -z)
[ $status -eq 0 ] && echo "no GDI maker outside $helpers in $folder"
exit $status
