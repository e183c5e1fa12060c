#!/usr/bin/env bash
# Makes the Debian package from a built tree, unpacks it into a scratch folder and runs the
# programs from there; runs lintian on it when lintian is installed.
# usage: PackageTest.sh CPACK BUILD_DIR SCRATCH_DIR VERSION LICENSE CHANGELOG MAN_PAGE...
# (LICENSE, CHANGELOG and each MAN_PAGE: the source file the package must carry; a page named
# NAME.in is configured for the package's prefix)
set -euo pipefail
cpack=$1 build=$2 scratch=$3 version=$4 license=$5 changelog=$6
shift 6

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
for dependency in libc6 libqt6core6 libqt6widgets6 libncursesw6 libtinfo6 fonts-dejavu-core; do
    grep -Eq "(^|, )($dependency)( |,|$)" <<<"$depends" ||
        fail "Depends lacks $dependency: $depends"
done

root=$scratch/root
dpkg-deb -x "$deb" "$root"
for file in usr/bin/kaldera usr/bin/ksolve usr/bin/ktutor usr/share/kaldera/KALDERA.HLP \
    usr/share/ktutor/KTUTOR.DAT usr/share/applications/kaldera.desktop \
    usr/share/applications/kaldera-tutorial.desktop \
    usr/share/metainfo/org.example.kaldera.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/kaldera.svg; do
    [ -s "$root/$file" ] || fail "$file is not in the package"
done
cmp -s "$license" "$root/usr/share/doc/kaldera/copyright" ||
    fail "usr/share/doc/kaldera/copyright is not the licence"
gzip -dc "$root/usr/share/doc/kaldera/changelog.gz" | cmp -s - "$changelog" ||
    fail "usr/share/doc/kaldera/changelog.gz does not unpack to $changelog"
for page in "$@"; do
    name=$(basename "$page" .in)
    packed=$root/usr/share/man/man1/$name.gz
    [ -f "$packed" ] || fail "man page $name.gz is not in the package"
    # Pages configured at installation name the package's folders.
    sed -e 's|@KALDERA_INSTALL_BINDIR@|/usr/bin|g' -e 's|@KALDERA_INSTALL_DATADIR@|/usr/share|g' \
        "$page" >"$scratch/$name"
    gzip -dc "$packed" | cmp -s - "$scratch/$name" ||
        fail "$packed is not $page configured for /usr"
done
gzip -dc "$root/usr/share/man/man1/ktutor.1.gz" | grep -qF '/usr/share/ktutor/KTUTOR.DAT' ||
    fail "ktutor(1) does not name the installed tutorial"
# ktutor links the system's ncurses, so that its updates reach the viewer.
needed=$(readelf -d "$root/usr/bin/ktutor")
grep -q 'NEEDED.*\[libncursesw\.so\.6\]' <<<"$needed" || fail "ktutor does not link libncursesw: $needed"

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

# From a folder without the tutorial the viewer finds the one beside its own installed tree:
# its start-up checks pass, and only the missing terminal stops it.
mkdir -p "$scratch/elsewhere"
output=$(cd "$scratch/elsewhere" &&
    XDG_DATA_HOME=/nonexistent XDG_DATA_DIRS=/nonexistent "$bin/ktutor" KTUTOR.DAT </dev/null 2>&1) &&
    status=0 || status=$?
[ $status -eq 1 ] && [ "$output" = "ktutor: the viewer needs a terminal for its input and output" ] ||
    fail "ktutor KTUTOR.DAT from another folder: status $status, \"$output\""

if command -v lintian >/dev/null; then
    # --allow-root only silences lintian's note that it runs as root, as ./run tests does.
    report=$(lintian --allow-root --fail-on error,warning "$deb" 2>&1) && status=0 || status=$?
    [ $status -eq 0 ] && [ -z "$report" ] || fail "lintian (status $status):"$'\n'"$report"
else
    echo "lintian is not installed: the package was not checked with it"
fi
echo "package test passed: $(basename "$deb")"
