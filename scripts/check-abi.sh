#!/usr/bin/env bash
# Compares the binary interface of the shared library with the baseline abi/zrparameter.abi.
# Usage: scripts/check-abi.sh [--update] [build-dir]
#   --update  write the baseline anew from this build: to record compatible additions, or to
#             accept a break at a new ABI version (see "Versions" in the README)
# Fails when the library breaks binary compatibility with the baseline: a removed or changed
# function or variable, a changed layout, a changed list of virtual functions. Additions pass.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
baseline=$root/abi/zrparameter.abi

update=0
if [ "${1:-}" = "--update" ]; then
  update=1
  shift
fi
build=${1:-$root/build-abi}

"$root/scripts/install-deps.sh" cmake g++ make abigail-tools

# Debug information is what abidw reads the types from. Source paths are recorded relative to
# the checkout, so that the baseline does not depend on where it was made.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZR_BUILD_TESTS=OFF -DZR_BUILD_BENCH=OFF -DZR_BUILD_EXAMPLES=OFF \
  -DCMAKE_CXX_FLAGS="-ffile-prefix-map=$root/=" >/dev/null
cmake --build "$build" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target zrparameter >/dev/null
library=$(readlink -f "$build/bin/libzrparameter.so")

current=$build/zrparameter.abi
abidw --no-corpus-path --no-comp-dir-path --no-show-locs --exported-interfaces-only \
  --type-id-style hash --out-file "$current" "$library"

if [ "$update" -eq 1 ]; then
  if [ -f "$baseline" ]; then
    echo "changes the new baseline accepts:"
    abidiff --leaf-changes-only "$baseline" "$current" || true
  fi
  mkdir -p "$(dirname "$baseline")"
  cp "$current" "$baseline"
  echo "baseline written: abi/zrparameter.abi ($(basename "$library"))"
  exit 0
fi

if [ ! -f "$baseline" ]; then
  echo "check-abi: no baseline abi/zrparameter.abi; make one with scripts/check-abi.sh --update" >&2
  exit 1
fi

# abidiff's status is a bit set: 1 error, 2 usage error, 4 some change, 8 an incompatible change.
# Leaf changes only: each changed type is reported once, where it changed, and a changed class
# layout or virtual table counts as incompatible.
status=0
report=$(abidiff --leaf-changes-only --impacted-interfaces "$baseline" "$current") || status=$?
if [ "$status" -eq 0 ]; then
  echo "check-abi: the binary interface matches the baseline"
  exit 0
fi
echo "$report"
if [ $((status & 3)) -ne 0 ]; then
  echo "check-abi: abidiff could not compare (status $status)" >&2
  exit 1
fi
if [ $((status & 8)) -ne 0 ]; then
  echo "check-abi: the library breaks binary compatibility with abi/zrparameter.abi." >&2
  echo "Keep the interface, or, at a new ABI version, renew the baseline:" \
    "scripts/check-abi.sh --update" >&2
  exit 1
fi
echo "check-abi: compatible additions only; record them with scripts/check-abi.sh --update"
