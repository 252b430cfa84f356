#!/usr/bin/env bash
# Runs the end-to-end driver against the wizard under Wine on a private Xvfb display.
# Usage: scripts/run-e2e.sh win32|win64 cs|en [BUILD_FOLDER]
# Needs scripts/build.sh TARGET first (or the Windows build in BUILD_FOLDER). Screenshots and
# logs go to build/e2e-TARGET-LOCALE/ (BUILD_FOLDER/e2e-LOCALE/ when a build folder is given).
# The driver runs twice: once before our component is registered, then with it registered;
# under the Czech locale it then shows the windows at 120, 144 and 192 dpi (dpi-N/).
# With E2E_ONLY=NAME (a scenario's name, listed by the driver's usage) it runs that scenario of
# the registered run alone, and nothing else.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
usage="usage: run-e2e.sh win32|win64 cs|en [BUILD_FOLDER]"
target=${1:?$usage}
lang=${2:?$usage}
case "$target" in win32 | win64) ;; *) echo "run-e2e: unknown target '$target'" >&2; exit 2 ;; esac
case "$lang" in
    cs) locale=cs_CZ.UTF-8 ;;
    en) locale=en_US.UTF-8 ;;
    *) echo "run-e2e: unknown locale '$lang' (cs, en)" >&2; exit 2 ;;
esac

if [ -n "${3:-}" ]; then
    build=$(cd "$3" && pwd)
    out="$build/e2e-$lang"
    prefix="$build/wine-e2e-$lang"
else
    build="$root/build/$target"
    out="$root/build/e2e-$target-$lang"
    prefix="$root/build/wine/e2e-$target-$lang"
fi
driver="$build/tests/e2e/e2e_driver.exe"
program="$build/app/win32/ZamenaKodu.exe"
component="$build/component/win32/BFTableComponent.dll"

. "$root/scripts/lib/wine-session.sh"
require_files run-e2e "run scripts/build.sh $target" "$driver" "$program" "$component"
rm -rf "$out" && mkdir -p "$out"
use_wine_prefix "$prefix"
trap wine_session_cleanup EXIT
# Room for the desktop at 200 % display scale.
start_xvfb "$out" 2048x1536 ||
    { echo "run-e2e: Xvfb did not start" >&2; cat "$out/xvfb.log" >&2; exit 1; }
use_locale "$locale"

echo "== e2e $target $locale (display $DISPLAY, output $out)"
# Runs the driver with its pictures in FOLDER and its log beside them; the driver's exit code.
drive() {
    local folder=$1
    shift
    mkdir -p "$folder"
    logged_run "$folder/driver.log" 300 "$driver" "$(windows_path "$program")" \
        "$(windows_path "$folder")" "$@"
}
rc=0
start=$SECONDS
only=${E2E_ONLY:-}
[ -n "$only" ] || drive "$out/unregistered" --unregistered || rc=1
# Our table-access component stands in for the one that comes with Vazuz A3.
register_component "$target" "$component"
drive "$out" ${only:+"--only=$only"} || rc=1
# The windows at 125, 150 and 200 % display scale; the run above was at 100 %.
scales=()
if [ "$lang" = cs ] && [ -z "$only" ]; then
    for dpi in 120 144 192; do
        set_wine_dpi "$dpi"
        drive "$out/dpi-$dpi" --scale || rc=1
        scales+=("$out/dpi-$dpi")
    done
    set_wine_dpi 96
fi
echo "run-e2e: the driver took $((SECONDS - start)) s"

bmp_to_png "$out" "$out/unregistered" "${scales[@]}"
if [ "$rc" -ne 0 ]; then
    echo "run-e2e: $target $locale FAILED (exit $rc); screenshots in $out" >&2
    exit 1
fi
echo "run-e2e: $target $locale passed; screenshots in $out"
