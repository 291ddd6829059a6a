# shellcheck shell=bash
# Sourced after xsession.sh, once xsession_start has run: a session bus of its own with the
# accessibility bus registered on it, in a runtime folder of its own, as a desktop gives them to
# a screen reader and the programs it reads. atspisession_stop ends every process it started,
# and whatever those started in turn (the buses start daemons that outlive their parents).

ATSPISESSION_PIDS=()

atspisession_descendants() { # atspisession_descendants PID: its children, theirs, and so on
  local child
  for child in $(ps -o pid= --ppid "$1" 2>/dev/null); do
    echo "$child"
    atspisession_descendants "$child"
  done
}

atspisession_stop() {
  local pid all=()
  for pid in "${ATSPISESSION_PIDS[@]}"; do
    all+=("$pid")
    mapfile -t -O "${#all[@]}" all < <(atspisession_descendants "$pid")
  done
  for pid in "${all[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${ATSPISESSION_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
  ATSPISESSION_PIDS=()
}

atspisession_bus_up() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1
}

atspisession_start() {
  export XDG_RUNTIME_DIR="$XSESSION_DIR/runtime"
  mkdir -p "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  eval "$(dbus-launch --sh-syntax)"
  ATSPISESSION_PIDS+=("$DBUS_SESSION_BUS_PID")
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$XSESSION_DIR/atspi.log" 2>&1 &
  ATSPISESSION_PIDS+=($!)
  xsession_poll 10 atspisession_bus_up && return 0
  echo "atspisession: the accessibility bus did not start" >&2
  cat "$XSESSION_DIR/atspi.log" >&2
  return 1
}
