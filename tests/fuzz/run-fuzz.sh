#!/usr/bin/env bash
# Builds the libFuzzer targets with clang under AddressSanitizer and UndefinedBehaviorSanitizer in
# build/fuzz and runs each for a bounded time from its committed seed corpus. Needs the Debian
# packages clang and libclang-rt-14-dev (libFuzzer's runtime). A crash stops the script; the input
# that caused it is left under build/fuzz/artifacts/<target>/.
# Usage: tests/fuzz/run-fuzz.sh [seconds-per-target]   (default 5)
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
seconds=${1:-5}
dir=${FUZZ_BUILD_DIR:-$root/build/fuzz}
targets=(fuzz_ini_reader fuzz_table_file)

if command -v ninja >/dev/null; then
    generator=(-G Ninja)
else
    generator=(-G "Unix Makefiles")
fi
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DWIZARD_FUZZ=ON -DWIZARD_SANITIZE=ON)
if [ ! -f "$dir/CMakeCache.txt" ]; then
    CC=clang CXX=clang++ cmake -S "$root" -B "$dir" "${generator[@]}" "${options[@]}"
else
    cmake -S "$root" -B "$dir" "${options[@]}" >/dev/null
fi
cmake --build "$dir" --target "${targets[@]}"

for target in "${targets[@]}"; do
    echo "== $target: $seconds s"
    # New inputs go to the first folder, so the committed seeds stay as they are.
    mkdir -p "$dir/corpus/$target" "$dir/artifacts/$target"
    "$dir/tests/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$dir/artifacts/$target/" \
        "$dir/corpus/$target" "$root/tests/fuzz/corpus/$target"
done
