#!/usr/bin/env bash
# Runs a test program as an ordinary user. Root reads and writes past every permission, so the
# tests of refused reads and writes run, when the tests run as root, as KALDERA_TEST_USER
# (nobody by default) through setpriv, with a home and a temporary folder of that user's own.
# When that user cannot reach the program where it is (a folder on its path is closed to
# others, as root's home is), it runs a copy made in that folder. What cannot be run so is
# skipped (status 77), saying why.
# usage: AsOrdinaryUser.sh PROGRAM [ARGS...]
set -uo pipefail
program=$1
shift

if [ "$(id -u)" -ne 0 ]; then
    exec "$program" "$@"
fi

skip() {
    echo "Skipped: $*"
    exit 77
}

user=${KALDERA_TEST_USER:-nobody}
uid=$(id -u "$user" 2>/dev/null) || skip "there is no user $user to run it as (KALDERA_TEST_USER)"
[ "$uid" -ne 0 ] || skip "the user $user is root"
command -v setpriv >/dev/null || skip "setpriv is not installed (Debian package util-linux)"
group=$(id -gn "$user")

home=$(mktemp -d /tmp/kaldera-test-user.XXXXXX) || skip "cannot make a folder in /tmp for $user"
trap 'rm -rf "$home"' EXIT
chown "$user:$group" "$home" && chmod 700 "$home" || skip "cannot give $home to $user"

as_user() {
    HOME=$home TMPDIR=$home XDG_RUNTIME_DIR=$home XDG_CACHE_HOME=$home/.cache USER=$user \
        LOGNAME=$user setpriv --reuid="$uid" --regid="$group" --clear-groups -- "$@"
}

as_user test -w /tmp || skip "$user cannot write in /tmp"
if ! as_user test -x "$program"; then
    cp -- "$program" "$home/" && chown "$user:$group" "$home/${program##*/}" ||
        skip "$user cannot run $program, and copying it to $home failed"
    program=$home/${program##*/}
fi
# The test's working folder, or the user's own where it cannot enter that.
as_user test -x . || cd "$home" || skip "cannot enter $home"
as_user "$program" "$@"
