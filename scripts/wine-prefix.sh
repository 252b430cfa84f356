#!/usr/bin/env bash
# Creates a clean Wine prefix in the given folder (under the build tree, never in $HOME).
# Booting a prefix takes a while, so one booted prefix is kept under build/wine/ and each
# call copies it: every run starts clean and only the first pays for the boot.
# Usage: scripts/wine-prefix.sh FOLDER         creates the prefix
#        scripts/wine-prefix.sh --env FOLDER   prints the environment for Wine in it (for eval)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)

print_env() {
    # The folder is quoted by printf %q, so that eval gives it back whatever characters it holds.
    # mscoree/mshtml off: no prompts to install Mono or Gecko; winemenubuilder off: no menu
    # entries or file associations written into the user's home.
    printf 'export WINEPREFIX=%q\n' "$1"
    echo "export WINEDEBUG=fixme-all"
    echo "export WINEDLLOVERRIDES='mscoree=;mshtml=;winemenubuilder.exe=d'"
}

if [ "${1:-}" = "--env" ]; then
    print_env "${2:?usage: wine-prefix.sh --env FOLDER}"
    exit 0
fi
target=${1:?usage: wine-prefix.sh FOLDER}

# The cached prefix follows the Wine version and this script: a change of either boots anew.
stamp="$(wine --version) $(sha1sum "$0" | cut -c1-12)"
cache="$root/build/wine/base"

boot_cache() {
    local log="$root/build/wine/boot.log"
    echo "wine-prefix: booting a new prefix in $cache (log: $log)"
    set +e
    (set -e && boot_steps) >"$log" 2>&1
    local rc=$?
    set -e
    [ "$rc" -eq 0 ] || { echo "wine-prefix: boot failed" >&2; tail -20 "$log" >&2; exit 1; }
}

boot_steps() {
    rm -rf "$cache" && mkdir -p "$cache"
    eval "$(print_env "$cache")"
    export WINEARCH=win64
    # No display while booting: nothing needs a window, and no X server needs to be up.
    env -u DISPLAY wineboot -i
    mkdir -p "$cache/drive_c/windows/Fonts"
    # Debian's Wine does not find its own fonts.
    cp /usr/share/wine/fonts/* "$cache/drive_c/windows/Fonts/"
    local reg="$cache/drive_c/settings.reg"
    # A virtual desktop gives windows their frames and keeps the exit code of 'wine prog.exe';
    # 96 dpi is the resolution at which the layout is given. The Central European "MS Sans Serif"
    # is registered so that a system with another code page (English) draws the same bitmap font.
    cat >"$reg" <<'EOF'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\Explorer]
"Desktop"="Default"

[HKEY_CURRENT_USER\Software\Wine\Explorer\Desktops]
"Default"="1024x768"

[HKEY_CURRENT_USER\Control Panel\Desktop]
"LogPixels"=dword:00000060

[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\Fonts]
"MS Sans Serif 8,10,12,14,18,24 (Central European)"="sserifee.fon"
EOF
    env -u DISPLAY wine regedit /S 'C:\settings.reg'
    rm -f "$reg"
    wineserver -w
    # winemenubuilder is switched off; its start-up entry would only print an error each run.
    sed -i '/^"winemenubuilder"=/d' "$cache/system.reg"
    # The user's shell folders point into $HOME: make them plain folders of the prefix.
    find "$cache/drive_c/users" -maxdepth 2 -type l | while read -r link; do
        rm "$link" && mkdir "$link"
    done
    echo "$stamp" >"$cache/.stamp"
}

mkdir -p "$root/build/wine"
exec 9>"$root/build/wine/.lock"
flock 9
if [ ! -f "$cache/.stamp" ] || [ "$(cat "$cache/.stamp")" != "$stamp" ]; then
    boot_cache
fi

rm -rf "$target"
mkdir -p "$(dirname "$target")"
# The prefix is over a gigabyte, nearly all of it program files that Wine only reads: link
# those, and copy everything else (registry, INI files), which a run may rewrite in place.
cp -al "$cache" "$target"
find "$target" -type f ! \( -iname '*.dll' -o -iname '*.exe' -o -iname '*.sys' -o -iname '*.drv' \
    -o -iname '*.ocx' -o -iname '*.acm' -o -iname '*.cpl' -o -iname '*.vxd' -o -iname '*.tlb' \
    -o -iname '*.nls' -o -iname '*.fon' -o -iname '*.ttf' \) -print0 |
    while IFS= read -r -d '' f; do
        cp -p "$f" "$f.copy" && mv "$f.copy" "$f"
    done
