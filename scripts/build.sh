#!/usr/bin/env bash
# Configures and builds the project's builds under build/: native, asan, win32, win64.
# Usage: scripts/build.sh [--target NAME]... [native|asan|win32|win64]...   (no build: all four)
#   --target NAME: builds only these targets of each build (every target when none is given).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
targets=()
builds=()
while [ $# -gt 0 ]; do
    case "$1" in
        --target) targets+=(--target "${2:?build.sh: --target needs a name}"); shift 2 ;;
        *) builds+=("$1"); shift ;;
    esac
done
[ ${#builds[@]} -gt 0 ] || builds=(native asan win32 win64)

if command -v ninja >/dev/null; then
    generator=(-G Ninja)
    jobs=()
else
    generator=(-G "Unix Makefiles")
    jobs=(-j2)
fi

for b in "${builds[@]}"; do
    case "$b" in
        native) options=(-DCMAKE_BUILD_TYPE=Debug) ;;
        asan) options=(-DCMAKE_BUILD_TYPE=Debug -DWIZARD_SANITIZE=ON) ;;
        win32) options=(-DCMAKE_BUILD_TYPE=Release
                        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-i686-w64-mingw32.cmake") ;;
        win64) options=(-DCMAKE_BUILD_TYPE=Release
                        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-x86_64-w64-mingw32.cmake") ;;
        *) echo "build.sh: unknown build '$b' (native, asan, win32, win64)" >&2; exit 2 ;;
    esac
    dir="$root/build/$b"
    echo "== build $b -> $dir"
    if [ ! -f "$dir/CMakeCache.txt" ]; then
        cmake -S "$root" -B "$dir" "${generator[@]}" "${options[@]}"
    else
        cmake -S "$root" -B "$dir" "${options[@]}" >/dev/null
    fi
    cmake --build "$dir" "${targets[@]}" -- "${jobs[@]}"
done
