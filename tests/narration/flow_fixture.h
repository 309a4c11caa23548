// A small game for the possession-flow narrators: Boston (side 1, the visitors) against Chicago (side
// 2); player n of each side holds court slot n. Every phrase slot holds its built-in text at every
// variant, and a phrase's variant takes one draw of RandomNumber(100) (script kPhrase).
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "program/program.h"
#include "storage/builtin_phrases.h"
#include "support/builtin_phrase_table.h"
#include "support/draws.h"
#include "support/pbp_text.h"

namespace flow_fixture {

inline constexpr std::pair<int, int> kPhrase{1, 100};

inline std::string Lines(const Program& p) { return testsupport::PbpText(p); }

inline std::unique_ptr<Program> FlowProgram() {
  auto pp = std::make_unique<Program>();
  Program& p = *pp;
  ZQLOAD::FillMissPhrases(p.phrases);
  ZQLOAD::FillPassPhrases(p.phrases);
  ZQLOAD::FillDefaultPhrases(p.phrases);
  testsupport::UseBuiltInPhrasesForEveryVariant(p.phrases);
  p.settings.QXsetup.DescriptionUsage = 0;
  p.teamSlots.SlotTeam = {0, 11, 12};
  p.league.Teams[11].City = "Boston";
  p.league.Teams[11].Nickname = "Celtics";
  p.league.Teams[11].SeasonYear = 2016;
  p.league.Teams[12].City = "Chicago";
  p.league.Teams[12].Nickname = "Bulls";
  p.league.Teams[12].SeasonYear = 2016;
  p.league.LeagueRules.PeriodsPerGame = 4;
  p.league.LeagueRules.ThreePointShot = 1;
  static const char* kNames[3][6] = {
      {}, {"", "Adams", "Baker", "Clark", "Davis", "Evans"}, {"", "Nash", "Owens", "Price", "Quinn", "Reed"}};
  for (Side side : kSides) {
    for (int n = 1; n <= 5; ++n) {
      PlayerRecord& player = p.teamSlots.Player(side, n);
      player.FirstName = "Pat";
      player.LastName = kNames[SideNumber(side)][n];
      player.ShortName = kNames[SideNumber(side)][n];
      player.TeamNumber = static_cast<std::int16_t>(p.teamSlots.SlotTeam[side]);
      p.session.game.OnCourt[side][n] = n;
    }
  }
  p.session.game.OffenseSide = Side::Visitor;
  p.session.game.DefenseSide = Side::Home;
  p.session.game.BallHandler = 3;
  p.session.possession.BallHandlerSlot = 3;
  p.session.narration.BallHandlerName = "Clark";
  p.session.narration.SideName = {"Boston", "Chicago"};
  p.session.game.Period = 1;
  p.session.game.GameClock = 4000;
  p.session.game.ShotClock = 240;
  return pp;
}

// Every scripted draw was used, and no more were made than scripted.
inline void ExpectAllDrawsUsed(const Program& p, std::uint64_t drawsBefore, std::size_t scripted) {
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  EXPECT_EQ(p.rng.draws() - drawsBefore, scripted);
}

}  // namespace flow_fixture
