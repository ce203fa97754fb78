#!/usr/bin/env bash
# A new player's first minutes in a real window: the game runs in a virtual X display from a fresh
# profile, at its own pace, and real key and mouse events (xdotool) play it as a new player would: the
# consent panel and the title, the first task (the coins), a tree and a building wrecked, the disaster
# level rising, a gun taken, a car driven, the pause menu, the map and the shop. A picture of the screen is
# kept at every step, to be opened and looked at: nothing clipped, covered or confusing, the deer always
# in sight. It is a tool to look with, not a test: it checks nothing itself.
#   tools/new_player.sh [FOLDER] [BUILD] [SEED]   (defaults: build/new_player build 1)
set -uo pipefail
cd "$(dirname "$0")/.."
folder=${1:-build/new_player} build=${2:-build} seed=${3:-1}
for tool in Xvfb xdotool python3; do
  command -v "$tool" >/dev/null || { echo "$tool is needed"; exit 2; }
done
[[ -x $build/stagor ]] || { echo "build the game first: cmake --build $build --target stagor"; exit 2; }
rm -rf "$folder" && mkdir -p "$folder/screen" "$folder/shots" "$folder/program"
folder=$(realpath "$folder")
# The game is copied with its content, so that building on meanwhile changes nothing under play.
cp "$build/stagor" "$folder/program/" && cp -r "$build/baked" content "$folder/program/"

# A free display number; the server keeps its screen in a file (XWD), which `shot` turns into a PNG.
display=90
while [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x720x24 -fbdir "$folder/screen" -nolisten tcp >"$folder/xvfb.log" 2>&1 &
server=$!
export DISPLAY=":$display"
sleep 1
"$folder/program/stagor" --size 1280x720 --profile "$folder/profile" --seed "$seed" >"$folder/log.txt" 2>&1 &
game=$!
trap 'kill $game 2>/dev/null; wait $game 2>/dev/null; kill $server 2>/dev/null' EXIT

step=0
shot() {  # shot NAME: the screen as it is now
  step=$((step + 1))
  local name
  name=$(printf '%s/shots/%02d_%s.png' "$folder" "$step" "$1")
  python3 - "$folder/screen/Xvfb_screen0" "$name" <<'PY'
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
head = struct.unpack(">25I", data[:100])
size, width, height, line, colours = head[0], head[4], head[5], head[12], head[19]
pixels = data[size + 12 * colours:]
rows = bytearray()
for y in range(height):
    row, rgb = pixels[y * line:y * line + width * 4], bytearray(width * 3)
    rgb[0::3], rgb[1::3], rgb[2::3] = row[2::4], row[1::4], row[0::4]
    rows += b"\0" + rgb
def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
       chunk(b"IDAT", zlib.compress(rows, 6)) + chunk(b"IEND", b""))
open(sys.argv[2], "wb").write(png)
PY
  echo "$(date +%T) $name"
}
hold() { xdotool keydown "$1"; sleep "$2"; xdotool keyup "$1"; }  # hold KEY SECONDS
tap() { hold "$1" 0.15; sleep "${2:-0.5}"; }                        # tap KEY [PAUSE]
click() { xdotool mousemove "$1" "$2" click 1; sleep "${3:-1}"; }   # click X Y [PAUSE]
# A key held for a moment, as fingers press: a press and release within one frame would go unseen.
kicks() { for _ in $(seq "$1"); do hold e 0.25 && sleep 0.25; done; }  # kicks COUNT
look() {  # look DX: drag the view sideways with the left button, from the middle of the screen
  xdotool mousemove 640 300 mousedown 1
  for i in 1 2 3 4 5 6 7 8 9 10; do xdotool mousemove $((640 + $1 * i / 10)) 300; sleep 0.03; done
  xdotool mouseup 1
  sleep 0.5
}

map_to() {  # map_to X Y: open the map and tap the point drawn there; the deer is taken to it
  click 1052 60 1.5 && click "$1" "$2" 6
}
# Wreck what stands beside the deer: run a moment each way (into a wall or a tree, if there is one, where
# the deer stops facing it) and kick.
sweep() { for way in w d s a; do hold $way "${1:-1}" && kicks "${2:-4}"; done; }

# The way in: consent, the title, the city.
sleep 8 && shot consent
click 810 530 6 && shot title
click 1023 245 14 && shot city_start
xdotool mousemove 640 360

# The first task, the coins: a few in the trail ahead, the rest in the ring round the start on the way to
# the first building, the shop south of the plaza (the one with the ladder), which the deer runs into and
# kicks down.
hold w 1 && shot coins_trail
hold s 1 && hold d 1.5 && hold s 5.5 && shot shop_front
kicks 10 && sleep 1 && shot building_wrecked
# The pause menu and the help, then back; the map, closed again.
tap Tab 1 && shot pause_menu
tap Tab 1
click 966 60 1.5 && shot help && tap Escape 1
click 1052 60 1.5 && shot map && click 1045 75 1
# A building: the bakery by the map, then the police station, the school and the towers.
map_to 505 427 && shot bakery
sweep 1.2 8 && shot bakery_wrecking
map_to 385 437 && shot police_station
sweep 1.2 8 && shot police_wrecking
map_to 380 511 && sweep 1.2 6 && shot school_wrecking
map_to 380 322 && sweep 1.2 6 && shot towers_wrecking
# Back to the plaza for a gun: the TAKE button shows beside one, F takes it.
map_to 445 443 && shot plaza_back
for _ in 1 2 3 4 5 6; do hold w 0.5 && tap f 0.8; done
shot gun && kicks 4 && shot gun_fired
# A car: south to the street, where RIDE shows beside a parked car; F gets in, W drives, F gets out.
map_to 445 443 && hold s 3 && shot street
for _ in 1 2 3 4; do tap f 1; hold a 0.4; done
shot car && hold w 4 && shot driving && look 200 && hold w 2 && shot driving_turned
tap f 2 && shot got_out
# The shop: the coins' balance and what they buy.
click 50 200 1.5 && shot shop && click 1032 204 1
# On wrecking round the city, place by place, until the fifteen minutes are up.
end=$((SECONDS + 540))
places=("505 427" "385 437" "380 511" "380 322" "445 537" "575 317" "315 322")
round=0
while ((SECONDS < end)); do
  read -r x y <<<"${places[round % ${#places[@]}]}"
  round=$((round + 1))
  map_to "$x" "$y" && sweep 1.5 6
  shot "round_$round"
done
shot last
kill -0 $game 2>/dev/null && echo "the game ran to the end" || echo "the game stopped early; see $folder/log.txt"
