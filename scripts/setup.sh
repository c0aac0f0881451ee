#!/usr/bin/env bash
# Installs what building and testing Tavelox needs on Debian 12, when it is missing.
# Usage: scripts/setup.sh [--dev | --format]
# As root it uses apt-get; otherwise it names the missing packages and stops.
set -euo pipefail

# dpkg-dev and file: dpkg-shlibdeps, which computes the Debian package's dependencies.
# libclang-rt-14-dev: the fuzzers' FuzzedDataProvider header, for the corpus replays the
# tests run.
packages=(cmake g++ make pkg-config libncurses-dev libgtest-dev libgmock-dev libbenchmark-dev tmux python3
          dpkg-dev file libclang-rt-14-dev)
# --dev: what coverage and the fuzzers need; --format: the formatter of the format check.
case "${1:-}" in
  --dev) packages+=(clang gcovr groff-base man-db) ;;
  --format) packages+=(clang-format) ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null; then
  echo "Installing: ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
else
  echo "Tavelox needs these Debian packages: ${missing[*]}" >&2
  echo "Install them with: sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
