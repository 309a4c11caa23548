#include "teams/game_day_absences.h"

#include <array>
#include <cstddef>
#include <string>

#include "program/program.h"
#include "program/side.h"
#include "storage/era_lookup.h"
#include "storage/random_number.h"
#include "storage/records/player_record.h"
#include "teams/post_load_slot.h"

namespace ZQLOADTEAM {
namespace {

constexpr int kPregameInjuries = 2;

using draws::Roll;

// A plain fraction 0 <= F < 1 from the program's generator, the one RandomNumber draws from.
using draws::Fraction;

// Games per team of the player's season; seasons before the first era season count as that one.
// Kept (a): a season past the era table's last reads the last row; an index past the table ends the load.
int SeasonGames(const Program& p, const PlayerRecord& r) {
  return ZQLOAD::EraRow(p, ZQLOAD::EraTable::Pro, r.BaseYear).GamesPerTeam;
}

}  // namespace

void DrawGameDayAbsences(Program& p, LoadedSlot at) {
  if (p.league.LeagueRules.InjuryMode != kPregameInjuries || !p.session.flags.GameInProgress) return;
  TeamSlots& ts = p.teamSlots;
  const TeamSlot slot = at.slot;
  const int slotTeam = ts.SlotTeam[slot];
  auto belongs = [&](int place) { return ts.Player(slot, place).TeamNumber == slotTeam; };
  auto inactive = [&](int place) -> int& { return ts.PlayerInactive[slot][static_cast<std::size_t>(place)]; };

  int n = 0;
  for (int place = 1; place <= 30; ++place) {
    if (belongs(place) && inactive(place) == 0) ++n;
  }

  // How many sit out: normally all but 11 or 12, in one load of five all but 9 to 12.
  int h = n - (10 + Roll(p, 2));
  if (Roll(p, 5) == 1) h = n - (8 + Roll(p, 4));

  // Players who played a short real season are likelier to miss games.
  for (int place = 1; place <= 30; ++place) {
    if (!belongs(place) || inactive(place) != 0) continue;
    const PlayerRecord& r = ts.Player(slot, place);
    const double g = SeasonGames(p, r);
    const float f = Fraction(p);
    if (f * 0.4 * g > r.Stats[kRealSet].Games) ++h;
  }

  // Keep at least 11, 10 or 9 available most of the time, and always at least 8. Every draw is made.
  const int d1 = Roll(p, 10);
  if (d1 <= 7 && n - h < 11) h = n - 11;
  const int d2 = Roll(p, 10);
  if (d2 <= 8 && n - h < 10) h = n - 10;
  const int d3 = Roll(p, 10);
  if (d3 <= 9 && n - h < 9) h = n - 9;
  if (n - h < 8) h = n - 8;
  if (h <= 0) return;

  // A random order of the roster places 1..30.
  std::array<int, 31> order{};
  std::array<bool, 31> taken{};
  for (int j = 1; j <= 30; ++j) {
    int place = 0;
    do {
      place = Roll(p, 30);
    } while (place < 1 || place > 30 || taken[static_cast<std::size_t>(place)]);
    taken[static_cast<std::size_t>(place)] = true;
    order[static_cast<std::size_t>(j)] = place;
  }

  std::string& notes = p.session.notes.InjuryNotes;
  if (slot == Side::Visitor) notes.clear();

  const int pass = 1;
  for (int j = 1; j <= 30; ++j) {
    const int place = order[static_cast<std::size_t>(j)];
    if (!belongs(place) || p.session.flags.GameType == GameType::Exhibition) continue;
    const PlayerRecord& r = ts.Player(slot, place);
    int range = SeasonGames(p, r) + pass - 1;
    if (range < 30) range = 30;
    const StatLine& real = r.Stats[kRealSet];
    double w = real.Games;
    // Players of short stints count their games half again. Minutes a game in single precision.
    // Kept (a): a damaged line of -1 games would divide by zero, which ends the load; it never counts.
    const float f = Fraction(p);
    if (real.Games + 1 != 0) {
      const float perGame = static_cast<float>(real.Minutes) / static_cast<float>(real.Games + 1);
      if (f * 5 + 3 > perGame) w *= 1.5;
    }
    if (Roll(p, range) > w) {
      inactive(place) = 1;
      notes += r.ShortName.rtrimmed() + ", ";
      --h;
    }
    if (h <= 0) return;
  }
}

}  // namespace ZQLOADTEAM
