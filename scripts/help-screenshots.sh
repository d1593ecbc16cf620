#!/usr/bin/env bash
# Takes the pictures of the help pages from the real program: starts build/motra
# on a virtual X display, drives it with xdotool as a user would (the sample film,
# the panels, the help window, the calibration with its length entry, an
# analysis, its evaluation, the about box and the manual measurement) and cuts
# the panels out of screenshots with ImageMagick.
#
#   scripts/help-screenshots.sh [build directory] [display number]
#
# Writes resources/hilfe/bilder/*.png; a window that does not appear is reported
# and its picture left as it was. Needs Xvfb, xdotool and ImageMagick. The
# pictures depend on the fonts installed, so take them on the set-up machine
# (scripts/install-deps.sh). Without a window manager the main window lies at
# (0, 0), so the positions below are the main window's client positions plus the
# menu bar; they follow the layout in src/workbench.
set -uo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=$(cd "${1:-$ROOT/build}" && pwd)
NUM=${2:-114}
OUT=$ROOT/resources/hilfe/bilder
TMP=$(mktemp -d)
export DISPLAY=:$NUM
mkdir -p "$OUT"

Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
XVFB=$!
MOTRA=
cleanup() {
  if [ -n "$MOTRA" ]; then kill "$MOTRA" 2>/dev/null; fi
  kill "$XVFB" 2>/dev/null
  rm -rf "$TMP"
}
trap cleanup EXIT
sleep 1

MENU=19   # height of the main window's menu bar
VIDEO_X=5 # the video window's place on the screen: the main window's Left + 5, Top + 50
VIDEO_Y=50

shot() { import -window root "$TMP/screen.png"; }
# crop NAME X Y W H: a part of the last screenshot, in screen pixels.
crop() { convert "$TMP/screen.png" -crop "$4x$5+$2+$3" +repage "$OUT/$1.png" && echo "  $1.png"; }
# panel NAME X Y W H: a part of the main window, in its client coordinates.
panel() { crop "$1" "$2" $(($3 + MENU)) "$4" "$5"; }
visible() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -1; }
wait_for() {
  for _ in $(seq 40); do
    [ -n "$(visible "$1")" ] && return 0
    sleep 0.25
  done
  return 1
}
# window NAME TITLE: the whole top-level window with that title.
window() {
  local id
  id=$(visible "$2")
  if [ -z "$id" ]; then echo "  (no window \"$2\": $1.png left as it was)"; return 1; fi
  import -window "$id" "$OUT/$1.png" && echo "  $1.png"
}
click() { xdotool mousemove "$1" "$2" click "${3:-1}"; sleep "${4:-0.7}"; }
pclick() { click "$1" $(($2 + MENU)) "${3:-1}" "${4:-0.7}"; }   # main window client position
vclick() { click $(($1 + VIDEO_X)) $(($2 + VIDEO_Y)) "${3:-1}" "${4:-0.7}"; }  # video picture position
# key KEY TITLE: a key into the window with that title.
key() {
  local id
  id=$(visible "$2")
  [ -n "$id" ] || return 1
  xdotool key --window "$id" "$1"
  sleep 0.7
}

cd "$BUILD" || exit 1
./motra >/dev/null 2>&1 &
MOTRA=$!
wait_for "Devir3.64 ohneLog" || { echo "motra did not start"; exit 1; }
sleep 1.5

echo "Start and the sample film"
shot
panel start 0 0 740 400
pclick 100 355 1 1.5                       # "Film Laden"
xdotool type --delay 15 "$BUILD/samples/wurf.avi"
xdotool key Return
sleep 2.5
shot
panel hauptfenster 0 0 740 490
panel filmsteuerung 0 318 382 166
panel analyseart 388 318 344 116

echo "The help window"
pclick 363 332 1 1                         # help button of the film control panel
window hilfefenster Hilfe
HELP=$(visible Hilfe)
if [ -n "$HELP" ]; then
  eval "$(xdotool getwindowgeometry --shell "$HELP")"
  click $((X + 245)) $((Y + 446))          # its "OK"
fi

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
shot
panel automatisch 0 0 1010 590
panel objektfarbe 388 318 384 184
panel sucheinstellungen 796 318 204 274
panel aktionen 388 503 406 64

echo "Calibration"
pclick 454 535 1 1                         # "Kalibrierung"
# The note on the two clicks, closed by its "OK" with the mouse: a Return sent to
# it answered the length entry and the question after it as well.
NOTE=$(visible Devir3)
if [ -n "$NOTE" ]; then
  eval "$(xdotool getwindowgeometry --shell "$NOTE")"
  click $((X + WIDTH - 60)) $((Y + HEIGHT - 20)) 1 0.8
fi
vclick 30 270 1 0.8                        # start of a known distance
vclick 330 270 1 1.2                       # its end
if wait_for Kalibrierung; then
  shot
  window kalibrierung Kalibrierung
  xdotool key End BackSpace BackSpace BackSpace   # the length shown at first
  xdotool type --delay 30 "1.5"
  xdotool key Return
  sleep 1
fi
key Escape Devir3                          # "Möchten Sie noch den Nullpunkt verschieben?": no

echo "Film analysis"
pclick 576 535 1 1                         # "Filmanalyse"
sleep 10
shot
crop ergebnis 0 0 1030 620
key Return Devir3                          # a message, if the analysis refused

echo "Evaluation"
pclick 698 535 1 3                         # "Auswertung"
if wait_for Auswertung; then
  shot
  crop auswertung 0 0 1280 700
  AUS=$(visible Auswertung)
  xdotool key --window "$AUS" ctrl+q
  sleep 1
fi

echo "About box"
click 290 8 1 0.8                          # the menu "Hilfe" of the main window
click 310 53 1 1                           # its entry "Info"
window info Information
INFO=$(visible Information)
if [ -n "$INFO" ]; then
  eval "$(xdotool getwindowgeometry --shell "$INFO")"
  click $((X + WIDTH / 2)) $((Y + HEIGHT - 30)) 1 1   # its "OK"
fi

echo "Manual measurement"
# The choice "Manuell" is offered again once a film is loaded afresh.
click 25 8 1 0.8                           # the menu "Datei"
click 50 30 1 1.5                          # its entry "Film laden"
xdotool type --delay 15 "$BUILD/samples/wurf.avi"
xdotool key Return
sleep 2.5
pclick 460 392 1 2                         # "Manuell": the film over the whole screen
if wait_for Manuell; then
  sleep 1
  shot
  # The whole screen, halved, so the page shows the film with the panel over it.
  convert "$TMP/screen.png" -resize 50% "$OUT/manuell.png" && echo "  manuell.png"
  window manuellfeld Manuell                 # the panel alone
fi
