#!/usr/bin/env bash
# usage: tools/build.sh PRESET [TARGET]. Installs what is missing, then builds and bakes.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install_packages.sh
[[ -f build/$1/build.ninja ]] || cmake --preset "$1"
cmake --build --preset "$1" --target "${2:-all}"
