#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into a build folder of their own.
# Installs clang and its fuzzing runtime when they are missing; FUZZ_JOBS
# bounds the build jobs (default: every core).
# Usage: scripts/fuzz-build.sh [build-dir]   (default: build-fuzz)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-fuzz}

"$root/scripts/install-deps.sh" cmake make clang libclang-rt-14-dev nlohmann-json3-dev

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZR_BUILD_FUZZ=ON -DZR_BUILD_TESTS=OFF -DZR_BUILD_BENCH=OFF -DZR_BUILD_PROGRAMS=OFF >/dev/null
cmake --build "$build" -j "${FUZZ_JOBS:-$(nproc)}" --target zrfuzz
