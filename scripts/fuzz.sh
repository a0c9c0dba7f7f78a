#!/usr/bin/env bash
# CI fuzzing: builds the libFuzzer targets, then runs each one for a bounded
# time from its seed corpus (and the dictionary, where it has one). Any crash,
# sanitizer report, leak, failed check or slow input fails the stage; the
# input that did it is kept in build-fuzz/artifacts/<target>/.
# Usage: scripts/fuzz.sh [seconds-per-target]   (default 20; or FUZZ_SECONDS)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-fuzz
seconds=${1:-${FUZZ_SECONDS:-20}}

"$root/scripts/fuzz-build.sh" "$build"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

failed=()
for seeds in "$root"/fuzz/corpus/*/; do
  target=$(basename "$seeds")
  corpus=$build/corpus/$target
  artifacts=$build/artifacts/$target
  mkdir -p "$corpus" "$artifacts"
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
           -artifact_prefix="$artifacts/")
  [ -f "$root/fuzz/dict/$target.dict" ] && options+=(-dict="$root/fuzz/dict/$target.dict")
  echo "== $target ($seconds s)"
  log=$build/$target.log
  if "$build/bin/$target" "${options[@]}" "$corpus" "$seeds" >"$log" 2>&1; then
    grep -E '^stat::number_of_executed_units' "$log" | sed 's/^stat::number_of_executed_units:/   executions:/'
  else
    tail -n 60 "$log"
    failed+=("$target")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing failed: ${failed[*]}" >&2
  exit 1
fi
