# shellcheck shell=bash
# Sourced by the scripts that make what is handed out (the exes, the zip, the MSI, the .deb):
# exports SOURCE_DATE_EPOCH, the one time they carry, unless the caller set it: the last
# commit's time, or outside a git checkout the date of the changelog's newest entry. The same
# commit then gives the same bytes whenever and wherever it is built.
if [[ -z "${SOURCE_DATE_EPOCH:-}" ]]; then
  SOURCE_DATE_EPOCH=$(git -C "$(dirname "${BASH_SOURCE[0]}")/.." log -1 --format=%ct 2>/dev/null) ||
    SOURCE_DATE_EPOCH=$(date -d "$(sed -n 's/^ -- .*>  //p' "$(dirname "${BASH_SOURCE[0]}")/../packaging/changelog" | sed -n 1p)" +%s)
  export SOURCE_DATE_EPOCH
fi
