#!/bin/sh
# Counts instructions under valgrind's callgrind, which counts the same whatever the machine's load:
# - an engine game: the average of the game bench's seeded engine games 1 to GAMES (20 unless
#   RDD_INSTRUCTION_GAMES says), each from the tip to the final buzzer, without its loads and set-up;
# - a season: the season bench's 1,230 games with their loads and bookings (not the bench's checks after
#   them), in the first and in the third season played one after another in one league folder.
# Each prints beside its starting figure below. Only the stretches measured are instrumented
# (bench/instruction_count.h); the rest runs uninstrumented, so a run takes some minutes.
# Usage: bench/instructions.sh [folder of a Release build with RDD_BUILD_BENCH=ON, build-instructions]
set -eu

build=${1:-build-instructions}
games=${RDD_INSTRUCTION_GAMES:-20}

# The starting figures, in instructions, of a plain Release build (no profile) of commit 956bf117: an
# engine game over games 1 to 20 (over games 1 to 200: 8.55 M; commit 8ece0c27 measured the same way,
# 8.63 M over 20 games and 8.54 M over 200), the first season and the third.
start_game=8452074
start_season1=15261306965
start_season3=15805611612

command -v valgrind > /dev/null || { echo "valgrind is not installed" >&2; exit 1; }
for b in game_bench season_bench; do
  [ -x "$build/bench/$b" ] || { echo "$build/bench/$b is not built" >&2; exit 1; }
done

out=$(mktemp -d "${TMPDIR:-/tmp}/rdd-instructions.XXXXXX")
trap 'rm -rf "$out"' EXIT

# The instructions of the dump labelled $2 among the callgrind output files $1*.
counted() {
  for f in "$1"*; do
    if grep -qx "desc: Trigger: Client Request: $2" "$f"; then
      sed -n 's/^totals: *\([0-9]*\).*/\1/p' "$f"
      return
    fi
  done
  echo "no dump \"$2\" in $1*" >&2
  exit 1
}

# A label, a count, how many it covers, and the starting figure of one.
report() {
  awk -v label="$1" -v n="$2" -v of="$3" -v start="$4" -v unit="$5" 'BEGIN {
    scale = unit == "G" ? 1e9 : 1e6
    v = n / of
    printf "%s: %.*f %s instructions (start %.*f %s, %.1f %%)\n", label, unit == "G" ? 3 : 2, v / scale, unit,
           unit == "G" ? 3 : 2, start / scale, unit, 100 * v / start
  }'
}

RDD_BENCH_ENGINE_GAMES="$games" valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$out/game" \
  "$build/bench/game_bench" --benchmark_filter='^BM_EngineGame/counted/' \
  > "$out/game.log" 2>&1 || { cat "$out/game.log" >&2; exit 1; }
n=$(counted "$out/game" "engine games $games")
report "engine game" "$n" "$games" "$start_game" M

RDD_BENCH_SEASONS=3 valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$out/season" \
  "$build/bench/season_bench" --benchmark_filter='^BM_SeasonWithBooking/' \
  > "$out/season.log" 2>&1 || { cat "$out/season.log" >&2; exit 1; }
n=$(counted "$out/season" "season 1")
report "first season" "$n" 1 "$start_season1" G
n=$(counted "$out/season" "season 3")
report "third season" "$n" 1 "$start_season3" G
