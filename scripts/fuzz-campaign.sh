#!/usr/bin/env bash
# A long fuzzing campaign: every target (or the ones named) in turn, each for
# the given time with several workers, keeping its growing corpus in
# build-fuzz/campaign/<target>/corpus so that the next campaign goes on from
# there. Findings land in build-fuzz/campaign/<target>/findings.
# Usage: scripts/fuzz-campaign.sh [minutes-per-target] [workers] [target...]
#        (defaults: 60 minutes, half the cores, every target)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-fuzz
minutes=${1:-60}
workers=${2:-$(( ($(nproc) + 1) / 2 ))}
shift $(( $# > 2 ? 2 : $# ))
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for seeds in "$root"/fuzz/corpus/*/; do targets+=("$(basename "$seeds")"); done
fi

"$root/scripts/fuzz-build.sh" "$build"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

for target in "${targets[@]}"; do
  home=$build/campaign/$target
  mkdir -p "$home/corpus" "$home/findings"
  options=(-fork="$workers" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1
           -max_total_time=$(( minutes * 60 )) -timeout=10 -rss_limit_mb=2048
           -print_final_stats=1 -artifact_prefix="$home/findings/")
  [ -f "$root/fuzz/dict/$target.dict" ] && options+=(-dict="$root/fuzz/dict/$target.dict")
  echo "== $target: $minutes min, $workers workers"
  (cd "$home" && "$build/bin/$target" "${options[@]}" "$home/corpus" "$root/fuzz/corpus/$target" \
    2>&1 | tee "$home/campaign.log" | grep -E '^#[0-9]+: cov|^INFO: fuzzed for|crash|leak|timeout' || true)
  echo "   findings: $(find "$home/findings" -type f | wc -l) (in $home/findings)"
done
