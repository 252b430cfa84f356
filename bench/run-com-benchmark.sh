#!/usr/bin/env bash
# The replacement pass of the 32-bit program through our 32-bit component under Wine, against a
# bare walk through the same component, and Finish with its preview (and backup) against the
# pass: builds win32 (and the native sample data generator), generates one agenda of each size
# given, registers the component in a fresh Wine prefix and runs com_pass_benchmark. The figures
# are printed and kept in <win32 build>/com-bench/figures.txt.
# Usage: bench/run-com-benchmark.sh [--win32-build DIR] [--native-build DIR] [--rounds N] [FIRMS...]
#   FIRMS: firms of the one agenda of each data folder (default: 20000 200000).
#   --win32-build/--native-build: configured build folders to build in instead of build/win32
#   (made by scripts/build.sh win32) and build/native.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
win32_build=
native_build=
rounds=3
sizes=()
while [ $# -gt 0 ]; do
    case "$1" in
        --win32-build) win32_build=$(cd "${2:?}" && pwd); shift 2 ;;
        --native-build) native_build=$(cd "${2:?}" && pwd); shift 2 ;;
        --rounds) rounds=${2:?}; shift 2 ;;
        -*) echo "run-com-benchmark: unknown option $1" >&2; exit 2 ;;
        *) sizes+=("$1"); shift ;;
    esac
done
[ ${#sizes[@]} -gt 0 ] || sizes=(20000 200000)

if [ -z "$win32_build" ]; then
    "$root/scripts/build.sh" --target BFTableComponent --target com_pass_benchmark win32
    win32_build="$root/build/win32"
else
    cmake --build "$win32_build" --target BFTableComponent com_pass_benchmark
fi
if [ -z "$native_build" ]; then
    "$root/scripts/build.sh" --target make_sample_data native
    native_build="$root/build/native"
else
    cmake --build "$native_build" --target make_sample_data
fi

dll="$win32_build/component/win32/BFTableComponent.dll"
program="$win32_build/bench/win32/com_pass_benchmark.exe"
generator="$native_build/tools/sample_data/make_sample_data"

. "$root/scripts/lib/wine-session.sh"
require_files run-com-benchmark "the build did not make it" "$dll" "$program" "$generator"

out="$win32_build/com-bench"
mkdir -p "$out"
folders=()
for firms in "${sizes[@]}"; do
    data="$out/data-$firms"
    echo "== sample data: one agenda of $firms firms -> $data"
    rm -rf "$data" "$data.work"
    "$generator" "$data" --seed 7 --firms "$firms" --agendas 1
    folders+=("$(windows_path "$data")")
done

prefix="$out/wine"
echo "== Wine prefix $prefix"
use_wine_prefix "$prefix"
use_locale cs_CZ.UTF-8
# Nothing here opens a window.
no_display
trap wine_session_cleanup EXIT

echo "== register the 32-bit component"
register_component win32 "$dll"

echo "== com_pass_benchmark (best of $rounds)"
# Room for the default sizes on a slow machine; a benchmark that hangs still ends.
logged_run "$out/figures.txt" 3600 "$program" --rounds "$rounds" "${folders[@]}"
