#!/usr/bin/env bash
# Builds the game and opens it. Arguments go to the game (try --help).
set -euo pipefail
root=$(dirname "$0")

"$root/tools/build.sh" release velmora
exec "$root/build/release/velmora" "$@"
