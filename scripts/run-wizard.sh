#!/usr/bin/env bash
# The demo. Builds the wizard (win32) with our table-access component, writes a sample Vazuz A3
# data folder into a Wine prefix under build/wine/run, with Vazuz A3's setup.ini and dizo3.ini
# pointing at it and our component registered, and starts the wizard on it.
# - On $DISPLAY: the wizard stays open for you; the script ends when you close it.
# - With no display: on a private Xvfb display the end-to-end driver merges 6100 (Equa bank)
#   into 5500 (Raiffeisenbank) as a person would, saves a picture of every page to build/run/
#   and prints what changed in each agenda.
# Usage: scripts/run-wizard.sh
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" --target ZamenaKodu --target e2e_driver --target BFTableComponent win32
# The sample data generator (and the table dump, handy for looking at the tables) are native
# programs; only they are built of the native build.
"$root/scripts/build.sh" --target make_sample_data --target table_dump native

native="$root/build/native"
build="$root/build/win32"
program="$build/app/win32/ZamenaKodu.exe"
driver="$build/tests/e2e/e2e_driver.exe"
component="$build/component/win32/BFTableComponent.dll"
run="$root/build/run"
prefix="$root/build/wine/run"
. "$root/scripts/lib/wine-session.sh"
require_files run-wizard "the build did not make it" "$program" "$driver" "$component" \
    "$native/tools/sample_data/make_sample_data"
rm -rf "$run" && mkdir -p "$run"
use_wine_prefix "$prefix"
use_locale cs_CZ.UTF-8

# Vazuz A3's configuration as its installer leaves it: setup.ini names the shared folder, whose
# dizo3.ini names the data folder. INI files of Windows, with CR LF line ends.
common="$prefix/drive_c/Program Files/REZAZO SOFTWARE/Common Files"
mkdir -p "$common"
printf '[InstParams]\r\nLocalPath=C:\\Program Files\\REZAZO SOFTWARE\\Common Files\\\r\n' \
    >"$common/setup.ini"
printf '[Directory]\r\nDataRoot=C:\\VazuzA3\\DATA\r\n' >"$common/dizo3.ini"

echo "run-wizard: sample data folder C:\\VazuzA3\\DATA ($prefix/drive_c/VazuzA3/DATA)"
"$native/tools/sample_data/make_sample_data" "$prefix/drive_c/VazuzA3/DATA"

trap wine_session_cleanup EXIT

headless=
if [ -z "${DISPLAY:-}" ]; then
    headless=1
    start_xvfb "$run" || { echo "run-wizard: Xvfb did not start" >&2; exit 1; }
fi

# Our table-access component stands in for the one that comes with Vazuz A3.
register_component win32 "$component"

if [ -z "$headless" ]; then
    echo "run-wizard: the wizard is on $DISPLAY; close it to end"
    cd "$(dirname "$program")"
    wine "$program"
    exit 0
fi

echo "run-wizard: no display; merging 6100 into 5500 on Xvfb $DISPLAY"
rc=0
logged_run "$run/demo.log" 300 "$driver" "$(windows_path "$program")" "$(windows_path "$run")" \
    --demo || rc=$?
bmp_to_png "$run"
if [ "$rc" -ne 0 ]; then
    echo "run-wizard: the demo FAILED (exit $rc); pictures in $run" >&2
    exit 1
fi
echo "run-wizard: done; a picture of every page in $run:"
ls "$run"/*.png
