# Sourced: starts weston on its own Xvfb display, with Xwayland, and stops both on exit.
# Sets WESTON_X11 (the outer display, where the input goes), XWAYLAND_DISPLAY,
# WAYLAND_DISPLAY and XDG_RUNTIME_DIR. Like an X session's, every process is tracked in
# XSESSION_PIDS and ended by its id in xsession_stop, which also removes the session's folder.
source "$(dirname "${BASH_SOURCE[0]}")/xsession.sh"

weston_start() {
  WESTON_DIR=$(mktemp -d)
  XSESSION_DIR=$WESTON_DIR
  trap xsession_stop EXIT
  unset QT_QPA_PLATFORM DISPLAY WAYLAND_DISPLAY

  xsession_server "$WESTON_DIR" || return 1
  WESTON_X11=$XSESSION_X

  # No on-screen keyboard over the window, no animations to wait for, a black background
  # and no panel, so that a window is the only thing on the screen besides the pointer.
  cat >"$WESTON_DIR/weston.ini" <<'EOF'
[shell]
background-color=0xff000000
panel-position=none
animation=none
close-animation=none
startup-animation=none
focus-animation=none
[input-method]
path=/bin/true
EOF
  export XDG_RUNTIME_DIR="$WESTON_DIR/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  DISPLAY=$WESTON_X11 weston --backend=x11-backend.so --width=1280 --height=768 --socket=wayland-e2e \
    --use-pixman --xwayland --idle-time=0 --config="$WESTON_DIR/weston.ini" --log="$WESTON_DIR/weston.log" \
    >"$WESTON_DIR/weston.out" 2>&1 &
  XSESSION_PIDS=($! "${XSESSION_PIDS[@]}")

  # Xwayland takes the lowest free display number: weston says which.
  xsession_poll 15 grep -qs 'xserver listening on display' "$WESTON_DIR/weston.log" ||
    { echo "westonsession: weston did not start Xwayland" >&2; cat "$WESTON_DIR/weston.log" >&2; return 1; }
  XWAYLAND_DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$WESTON_DIR/weston.log" | sed -n 1p)
  export WAYLAND_DISPLAY=wayland-e2e
  # Xwayland starts with its first client; the clipboard bridge needs it running.
  xsession_poll 15 env DISPLAY="$XWAYLAND_DISPLAY" xprop -root _NET_SUPPORTED >/dev/null 2>&1 ||
    { echo "westonsession: Xwayland did not answer" >&2; cat "$WESTON_DIR/weston.log" >&2; return 1; }
}

# Moves weston's pointer to X,Y of its output. The x11 backend follows the pointer's motion, so
# weston's pointer can stand off the X pointer's; it goes to the far corner and then to the
# near one first, where it stops whether it was ahead or behind. It arrives with a move of one
# pixel: weston 14's Xwayland adds a jump once more to the press that follows it.
weston_pointer() {
  local corner=(mousemove 1279 767 sleep 0.05 mousemove 0 0 sleep 0.05)
  if (($1 > 0)); then
    DISPLAY=$WESTON_X11 xdotool "${corner[@]}" mousemove $(($1 - 1)) "$2" sleep 0.05 mousemove_relative 1 0 sleep 0.05
  else
    DISPLAY=$WESTON_X11 xdotool "${corner[@]}" mousemove "$1" "$2" sleep 0.05
  fi
}

weston_click() {
  weston_pointer "$1" "$2"
  DISPLAY=$WESTON_X11 xdotool click 1
}

weston_keys() {
  DISPLAY=$WESTON_X11 xdotool key --clearmodifiers "$@"
}

weston_type() {
  DISPLAY=$WESTON_X11 xdotool type --delay 20 "$1"
}

# Prints WxH+X+Y of what stands on weston's black background, the pointer parked in the corner
# and left out, and so is each rectangle X0,Y0,X1,Y1 given; nothing when the screen is empty.
weston_frame() { # weston_frame [X0,Y0,X1,Y1...]
  local rectangle draw=(-draw 'rectangle 0,0 40,40')
  for rectangle in "$@"; do draw+=(-draw "rectangle ${rectangle%,*,*} ${rectangle#*,*,}"); done
  weston_pointer 0 0
  DISPLAY=$WESTON_X11 import -window root "$WESTON_DIR/screen.png" 2>/dev/null || return 0
  convert "$WESTON_DIR/screen.png" -crop 1280x768+0+0 +repage -fill black "${draw[@]}" \
    -format '%@' info: 2>/dev/null | sed -n '/^[1-9][0-9]*x[1-9][0-9]*+[0-9]*+[0-9]*$/p'
}

# Waits until the frame on the screen is SIZE (WxH) and prints WxH+X+Y; prints the last
# one seen and fails after SECONDS.
weston_wait_frame() {
  local size=$1 seconds=${2:-10} deadline frame
  deadline=$((SECONDS + seconds))
  while :; do
    frame=$(weston_frame)
    [[ "${frame%%+*}" == "$size" ]] && { echo "$frame"; return 0; }
    ((SECONDS < deadline)) || { echo "${frame:-nothing}"; return 1; }
  done
}

# The clipboard as an X client of Xwayland sees it.
weston_clipboard() {
  DISPLAY=$XWAYLAND_DISPLAY timeout 5 xclip -o -selection clipboard 2>/dev/null
}
