#!/usr/bin/env bash
# Builds the benchmarks in Release and prints each performance ratio with its aim.
# Usage: scripts/bench-ratios.sh [build-dir]   (default: build-bench)
#
# Every ratio is measured side by side with its baseline in one run. A benchmark
# that prints a line "ratio <name> <value>" is read as is; the reactor walk's
# and the Qt palette's lines and the expression table's Google Benchmark pairs
# (table against plain, at every size) are read from their own output: the
# reactor ratios as the median of three processes, the expression pairs as the
# medians of five repetitions. A ratio that no benchmark
# gave is printed as "not measured". The exit status is 1 when a measured ratio
# misses its aim.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
out=$build/bench-ratios
jobs=$(($(nproc) < 6 ? $(nproc) : 6))

"$root/scripts/install-deps.sh"
mkdir -p "$out"
log=$out/build.log
built() { # the build's output goes to the log, shown when it fails
  "$@" >>"$log" 2>&1 || { cat "$log"; exit 2; }
}
: >"$log"
built cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DZR_BUILD_TESTS=OFF -DZR_BUILD_BENCH=ON
targets=(zrreactor_ratios zrdeletion_ratios zrmemory_ratios zrparameter_bench)
if cmake --build "$build" --target help | grep zrqtpalette_ratios >/dev/null; then
  targets+=(zrqtpalette_ratios)
fi
built cmake --build "$build" -j "$jobs" --target "${targets[@]}"
bin=$build/bin

echo "running the benchmarks (a few minutes) ..."
# Where the stack and the heap fall moves a change's time by up to a half from one
# process to the next, so the reactor ratios are the medians of three runs.
for run in 1 2 3; do
  "$bin/zrreactor_ratios" >"$out/reactor-$run.txt"
done
"$bin/zrdeletion_ratios" >"$out/deletion.txt"
"$bin/zrmemory_ratios" >"$out/memory.txt"
"$bin/zrparameter_bench" --benchmark_filter='^BM_(Table|Plain)(Chain|Fan)/' \
  --benchmark_repetitions=5 \
  --benchmark_format=json >"$out/expression.json"
if [ -x "$bin/zrqtpalette_ratios" ]; then
  QT_QPA_PLATFORM=offscreen "$bin/zrqtpalette_ratios" >"$out/qt-palette.txt" 2>/dev/null || true
fi

# The value of a "ratio <name> <value>" line in any output, or nothing.
ratio_line() {
  cat "$out"/*.txt "$out"/*.json 2>/dev/null | awk -v name="$1" '$1 == "ratio" && $2 == name { v = $3 } END { if (v != "") print v }'
}

# <setter>/<column> on the line of <reactors> reactors: the median of the runs, or nothing.
reactor_ratio() {
  awk -v n="$2" -v column="$1/$3" '
    $1 == n && $2 == "reactors:" {
      line = $0
      at = index(line, column " ")
      if (at) { split(substr(line, at + length(column) + 1), rest, " "); print rest[1] }
    }' "$out"/reactor-*.txt | sort -g | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)] }'
}

# The palette/plain ratio of <step> at <count> parameters from zrqtpalette_ratios, or nothing.
qt_ratio() {
  awk -v n="$1" -v step="$2" '
    $1 == n && $2 == "parameters" && $3 == step {
      for (i = 4; i < NF; ++i) if ($i == "palette/plain") print $(i + 1)
    }' "$out/qt-palette.txt" 2>/dev/null || true
}

# The median real_time of <first> over that of <second> in a Google Benchmark JSON
# file of repeated runs, or nothing.
pair_ratio() {
  [ -s "$2" ] || return 0
  jq -r --arg a "$3_median" --arg b "$4_median" '
    [.benchmarks[] | select(.aggregate_name == "median")] as $all
    | ($all | map(select(.name == $a)) | first | .real_time) as $x
    | ($all | map(select(.name == $b)) | first | .real_time) as $y
    | if $x and $y then $x / $y else empty end' "$2" 2>/dev/null || true
}

missed=0
report() { # <what> <value or empty> <aim: "<= x" or "< x">
  local what=$1 value=$2 aim=$3
  if [ -z "$value" ]; then
    printf '%-58s %8s   aim %-7s %s\n' "$what" "-" "$aim" "not measured"
    return
  fi
  local verdict
  verdict=$(awk -v v="$value" -v op="${aim%% *}" -v limit="${aim##* }" \
    'BEGIN { ok = (op == "<") ? v < limit : v <= limit; print ok ? "pass" : "FAIL" }')
  [ "$verdict" = pass ] || missed=1
  printf '%-58s %8.2f   aim %-7s %s\n' "$what" "$value" "$aim" "$verdict"
}

echo
echo "ratio (Release build)                                      value   aim         verdict"
for setter in setName setExpression; do
  report "$setter / floor loop, 0 reactors" "$(reactor_ratio $setter 0 floor)" "<= 1.5"
  for n in 1 8 64; do
    report "$setter / floor loop, $n reactors" "$(reactor_ratio $setter "$n" floor)" "<= 1.25"
  done
  for n in 1 8 64; do
    report "$setter / libsigc++ 3, $n slots" "$(reactor_ratio $setter "$n" "libsigc++ 3")" "< 1"
  done
done
report "deletion across collections / flat-set pass, 2e5" \
  "$(ratio_line deletion_across_collections)" "<= 2"
report "collection deletion ns/parameter 1e6 / 1e3, back to back" \
  "$(ratio_line collection_deletion_growth_back_to_back)" "<= 1.5"
report "collection deletion ns/parameter 1e6 / 1e3, spaced" \
  "$(ratio_line collection_deletion_growth_spaced)" "<= 1.5"
report "collection deletion ns/parameter 1e6 / 1e3, scattered" \
  "$(ratio_line collection_deletion_growth_scattered)" "<= 1.5"
report "heap bytes per parameter / bare struct" "$(ratio_line memory)" "<= 1.3"
for step in filter search register; do
  aim="<= 1.5"
  [ "$step" != register ] || aim="<= 2"
  report "Qt palette $step / plain model, 1e5" "$(qt_ratio 100000 "$step")" "$aim"
done
for shape in Chain Fan; do
  for size in 1000 10000 100000 1000000; do
    report "expression ${shape,,}: table / plain topological pass, $size" \
      "$(pair_ratio "$shape" "$out/expression.json" "BM_Table$shape/$size" "BM_Plain$shape/$size")" "<= 3"
  done
done
echo
echo "outputs in $out"
exit $missed
