#!/usr/bin/env bash
# usage: size_limit.sh BUILD_DIR. Plays the real driver on a save larger than the system lets a file grow, as a
# quota does: the save must fail and tell the player, not have the system kill the game.
set -euo pipefail
drive=$(realpath "$1")/velmora-drive
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
readonly LIMIT=1000

fail() {
    echo "size limit: $*" >&2
    exit 1
}

printf 'wait 1000\n' | "$drive" --data "$data" >/dev/null 2>"$data/log" || fail "a first start failed: $(tail -5 "$data/log")"
save=$data/documents/settings.jsn
(($(stat -c %s "$save") > LIMIT)) || fail "a new game's save fits under the limit, so the limit tests nothing"
before=$(cksum <"$save")

# The limit binds whatever the game writes to a file, so its output reaches the files through pipes.
printf 'wait 1000\nstate\nanswer OK\nwait 1000\nstate\n' | {
    status=0
    prlimit --fsize=$LIMIT "$drive" --data "$data" 2> >(cat >"$data/log") || status=$?
    echo $status >"$data/status"
} | cat >"$data/answers"
status=$(cat "$data/status")
((status == 0)) || fail "the game stopped with status $status: $(tail -5 "$data/log")"
python3 - "$data/answers" <<'PY' || fail "the player was not told as the game goes on: $(cat "$data/answers")"
import json, sys
answers = [json.loads(line) for line in open(sys.argv[1], encoding="utf-8")]
assert all(answer["ok"] for answer in answers), answers
told, after = answers[1]["alert"], answers[4]["alert"]
assert told and told["title"] == "Progress cannot be kept" and "storage is full" in told["message"], told
assert after is None, after
PY
[[ $(cksum <"$save") == "$before" ]] || fail "a failed save harmed the old one"
