#!/usr/bin/env bash
# Installs Debian packages, only those that are missing.
# Usage: scripts/install-deps.sh [--no-recommends] [package...]
#        (default packages: what the build and the tests need)
set -euo pipefail

apt_options=()
if [ "${1:-}" = "--no-recommends" ]; then
  apt_options=(--no-install-recommends)
  shift
fi
packages=("$@")
# Qt 6 Widgets builds the Qt palette and zrhost --gui; its tests draw on the offscreen
# platform (in libqt6gui6), which needs a font to draw text with.
# nlohmann-json3-dev is the JSON library of the framework's parameter files.
# libboost-dev (signals2) and libsigc++-3.0-dev are baselines of the notification
# benchmark, which leaves them out when they are missing.
[ ${#packages[@]} -eq 0 ] && packages=(cmake g++ make libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev qt6-base-dev fonts-dejavu-core libboost-dev libsigc++-3.0-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y "${apt_options[@]}" "${missing[@]}"
