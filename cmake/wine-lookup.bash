# shellcheck shell=bash
# Sourced by what drives Wine: a wineserver command that finds Wine's server wherever the
# release puts it. Debian 12 and 13 have it on the PATH; later Wine packages keep it only in
# Wine's library folder, where wine itself finds it.
wine_server_path() {
  local found dir name
  if found=$(type -P wineserver); then
    echo "$found"
    return 0
  fi
  for dir in /usr/lib/wine /usr/lib/x86_64-linux-gnu/wine /usr/lib64/wine /usr/libexec/wine /usr/lib/i386-linux-gnu/wine; do
    for name in wineserver wineserver64 wineserver32; do
      [[ -x "$dir/$name" && -f "$dir/$name" ]] && { echo "$dir/$name"; return 0; }
    done
  done
  return 1
}
wineserver() {
  local server
  server=$(wine_server_path) || { echo "wineserver: not on the PATH, nor in Wine's library folder" >&2; return 127; }
  "$server" "$@"
}
