#!/usr/bin/env bash
# Builds the API reference of the public headers with doxygen and fails on any
# doxygen warning. The HTML lands in <build-dir>/docs/html.
# Usage: scripts/docs.sh [build-dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-docs}

"$root/scripts/install-deps.sh" cmake g++ make nlohmann-json3-dev doxygen

# The reference needs only the library's sources configured, nothing built.
cmake -S "$root" -B "$build" -DZR_BUILD_TESTS=OFF -DZR_BUILD_BENCH=OFF -DZR_BUILD_PROGRAMS=OFF \
  >/dev/null
log="$build/docs/doxygen-warnings.log"
status=0
timeout 600 cmake --build "$build" --target docs 2>&1 | tee "$log" || status=$?
# Doxygen does not warn about a header without a file comment: it leaves the
# header and its free functions and macros out of the reference unnoticed.
while IFS= read -r header; do
  grep -q '^/// @file' "$header" || echo "$header:1: warning: no /// @file comment" >> "$log"
done < <(sed -n 's/^INPUT *= *//p' "$build/docs/Doxyfile" | grep -o '"[^"]*"' | tr -d '"')
# Doxygen reports some warnings twice (once per place a member shows up).
warnings=$(grep -E ': (warning|error):' "$log" | sort -u || true)
count=$(printf '%s' "$warnings" | grep -c . || true)
if [ "$status" -ne 0 ] || [ "$count" -ne 0 ]; then
  [ "$count" -ne 0 ] && printf '%s\n' "$warnings" >&2
  echo "docs: $count doxygen warning(s) about the public headers (log: $log)" >&2
  exit 1
fi
echo "docs: no warnings; reference in $build/docs/html/index.html"
