// A game in progress between two sides of thirteen players, five of each on court, for the booking
// tests. Visitors (side 1) are team 11, the home side (side 2) team 12; player n of a side holds court
// slot n for n = 1..5.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "program/program.h"
#include "storage/builtin_phrases.h"
#include "support/builtin_phrase_table.h"
#include "support/draws.h"
#include "support/pbp_text.h"
#include "support/temp_folder.h"

namespace booking_test {

// The league folder of these games, where the resume save of a watched game writes: one temporary
// folder for the whole test program.
inline const std::string& GameLeagueFolder() {
  static const testsupport::TempFolder folder;
  return folder.path();
}

inline std::unique_ptr<Program> GameProgram() {
  auto p = std::make_unique<Program>();
  p->folders.LeagueFolder = GameLeagueFolder();
  ZQLOAD::FillOrdinalWords(p->phrases);
  ZQLOAD::FillMissPhrases(p->phrases);
  ZQLOAD::FillPassPhrases(p->phrases);
  ZQLOAD::FillDefaultPhrases(p->phrases);
  testsupport::UseBuiltInPhrasesForEveryVariant(p->phrases);
  RulesRecord& rules = p->league.LeagueRules;
  rules.PeriodsPerGame = 4;
  rules.MinutesPerPeriod = 12;
  rules.ShotClockSeconds = 24;
  rules.TeamFoulLimits[1] = 5;
  rules.TeamFoulLimits[2] = 99;
  rules.TeamFoulLimits[3] = 99;
  rules.FoulPenalty[1] = 3;
  rules.DisqualificationLevel = 6;
  static const char* kNames[3][14] = {{},
                                      {"", "Adams", "Baker", "Clark", "Davis", "Evans", "Fox", "Grant",
                                       "Hill", "Irwin", "Jones", "King", "Lee", "Moore"},
                                      {"", "Nash", "Owens", "Price", "Quinn", "Reed", "Stone", "Tate",
                                       "Usher", "Vance", "Webb", "Young", "Zane", "Allen"}};
  for (Side side : kSides) {
    p->teamSlots.SlotTeam[side] = static_cast<std::int16_t>(10 + SideNumber(side));
    for (int n = 1; n <= 13; ++n) {
      PlayerRecord& player = p->teamSlots.Player(side, n);
      player.FirstName = "Pat";
      player.LastName = kNames[SideNumber(side)][n];
      player.TeamNumber = static_cast<std::int16_t>(10 + SideNumber(side));
    }
    for (int slot = 1; slot <= 5; ++slot) {
      p->session.game.OnCourt[side][slot] = slot;
      p->session.coach.ActiveMatchups[side][slot] =
          slot;  // the defender of each court slot, as a play begins
    }
  }
  p->league.Teams[11].City = "Boston";
  p->league.Teams[11].Nickname = "Celtics";
  p->league.Teams[11].Abbreviation = "BOS";
  p->league.Teams[12].City = "Chicago";
  p->league.Teams[12].Nickname = "Bulls";
  p->league.Teams[12].Abbreviation = "CHI";
  p->session.narration.SideName = {"Boston", "Chicago"};
  GameState& g = p->session.game;
  g.OffenseSide = Side::Visitor;
  g.DefenseSide = Side::Home;
  g.Period = 1;
  g.GameClock = 5000;
  g.ShotClock = 240;
  g.PlayTimeUsed = 100;
  g.BallHandler = 3;
  p->session.possession.BallHandlerSlot = 3;
  p->session.narration.BallHandlerName = "Clark";
  p->session.booking.StatPeriod = 1;
  p->session.booking.PlayOffenseSide = Side::Visitor;
  p->session.booking.PlayDefenseSide = Side::Home;
  p->session.log.AppendEvent();
  return p;
}

inline const StatLine& Line(Program& p, Side side, int player) {
  return p.teamSlots.Player(side, player).Stats[kGameSet];
}

// Queues the draws a player finder takes on a fresh game arranged by `arrange` (as the booking hands
// the program to the finder), every draw given `fraction`; the scripted draws queued after them
// reach the booking's own steps.
template <class Arrange>
void ScriptFinder(Program& p, Arrange arrange, void (*finder)(Program&), float fraction) {
  auto twin = GameProgram();
  arrange(*twin);
  for (int i = 0; i < 20000; ++i) twin->rng.script(fraction);
  finder(*twin);
  for (std::uint64_t i = 0; i < twin->rng.draws(); ++i) p.rng.script(fraction);
}

// The shown lines of the step, one per row.
inline std::string Lines(const Program& p) { return testsupport::PbpText(p); }

}  // namespace booking_test
