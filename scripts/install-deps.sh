#!/usr/bin/env bash
# Installs what the builds and tests need on Debian 12. Safe to run again: it asks apt only
# for what is missing and generates only the locales that are not there yet.
set -euo pipefail

packages=(
    g++ cmake ninja-build libgtest-dev libgmock-dev libbenchmark-dev clang-format
    wine wine64 wine32:i386 fonts-wine fonts-liberation libwine-dev
    g++-mingw-w64-i686 g++-mingw-w64-x86-64 mingw-w64-tools
    xvfb xauth imagemagick xdotool locales clang libclang-rt-14-dev
)
locales=(cs_CZ.UTF-8 en_US.UTF-8)
regenerate=

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "install-deps: installing ${missing[*]}"
    if ! dpkg --print-foreign-architectures | grep -qx i386; then
        as_root dpkg --add-architecture i386
    fi
    export DEBIAN_FRONTEND=noninteractive
    as_root apt-get update -q
    as_root apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

have_locale() {
    local want
    want=$(echo "$1" | tr 'A-Z' 'a-z' | sed 's/utf-8/utf8/')
    locale -a 2>/dev/null | tr 'A-Z' 'a-z' | grep -qx "$want"
}

for l in "${locales[@]}"; do
    if ! have_locale "$l"; then
        echo "install-deps: enabling locale $l"
        as_root sed -i "s/^# *\($l UTF-8\)/\1/" /etc/locale.gen
        grep -qx "$l UTF-8" /etc/locale.gen || echo "$l UTF-8" | as_root tee -a /etc/locale.gen >/dev/null
        regenerate=1
    fi
done
if [ -n "${regenerate:-}" ]; then
    as_root locale-gen
fi
echo "install-deps: all present"
