#!/usr/bin/env bash
# Checks a Debian package of Tavelox: the files it must hold, the man page a valid gzip of
# man/tavelox.1, the program runnable from it, the copyright file machine-readable and
# carrying LICENSE (scripts/check_copyright.py), and a Depends line that names a package for
# every shared library the program loads (so it was computed, and nothing was forgotten).
# Usage: scripts/check_deb.sh PACKAGE.deb
set -euo pipefail
cd "$(dirname "$0")/.."
deb=$1

fail() { echo "check_deb: $*" >&2; exit 1; }

contents=$(dpkg-deb -c "$deb" | awk '{print $1, $NF}')
for entry in "-rwxr-xr-x ./usr/bin/tavelox" "-rw-r--r-- ./usr/share/man/man1/tavelox.1.gz" \
             "-rw-r--r-- ./usr/share/doc/tavelox/copyright"; do
    grep -qxF -- "$entry" <<<"$contents" || fail "missing or with the wrong mode: $entry"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work"
zcat "$work/usr/share/man/man1/tavelox.1.gz" | cmp -s - man/tavelox.1 ||
    fail "the man page is not man/tavelox.1 gzipped"
[ "$("$work/usr/bin/tavelox" -e '2 3 +')" = "        5.00" ] || fail "the packaged program does not run"
python3 scripts/check_copyright.py "$work/usr/share/doc/tavelox/copyright" LICENSE >/dev/null ||
    fail "the copyright file is not machine-readable or does not carry LICENSE"

depends=$(dpkg-deb -f "$deb" Depends)
[ -n "$depends" ] || fail "no Depends line"
# Each library the program needs, found where the dynamic linker finds it, belongs to a
# package; that package must be named in Depends.
for library in $(readelf -d "$work/usr/bin/tavelox" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
    path=$(ldconfig -p | awk -v lib="$library" '$1 == lib && /x86-64|x32|64/ {print $NF; exit}')
    [ -n "$path" ] || path=$(ldconfig -p | awk -v lib="$library" '$1 == lib {print $NF; exit}')
    # dpkg knows a file by the path it unpacked, which a merged /usr may have moved.
    owner=$({ dpkg -S "$path" || dpkg -S "$(realpath "$path")"; } 2>/dev/null | head -1 | cut -d: -f1)
    [ -n "$owner" ] || fail "no package owns $library ($path)"
    grep -qE "(^|, )$owner( |,|$)" <<<"$depends" || fail "Depends ($depends) does not name $owner for $library"
done
echo "check_deb: $(basename "$deb") holds the program, the man page and the copyright file; Depends: $depends"
