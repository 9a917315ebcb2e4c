#!/bin/sh
# Fails, listing them, if any of the project's C++ files is not as
# .clang-format writes it. `make format` rewrites them.
set -eu
clang_format=$1
source_dir=$2
if ! command -v "$clang_format" >/dev/null; then
    echo "SKIP: $clang_format is not installed, so the formatting is not checked (make deps-test installs it)"
    exit 77
fi
cd "$source_dir"
files=$(find core ui tests bench fuzz tools -name '*.cpp' -o -name '*.h' | sort)
findings=$(mktemp)
trap 'rm -f "$findings"' EXIT
# shellcheck disable=SC2086
if ! "$clang_format" --dry-run --Werror $files 2>"$findings"; then
    grep -o '^[^:]*\.\(cpp\|h\):' "$findings" | sort -u | sed 's/:$/: not formatted (make format)/'
    exit 1
fi
echo "all $(echo "$files" | wc -l) files formatted"
