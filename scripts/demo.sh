#!/usr/bin/env bash
# Builds the console host, the sample plug-in and the palette module, then runs the demo
# session with the sample plug-in loaded.
# Usage: scripts/demo.sh [script]   (default: examples/sample-plugin/demo.zrs; "-" for an interactive session)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build

"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" --target zrhost >/dev/null

exec "$build/bin/zrhost" --plugin zrsample.zmx "${1:-$root/examples/sample-plugin/demo.zrs}"
