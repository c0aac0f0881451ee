#!/usr/bin/env bash
# The batch figures of the README: Tavelox beside dc and bc (bench/batch_speed.py), on the
# program as built in BUILD (build/release by default, configured as a Release build when
# missing). dc, bc and GNU time (for the peak memory) are installed here, for this
# benchmark only, when they are missing.
#   bench/batch_speed.sh [BUILD]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}

missing=()
for p in dc bc; do command -v "$p" >/dev/null || missing+=("$p"); done
[ -x /usr/bin/time ] || missing+=(time)
if [ ${#missing[@]} -gt 0 ]; then
    if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null; then
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
    else
        echo "The benchmark needs: ${missing[*]} (sudo apt-get install ${missing[*]})" >&2
        exit 1
    fi
fi

[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target tavelox -j 4 >/dev/null
echo "$(grep -m1 CMAKE_BUILD_TYPE: "$build/CMakeCache.txt") in $build, $(nproc) processors"
python3 "$root/bench/batch_speed.py" "$build/tavelox"
