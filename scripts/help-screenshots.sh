#!/usr/bin/env bash
# Takes the pictures of the help pages from the real program: starts build/motra
# on a virtual X display, drives it with xdotool as a user would (the sample film,
# the panels, the help window, the calibration with its length entry, a slowed
# analysis and a whole one, the result display menu, the evaluation, the about box
# and the manual measurement) and cuts the panels out of screenshots with
# ImageMagick.
#
#   scripts/help-screenshots.sh [build directory] [display number]
#
# Writes resources/hilfe/bilder/*.png; a window that does not appear is reported
# and its picture left as it was. Needs Xvfb, xdotool, xwininfo, xprop and
# ImageMagick. The pictures depend on the fonts installed, so take them on the
# set-up machine (scripts/install-deps.sh).
#
# The program runs under openbox, as on a user's desktop, so the pictures show the
# windows with their title bars. HELP_SHOTS_WM=none takes them on the bare X server
# instead (also when openbox is not installed): the windows then have no frames.
# Every place is found from the windows' own geometry, so the script works either
# way; the positions inside the main window follow the layout in src/workbench.
#
# Motra starts with the presets word "a-tabelle", so the evaluation's picture shows
# all three of its tables; nothing else depends on that word.
set -uo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=$(cd "${1:-$ROOT/build}" && pwd)
NUM=${2:-114}
OUT=$ROOT/resources/hilfe/bilder
TMP=$(mktemp -d)
export DISPLAY=:$NUM
mkdir -p "$OUT"

WM=${HELP_SHOTS_WM:-openbox}
if [ "$WM" != none ] && ! command -v openbox >/dev/null; then
  echo "openbox is not installed: pictures without window frames"
  WM=none
fi

Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
XVFB=$!
OPENBOX=
MOTRA=
cleanup() {
  if [ -n "$MOTRA" ]; then kill "$MOTRA" 2>/dev/null; fi
  if [ -n "$OPENBOX" ]; then kill "$OPENBOX" 2>/dev/null; fi
  kill "$XVFB" 2>/dev/null
  rm -rf "$TMP"
}
trap cleanup EXIT
sleep 1
if [ "$WM" != none ]; then
  # Its own empty settings folder: the defaults, whatever the user has set.
  XDG_CONFIG_HOME=$TMP openbox --sm-disable >/dev/null 2>&1 &
  OPENBOX=$!
  sleep 1
fi

MENU=19 # height of the main window's menu bar

shot() { import -window root "$TMP/screen.png"; }
# Without the time stamps ImageMagick writes, a picture taken again unchanged is
# the same file.
NODATE=(-define png:exclude-chunks=date,time)
# crop NAME X Y W H: a part of the last screenshot, in screen pixels.
crop() { convert "$TMP/screen.png" -crop "$4x$5+$2+$3" +repage "${NODATE[@]}" "$OUT/$1.png" && echo "  $1.png"; }
visible() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -1; }
wait_for() {
  for _ in $(seq 40); do
    [ -n "$(visible "$1")" ] && return 0
    sleep 0.25
  done
  return 1
}
# geometry ID: GX GY GW GH, the window's inner area on the screen, and FX FY FW FH,
# the same with the window manager's frame (the same without one).
geometry() {
  local info l r t b
  info=$(xwininfo -id "$1" 2>/dev/null) || return 1
  GX=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
  GY=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
  GW=$(awk '/^ *Width:/ {print $2}' <<<"$info")
  GH=$(awk '/^ *Height:/ {print $2}' <<<"$info")
  read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ,)
  FX=$((GX - ${l:-0})); FY=$((GY - ${t:-0}))
  FW=$((GW + ${l:-0} + ${r:-0})); FH=$((GH + ${t:-0} + ${b:-0}))
}
# window NAME TITLE: the whole window with that title, with its frame.
window() {
  local id
  id=$(visible "$2")
  if [ -z "$id" ] || ! geometry "$id"; then echo "  (no window \"$2\": $1.png left as it was)"; return 1; fi
  shot
  crop "$1" "$FX" "$FY" "$FW" "$FH"
}
click() { xdotool mousemove "$1" "$2" click "${3:-1}"; sleep "${4:-0.7}"; }
# The main window's inner area: its menu bar at (CX, CY), its panels below it.
main_window() {
  local id
  id=$(visible "$1") && [ -n "$id" ] && geometry "$id" || return 1
  CX=$GX; CY=$GY; MFX=$FX; MFY=$FY
}
mclick() { click $((CX + $1)) $((CY + $2)) "${3:-1}" "${4:-0.7}"; }          # menu bar position
pclick() { click $((CX + $1)) $((CY + MENU + $2)) "${3:-1}" "${4:-0.7}"; }  # below the menu bar
# panel NAME X Y W H: a part of the main window, below its menu bar.
panel() { crop "$1" $((CX + $2)) $((CY + MENU + $3)) "$4" "$5"; }
# mainshot NAME W H: the main window from its top-left corner, title bar and menu
# bar included, and H rows below the menu bar.
mainshot() { crop "$1" "$MFX" "$MFY" "$2" $((CY - MFY + MENU + $3)); }
# The video window's picture: (VX, VY) on the screen.
video_window() {
  local id
  id=$(visible Form3)
  if [ -n "$id" ] && geometry "$id"; then VX=$GX; VY=$GY; else VX=$((MFX + 5)); VY=$((MFY + 50)); fi
}
vclick() { click $((VX + $1)) $((VY + $2)) "${3:-1}" "${4:-0.7}"; }
# focus TITLE: the keyboard to the window with that title, as a click on it would.
focus() {
  local id
  id=$(visible "$1")
  [ -n "$id" ] || return 1
  if [ "$WM" != none ]; then xdotool windowactivate --sync "$id" 2>/dev/null; else xdotool windowfocus --sync "$id"; fi
  sleep 0.3
}
# key KEY TITLE: a key into the window with that title.
key() { focus "$2" && xdotool key "$1" && sleep 0.7; }
# ok TITLE: the window's button at the middle of its bottom edge ("OK"), by mouse.
ok_bottom() {
  local id
  id=$(visible "$1")
  [ -n "$id" ] && geometry "$id" && click $((GX + GW / 2)) $((GY + GH - 30)) 1 1
}
load_sample() {
  xdotool type --delay 15 "$BUILD/samples/wurf.avi"
  xdotool key Return
  sleep 2.5
}

