#!/usr/bin/env bash
# Every test of the project: installs what is missing, builds the four builds, runs the unit
# tests natively and under the sanitizers, then the end-to-end tests of both Windows programs
# under a Czech and an English locale. Exits non-zero when anything failed.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

scripts/install-deps.sh
scripts/build.sh native asan win32 win64

failed=()
for b in native asan; do
    echo "== unit tests ($b)"
    ctest --test-dir "build/$b" --output-on-failure --no-tests=error -j2 || failed+=("unit tests $b")
done
echo "== fuzzing (bounded)"
# Long enough for each target to pass its seeds and find inputs beyond them.
tests/fuzz/run-fuzz.sh 30 || failed+=("fuzzing")
echo "== Wine session steps"
tests/scripts/check-wine-session.sh || failed+=("Wine session steps")
for target in win32 win64; do
    echo "== COM component and client ($target)"
    tests/com/run-com-tests.sh "$target" "build/$target" || failed+=("COM tests $target")
done
for target in win32 win64; do
    for lang in cs en; do
        scripts/run-e2e.sh "$target" "$lang" || failed+=("e2e $target $lang")
    done
done

if [ ${#failed[@]} -gt 0 ]; then
    printf 'test-all: FAILED: %s\n' "${failed[@]}"
    exit 1
fi
echo "test-all: everything passed"
