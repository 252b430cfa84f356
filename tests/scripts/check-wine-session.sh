#!/usr/bin/env bash
# Checks the Wine steps that scripts/lib/wine-session.sh shares, in a folder whose path holds a
# quote, blanks and a dollar sign (build/wine/it's a $HOME/): the prefix is made and used there,
# Windows paths lead Wine to its files, a logged run keeps what the program printed and its exit
# code, require_files stops at a missing file, and a registration that fails says so.
# Usage: tests/scripts/check-wine-session.sh   (exits non-zero when a check failed)
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/lib/wine-session.sh"
folder="$root/build/wine/it's a \$HOME"
prefix="$folder/prefix"

failed=0
check() {
    local what=$1
    shift
    if "$@"; then
        echo "ok: $what"
    else
        echo "FAILED: $what"
        failed=1
    fi
}

rm -rf "$folder" && mkdir -p "$folder"
use_wine_prefix "$prefix"
trap wine_session_cleanup EXIT
use_locale cs_CZ.UTF-8
no_display
check "the environment names the prefix as given" [ "$WINEPREFIX" = "$prefix" ]
check "the prefix is made there" [ -f "$prefix/system.reg" ]
# shellcheck disable=SC2016 # expanded by the inner shell
check "the environment is had again for the prefix" \
    bash -c '. "$1"; wine_prefix_env "$2"; [ "$WINEPREFIX" = "$2" ]' _ \
    "$root/scripts/lib/wine-session.sh" "$prefix"

logged_run "$folder/echo.log" 120 cmd /c echo Wine in a quoted folder
check "a logged run keeps the output, without carriage returns" \
    grep -qx 'Wine in a quoted folder' "$folder/echo.log"
status=0
logged_run "$folder/exit.log" 120 cmd /c exit 3 || status=$?
check "a logged run gives the program's exit code" [ "$status" -eq 3 ]

echo 'read through drive Z:' >"$folder/file.txt"
logged_run "$folder/type.log" 120 cmd /c type "$(windows_path "$folder/file.txt")"
check "the Windows path leads Wine to the file" grep -qx 'read through drive Z:' "$folder/type.log"

status=0
output=$( (require_files check "the hint" "$folder/file.txt" "$folder/none") 2>&1) || status=$?
check "require_files ends the script with 2 at a missing file" [ "$status" -eq 2 ]
check "require_files names the file and the hint" \
    [ "$output" = "check: $folder/none is missing; the hint" ]

status=0
register_component win32 "$folder/file.txt" 2>"$folder/register.err" || status=$?
check "a registration that fails fails the call" [ "$status" -ne 0 ]
check "a registration that fails names the file" \
    grep -qF "registering $folder/file.txt failed" "$folder/register.err"

if [ "$failed" -ne 0 ]; then
    echo "check-wine-session: FAILED" >&2
    exit 1
fi
echo "check-wine-session: passed"
