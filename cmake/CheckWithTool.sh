#!/usr/bin/env bash
# Runs a checking tool and fails when it fails; with --silent also when it writes anything, for
# tools that report warnings and hints without failing. Ends with status 77 (the tests'
# "skipped") when the tool is not installed, naming the Debian package that brings it.
# usage: CheckWithTool.sh [--silent] DEBIAN-PACKAGE TOOL [ARGS...]
set -uo pipefail
silent=false
if [ "${1:-}" = --silent ]; then
    silent=true
    shift
fi
package=$1 tool=$2
shift 2
if ! command -v "$tool" >/dev/null; then
    echo "Skipped: $tool is not installed (Debian package $package; ./run tests installs it)"
    exit 77
fi
report=$("$tool" "$@" 2>&1)
status=$?
printf '%s\n' "$report"
if [ $status -ne 0 ] || { $silent && [ -n "$report" ]; }; then
    echo "FAIL: $tool ended with status $status and the report above" >&2
    exit 1
fi
