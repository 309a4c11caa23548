#include "teams/playing_time.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "program/program.h"
#include "support/draws.h"
#include "teams/team_loader.h"

namespace {

constexpr int kTeam = 7;

using testing_draws::Roll;

struct Targets {
  int play, rest, lineupPlay, lineupRest;
  bool operator==(const Targets&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Targets& t) {
  return os << "{" << t.play << ", " << t.rest << ", " << t.lineupPlay << ", " << t.lineupRest << "}";
}

class PlayingTime : public ::testing::Test {
 protected:
  void SetUp() override { Use(Side::Home, "P"); }

  // Team kTeam of type `type` in `slot`.
  void Use(TeamSlot slot, const std::string& type) {
    slot_ = slot;
    p.teamSlots.SlotTeam[slot] = kTeam;
    p.league.Teams[kTeam].TeamType.set(type);
  }

  // The worked player: 80 real games, 2880 real minutes, 200 personal fouls, nothing else.
  PlayerRecord& Player(RosterPlace place = RosterPlace{1}, int games = 80, int minutes = 2880,
                       int fouls = 200) {
    PlayerRecord& pl = p.teamSlots.Player(slot_, place);
    pl.TeamNumber = kTeam;
    pl.Stats[1].Games = static_cast<std::int16_t>(games);
    pl.Stats[1].Minutes = static_cast<std::int16_t>(minutes);
    pl.Stats[1].PersonalFouls = static_cast<std::int16_t>(fouls);
    return pl;
  }

  // Runs with every player valued `value` and the lineup draws cancelling out.
  void Run(double value = 3.0, int players = 1) {
    for (int i = 0; i < players; ++i) p.rng.script({Roll(1, 600), Roll(1, 400)});
    ZQLOADTEAM::CalculatePlayingTimeTargets(p, {slot_, kTeam},
                                            [value](Program&, PlayerRecord&) { return value; });
    EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  }

  Targets Of(int place = 1) const {
    const TeamSlots& ts = p.teamSlots;
    const TeamSlot s = slot_;
    return {ts.MinutesTarget[s][place], ts.RestTarget[s][place], ts.LineupPlayTarget[s][place],
            ts.LineupRestTarget[s][place]};
  }

