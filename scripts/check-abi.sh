#!/usr/bin/env bash
# Compares the binary interface of each installed shared library with its baseline:
# abi/zrplatform.abi for the host stand-in, abi/zrparameter.abi for the framework.
# Usage: scripts/check-abi.sh [--update] [build-dir]
#   --update  write the baseline anew from this build: to record compatible additions, or to
#             accept a break at a new ABI version (see "Versions" in the README)
# Fails when a library breaks binary compatibility with its baseline: a removed or changed
# function or variable, a changed layout, a changed list of virtual functions. Additions pass.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
libraries=(zrplatform zrparameter)

update=0
if [ "${1:-}" = "--update" ]; then
  update=1
  shift
fi
build=${1:-$root/build-abi}

# Compares (or with --update writes) the baseline of one library.
check_library() {
  local name=$1
  local baseline=$root/abi/$name.abi
  local library current status report
  library=$(readlink -f "$build/bin/lib$name.so")
  current=$build/$name.abi
  abidw --no-corpus-path --no-comp-dir-path --no-show-locs --exported-interfaces-only \
    --type-id-style hash --out-file "$current" "$library"

  if [ "$update" -eq 1 ]; then
    if [ -f "$baseline" ]; then
      echo "changes the new baseline of $name accepts:"
      abidiff --leaf-changes-only "$baseline" "$current" || true
    fi
    mkdir -p "$(dirname "$baseline")"
    cp "$current" "$baseline"
    echo "baseline written: abi/$name.abi ($(basename "$library"))"
    return 0
  fi

  if [ ! -f "$baseline" ]; then
    echo "check-abi: no baseline abi/$name.abi; make one with scripts/check-abi.sh --update" >&2
    return 1
  fi

  # abidiff's status is a bit set: 1 error, 2 usage error, 4 some change, 8 an incompatible
  # change. Leaf changes only: each changed type is reported once, where it changed, and a
  # changed class layout or virtual table counts as incompatible.
  status=0
  report=$(abidiff --leaf-changes-only --impacted-interfaces "$baseline" "$current") || status=$?
  if [ "$status" -eq 0 ]; then
    echo "check-abi: $name matches abi/$name.abi"
    return 0
  fi
  echo "$report"
  if [ $((status & 3)) -ne 0 ]; then
    echo "check-abi: abidiff could not compare $name (status $status)" >&2
    return 1
  fi
  if [ $((status & 8)) -ne 0 ]; then
    echo "check-abi: $name breaks binary compatibility with abi/$name.abi." >&2
    echo "Keep the interface, or, at a new ABI version, renew the baseline:" \
      "scripts/check-abi.sh --update" >&2
    return 1
  fi
  echo "check-abi: $name has compatible additions only; record them with scripts/check-abi.sh --update"
}

"$root/scripts/install-deps.sh" cmake g++ make nlohmann-json3-dev abigail-tools

# Debug information is what abidw reads the types from. Source paths are recorded relative to
# the checkout, so that the baseline does not depend on where it was made.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZR_BUILD_TESTS=OFF -DZR_BUILD_BENCH=OFF -DZR_BUILD_PROGRAMS=OFF \
  -DCMAKE_CXX_FLAGS="-ffile-prefix-map=$root/=" >/dev/null
cmake --build "$build" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target "${libraries[@]}" >/dev/null

failed=0
for name in "${libraries[@]}"; do
  check_library "$name" || failed=1
done
exit "$failed"
