#!/usr/bin/env bash
# Makes the Debian package from a built tree, unpacks it into a scratch folder and runs the
# programs from there.
# usage: PackageTest.sh CPACK BUILD_DIR SCRATCH_DIR VERSION LICENSE MAN_PAGE...
# (LICENSE and each MAN_PAGE: the source file the package must carry)
set -euo pipefail
cpack=$1 build=$2 scratch=$3 version=$4 license=$5
shift 5

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$scratch"
mkdir -p "$scratch"
"$cpack" --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log" >&2; fail "cpack could not make the package"; }
debs=("$scratch"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb, found: ${debs[*]}"
deb=${debs[0]}

[ "$(dpkg-deb -f "$deb" Package)" = kaldera ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version"
depends=$(dpkg-deb -f "$deb" Depends)
# The libraries come from dpkg-shlibdeps; the fonts kaldera loads are named by hand.
for dependency in libc6 libqt6core6 libqt6widgets6 fonts-dejavu-core; do
    grep -Eq "(^|, )($dependency)( |,|$)" <<<"$depends" ||
        fail "Depends lacks $dependency: $depends"
done

root=$scratch/root
dpkg-deb -x "$deb" "$root"
for file in usr/bin/kaldera usr/bin/ksolve usr/bin/ktutor usr/share/kaldera/KALDERA.HLP \
    usr/share/ktutor/KTUTOR.DAT usr/share/applications/kaldera.desktop \
    usr/share/icons/hicolor/scalable/apps/kaldera.svg; do
    [ -s "$root/$file" ] || fail "$file is not in the package"
done
cmp -s "$license" "$root/usr/share/doc/kaldera/copyright" ||
    fail "usr/share/doc/kaldera/copyright is not the licence"
for page in "$@"; do
    packed=$root/usr/share/man/man1/$(basename "$page").gz
    [ -f "$packed" ] || fail "man page $(basename "$page").gz is not in the package"
    gzip -dc "$packed" | cmp -s - "$page" || fail "$packed does not unpack to $page"
done

bin=$root/usr/bin
[ "$("$bin/ksolve" --version)" = "ksolve $version" ] || fail "ksolve --version"
[ "$("$bin/ktutor" --version)" = "ktutor $version" ] || fail "ktutor --version"

quad=$(printf '1 -3 2\n' | "$bin/ksolve" QUAD) && status=0 || status=$?
[ $status -eq 1 ] || fail "ksolve QUAD ended with status $status"
grep -qF 'The roots of the equation are : x =    2.000 and x =    1.000' <<<"$quad" ||
    fail "ksolve QUAD: $quad"

check_ktutor() {
    local expected=$1 output status
    shift
    output=$(cd "$root/usr/share/ktutor" && "$bin/ktutor" "$@" </dev/null) && status=0 ||
        status=$?
    [ $status -eq 1 ] && [ "$output" = "$expected" ] ||
        fail "ktutor $*: status $status, \"$output\""
}
check_ktutor "Please enter : KTUTOR KTUTOR.DAT"
check_ktutor "Please enter : KTUTOR KTUTOR.DAT" ktutor.dat
check_ktutor "Syntax: KTUTOR KTUTOR.DAT" KTUTOR.DAT EXTRA
check_ktutor "Please enter : KTUTOR KTUTOR.DAT" --version EXTRA
echo "package test passed: $(basename "$deb")"
