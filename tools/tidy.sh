#!/usr/bin/env bash
# Runs clang-tidy over the sources, each file compiled alone so that every finding names its own file.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install_packages.sh
folder=build/tidy
[[ -f $folder/build.ninja ]] ||
    cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMORA_TESTS=ON -DVELMORA_BATCH=0 \
        -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON >/dev/null
# The compile commands are the compiler's; clang need not know all of its flags.
run-clang-tidy -p "$folder" -j "${TIDY_JOBS:-4}" -quiet \
    -extra-arg=-Wno-unknown-warning-option -extra-arg=-Wno-unused-command-line-argument \
    "$PWD/(src|tools|tests)/"
