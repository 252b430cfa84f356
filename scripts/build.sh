#!/usr/bin/env bash
# Configures and builds the project's builds under build/: native, asan, win32, win64.
# Usage: scripts/build.sh [native|asan|win32|win64]...   (no argument: all four)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
builds=("$@")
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
    cmake --build "$dir" -- "${jobs[@]}"
done
