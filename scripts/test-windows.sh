#!/usr/bin/env bash
# Cross-builds the library, tests and examples for 64-bit Windows with MinGW-w64,
# then runs the whole test suite and the demo transcript under Wine.
# Usage: scripts/test-windows.sh [build-dir]   (default: build-mingw)
#
# Installs what it needs when missing (the MinGW-w64 posix-thread compilers,
# Wine, Debian's GoogleTest source). Wine runs in a prefix of its own inside the
# build folder, with one persistent wine server started here and stopped here
# by its process id: a server that first starts inside ctest keeps ctest's
# output open, and ctest then waits for it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-mingw}

# Wine's recommended packages (Mono, Gecko, fonts of every script) are not needed here.
"$root/scripts/install-deps.sh" --no-recommends cmake make g++-mingw-w64-x86-64-posix \
  binutils-mingw-w64-x86-64 wine wine64 googletest nlohmann-json3-dev

jobs=$(nproc)
[ "$jobs" -gt 6 ] && jobs=6

export WINEPREFIX=$build/wine-prefix
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=" # no Mono or Gecko installer prompts
mkdir -p "$build"

server_pid=
stop_server() {
  if [ -n "$server_pid" ]; then
    # The services wineboot started (winedevice.exe and others) are clients of
    # this prefix's server; -k ends them and the server, and the kill by pid
    # ends a server that did not hear it.
    timeout 30 wineserver -k 2>/dev/null || true
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
    server_pid=
  fi
}
trap stop_server EXIT

started=$(date +%s)
step() { echo "== $1 ($(($(date +%s) - started)) s)"; }

step "wine server and prefix"
wineserver -f -p </dev/null >/dev/null 2>&1 &
server_pid=$!
timeout 300 wine wineboot --init </dev/null >/dev/null 2>&1

step "cross build"
cmake -S "$root" -B "$build" \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/x86_64-w64-mingw32.cmake" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v wine)" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZR_BUILD_BENCH=OFF
timeout 1200 cmake --build "$build" -j "$jobs"

step "test suite under Wine"
# A Wine process start can fail on its own, without any output, when several
# start at once (seen once in many runs); such a test runs once more. A test
# that fails in earnest fails both times.
timeout 1200 ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 120 \
  --repeat until-pass:2

step "demo transcript under Wine"
transcript=$build/demo.transcript
status=0
ZR_MODULE_PATH= timeout 120 wine "$build/bin/zrhost.exe" --plugin zrsample.zmx \
  "$root/examples/sample-plugin/demo.zrs" </dev/null >"$transcript.crlf" || status=$?
tr -d '\r' <"$transcript.crlf" >"$transcript"
diff -u "$root/tests/tools/zrhost/demo.expected" "$transcript"
if [ "$status" -ne 0 ]; then
  echo "test-windows: zrhost exited with $status" >&2
  exit 1
fi
echo "the demo transcript matches"

step "done"
