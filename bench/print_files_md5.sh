#!/usr/bin/env bash
# The MD5 of every print file of a data root, as one morvane-cli writes them:
#   bench/print_files_md5.sh MORVANE_CLI DATA_ROOT > list
# The root is copied first, so two builds can be compared on the same books
# (a root with the largest year: build/bench/morvane_large_year DIR). A PDF's
# creation time is blanked: it is the only part that differs between two runs.
set -euo pipefail
cli="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -a "$2/." "$work/"
reports=(journal pl bs monthly trial ledger accounts income tax depreciation statement
  journal-pdf ledger-pdf statement-xtx)
for year in $("$cli" --data-root "$work" years | awk '{print $1}'); do
  for report in "${reports[@]}"; do
    "$cli" --data-root "$work" export "$year" "$report" --date "$year/12/31" >/dev/null 2>&1 ||
      echo "$year $report: refused" >&2
  done
done
cd "$work"
find . -path '*/ExcelInp/*' -o -name '勘定科目一覧.txt' | LC_ALL=C sort | while read -r file; do
  printf '%s  %s\n' "$(perl -pe 's/CreationDate \(D:\d+Z\)/CreationDate ()/' "$file" | md5sum |
    cut -d' ' -f1)" "$file"
done
