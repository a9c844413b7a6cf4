#!/usr/bin/env bash
# usage: installed_game.sh BUILD_DIR. Installs the build into a scratch prefix whose path holds a space and the
# characters that a desktop entry must escape, and starts the installed game, without a display, from a folder
# that is neither the build's nor the prefix's.
set -euo pipefail
build=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# CMake takes a backslash in a prefix for a separator, so that one is left out.
prefix="$scratch/my \"games\" \$HOME %f \`x\` 'q'/prefix"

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

# Reads the Exec key as a desktop would: the string's escapes first, then the quoted arguments and field codes.
exec_argv() {
    python3 - "$1" <<'PY'
import re, sys
line = next(l for l in open(sys.argv[1], encoding="utf-8") if l.startswith("Exec="))[5:].rstrip("\n")
string_escapes = {"s": " ", "n": "\n", "t": "\t", "r": "\r", "\\": "\\"}
value = re.sub(r"\\(.)", lambda m: string_escapes[m.group(1)], line)
args, rest = [], value
while rest:
    quoted = re.match(r'"((?:[^"`$\\]|\\["`$\\])*)"(?: |$)', rest)
    plain = re.match(r'([^ "\'\\><~|&;$*?#()`\t\n]+)(?: |$)', rest)
    found = quoted or plain
    if not found:
        sys.exit("not a valid Exec value: " + line)
    arg = re.sub(r'\\(["`$\\])', r"\1", found.group(1)) if quoted else found.group(1)
    if "%" in arg.replace("%%", ""):
        sys.exit("a field code in the program's path: " + line)
    args.append(arg.replace("%%", "%"))
    rest = rest[found.end():]
print("\n".join(args))
PY
}
[[ $(exec_argv "$prefix/share/applications/velmora.desktop") == "$prefix/bin/velmora" ]] ||
    fail "the desktop entry does not start $prefix/bin/velmora: $(grep ^Exec= "$prefix/share/applications/velmora.desktop")"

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
