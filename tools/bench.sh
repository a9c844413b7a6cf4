#!/usr/bin/env bash
# usage: tools/bench.sh [--no-window] [--bench-runs N] [--window-runs N]. Builds the release build, measures it
# against every budget and prints the table; exits with 1 when a budget is missed. See docs/benchmarks.md.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/build.sh release
exec python3 tools/bench/budgets.py build/release "$@"
