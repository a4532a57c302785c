#!/usr/bin/env bash
# The GDI makers' check finds each maker, called or only named, in any file but the counted
# helpers', and lets a maker named in a comment be.
# Usage: test_check_gdi_makers.sh CHECK_SCRIPT SCRATCH_FOLDER
set -euo pipefail
check=$1
scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch/backend"

makers=(CreateSolidBrush CreateHatchBrush CreatePatternBrush CreateBrushIndirect CreateDIBPatternBrushPt
    CreatePen CreatePenIndirect ExtCreatePen CreateFontW CreateFontIndirectW CreateFontIndirectExW
    CreateBitmap CreateBitmapIndirect CreateCompatibleBitmap CreateDIBitmap CreateDIBSection
    CreateCompatibleDC CreateDCW CreateICW CreateRectRgn CreateRectRgnIndirect CreateRoundRectRgn
    CreateEllipticRgn CreatePolygonRgn ExtCreateRegion PathToRegion CreatePalette CreateIconIndirect
    CopyImage LoadImageW LoadBitmapW CreateEnhMetaFileW GetDC GetDCEx GetWindowDC)
for maker in "${makers[@]}"; do
    printf 'void f%s()\n{\n    HANDLE made = %s(0);\n}\n' "$maker" "$maker" >"$scratch/backend/$maker.cpp"
done
printf 'auto taken = &CreateSolidBrush;\n' >"$scratch/backend/ByAddress.h"
printf '// CreateSolidBrush is made in the helpers only.\nint x = 0; // GetDC too\n' >"$scratch/backend/Comment.cpp"
printf 'HBRUSH b = CreateSolidBrush(0);\nHDC d = GetDC(0);\n' >"$scratch/backend/GdiObjects.cpp"
printf 'HWND w = CreateWindowExW(0);\nHMENU m = CreatePopupMenu();\nHDC p = BeginPaint(w, 0);\n' \
    >"$scratch/backend/NotMakers.cpp"

status=0
if "$check" "$scratch/backend" 2>"$scratch/found"; then
    echo "the check passed a folder full of GDI makers" >&2
    status=1
fi
for maker in "${makers[@]}"; do
    if ! grep -q "/$maker.cpp:3:" "$scratch/found"; then
        echo "not found: $maker" >&2
        status=1
    fi
done
grep -q "/ByAddress.h:1:" "$scratch/found" || { echo "not found: a maker taken by address" >&2; status=1; }
for innocent in Comment.cpp GdiObjects.cpp NotMakers.cpp; do
    if grep -q "/$innocent:" "$scratch/found"; then
        echo "reported, but no maker outside the helpers: $innocent" >&2
        status=1
    fi
done
[ $status -eq 0 ] && echo "the check found all ${#makers[@]} makers and nothing else"
exit $status
