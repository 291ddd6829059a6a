# Sourced: starts a private Xvfb display with openbox on it, and stops both on exit.
# Sets DISPLAY; every process is tracked by its id and ended by it.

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

xsession_start() {
  XSESSION_DIR=$(mktemp -d)
  trap xsession_stop EXIT
  # Xvfb picks a free display itself and writes its number to the descriptor.
  exec {displayfd}>"$XSESSION_DIR/display"
  Xvfb -displayfd "$displayfd" -screen 0 1280x800x24 -nolisten tcp >"$XSESSION_DIR/xvfb.log" 2>&1 &
  XSESSION_PIDS+=($!)
  local i
  for i in $(seq 100); do
    [[ -s "$XSESSION_DIR/display" ]] && break
    sleep 0.05
  done
  exec {displayfd}>&-
  [[ -s "$XSESSION_DIR/display" ]] || { echo "xsession: Xvfb did not start" >&2; cat "$XSESSION_DIR/xvfb.log" >&2; return 1; }
  export DISPLAY=":$(head -n1 "$XSESSION_DIR/display")"
  unset QT_QPA_PLATFORM
  openbox --sm-disable >"$XSESSION_DIR/openbox.log" 2>&1 &
  XSESSION_PIDS+=($!)
  # openbox is up once it has claimed the root window as window manager.
  for i in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.05
  done
  echo "xsession: openbox did not start" >&2
  return 1
}

# Waits for a window whose name matches the regular expression and prints its id.
xsession_wait_window() {
  local pattern=$1 id i
  for i in $(seq 200); do
    id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n1) && [[ -n "$id" ]] && { echo "$id"; return 0; }
    sleep 0.05
  done
  echo "xsession: no window named '$pattern'" >&2
  return 1
}
