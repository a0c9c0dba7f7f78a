#!/usr/bin/env bash
# CI stage for the installed package. Installs into a fresh prefix, checks that it holds only the
# public headers and that its package files serve CMake and pkg-config users, and that a plug-in's
# GoogleTest test links the installed testing library. Then it builds the plug-in template against
# it and runs the template's session, and the demo session with the installed sample plug-in, in
# the installed zrhost.
# Usage: scripts/test-sdk.sh [build-dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-sdk}
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
prefix=$build/prefix
work=$build/checks

fail() {
  echo "test-sdk: $*" >&2
  exit 1
}

"$root/scripts/install-deps.sh" cmake g++ make nlohmann-json3-dev pkg-config doxygen libgtest-dev

echo "-- build and install into $prefix"
rm -rf "$prefix" "$work"
mkdir -p "$work"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZR_BUILD_TESTS=OFF -DZR_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs" >/dev/null
cmake --install "$build" --prefix "$prefix" >/dev/null
version=$(sed -n 's/^project(ZrParameter VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")

echo "-- installed headers: the source tree's include/zrparameter, and only that"
outside=$(cd "$prefix/include" && find . -type f ! -path './zrparameter/*')
[ -z "$outside" ] || fail "installed outside include/zrparameter: $outside"
public=$(cd "$root/include/zrparameter" && find . -type f | sed 's|^\./||' | sort)
installed=$(cd "$prefix/include/zrparameter" && find . -type f | sed 's|^\./||' | sort)
diff -u <(echo "$public") <(echo "$installed") || fail "the installed headers differ from the public ones"
# Each compiles alone against the installed tree, so none needs a header that is not there.
echo "$installed" | xargs -P "$jobs" -I{} sh -c \
  'echo "#include <zrparameter/{}>" | g++ -std=c++20 -Wall -Wextra -Wpedantic -Werror \
     -fsyntax-only -I "$1/include" -x c++ - || { echo "not self-contained: {}" >&2; exit 255; }' \
  sh "$prefix" || fail "an installed header does not compile on its own"
echo "$(echo "$installed" | wc -l) headers, each self-contained"

echo "-- the API reference is installed"
[ -f "$prefix/share/doc/zrparameter/reference/index.html" ] ||
  fail "no API reference in share/doc/zrparameter/reference"
[ ! -e "$prefix/share/doc/ZrParameter" ] || fail "documents installed in share/doc/ZrParameter too"
for file in README.md CHANGELOG.md LICENSE; do
  [ -f "$prefix/share/doc/zrparameter/$file" ] || fail "no $file in share/doc/zrparameter"
done
echo "share/doc/zrparameter: reference/index.html, README.md, CHANGELOG.md, LICENSE"

echo "-- internal declarations are not exported"
if g++ -std=c++20 -I "$root/src" -I "$prefix/include" "$root/tests/package/internal_symbols.cpp" \
  -L "$prefix/lib" -lzrparameter -lzrplatform -o "$work/internal_symbols" 2>"$work/internal_symbols.log"; then
  fail "a program using internal declarations linked against the installed library"
fi
for symbol in ZrConstantExpression::evaluate ZrStringTable::read \
  ZrApParameterManagerESWImp::instance ZrNumberText::scanReal; do
  grep -q "undefined reference to \`$symbol(" "$work/internal_symbols.log" ||
    fail "linking did not fail on $symbol: $(cat "$work/internal_symbols.log")"
  echo "undefined for consumers: $symbol"
done

echo "-- the framework library exports the framework only"
# Neither the host stand-in (its own library), nor zrhost, nor the testing library, nor the
# standard library's templates: every exported name is one of the framework's own.
foreign=$(nm -D --defined-only -C "$prefix/lib/libzrparameter.so" | awk '$2 ~ /[TWVDBR]/' |
  cut -d' ' -f3- | grep -E '^(std::|ZrOs::|ZrHost::|ZrTest::|Console::|ZrString::|ZrArray|ZrDb|ZrRx)|ProtocolChecker|setResourceModule' || true)
[ -z "$foreign" ] || fail "libzrparameter exports names that are not the framework's: $foreign"
echo "$(nm -D --defined-only "$prefix/lib/libzrparameter.so" | wc -l) exported symbols, all the framework's"

echo "-- pkg-config: a host program that finds the resource module beside the installed library"
export PKG_CONFIG_PATH=$prefix/lib/pkgconfig
[ "$(pkg-config --modversion zrparameter)" = "$version" ] || fail "zrparameter.pc is not version $version"
flags=$(pkg-config --cflags --libs zrparameter)
echo "pkg-config --cflags --libs zrparameter: $flags"
# shellcheck disable=SC2086 # the flags are words
g++ -Wall -Wextra -Wpedantic -Werror "$root/tests/package/consumer.cpp" $flags \
  -Wl,-rpath,"$(pkg-config --variable=libdir zrparameter)" -o "$work/consumer"
consumer=$(env -u ZR_MODULE_PATH "$work/consumer")
expected="resource 2: The parameter name must not be empty.
parsed: statusOk, value 2.5
interface version: 0x150000"
[ "$consumer" = "$expected" ] ||
  fail "the pkg-config consumer printed: $consumer"
echo "$consumer"

echo "-- find_package versions"
cmake -S "$root/tests/package/version_request" -B "$work/version-ok" -DCMAKE_PREFIX_PATH="$prefix" \
  -DREQUEST="$version" >/dev/null || fail "find_package(ZrParameter $version) failed"
# Before 1.0 each minor version has an ABI of its own, so another minor version is refused.
if cmake -S "$root/tests/package/version_request" -B "$work/version-other" \
  -DCMAKE_PREFIX_PATH="$prefix" -DREQUEST=0.1 >/dev/null 2>&1; then
  fail "find_package(ZrParameter 0.1) accepted version $version"
fi
echo "find_package(ZrParameter $version) found it; a request for 0.1 is refused"

echo "-- a plug-in's test links ZrParameter::zrtesting with GoogleTest"
cmake -S "$root/tests/package/testing_consumer" -B "$work/testing-consumer" \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_CXX_FLAGS="-Wall -Wextra -Wpedantic -Werror" >/dev/null
cmake --build "$work/testing-consumer" -j "$jobs" >/dev/null
env -u ZR_MODULE_PATH -u LD_LIBRARY_PATH "$work/testing-consumer/testing_consumer" \
  >"$work/testing-consumer.out" 2>&1 || fail "the testing consumer failed: $(cat "$work/testing-consumer.out")"
grep "PASSED" "$work/testing-consumer.out"

echo "-- the plug-in template, copied from the installed tree, in the installed zrhost"
template=$work/myplugin
cp -r "$prefix/share/zrparameter/templates/plugin" "$template"
cmake -S "$template" -B "$template/build" -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_CXX_FLAGS="-Wall -Wextra -Wpedantic -Werror" >/dev/null
cmake --build "$template/build" -j "$jobs" >/dev/null
# Run as the template's README says, from its folder, with no module folders or library paths
# from the environment: the installed tree finds its own.
status=0
(cd "$template" && env -u ZR_MODULE_PATH -u LD_LIBRARY_PATH timeout 60 "$prefix/bin/zrhost" \
  --plugin build/myplugin.zmx session.zrs) >"$work/session.out" 2>"$work/session.err" || status=$?
diff -u "$template/session.expected" "$work/session.out" || fail "the template's transcript differs"
[ "$status" -eq 0 ] || fail "zrhost exited with $status: $(cat "$work/session.err")"
[ ! -s "$work/session.err" ] || fail "zrhost wrote to standard error: $(cat "$work/session.err")"
echo "transcript matches session.expected ($(wc -l <"$work/session.out") lines)"

echo "-- the installed sample plug-in in the installed zrhost, with the demo session"
status=0
env -u ZR_MODULE_PATH -u LD_LIBRARY_PATH timeout 60 "$prefix/bin/zrhost" --plugin zrsample.zmx \
  "$root/examples/sample-plugin/demo.zrs" >"$work/demo.out" 2>"$work/demo.err" || status=$?
diff -u "$root/tests/tools/zrhost/demo.expected" "$work/demo.out" || fail "the demo transcript differs"
[ "$status" -eq 0 ] && [ ! -s "$work/demo.err" ] ||
  fail "zrhost exited with $status: $(cat "$work/demo.err")"
echo "transcript matches tests/tools/zrhost/demo.expected ($(wc -l <"$work/demo.out") lines)"

echo "test-sdk: passed"
