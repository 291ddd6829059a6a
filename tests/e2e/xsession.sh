# shellcheck shell=bash
# Sourced: starts a private Xvfb display with a window manager on it (openbox unless
# xsession_start is given kwin, or none for a bare display), and stops both on exit.
# Sets DISPLAY; every process is tracked by its id and ended by it.

# xdotool matches window names decoded in the current locale: in the C locale it finds no
# Cyrillic title. The session's tools and programs run in a UTF-8 locale whatever the caller's.
export LC_ALL=C.UTF-8
unset LANGUAGE

XSESSION_PIDS=()

xsession_stop() {
  local pid
  for pid in "${XSESSION_PIDS[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in "${XSESSION_PIDS[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
  XSESSION_PIDS=()
  [[ -n "${XSESSION_DIR:-}" ]] && rm -rf "$XSESSION_DIR"
}

# Runs the command until it succeeds or the seconds pass: waits on a state, never on a guess
# of how long a loaded machine takes.
xsession_poll() { # xsession_poll SECONDS COMMAND...
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}

# Starts Xvfb in the folder, on a display it picks itself, and sets XSESSION_X (":N").
# Without -noreset the server resets when its last client leaves, and drops every client that
# is still connecting: a poll's short-lived xprop, leaving, took a window manager down with it.
xsession_server() { # xsession_server DIR
  local dir=$1 displayfd
  exec {displayfd}>"$dir/display"
  Xvfb -displayfd "$displayfd" -screen 0 1280x800x24 -nolisten tcp -noreset >"$dir/xvfb.log" 2>&1 &
  XSESSION_PIDS+=($!)
  exec {displayfd}>&-
  xsession_poll 20 test -s "$dir/display" ||
    { echo "xsession: Xvfb did not start" >&2; cat "$dir/xvfb.log" >&2; return 1; }
  XSESSION_X=":$(head -n1 "$dir/display")"
}

xsession_start() { # xsession_start [openbox|kwin|none]
  local manager=${1:-openbox} process
  XSESSION_DIR=$(mktemp -d)
  trap xsession_stop EXIT
  xsession_server "$XSESSION_DIR" || return 1
  export DISPLAY=$XSESSION_X
  unset QT_QPA_PLATFORM
  case $manager in
  none) return 0 ;;
  openbox) openbox --sm-disable >"$XSESSION_DIR/$manager.log" 2>&1 & ;;
  # Without compositing, which Xvfb's software GL would only slow down; with a home of its own,
  # where it writes its settings, and away from any session bus of the caller's.
  kwin)
    mkdir -p "$XSESSION_DIR/home/runtime" && chmod 700 "$XSESSION_DIR/home/runtime"
    env -u DBUS_SESSION_BUS_ADDRESS HOME="$XSESSION_DIR/home" XDG_CONFIG_HOME="$XSESSION_DIR/home/.config" \
      XDG_RUNTIME_DIR="$XSESSION_DIR/home/runtime" KWIN_COMPOSE=N kwin_x11 >"$XSESSION_DIR/$manager.log" 2>&1 &
    ;;
  *) echo "xsession: unknown window manager '$manager'" >&2; return 1 ;;
  esac
  process=$!
  XSESSION_PIDS+=("$process")
  # The window manager is up once it has claimed the root window; one that has ended never will.
  xsession_poll 20 xsession_manager_settled "$process" || true
  xsession_has_window_manager && return 0
  echo "xsession: $manager did not start" >&2
  cat "$XSESSION_DIR/$manager.log" >&2
  return 1
}

xsession_manager_settled() { xsession_has_window_manager || ! kill -0 "$1" 2>/dev/null; }

xsession_has_window_manager() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep 'window id' >/dev/null
}

xsession_find_window() { # xsession_find_window PATTERN: prints the id of a visible match
  local id
  id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | sed -n 1p) && [[ -n "$id" ]] && echo "$id"
}

# Waits for a window whose name matches the regular expression and prints its id.
xsession_wait_window() {
  xsession_poll 20 xsession_find_window "$1" >/dev/null && xsession_find_window "$1" && return 0
  echo "xsession: no window named '$1'" >&2
  return 1
}

xsession_is_active() { [[ "$(xdotool getactivewindow 2>/dev/null)" == "$1" ]]; }

# Waits until the window has the keyboard focus.
xsession_wait_active() {
  xsession_poll 20 xsession_is_active "$1" && return 0
  echo "xsession: window $1 did not become active" >&2
  return 1
}

xsession_has_no_window() { ! xsession_find_window "$1" >/dev/null; }

# Waits until no visible window's name matches the regular expression.
xsession_wait_no_window() {
  xsession_poll 20 xsession_has_no_window "$1"
}
