#!/usr/bin/env bash
# usage: installed_game.sh BUILD_DIR. Installs the build into a scratch prefix and starts the installed game,
# without a display, from a folder that is neither the build's nor the prefix's.
set -euo pipefail
build=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix

fail() {
    echo "installed game: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/velmora share/velmora/res/dat share/applications/velmora.desktop \
    share/icons/hicolor/256x256/apps/velmora.png; do
    [[ -e $prefix/$file ]] || fail "$file was not installed"
done
for file in bin/velmora-drive bin/velmora-bench bin/velmora-killsave share/velmora/res/.baked; do
    [[ ! -e $prefix/$file ]] || fail "$file must not be installed"
done
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$prefix/share/applications/velmora.desktop"
fi
grep -qxF "Exec=\"$prefix/bin/velmora\"" "$prefix/share/applications/velmora.desktop" ||
    fail "the desktop entry does not start $prefix/bin/velmora"

mkdir "$scratch/elsewhere"
cd "$scratch/elsewhere"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY

# The game writes its settings once it has read its tables; then it is asked to quit as a desktop would.
"$prefix/bin/velmora" --data "$scratch/data" >"$scratch/log" 2>&1 &
game=$!
for _ in $(seq 300); do
    [[ -s $scratch/data/documents/settings.jsn ]] || ! kill -0 "$game" 2>/dev/null && break
    sleep 0.1
done
kill -TERM "$game" 2>/dev/null || true
status=0
wait "$game" || status=$?
((status == 0)) || fail "it stopped with status $status: $(tail -5 "$scratch/log")"
[[ -s $scratch/data/documents/settings.jsn ]] || fail "it never started: $(tail -5 "$scratch/log")"

# Without its resources the game says where it looked, and fails.
cp "$prefix/bin/velmora" "$scratch/alone"
status=0
"$scratch/alone" --data "$scratch/data" >"$scratch/log" 2>&1 || status=$?
((status != 0)) || fail "it started without its resources"
grep -q "resources are neither at" "$scratch/log" || fail "without resources it said: $(cat "$scratch/log")"
