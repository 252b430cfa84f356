#!/usr/bin/env bash
# Builds the libFuzzer targets with clang under AddressSanitizer and UndefinedBehaviorSanitizer in
# build/fuzz and runs each for a bounded time from its committed seed corpus. Needs the Debian
# packages clang and libclang-rt-14-dev (libFuzzer's runtime). Every target runs; the script fails
# when one of them crashed, the input that caused it left under build/fuzz/artifacts/<target>/.
# Each target's log goes to build/fuzz/logs/<target>.log; libFuzzer's final figures of every target
# (executions, executions per second, new inputs found) are printed at the end and kept in
# build/fuzz/stats.txt.
# Usage: tests/fuzz/run-fuzz.sh [seconds-per-target]   (default 5)
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
seconds=${1:-5}
dir=${FUZZ_BUILD_DIR:-$root/build/fuzz}
targets=(fuzz_ini_reader fuzz_table_file fuzz_backup_manifest fuzz_table_writes
    fuzz_index_expression)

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

# final_stat NAME LOG: the value of libFuzzer's final figure stat::NAME in LOG, or "?".
final_stat() { sed -n "s/^stat::$1: *//p" "$2" | tail -1 | grep . || echo '?'; }

mkdir -p "$dir/logs"
stats=()
crashed=()
for target in "${targets[@]}"; do
    echo "== $target: $seconds s"
    # New inputs go to the first folder, so the committed seeds stay as they are.
    mkdir -p "$dir/corpus/$target" "$dir/artifacts/$target"
    log="$dir/logs/$target.log"
    set +e
    "$dir/tests/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$dir/artifacts/$target/" \
        "$dir/corpus/$target" "$root/tests/fuzz/corpus/$target" 2>&1 | tee "$log" | tail -8
    rc=${PIPESTATUS[0]}
    set -e
    seeds=$(find "$root/tests/fuzz/corpus/$target" -type f | wc -l)
    line="$target: $(final_stat number_of_executed_units "$log") executions in $seconds s"
    line+=" ($(final_stat average_exec_per_sec "$log")/s), $seeds seeds,"
    line+=" $(final_stat new_units_added "$log") new inputs,"
    line+=" peak $(final_stat peak_rss_mb "$log") MB"
    if [ "$rc" -ne 0 ]; then
        line+=": CRASHED (exit $rc), see $log"
        crashed+=("$target")
    fi
    stats+=("$line")
done

printf '%s\n' "${stats[@]}" >"$dir/stats.txt"
echo "== fuzzing, $seconds s per target (kept in $dir/stats.txt)"
printf '   %s\n' "${stats[@]}"
if [ ${#crashed[@]} -gt 0 ]; then
    echo "run-fuzz: FAILED: ${crashed[*]}; inputs under $dir/artifacts/" >&2
    exit 1
fi
