# shellcheck shell=bash
# Sourced after xsession.sh and xsession_start: a Wine prefix of the test's own, under the
# session's display, and the window-tree reader run in it.
#   winesession_start   makes the prefix (a copy of $FACTORIAL_WINE_TEMPLATE when that is set),
#                       exports WINEPREFIX, and ends it all on exit
#   wintree ARGS...     the reader (WINTREE: its exe), one run per call

source "$(dirname "${BASH_SOURCE[0]}")/../../../cmake/wine-lookup.bash"
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko installer dialogs: nothing here needs .NET or HTML.
export WINEDLLOVERRIDES="mscoree,mshtml="

winesession_stop() {
  if [[ -n "${WINESESSION_DIR:-}" ]]; then
    "$(dirname "${BASH_SOURCE[0]}")/../../../cmake/wine-remove-prefix" "$WINESESSION_DIR/prefix"
    rm -rf "$WINESESSION_DIR"
    WINESESSION_DIR=
  fi
}

winesession_start() {
  WINESESSION_DIR=$(mktemp -d /tmp/wine-e2e-XXXXXX)
  trap 'winesession_stop; xsession_stop' EXIT
  # The prefix is this test's, whatever prefix the run it belongs to uses.
  FACTORIAL_WINEPREFIX='' "$(dirname "${BASH_SOURCE[0]}")/../../../cmake/wine-run" "$WINESESSION_DIR/prefix"
  export WINEPREFIX=$WINESESSION_DIR/prefix
  # The prefix's wineserver stays up between the reader's runs, which would each start it anew,
  # but not for ever: a test killed before its clean-up leaves no server behind for long.
  wineserver -p30
}

# Each run has a deadline (WINTREE_TIMEOUT seconds, 60 unless set): a hung program must not
# hang the test.
wintree() { timeout "${WINTREE_TIMEOUT:-60}" wine "$WINTREE" "$@"; }
