# shellcheck shell=bash
# Sourced after winesession.sh and winesession_start: the program's window read through the
# window tree and driven through X as a user would, for the tests and the benchmarks.
#   windriver_start PROGRAM   starts it under wine and waits for its framed, active window;
#                             sets app (its id), main (its HWND), xwindow (its X id) and
#                             edit, button, memo (the HWNDs of its controls)

windriver_title='Факториал (рекурсия)'

tree() { wintree --title "$windriver_title"; }
boxes() { wintree --title "$windriver_title" --boxes; }
# A field of the reader's lines that match an awk condition on the fields f[KEY].
select_field() { # select_field KEY AWK-CONDITION < LINES
  awk -F'\t' -v key="$1" "{ delete f; for (i = 2; i <= NF; i++) { p = index(\$i, \"=\"); f[substr(\$i, 1, p - 1)] = substr(\$i, p + 1) } }
    $2 { print f[key] }"
}
field() { tree | select_field "$2" "f[\"hwnd\"] == \"$1\""; } # field HWND KEY
focused() { tree | select_field hwnd 'f["focused"] == "1"'; }
text_of() { wintree --text "$1"; }

click_at() { # click_at RECT: a click in the middle of the screen rectangle LEFT,TOP,RIGHT,BOTTOM
  local x y
  read -r x y < <(awk -F, '{ printf "%d %d\n", ($1 + $3) / 2, ($2 + $4) / 2 }' <<<"$1")
  xdotool mousemove "$x" "$y" click 1
}
click() { click_at "$(field "$1" rect)"; } # click HWND

windriver_has_text() { [[ "$(text_of "$1" 2>/dev/null)" == "$2" ]]; }
windriver_has_focus() { [[ "$(focused 2>/dev/null)" == "$1" ]]; }

# xdotool type loses Cyrillic under Wine; the clipboard does not. xclip in the foreground
# serves it until it is ended, by its id.
paste_text() { # paste_text HWND TEXT: into HWND, which has the focus; fails if it never arrives
  local server status=0
  printf %s "$2" | xclip -quiet -selection clipboard -i >/dev/null 2>&1 &
  server=$!
  XSESSION_PIDS+=("$server")
  served() { [[ "$(timeout 10 xclip -o -selection clipboard 2>/dev/null)" == "$1" ]]; }
  xsession_poll 20 served "$2" || status=1
  xdotool key --clearmodifiers ctrl+v
  xsession_poll 20 windriver_has_text "$1" "$2" || status=1
  kill "$server" 2>/dev/null || true
  return $status
}

# Ctrl+A does nothing in Wine's EDIT: the text goes with End, Shift+Home, Delete.
enter() { # enter TEXT: the entry box then holds TEXT, put in as a user would; fails if not
  click "$edit"
  xsession_poll 20 windriver_has_focus "$edit" || return 1
  xdotool key --clearmodifiers End shift+Home Delete
  xsession_poll 20 windriver_has_text "$edit" "" || return 1
  [[ -z "$1" ]] || paste_text "$edit" "$1"
}

# shellcheck disable=SC2034 # what it sets is for the scripts that source this
windriver_start() { # windriver_start PROGRAM
  local window_tree deadline=$((SECONDS + 60))
  wine "$1" >"$XSESSION_DIR/program.log" 2>&1 &
  app=$!
  # A fresh prefix's first program takes seconds to come up; each poll is a new reader.
  until window_tree=$(tree 2>/dev/null) && [[ -n "$window_tree" ]]; do
    ((SECONDS < deadline)) || { echo "windriver: no window titled $windriver_title" >&2; return 1; }
    kill -0 "$app" 2>/dev/null || { echo "windriver: the program ended" >&2; return 1; }
    sleep 0.2
  done
  xwindow=$(xsession_wait_window "^Факториал \(рекурсия\)$") || return 1
  # openbox frames the window a moment after it maps; places are read, and clicks aimed, after.
  frame_extents() { xprop -id "$xwindow" _NET_FRAME_EXTENTS 2>/dev/null | grep ' = ' >/dev/null; }
  xsession_poll 20 frame_extents || { echo "windriver: openbox set no _NET_FRAME_EXTENTS" >&2; return 1; }
  xsession_wait_active "$xwindow" || return 1
  window_tree=$(tree)
  main=$(select_field hwnd '$1 == "window"' <<<"$window_tree")
  edit=$(select_field hwnd '$1 == "child" && f["class"] == "Edit" && f["flags"] !~ /multiline/' <<<"$window_tree")
  memo=$(select_field hwnd '$1 == "child" && f["class"] == "Edit" && f["flags"] ~ /multiline/' <<<"$window_tree")
  button=$(select_field hwnd '$1 == "child" && f["class"] == "Button"' <<<"$window_tree")
}
