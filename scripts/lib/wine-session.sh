# shellcheck shell=bash
# The steps that the scripts running Windows programs under Wine share: a prefix, a private
# Xvfb display, the clean-up, Windows paths, pictures and the display's dpi.
# Source it from a bash script that runs with set -euo pipefail:
#   . "$root/scripts/lib/wine-session.sh"
#   trap wine_session_cleanup EXIT

wine_session_scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
wine_session_xvfb_pid=

# use_wine_prefix FOLDER: makes a clean prefix in FOLDER (scripts/wine-prefix.sh) and exports
# the environment for Wine in it.
use_wine_prefix() {
    "$wine_session_scripts/wine-prefix.sh" "$1"
    wine_prefix_env "$1"
}

# wine_prefix_env FOLDER: exports the environment for Wine in the prefix FOLDER, made or not.
wine_prefix_env() {
    eval "$("$wine_session_scripts/wine-prefix.sh" --env "$1")"
}

# start_xvfb FOLDER [SIZE]: starts a private Xvfb of SIZE (1024x768 unless given) on a free
# display and exports DISPLAY for it; the display's number goes to FOLDER/display, the server's
# messages to FOLDER/xvfb.log. Fails when the server is not up within ten seconds.
start_xvfb() {
    local folder=$1 size=${2:-1024x768}
    # Xvfb picks a free display itself and writes its number to the given descriptor.
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$folder/display" \
        2>"$folder/xvfb.log" &
    wine_session_xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$folder/display" ] && break
        sleep 0.1
    done
    [ -s "$folder/display" ] || return 1
    local display
    display=$(head -1 "$folder/display")
    export DISPLAY=":$display"
}

# wine_session_cleanup: ends every Wine program of the prefix, then the Xvfb that start_xvfb
# started. For trap ... EXIT.
wine_session_cleanup() {
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    [ -z "$wine_session_xvfb_pid" ] || kill "$wine_session_xvfb_pid" 2>/dev/null || true
}

# windows_path PATH: the Windows path of a Linux path, through Wine's drive Z:.
windows_path() { echo "Z:${1//\//\\}"; }

# bmp_to_png FOLDER...: turns the .bmp pictures in each FOLDER into .png ones; one that does
# not convert stays as it is.
bmp_to_png() {
    local folder bmp
    for folder in "$@"; do
        for bmp in "$folder"/*.bmp; do
            [ -e "$bmp" ] || continue
            if convert "$bmp" "${bmp%.bmp}.png"; then rm "$bmp"; fi
        done
    done
}

# set_wine_dpi DPI: sets the display resolution of the prefix in $WINEPREFIX, and its desktop to
# the size in inches of 1024x768 at 96 dpi (the X screen must be as large); the programs started
# after it see both. Ends every Wine program of the prefix, as Wine reads them only at start.
set_wine_dpi() {
    local dpi=${1:-}
    case "$dpi" in
        '' | *[!0-9]*)
            echo "set_wine_dpi: '$dpi' is no dpi" >&2
            return 2
            ;;
    esac
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default \
        /d "$((1024 * dpi / 96))x$((768 * dpi / 96))" /f >/dev/null
    wineserver -k 2>/dev/null || true
    wineserver -w
}
