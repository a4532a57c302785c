#!/usr/bin/env bash
# Installs the Debian package in a fresh Debian 12 made for the purpose (mmdebstrap, from Debian's
# mirror, discarded afterwards), starts the installed game there under Xvfb until its window shows,
# then purges it with what apt brought for it, and requires that none of its files is left.
# Prints what it did and saw; the whole log is kept. Takes a few minutes and downloads the game's
# dependencies (Qt, a Japanese font, an X server), so CI does not run it.
# Usage: check-chroot.sh [PACKAGE.deb]   (default: the one scripts/package.sh left in out/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -ge 1 ]; then
    deb=$(realpath "$1")
else
    debs=("$root"/out/rotamo_*.deb)
    [ -f "${debs[0]}" ] || { echo "No package in out/: run scripts/package.sh first." >&2; exit 2; }
    deb=${debs[0]}
fi
"$root/scripts/install-deps.sh" chroot
log=$(mktemp --suffix=.chroot.log)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Run inside the new system, from its /tmp, as root; the package's name comes as its argument.
cat >"$work/inside.sh" <<'INSIDE'
set -eu
export DEBIAN_FRONTEND=noninteractive LANG=C.UTF-8
cd /tmp
say() { echo "== $*"; }
say "Debian $(cat /etc/debian_version), $(dpkg-query -W -f='${binary:Package}\n' | wc -l) packages"
# What shows the game, installed by hand first, so that the purge below leaves it alone.
apt-get install -y -q --no-install-recommends xvfb xauth xdotool >/dev/null
apt-get install -y -q --no-install-recommends "./$1"
say "installed: $(dpkg-query -W -f='${Package} ${Version} ${db:Status-Status}' rotamo)"
dpkg-query -L rotamo >/tmp/rotamo.files
xvfb-run -a sh -c '/usr/games/rotamo & game=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name "^今日の調子は？$" | head -n 1)
    kill $game; wait $game || true
    test -n "$window"'
say "the game window came up under Xvfb"
apt-get purge -y -q rotamo
apt-get autoremove --purge -y -q >/dev/null
say "after the purge, dpkg knows rotamo as: $(dpkg-query -W -f='${db:Status-Status}' rotamo 2>/dev/null || echo nothing)"
left=
while read -r path; do
    if [ -d "$path" ] && [ ! -L "$path" ]; then
        # Folders such as /usr/share are everyone's; the package's own must go.
        case $path in */rotamo*) left="$left $path" ;; esac
    elif [ -e "$path" ] || [ -L "$path" ]; then
        left="$left $path"
    fi
done </tmp/rotamo.files
if [ -n "$left" ]; then
    say "left behind:$left"
    exit 1
fi
say "none of its $(wc -l </tmp/rotamo.files) paths is left"
INSIDE

echo "A fresh Debian 12 for $(basename "$deb"); the whole log: $log"
status=0
mmdebstrap --variant=apt \
    --customize-hook="copy-in $deb $work/inside.sh /tmp" \
    --customize-hook="chroot \"\$1\" sh /tmp/inside.sh $(basename "$deb")" \
    bookworm /dev/null >"$log" 2>&1 || status=$?
grep '^== ' "$log" || true
if [ "$status" -ne 0 ]; then
    tail -n 30 "$log"
    echo "FAILED (mmdebstrap ended with $status)" >&2
    exit "$status"
fi
echo "PASS: installed, started and purged cleanly"
