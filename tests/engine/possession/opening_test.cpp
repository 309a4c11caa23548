#include "engine/possession/opening.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "narration/pbp_lines.h"
#include "program/roster_place.h"
#include "step_fixture.h"
#include "support/play_codes.h"

namespace {

using possession_test::StepTest;

class OpeningTest : public StepTest {
 protected:
  OpeningTest() {
    p.session.flags.GameInProgress = true;
    p.session.flags.GameType = GameType::League;
  }
  void open() { ZQPLAYBYPLAY::OpenStep(p); }
};

TEST_F(OpeningTest, SeasonMarginsByGamesPlayed) {
  TeamRecord& t = p.league.Teams[1];
  open();
  EXPECT_EQ(p.session.possession.SeasonPointMargin[Side::Visitor], 0);
  t.Wins = 3;
  t.Losses = 1;
  TeamStatLine own = t.SeasonTotals[1], opp = t.SeasonTotals[2];
  own.FieldGoalsMade = 200;  // 400 points
  opp.FieldGoalsMade = 195;  // 390 points: 10 / 4 = 2.5 -> 2
  t.SeasonTotals[1] = own;
  t.SeasonTotals[2] = opp;
  open();
  EXPECT_EQ(p.session.possession.SeasonPointMargin[Side::Visitor], 2);
}

TEST_F(OpeningTest, TheCallFitsThePlayersAndTheClock) {
  struct Case {
    const char* call;
    int rebound, available, clock, whatIf;
    const char* expectedCall;
    ShotKinds kind;
  };
  const Case cases[] = {{"FASTBREAK", 0, 3, 7200, 0, "OUTSIDE", ShotKinds::Two},
                        {"FASTBREAK", 0, 13, 7200, 0, "FASTBREAK", ShotKinds::Two},
                        {"DRIVE", 0, 13, 19, 0, "OUTSIDE", ShotKinds::Two},
                        {"DRIVE", 0, 13, 19, 1, "DRIVE", ShotKinds::Two},
                        {"OFFREB", 3, 13, 7200, 0, "OFFREB", ShotKinds::Three},
                        {"OFFREB", 2, 13, 7200, 0, "OFFREB", ShotKinds::Two},
                        {"THREE", 0, 13, 7200, 0, "THREE", ShotKinds::Three}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    p.session.game.OffenseCall = Call(c.call);
    p.session.possession.ReboundState = c.rebound;
    p.session.game.GameClock = c.clock;
    p.session.possession.WhatIfMode = c.whatIf;
    for (int place = 1; place <= fixture_league::kPlayersPerTeam; ++place) {
      p.teamSlots.PlayerInactive[Side::Visitor][static_cast<std::size_t>(place)] =
          place > c.available ? 1 : 0;
    }
    open();
    EXPECT_EQ(p.session.possession.AvailablePlayers[Side::Visitor], c.available);
    EXPECT_EQ(p.session.game.OffenseCall, Call(c.expectedCall));
    EXPECT_EQ(p.session.possession.ShotKind, c.kind);
  }
}

TEST_F(OpeningTest, AComputerDefenseStopsFoulingWhenTheGameIsGone) {
  struct Case {
    int margin, clock;
    int quickFoul;
  };
  const Case cases[] = {{10, 590, 0}, {9, 500, 1}, {9, 440, 0}, {7, 190, 0}, {6, 190, 1}};
  p.session.game.Period = 4;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clock);
    p.session.possession.QuickFoul[Side::Home] = 1;
    p.session.game.Score[Side::Visitor] = static_cast<std::int16_t>(c.margin);
    p.session.game.GameClock = c.clock;
    open();
    EXPECT_EQ(p.session.possession.QuickFoul[Side::Home], c.quickFoul);
  }
}

TEST_F(OpeningTest, AvailabilityTheBallDefenderAndTheEraOfTheFive) {
  p.league.LeagueRules.DisqualificationLevel = 5;
  // Five fouls in his game line, as a resumed game's box leaves them (the booking's own count is 0).
  StatLine game = player(Side::Home, 7).Stats[kGameSet];
  game.PersonalFouls = 5;
  player(Side::Home, 7).Stats[kGameSet] = game;
  p.session.possession.InjuredInGame[Side::Home][8] = 3;
  player(Side::Home, 9).Availability = 99;
  open();
  EXPECT_EQ(p.session.possession.AvailablePlayers[Side::Home], 10);
  EXPECT_EQ(p.session.possession.PlayerAvailable[Side::Home][7], 0);
  EXPECT_EQ(p.teamSlots.PlayerInactive[Side::Home][9], 1);
  EXPECT_EQ(p.session.possession.BallDefender, 1);
  EXPECT_EQ(p.session.possession.BallDefenderName, "Abbott");
  const EraYearRecord& era = p.era.EraPro(2016);
  EXPECT_FLOAT_EQ(static_cast<float>(p.session.possession.CourtEraFga[Side::Visitor]), era.FGA);
  EXPECT_FLOAT_EQ(static_cast<float>(p.session.possession.CourtEraTurnovers[Side::Home]), era.TO);
  EXPECT_EQ(p.session.possession.ShooterSeasonYear, 2016);
  // With 600 tenths or less left the possession end clocks stay.
  p.session.possession.PossessionEndClock[Side::Visitor] = 450;
  p.session.game.GameClock = 600;
  open();
  EXPECT_EQ(p.session.possession.PossessionEndClock[Side::Visitor], 450);
}

