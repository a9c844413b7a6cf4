#!/usr/bin/env bash
# Formats the C++ sources; with --check, only reports what is not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[[ ${1:-} != --check ]] || mode=(--dry-run --Werror)
find src tools tests \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 -n 40 -P 4 clang-format "${mode[@]}"
