#!/usr/bin/env bash
# Builds both Windows targets and packs the release into build/release/:
#   ZamenaKodu-<version>-win32.zip, -win64.zip        the program and CTIMNE.txt for bookkeepers
#   BFTableComponent-<version>-win32.zip, -win64.zip  our stand-in component, only for trying the
#                                                     program without Vazuz A3, with its note
# The version comes from the build (the project's version and WIZARD_VERSION_TEXT), the support
# address from app/maker.h. Texts go out as UTF-8 with a BOM and CRLF, as Notepad shows them.
# Usage: scripts/package-release.sh [--win32-build DIR] [--win64-build DIR]
#   --win32-build/--win64-build: configured build folders to build in instead of build/win32 and
#   build/win64 (made by scripts/build.sh).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
declare -A build=([win32]= [win64]=)
while [ $# -gt 0 ]; do
    case "$1" in
        --win32-build) build[win32]=$(cd "${2:?}" && pwd); shift 2 ;;
        --win64-build) build[win64]=$(cd "${2:?}" && pwd); shift 2 ;;
        *) echo "usage: $0 [--win32-build DIR] [--win64-build DIR]" >&2; exit 2 ;;
    esac
done

for target in win32 win64; do
    if [ -z "${build[$target]}" ]; then
        "$root/scripts/build.sh" "$target"
        build[$target]="$root/build/$target"
    else
        cmake --build "${build[$target]}" --target ZamenaKodu BFTableComponent
    fi
done

cache_value() { sed -n "s/^$2:[A-Z]*=//p" "$1/CMakeCache.txt"; }
maker_value() { sed -n "s/.*$1 = \"\(.*\)\";.*/\1/p" "$root/app/maker.h"; }

version=$(cache_value "${build[win32]}" CMAKE_PROJECT_VERSION)
version_text=$(cache_value "${build[win32]}" WIZARD_VERSION_TEXT)
for target in win32 win64; do
    if [ "$(cache_value "${build[$target]}" CMAKE_PROJECT_VERSION)" != "$version" ] ||
        [ "$(cache_value "${build[$target]}" WIZARD_VERSION_TEXT)" != "$version_text" ]; then
        echo "package-release: the $target build has another version than the win32 build" >&2
        exit 1
    fi
done
support_email=$(maker_value kSupportEmail)
web_address=$(maker_value kWebAddress)
[ -n "$version" ] && [ -n "$version_text" ] && [ -n "$support_email" ] && [ -n "$web_address" ] || {
    echo "package-release: version or support address not found" >&2
    exit 1
}

# A text of release/ with its placeholders filled, as UTF-8 with a BOM and CRLF line ends.
notepad_text() {
    local source=$1 target=$2 bits=$3
    printf '\xEF\xBB\xBF' >"$target"
    sed -e "s|@VERSION@|$version|g" -e "s|@VERSION_TEXT@|$version_text|g" -e "s|@BITS@|$bits|g" \
        -e "s|@SUPPORT_EMAIL@|$support_email|g" -e "s|@WEB_ADDRESS@|$web_address|g" \
        -e 's/$/\r/' "$root/release/$source" >>"$target"
    if grep -q '@[A-Z_]*@' "$target"; then
        echo "package-release: a placeholder is left in $target" >&2
        exit 1
    fi
}

# Packs one folder of the stage into a zip of the same name beside the stage.
pack() {
    local name=$1
    rm -f "$out/$name.zip"
    (cd "$stage" && cmake -E tar cf "$out/$name.zip" --format=zip "$name")
    echo "== $out/$name.zip"
    (cd "$stage" && find "$name" -type f -printf '   %9s  %p\n' | sort -k2)
}

out="$root/build/release"
stage="$out/stage"
rm -rf "$stage"
mkdir -p "$stage"
for target in win32 win64; do
    bits=${target#win}
    dir=${build[$target]}
    strip=$(cache_value "$dir" CMAKE_STRIP)

    program="ZamenaKodu-$version-$target"
    mkdir "$stage/$program"
    cp "$dir/app/win32/ZamenaKodu.exe" "$stage/$program/"
    "$strip" "$stage/$program/ZamenaKodu.exe"
    notepad_text CTIMNE.txt "$stage/$program/CTIMNE.txt" "$bits"
    pack "$program"

    component="BFTableComponent-$version-$target"
    mkdir "$stage/$component"
    cp "$dir/component/win32/BFTableComponent.dll" "$stage/$component/"
    "$strip" "$stage/$component/BFTableComponent.dll"
    notepad_text KOMPONENTA.txt "$stage/$component/CTIMNE-README.txt" "$bits"
    pack "$component"
done
rm -rf "$stage"