// The court era averages kept from the last step are those worked out afresh, whatever changed on
// court between the steps.
TEST_F(OpeningTest, KeptCourtEraAveragesEqualThoseWorkedOutAfresh) {
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  const Change changes[] = {
      {"nothing", [] {}},
      {"an older pro", [this] { player(Side::Visitor, p.session.game.OnCourt[Side::Visitor][2]).BaseYear = 1990; }},
      {"a college player", [this] { player(Side::Home, p.session.game.OnCourt[Side::Home][4]).PlayerType = "C"; }},
      {"a substitution", [this] { p.session.game.OnCourt[Side::Home][3] = 9; }},
      {"a year before the tables", [this] { player(Side::Home, 9).BaseYear = 1930; }},
      {"an empty slot", [this] { p.session.game.OnCourt[Side::Visitor][5] = 0; }},
      {"nothing again", [] {}},
  };
  auto averages = [](const PossessionState& s, Side i) {
    return std::array<double, 7>{s.CourtEraFga[i],      s.CourtEraTwoPct[i], s.CourtEraFtPct[i],
                                 s.CourtEraThreePct[i], s.CourtEraFouls[i],  s.CourtEraFta[i],
                                 s.CourtEraTurnovers[i]};
  };
  for (const Change& change : changes) {
    change.apply();
    open();
    const auto kept1 = averages(p.session.possession, Side::Visitor),
               kept2 = averages(p.session.possession, Side::Home);
    for (auto& known : p.session.possession.CourtEraKnown) known.Known = false;
    open();
    EXPECT_EQ(kept1, averages(p.session.possession, Side::Visitor)) << change.what;
    EXPECT_EQ(kept2, averages(p.session.possession, Side::Home)) << change.what;
  }
  // The changes reached the averages.
  const double fga2016 = p.era.EraPro(2016).FGA;
  EXPECT_NE(p.session.possession.CourtEraFga[Side::Visitor], fga2016);
}

// Every step marks the game underway (a resumed game's first step too, so that its lineup changes
// are told); the guest of an internet game keeps the inbound slots the host sent with the play.
TEST_F(OpeningTest, TheStepMarksTheGameUnderwayAndTheGuestKeepsTheHostsInboundSlots) {
  PossessionState& s = p.session.possession;
  p.session.flow.GameUnderway = false;
  s.InboundSpot = 3;
  s.InbounderSlot = 5;
  s.InboundReceiverSlot = 4;
  p.exchange.NetClientSide = true;
  open();
  EXPECT_TRUE(p.session.flow.GameUnderway);
  EXPECT_EQ(s.InbounderSlot, 5);
  EXPECT_EQ(s.InboundReceiverSlot, 4);
  p.exchange.NetClientSide = false;
  open();
  EXPECT_EQ(s.InbounderSlot, 2);
  EXPECT_EQ(s.InboundReceiverSlot, 1);
}

// The step starts with no line's event mark, wherever the marks were written: before or after the
// buffer was last cleared, on a low line, far down, or on the last line of the table.
TEST_F(OpeningTest, TheStepStartsWithoutTheLinesEventMarks) {
  const std::vector<std::vector<int>> cases = {{0}, {1, 3}, {7}, {8}, {12, 40}, {99}};
  for (const bool clearedFirst : {false, true}) {
    for (const std::vector<int>& lines : cases) {
      NarrationState& n = p.session.narration;
      for (const int line : lines) {
        n.PbpLineCount = static_cast<std::int16_t>(line);
        pbp::SetEvent(p, 2);
        if (clearedFirst) pbp::ClearBuffer(p);
      }
      n.PbpLineCount = static_cast<std::int16_t>(lines.back());
      pbp::SetEvent(p, 4);
      open();
      for (std::size_t line = 0; line < n.PbpLineEvent.size(); ++line)
        EXPECT_EQ(n.PbpLineEvent[line], 0) << "line " << line << " after marks down to " << lines.back();
      pbp::RestartCount(p);
    }
  }
}

TEST_F(OpeningTest, UsageLevelsAreStrictlyAboveTheThresholds) {
  RulesRecord& r = p.league.LeagueRules;
  r.UsagePenalties = 1;
  r.UsageGamesLevels[1] = 10;
  r.UsageGamesLevels[2] = 20;
  r.UsageGamesLevels[3] = 30;
  r.UsageMinutesLevels[1] = r.UsageMinutesLevels[2] = r.UsageMinutesLevels[3] = 200;
  StatLine real = handler().Stats[kRealSet];
  real.Games = 10;
  handler().Stats[kRealSet] = real;
  StatLine replay{};
  replay.Games = 11;  // (11 + 1) / 10 = 1.2, not above 1.2
  handler().Stats[kReplaySet] = replay;
  EXPECT_EQ(ZQPLAYBYPLAY::OpeningUsageLevel(p, Side::Visitor, RosterPlace{1}, false), 1);
  open();
  EXPECT_EQ(p.session.possession.BallHandlerUsageLevel, 1);
}

}  // namespace
