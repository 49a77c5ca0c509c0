#!/usr/bin/env bash
# Drags files and folders onto the main window under Xvfb, the way a file
# manager does, and saves a picture of the window afterwards. A manual check
# of the real toolkit's drag and drop; the tests call the drop targets directly.
# Needs xvfb, xdotool, python3-gi and gir1.2-gtk-3.0 (not in install-deps.sh).
# Usage: scripts/try-drop.sh BUILD_FOLDER PICTURE.png PATH...
set -euo pipefail

if [ $# -lt 3 ]; then
  echo "usage: $0 BUILD_FOLDER PICTURE.png PATH..." >&2
  exit 2
fi
program="$(realpath "$1")/app/vantrell"
picture="$(realpath "$2")"
shift 2
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is missing" >&2; exit 2; }
done
python=/usr/bin/python3  # Debian's, which has the GTK bindings
"$python" -c 'import gi; gi.require_version("Gtk", "3.0")' ||
  { echo "python3-gi and gir1.2-gtk-3.0 are missing" >&2; exit 2; }

work="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# A throw-away home, so that GTK leaves the user's settings alone.
export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
export XDG_DATA_HOME="$work/data" GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1

# Xvfb picks a free display and writes its number.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 50); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
export DISPLAY=":$(cat "$work/display")"

"$program" &
pids+=($!)

# The drag source: a window at the top left offering the paths as URIs.
cat >"$work/source.py" <<'EOF'
import sys
import gi
gi.require_version("Gdk", "3.0")
gi.require_version("Gtk", "3.0")
from gi.repository import Gdk, Gio, Gtk

uris = [Gio.File.new_for_path(p).get_uri() for p in sys.argv[1:]]
window = Gtk.Window(title="drag source")
window.move(0, 0)
box = Gtk.EventBox()
box.add(Gtk.Label(label="DRAG ME"))
box.set_size_request(200, 100)
box.drag_source_set(Gdk.ModifierType.BUTTON1_MASK, [], Gdk.DragAction.COPY)
box.drag_source_add_uri_targets()
box.connect("drag-data-get", lambda w, ctx, data, info, time: data.set_uris(uris))
window.add(box)
window.connect("destroy", Gtk.main_quit)
window.show_all()
Gtk.main()
EOF
"$python" "$work/source.py" "$@" 2>/dev/null &
pids+=($!)

# The main window appears after the one-second splash.
for _ in $(seq 50); do
  window="$(xdotool search --onlyvisible --name '^Vantrell$' 2>/dev/null | head -n 1)" || true
  [ -n "$window" ] && break
  sleep 0.2
done
[ -n "$window" ] || { echo "the main window did not appear" >&2; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$window")"
sleep 1

# Every control takes drops: aim at the middle of the window, in small steps
# so that GTK sees a drag.
targetX=$((X + WIDTH / 2)) targetY=$((Y + HEIGHT / 2))
xdotool mousemove 100 50
sleep 0.3
xdotool mousedown 1
for step in $(seq 20); do
  xdotool mousemove $((100 + (targetX - 100) * step / 20)) $((50 + (targetY - 50) * step / 20))
  sleep 0.05
done
sleep 0.5
xdotool mousemove $((targetX + 2)) $((targetY + 1))
sleep 0.5
xdotool mouseup 1
sleep 1.5

"$python" - "$picture" "$X" "$Y" "$WIDTH" "$HEIGHT" <<'EOF'
import sys
import gi
gi.require_version("Gdk", "3.0")
from gi.repository import Gdk
path, x, y, width, height = sys.argv[1], *map(int, sys.argv[2:])
root = Gdk.get_default_root_window()
Gdk.pixbuf_get_from_window(root, x, y, width, height).savev(path, "png", [], [])
EOF
echo "saved $picture"
