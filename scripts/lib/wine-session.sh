# shellcheck shell=bash
# The steps that the scripts running Windows programs under Wine share: the files they need, a
# prefix, the locale, a private Xvfb display or none, our component registered, a logged run with
# its exit code, the clean-up, Windows paths, pictures and the display's dpi.
# Source it from a bash script that runs with set -euo pipefail:
#   . "$root/scripts/lib/wine-session.sh"
#   trap wine_session_cleanup EXIT

wine_session_scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
wine_session_xvfb_pid=

# require_files NAME HINT FILE...: ends the script (exit 2) with "NAME: FILE is missing; HINT" at
# the first FILE that does not exist.
require_files() {
    local name=$1 hint=$2 file
    shift 2
    for file in "$@"; do
        [ -f "$file" ] || { echo "$name: $file is missing; $hint" >&2; exit 2; }
    done
}

# use_wine_prefix FOLDER: makes a clean prefix in FOLDER (scripts/wine-prefix.sh) and exports
# the environment for Wine in it.
use_wine_prefix() {
    "$wine_session_scripts/wine-prefix.sh" "$1"
    wine_prefix_env "$1"
}

# wine_prefix_env FOLDER: exports the environment for Wine in the prefix FOLDER, made or not.
# wine-prefix.sh quotes the folder for the shell, whatever characters its path holds.
wine_prefix_env() {
    local environment
    environment=$("$wine_session_scripts/wine-prefix.sh" --env "$1")
    eval "$environment"
}

# use_locale LOCALE: the Windows programs run under LOCALE, whatever language the caller's
# environment asks for; cs_CZ.UTF-8 gives Wine the ANSI code page 1250 of a Czech Windows.
use_locale() {
    export LC_ALL=$1
    unset LANGUAGE
}

# no_display: for steps that open no window, which then need no X server.
no_display() {
    unset DISPLAY WAYLAND_DISPLAY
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

# regsvr32_for TARGET: the Windows path of the regsvr32 of TARGET's bitness (win32 or win64).
regsvr32_for() {
    case "$1" in
        win32) printf '%s\n' 'C:\windows\syswow64\regsvr32.exe' ;;
        win64) printf '%s\n' 'C:\windows\system32\regsvr32.exe' ;;
        *) echo "regsvr32_for: unknown target '$1' (win32, win64)" >&2; return 2 ;;
    esac
}

# register_component TARGET DLL: registers our table-access component, the DLL of the TARGET
# build, in the prefix in $WINEPREFIX with the regsvr32 of the same bitness. Wine's messages go to
# register-component.log in the prefix and are shown when the registration fails, which fails the
# call.
register_component() {
    local target=$1 dll=$2 regsvr32 log="${WINEPREFIX:?}/register-component.log" status=0
    regsvr32=$(regsvr32_for "$target")
    wine "$regsvr32" /s "$(windows_path "$dll")" >"$log" 2>&1 || status=$?
    if [ "$status" -ne 0 ]; then
        cat "$log" >&2
        echo "register_component: registering $dll failed (exit $status)" >&2
    fi
    return "$status"
}

# logged_run LOG SECONDS PROGRAM [ARGUMENT]...: runs the Windows PROGRAM under Wine for at most
# SECONDS; what it prints is shown and kept in LOG, without the carriage returns of its line ends.
# Returns the program's exit code (124 when it ran out of time).
logged_run() {
    local log=$1 seconds=$2 status
    shift 2
    set +e
    timeout "$seconds" wine "$@" | tr -d '\r' | tee "$log"
    status=${PIPESTATUS[0]}
    set -e
    return "$status"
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
