#!/usr/bin/env bash
# Runs the wizard (the win32 build) under Wine. On $DISPLAY when there is one: the wizard stays
# open until you close it. Otherwise on a private Xvfb display: it is closed again once its
# window is up. Either way a screenshot is saved to build/run/wizard.png.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" win32

program="$root/build/win32/app/win32/ZamenaKodu.exe"
run="$root/build/run"
prefix="$root/build/wine/run"
mkdir -p "$run"
"$root/scripts/wine-prefix.sh" "$prefix"
eval "$("$root/scripts/wine-prefix.sh" --env "$prefix")"
export LC_ALL=cs_CZ.UTF-8

xvfb_pid=
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        wineserver -k 2>/dev/null || true
        wineserver -w 2>/dev/null || true
        kill "$xvfb_pid" 2>/dev/null || true
    fi
}
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ]; then
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$run/display" 2>"$run/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$run/display" ] && break
        sleep 0.1
    done
    [ -s "$run/display" ] || { echo "run-wizard: Xvfb did not start" >&2; exit 1; }
    export DISPLAY=":$(head -1 "$run/display")"
fi

echo "run-wizard: starting $program on $DISPLAY"
(cd "$(dirname "$program")" && wine "$program") &
wine_pid=$!

# Wine draws the wizard inside its virtual desktop, one X window. The wizard is up once the
# desktop's centre, where the window is centred, no longer shows the desktop's own colour and
# two pictures in a row are the same (painting has ended).
desktop=
previous=
shot="$run/wizard.png"
rm -f "$shot"
for _ in $(seq 300); do
    kill -0 "$wine_pid" 2>/dev/null || { echo "run-wizard: the wizard ended early" >&2; exit 1; }
    [ -n "$desktop" ] || desktop=$(xdotool search --name ' - Wine desktop$' 2>/dev/null | head -1 || true)
    if [ -n "$desktop" ] && import -window "$desktop" "$run/candidate.png" 2>/dev/null; then
        read -r centre corner current < <(convert "$run/candidate.png" \
            -format '%[pixel:p{512,384}] %[pixel:p{2,2}] %#\n' info:)
        if [ "$centre" != "$corner" ] && [ "$current" = "$previous" ]; then
            mv "$run/candidate.png" "$shot"
            break
        fi
        previous=$current
    fi
    sleep 0.2
done
[ -f "$shot" ] || { echo "run-wizard: the wizard's window did not come up" >&2; exit 1; }
echo "run-wizard: the wizard is up; screenshot saved to $shot"

if [ -z "$xvfb_pid" ]; then
    echo "run-wizard: close the wizard to end"
    wait "$wine_pid"
fi
