#!/usr/bin/env bash
# Plays the game with the seeded random player: every seed from a fresh profile, from the consent
# panel on, for the given minutes of game time, a few runs at a time at low priority.
#   tools/soak.sh [SEEDS] [MINUTES] [JOBS] [FOLDER] [BUILD]   (defaults: 20 30 2 build/soak build)
# SEEDS is a count N (seeds 1 to N) or a list of seeds and ranges such as 12,14-20.
# BUILD is the build folder whose game is played, such as build-sanitize. Each seed leaves seed-N/log.txt
# and seed-N/input.txt; a failed seed's input.txt replays its failure. The summary ends with the scenes
# that each seed played.
set -uo pipefail
cd "$(dirname "$0")/.."
seeds=${1:-20} minutes=${2:-30} jobs=${3:-2} folder=${4:-build/soak} build=${5:-build}
if [[ $seeds =~ ^[0-9]+$ ]]; then
  list=$(seq 1 "$seeds")
else
  list=$(tr ',' '\n' <<<"$seeds" | while IFS=- read -r from to; do seq "$from" "${to:-$from}"; done)
fi
[[ -x $build/stagor ]] || { echo "build the game first: cmake --build $build --target stagor"; exit 2; }
# The game is copied with its content, so that building on during the runs changes nothing under test.
rm -rf "$folder" && mkdir -p "$folder/program"
cp "$build/stagor" "$folder/program/" && cp -r "$build/baked" content "$folder/program/"
program=$(realpath "$folder/program/stagor")
play() {
  local seed=$1 run="$folder/seed-$1"
  rm -rf "$run" && mkdir -p "$run"
  printf 'random %s %s\n' "$minutes" "$run/input.txt" >"$run/script.txt"
  if nice -n 19 "$program" --headless --size 1280x720 --seed "$seed" --profile "$run/profile" \
    --script "$run/script.txt" >"$run/log.txt" 2>&1; then
    echo "seed $seed: passed"
  else
    echo "seed $seed: FAILED, see $run/log.txt; $run/input.txt replays it"
  fi
}
export -f play
export folder minutes program
echo "$list" | xargs -P "$jobs" -I{} bash -c 'play {}' | tee "$folder/summary.txt"
for seed in $list; do
  played=$(grep -h "random player: the scenes played:" "$folder/seed-$seed/log.txt" | tail -n 1)
  echo "seed $seed played: ${played#*played: }"
done | tee -a "$folder/summary.txt"
! grep -q FAILED "$folder/summary.txt"