cd "$BUILD" || exit 1
./motra a-tabelle >/dev/null 2>&1 &
MOTRA=$!
wait_for "Devir3.64 ohneLog" || { echo "motra did not start"; exit 1; }
sleep 1.5
main_window "Devir3.64 ohneLog" || { echo "no main window"; exit 1; }

echo "Start and the sample film"
shot
mainshot start 740 400
pclick 100 355 1 1.5                       # "Film Laden"
load_sample
main_window "MOTRA - wurf.avi"
video_window
xdotool mousemove $((CX + 900)) $((CY + 700))   # no pointer over a control
sleep 0.5
shot
mainshot hauptfenster 740 490
panel filmsteuerung 0 318 382 166
panel analyseart 388 318 344 116

echo "The help window"
pclick 363 332 1 1                         # help button of the film control panel
window hilfefenster Hilfe
HELP=$(visible Hilfe)
if [ -n "$HELP" ] && geometry "$HELP"; then click $((GX + 245)) $((GY + 446)); fi   # its "OK"

echo "Automatic analysis"
pclick 590 392 1 1.5                       # "Automatisch"
vclick 30 250 1 1                          # a click on the ball picks its colour
# The same colour typed into the fields R, G and B of "Objektfarbe".
for field in "0 215" "32 25" "64 30"; do
  set -- $field
  pclick 534 $((362 + $1)) 1 0.3
  xdotool key End BackSpace BackSpace BackSpace   # the fields take digits and Backspace only
  xdotool type --delay 60 "$2"
  sleep 0.3
done
xdotool mousemove $((CX + 1100)) $((CY + 800))
sleep 0.5
shot
mainshot automatisch 1010 590
panel objektfarbe 388 318 384 184
panel sucheinstellungen 796 318 204 274
panel aktionen 388 503 406 64

echo "Calibration"
pclick 454 535 1 1                         # "Kalibrierung"
# The note on the two clicks, closed by its "OK" with the mouse: a Return sent to
# it answered the length entry and the question after it as well.
NOTE=$(visible Devir3)
if [ -n "$NOTE" ] && geometry "$NOTE"; then click $((GX + GW - 60)) $((GY + GH - 20)) 1 0.8; fi
vclick 30 270 1 0.8                        # start of a known distance
vclick 330 270 1 1.2                       # its end
if wait_for Kalibrierung; then
  window kalibrierung Kalibrierung
  focus Kalibrierung
  xdotool key End BackSpace BackSpace BackSpace   # the length shown at first
  xdotool type --delay 30 "1.5"
  xdotool key Return
  sleep 1
fi
key Escape Devir3                          # "Möchten Sie noch den Nullpunkt verschieben?": no

echo "A slowed run"
mclick 79 8 1 0.8                          # the menu "Analyse"
mclick 150 76 1 0.8                        # its "Suchgeschwindigkeit verlangsamen"
pclick 576 535 1 0.2                       # "Filmanalyse"
xdotool mousemove $((CX + 1100)) $((CY + 800))   # no hint over the button
sleep 3.5                                  # a few frames of it
shot
mainshot lauf 1030 620
pclick 606 403 1 1.5                       # "Abbrechen"
mclick 79 8 1 0.8
mclick 150 76 1 0.8                        # full speed again

echo "Film analysis"
pclick 576 535 1 1                         # "Filmanalyse"
sleep 10
xdotool mousemove $((CX + 1100)) $((CY + 800))
sleep 0.5
shot
mainshot ergebnis 1030 620
key Return Devir3                          # a message, if the analysis refused

echo "The result display menu"
mclick 140 8 1 0.8                         # the menu "Anzeige"
xdotool mousemove $((CX + 170)) $((CY + MENU + 12))   # its "Suchergebnisanzeige"
sleep 1.2
shot
crop anzeige $((CX + 110)) "$CY" 400 90
xdotool key Escape Escape
sleep 0.5

echo "Evaluation"
pclick 698 535 1 3                         # "Auswertung"
if wait_for Auswertung; then
  shot
  crop auswertung 0 0 1280 800
  key ctrl+q Auswertung
  sleep 1
fi

echo "About box"
main_window "MOTRA - wurf.avi"
mclick 290 8 1 0.8                         # the menu "Hilfe" of the main window
mclick 310 53 1 1                          # its entry "Info"
window info Information
ok_bottom Information

echo "Manual measurement"
# The choice "Manuell" is offered again once a film is loaded afresh.
mclick 25 8 1 0.8                          # the menu "Datei"
mclick 50 30 1 1.5                         # its entry "Film laden"
load_sample
pclick 460 392 1 2                         # "Manuell": the film over the whole screen
if wait_for Manuell; then
  sleep 1
  # The pointer over the ball, so the panel shows its coordinates.
  xdotool mousemove 100 860
  sleep 0.5
  xdotool mousemove 102 862
  sleep 0.5
  shot
  # The whole screen, halved, so the page shows the film with the panel over it.
  convert "$TMP/screen.png" -resize 50% "${NODATE[@]}" "$OUT/manuell.png" && echo "  manuell.png"
  window manuellfeld Manuell                 # the panel alone
fi