  Program p;
  TeamSlot slot_ = Side::Home;
};

TEST_F(PlayingTime, WorkedProPlayerInSlotTwo) {
  Player();
  Run(3.0);
  EXPECT_EQ(Of(), (Targets{6616, 1659, 5587, 1659}));
  EXPECT_DOUBLE_EQ(p.teamSlots.PlayerValue[Side::Home][1], 3.0);
}

TEST_F(PlayingTime, LineupDrawsAddSixHundredDrawFirstAndTakeFourHundredDraw) {
  Player();
  p.rng.script({Roll(600, 600), Roll(1, 400)});
  ZQLOADTEAM::CalculatePlayingTimeTargets(p, {slot_, kTeam}, [](Program&, PlayerRecord&) { return 3.0; });
  EXPECT_EQ(Of().lineupPlay, 6186);  // 5679 + 600 - 1 - 91.74
}

TEST_F(PlayingTime, GameSideChangesTheEnergyStint) {
  const struct {
    int slot;
    int play;
  } cases[] = {{1, 6226}, {2, 6616}, {3, 6421}};
  for (const auto& c : cases) {
    Use(TeamSlot{c.slot}, "P");
    Player();
    Run();
    EXPECT_EQ(Of(), (Targets{c.play, 1659, 5587, 1659})) << "slot " << c.slot;
  }
}

TEST_F(PlayingTime, LineupSideFactorOnlyWhileAGameIsInProgress) {
  Use(Side::Visitor, "P");
  Player();
  p.session.flags.GameInProgress = true;
  p.session.game.CurrentMonthOrder = 5;
  p.session.game.CurrentDay = 10;
  Run();
  EXPECT_EQ(Of(), (Targets{6226, 1659, 5417, 1659}));
}

TEST_F(PlayingTime, PlayerWithoutStatisticsGetsTheBounds) {
  Player(RosterPlace{1}, 0, 0, 0);
  Run();
  // Play targets 3000 less the largest foul bonus; the lineup rest target is held at 6000.
  EXPECT_EQ(Of(), (Targets{2700, 3600, 2700, 6000}));
}

// Real minutes of -1 (a damaged record) would divide the fouls by zero: the foul rate counts as 0.
TEST_F(PlayingTime, DamagedMinutesOfMinusOneGiveAFoulRateOfZero) {
  Player(RosterPlace{1}, 0, -1, 0);
  Run();
  EXPECT_EQ(Of(), (Targets{2700, 3600, 2700, 6000}));
}

TEST_F(PlayingTime, RecordFieldsAreHeldInRange) {
  PlayerRecord& pl = Player(RosterPlace{1}, -5, 0, 0);
  pl.UsageMinutes = 60;
  Run();
  EXPECT_EQ(+pl.Stats[1].Games, 0);
  EXPECT_EQ(pl.UsageMinutes, 50);
}

TEST_F(PlayingTime, UsageMinutesSetTheLineupTargetsOnly) {
  Player().UsageMinutes = 60;  // held at 50: 30000 tenths, capped at 48 minutes
  Run();
  EXPECT_EQ(Of(), (Targets{6616, 1659, 9644, 0}));
}

TEST_F(PlayingTime, TeamTypes) {
  const struct {
    const char* type;
    Targets expected;
  } cases[] = {
      {"C", {9678, 667, 8426, 667}},  // x1.5 in both blocks, college rest
      {"O", {9678, 667, 5587, 667}},  // x1.5 for the energy model only
      {"A", {6421, 1659, 5587, 1659}},
      {"D", {6421, 1234, 5587, 667}},  // the energy rest target keeps its value
  };
  for (const auto& c : cases) {
    Use(TeamSlot{3}, c.type);
    p.teamSlots.RestTarget[TeamSlot{3}][1] = 1234;
    Player();
    Run();
    EXPECT_EQ(Of(), c.expected) << c.type;
  }
}

TEST_F(PlayingTime, ReplayMinutesAgainstRealMinutes) {
  // Real minutes per game 36; 20 replay games at the given minutes.
  const struct {
    int replayMinutes;
    Targets expected;
  } cases[] = {
      {800, {5770, 1991, 5019, 1959}},  // 40 a game: shorter stints, longer rests
      {780, {5821, 1825, 5019, 1959}},  // 39
      {740, {6121, 1659, 5019, 1859}},  // 37
      {700, {6721, 1659, 6187, 1459}},  // 35
      {660, {7021, 1493, 6487, 1359}},  // 33
      {600, {7321, 1327, 6487, 1359}},  // 30
  };
  for (const auto& c : cases) {
    Use(TeamSlot{3}, "P");
    PlayerRecord& pl = Player();
    pl.Stats[2].Games = 20;
    pl.Stats[2].Minutes = static_cast<std::int16_t>(c.replayMinutes);
    Run();
    EXPECT_EQ(Of(), c.expected) << c.replayMinutes;
  }
}

TEST_F(PlayingTime, ReplayMinutesNeededForTheCorrections) {
  const struct {
    int replayMinutes;
    Targets expected;
  } cases[] = {
      {200, {6421, 1659, 5587, 1659}},  // neither correction
      {201, {5770, 1991, 5587, 1659}},  // the energy model's
      {300, {5770, 1991, 5587, 1659}},
      {301, {5770, 1991, 5019, 1959}},  // both
  };
  for (const auto& c : cases) {
    Use(TeamSlot{3}, "P");
    PlayerRecord& pl = Player();
    pl.Stats[2].Games = 5;
    pl.Stats[2].Minutes = static_cast<std::int16_t>(c.replayMinutes);
    Run();
    EXPECT_EQ(Of(), c.expected) << c.replayMinutes;
  }
  // Replay minutes per game equal to the real ones change nothing.
  PlayerRecord& pl = Player();
  pl.Stats[2].Games = 80;
  pl.Stats[2].Minutes = 2880;
  Run();
  EXPECT_EQ(Of(), (Targets{6421, 1659, 5587, 1659}));
}

TEST_F(PlayingTime, PreferredFullGameRunsTheLineupRestBelowZero) {
  Use(TeamSlot{3}, "P");
  PlayerRecord& pl = Player();
  pl.UsageMinutes = 48;
  pl.Stats[2].Games = 20;
  pl.Stats[2].Minutes = 600;  // 30 a game, below 94% of 48
  Run();
  EXPECT_EQ(Of(), (Targets{7321, 1327, 10544, -300}));
}

TEST_F(PlayingTime, GameSituationsAndValue) {
  const struct {
    const char* name;
    bool playoffMode;
    GameType gameType;
    int seasonMode;
    double value;
    Targets expected;
  } cases[] = {
      {"playoffs", true, GameType::League, 0, 3.0, {7021, 1410, 6187, 1659}},
      {"exhibition", false, GameType::Exhibition, 0, 3.0, {7021, 1410, 6187, 1659}},
      {"playoff season", false, GameType::League, 1, 3.0, {7021, 1659, 6187, 1659}},
      {"value 7.5", false, GameType::League, 0, 7.5, {7021, 1659, 6187, 1659}},
      {"value 6", false, GameType::League, 0, 6.0, {6571, 1659, 5737, 1659}},
  };
  for (const auto& c : cases) {
    Use(TeamSlot{3}, "P");
    Player();
    p.session.flags.PlayoffMode = c.playoffMode;
    p.session.flags.GameType = c.gameType;
    p.league.LeagueRules.PlayoffModule = static_cast<std::uint8_t>(c.seasonMode);
    Run(c.value);
    EXPECT_EQ(Of(), c.expected) << c.name;
  }
}

TEST_F(PlayingTime, PlayersOfAnotherTeamAreLeftAlone) {
  Use(TeamSlot{3}, "P");
  Player();
  PlayerRecord& gone = Player(RosterPlace{4});
  gone.TeamNumber = kTeam + 1;
  gone.UsageMinutes = 70;
  p.teamSlots.MinutesTarget[TeamSlot{3}][4] = 111;
  Run();  // draws for place 1 only: empty places belong to team 0
  EXPECT_EQ(p.teamSlots.MinutesTarget[TeamSlot{3}][4], 111);
  EXPECT_EQ(gone.UsageMinutes, 70);
  EXPECT_EQ(Of(2), (Targets{0, 0, 0, 0}));
}

// Schedule game n: month/day, teams, status.
void AddGame(Program& p, int month, int day, int visitor, int home, const char* status) {
  ScheduleGameRecord& g = p.league.Schedule[static_cast<std::size_t>(++p.league.ScheduleCount)];
  g.Month = static_cast<std::uint8_t>(month);
  g.Day = static_cast<std::uint8_t>(day);
  g.Teams[1] = static_cast<std::int16_t>(visitor);
  g.Teams[2] = static_cast<std::int16_t>(home);
  g.Status.set(status);
}

TEST_F(PlayingTime, DayAfterAGameShortensStintsAndLengthensRests) {
  const Targets fresh{6421, 1659, 5587, 1659};
  const Targets tired{6100, 1825, 5308, 1659};
  const struct {
    const char* name;
    int nextMonth, nextDay;  // calendar date of the next unplayed game, 0 = none
    int lastOrder, lastDay;
    bool inProgress;
    bool qualifies;
  } cases[] = {
      {"day before", 11, 20, 3, 19, false, true},
      {"two days before", 11, 20, 3, 18, false, false},
      {"end of October before 1 November", 11, 1, 2, 31, false, true},
      {"30 October before 1 November", 11, 1, 2, 30, false, false},
      {"August before 1 September", 9, 1, 12, 31, false, true},
      {"February has 30 days", 3, 1, 6, 30, false, true},
      {"no game left", 0, 0, 13, 30, false, false},
      {"game in progress uses the current date", 11, 20, 5, 9, true, true},
  };
  for (const auto& c : cases) {
    p.league.ScheduleCount = 0;
    // Passed over: a played game, another team's game and a later game of the team.
    AddGame(p, 10, 2, kTeam, 3, "P");
    AddGame(p, 9, 1, 4, 5, "U");
    if (c.nextMonth != 0) {
      AddGame(p, 8, 30, 3, kTeam, "U");
      AddGame(p, c.nextMonth, c.nextDay, 3, kTeam, "U");
    }
    p.session.flags.GameInProgress = c.inProgress;
    p.session.game.CurrentMonthOrder = 5;
    p.session.game.CurrentDay = 10;
    Use(TeamSlot{3}, "P");
    PlayerRecord& pl = Player();
    pl.LastGameMonth = static_cast<std::uint8_t>(c.lastOrder);
    pl.LastGameDay = static_cast<std::uint8_t>(c.lastDay);
    Run();
    EXPECT_EQ(Of(), c.qualifies ? tired : fresh) << c.name;
  }
}

TEST_F(PlayingTime, PlayoffGamesLookAtTheNextUnplayedGame) {
  p.session.flags.GameInProgress = true;
  p.session.flags.PlayoffMode = true;
  p.session.game.CurrentMonthOrder = 5;
  p.session.game.CurrentDay = 10;
  AddGame(p, 4, 2, kTeam, 3, "U");  // order 8, day 2
  Use(TeamSlot{3}, "P");
  PlayerRecord& pl = Player();
  pl.LastGameMonth = 8;
  pl.LastGameDay = 1;
  Run();
  // Playoff targets (+600, rest x 0.85, no usage correction), then the day-after reduction.
  EXPECT_EQ(Of(), (Targets{6670, 1551, 5878, 1659}));
}

}  // namespace
