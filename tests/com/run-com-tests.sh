#!/usr/bin/env bash
# Runs com_tests of one Windows build under Wine, in a fresh prefix under that build's folder:
# registers BFTableComponent.dll with regsvr32 (twice), runs the checks under a Czech and an
# English locale and with each choice of the component's quirk modes (one refused), unregisters it
# and runs the unregistered checks. Then, with the class registered
# to another server in each of the ways registration_checks plants, regsvr32 of ours must fail and
# regsvr32 /u of ours succeed, both leaving that registration as it was.
# Usage: tests/com/run-com-tests.sh <win32|win64> [BUILD_FOLDER]   (default: build/<target>)
# Exits non-zero when a step or a check failed.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
target=${1:-}
case "$target" in
    win32 | win64) ;;
    *) echo "usage: $0 <win32|win64> [BUILD_FOLDER]" >&2; exit 2 ;;
esac
build=$(cd "${2:-$root/build/$target}" && pwd)
dll="$build/component/win32/BFTableComponent.dll"
program="$build/tests/com/com_tests.exe"
registration="$build/tests/com/registration_checks.exe"

. "$root/scripts/lib/wine-session.sh"
require_files run-com-tests "build $target first" "$dll" "$program" "$registration"
regsvr32=$(regsvr32_for "$target")
# Wine's environment as for our other prefixes; this prefix is booted below from nothing.
wine_prefix_env "$build/com-tests-wine"
use_locale cs_CZ.UTF-8
# Nothing here opens a window.
no_display
trap wine_session_cleanup EXIT

boot_log="$build/com-tests-boot.log"
echo "== fresh prefix $WINEPREFIX (boot log: $boot_log)"
rm -rf "$WINEPREFIX"
if ! { wineboot -i && wineserver -w; } >"$boot_log" 2>&1; then
    echo "run-com-tests: the prefix did not boot; see $boot_log" >&2
    exit 1
fi

dll_windows=$(windows_path "$dll")
failed=0
step() {
    local name=$1
    shift
    echo "== $name"
    if ! "$@"; then
        echo "== FAILED: $name"
        failed=1
    fi
}
fails() { ! "$@"; }

step "register $target component" register_component "$target" "$dll"
# Over its own registration, named in other letters: still ours.
step "register it again, path in capitals" wine "$regsvr32" /s "${dll_windows^^}"
step "registration names our DLL" wine "$registration" ours "$dll_windows"
step "checks, Czech locale" wine "$program" registered
step "checks, English locale" env LC_ALL=en_US.UTF-8 wine "$program" registered
# The component reads the switch as its DLL loads, so the quirk checks run in a process of their own.
step "checks, component in its quirk mode" env BFTABLE_QUIRKS=1 wine "$program" quirks
step "checks, quirk answers and moving records, by name" \
    env BFTABLE_QUIRKS=" answers , moving" wine "$program" quirks moving
step "checks, moving records alone" env BFTABLE_QUIRKS=moving wine "$program" moving
step "checks, an unknown quirk refused" env BFTABLE_QUIRKS=1,movin wine "$program" refused
step "unregister $target component" wine "$regsvr32" /u /s "$dll_windows"
step "registration removed" wine "$registration" gone
step "checks, component not registered" wine "$program" unregistered "$dll_windows"

for foreign in other-dll local-server local-server-other-view; do
    step "$foreign: plant" wine "$registration" plant "$foreign"
    step "$foreign: regsvr32 refuses" fails wine "$regsvr32" /s "$dll_windows"
    step "$foreign: unchanged" wine "$registration" unchanged "$foreign"
    step "$foreign: refused with its reason" wine "$registration" refused "$foreign" "$dll_windows"
    step "$foreign: regsvr32 /u succeeds" wine "$regsvr32" /u /s "$dll_windows"
    step "$foreign: unchanged after /u" wine "$registration" unchanged "$foreign"
    step "$foreign: remove" wine "$registration" remove
done

if [ "$failed" -ne 0 ]; then
    echo "== com tests ($target): FAILED"
    exit 1
fi
echo "== com tests ($target): passed"
