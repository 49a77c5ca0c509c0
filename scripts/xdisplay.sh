# shellcheck shell=bash
# Shared by the scripts that drive Vantrell's windows (source it): a private
# X display and finding a window of a program on it.

# Starts Xvfb on a free display and points DISPLAY at it; the toolkit gets a
# throw-away home folder in WORK, so that nothing lands in the user's. The
# caller ends the display with stop_display.
start_display() {
  local work="$1"
  # A display number left by an earlier display in WORK would be read
  # before this one writes its own.
  rm -f "$work/display"
  # -noreset: a helper that connects and leaves (the accessibility bus's
  # launcher does) would otherwise reset the server under the program.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
  display_pid=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  if [ ! -s "$work/display" ]; then
    echo "Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    return 1
  fi
  DISPLAY=":$(cat "$work/display")"
  export DISPLAY
  export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
    XDG_CACHE_HOME="$work/home/.cache" XDG_DATA_HOME="$work/home/.local/share" \
    GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1
  mkdir -p "$HOME"
}

stop_display() {
  if [ -n "${display_pid:-}" ]; then
    kill "$display_pid" 2>/dev/null || true
    wait "$display_pid" 2>/dev/null || true
    display_pid=
  fi
}

# find_window KIND SEARCH...: prints the id of the first visible window that
# `xdotool search SEARCH...` finds and whose kind (_NET_WM_WINDOW_TYPE) is
# KIND (NORMAL or DIALOG), waiting up to 30 seconds. The kind tells a main
# window from a dialog of the same program with the same title.
find_window() {
  local kind="$1" window
  shift
  for _ in $(seq 300); do
    for window in $(xdotool search --all --onlyvisible "$@" 2>/dev/null); do
      if xprop -id "$window" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q "_NET_WM_WINDOW_TYPE_$kind\$"; then
        echo "$window"
        return 0
      fi
    done
    sleep 0.1
  done
  echo "no $kind window found: xdotool search $*" >&2
  return 1
}

# wait_for_exit PID SECONDS: waits for a child process to end and returns
# its exit status; 124 when it is still running after SECONDS.
wait_for_exit() {
  local pid="$1" seconds="$2"
  for _ in $(seq $((seconds * 10))); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    return 124
  fi
  local status=0
  wait "$pid" || status=$?
  return "$status"
}
