#include "teams/game_variation.h"

#include <cstddef>
#include <cstdint>

#include "base/numtext.h"
#include "program/program.h"
#include "storage/random_number.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"
#include "teams/post_load_slot.h"

namespace ZQLOADTEAM {
namespace {

constexpr std::uint8_t kDurabilitySet = 99;

using draws::Roll;

// One modifier: 10, one step up and one down, twice more on a 1-in-5 and a 1-in-10 draw.
std::uint8_t DrawModifier(Program& p) {
  int t = 10;
  int up = Roll(p, 3);
  int down = Roll(p, 3);
  t = t + up - down;
  if (Roll(p, 5) == 1) {
    up = Roll(p, 3);
    down = Roll(p, 3);
    t = t + up - down;
  }
  if (Roll(p, 10) == 1) {
    up = Roll(p, 3);
    down = Roll(p, 3);
    t = t + up - down;
  }
  return static_cast<std::uint8_t>(t);
}

bool OutOfRange(const PlayerRecord& r) {
  for (const std::uint8_t m :
       {r.FormModifier1, r.FormModifier2, r.FormModifier3, r.FormModifier4, r.FormModifier5}) {
    if (m > 25) return true;
  }
  return false;
}

// The team record's byte at 1294 serves as the marker of the college durability.
std::uint8_t& DurabilityMarker(TeamRecord& t) { return t.Reserved1294; }

}  // namespace

void DrawGameVariation(Program& p, LoadedSlot at) {
  if (!p.session.flags.GameInProgress || p.league.LeagueRules.PlayoffModule == 1) return;
  for (int place = 1; place <= 30; ++place) {
    PlayerRecord& r = p.teamSlots.Player(at.slot, place);
    const int replayGames = r.Stats[kReplaySet].Games;
    if (!(replayGames == 0 || (replayGames > 0 && OutOfRange(r)))) continue;
    // The draw order of the five values.
    for (std::uint8_t* m :
         {&r.FormModifier2, &r.FormModifier5, &r.FormModifier1, &r.FormModifier3, &r.FormModifier4}) {
      *m = DrawModifier(p);
    }
  }
}

void SetCollegeDurability(Program& p, LoadedSlot at) {
  TeamRecord& team = p.league.Teams.at(static_cast<std::size_t>(at.team));
  if (DurabilityMarker(team) == kDurabilitySet) return;
  DurabilityMarker(team) = kDurabilitySet;
  for (int place = 1; place <= 30; ++place) {
    PlayerRecord& r = p.teamSlots.Player(at.slot, place);
    if (r.PlayerType.str() != "C" || r.TeamNumber != at.team) continue;
    double durability = numtext::Int(r.Stats[kRealSet].Games / 28.0 * 10 + 0.5);
    if (durability > 10) durability = 10;
    // Kept (a): a negative count of real games (a damaged line) gives a negative rating, which would
    // overflow the Byte with a run-time error; it becomes 0.
    r.DurabilityRating = numtext::ToByte(durability);
  }
}

}  // namespace ZQLOADTEAM
