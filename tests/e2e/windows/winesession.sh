# shellcheck shell=bash
# Sourced after xsession.sh and xsession_start: a Wine prefix of the test's own, under the
# session's display, and the window-tree reader run in it.
#   winesession_make_template DIR   makes a win64 prefix (it runs 32-bit and 64-bit programs)
#   winesession_start               copies $FACTORIAL_WINE_TEMPLATE, or makes a prefix when
#                                   it is unset, exports WINEPREFIX, ends it all on exit
#   wintree ARGS...                 the reader (WINTREE: its exe), one run per call
# A fresh prefix takes 10-25 s and copying a finished one about 1 s, so a test run makes one
# and each test copies it.

export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko installer dialogs: nothing here needs .NET or HTML.
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64

winesession_make_template() { # winesession_make_template DIR
  local dir=$1
  rm -rf "$dir"
  # Without a display: the prefix needs no window, and none of the session's shows one.
  env -u DISPLAY WINEPREFIX="$dir" wineboot -i >"$dir.log" 2>&1 || { cat "$dir.log" >&2; return 1; }
  # A crash would otherwise wait on winedbg's dialog for ever.
  env -u DISPLAY WINEPREFIX="$dir" wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
    >>"$dir.log" 2>&1 || { cat "$dir.log" >&2; return 1; }
  # The registry is on disk once the prefix's wineserver has gone.
  WINEPREFIX="$dir" wineserver -w
  rm -f "$dir.log"
}

winesession_stop() {
  if [[ -n "${WINESESSION_PREFIX:-}" ]]; then
    # Ends the processes of this prefix only: its own wineserver, no one else's.
    WINEPREFIX="$WINESESSION_PREFIX" wineserver -k 2>/dev/null || true
    WINEPREFIX="$WINESESSION_PREFIX" wineserver -w 2>/dev/null || true
    rm -rf "$WINESESSION_PREFIX"
    WINESESSION_PREFIX=
  fi
}

winesession_start() {
  WINESESSION_PREFIX=$(mktemp -d /tmp/wine-e2e-XXXXXX)
  trap 'winesession_stop; xsession_stop' EXIT
  if [[ -n "${FACTORIAL_WINE_TEMPLATE:-}" && -f "$FACTORIAL_WINE_TEMPLATE/system.reg" ]]; then
    rmdir "$WINESESSION_PREFIX"
    cp -a "$FACTORIAL_WINE_TEMPLATE" "$WINESESSION_PREFIX"
  else
    winesession_make_template "$WINESESSION_PREFIX"
  fi
  export WINEPREFIX=$WINESESSION_PREFIX
  # The prefix's wineserver stays up between the reader's runs, which would each start it anew,
  # but not for ever: a test killed before its clean-up leaves no server behind for long.
  wineserver -p30
}

# Each run has a deadline (WINTREE_TIMEOUT seconds, 60 unless set): a hung program must not
# hang the test.
wintree() { timeout "${WINTREE_TIMEOUT:-60}" wine "$WINTREE" "$@"; }

