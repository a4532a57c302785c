#!/usr/bin/env bash
# Unpacks the game's package (not its -dbgsym) into ROOT, as dpkg would put it on a system.
set -euo pipefail
source "$(dirname "$0")/checks.sh"
deb=$(game_package)
rm -rf "$ROOT"
mkdir -p "$ROOT"
dpkg-deb -x "$deb" "$ROOT"
echo "unpacked $(basename "$deb")"
