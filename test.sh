#!/usr/bin/env bash
# Builds and runs every test under the sanitizers. Arguments go to ctest (try -R NAME).
set -euo pipefail
cd "$(dirname "$0")"

tools/build.sh sanitize
ctest --preset sanitize --parallel "$(nproc)" "$@"
