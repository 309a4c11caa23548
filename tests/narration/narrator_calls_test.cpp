#include "narration/narrator_calls.h"

#include <gtest/gtest.h>

#include <string>

#include "program/program.h"
#include "support/draws.h"

namespace {

using testing_draws::Script;

class CallsTest : public ::testing::Test {
 protected:
  CallsTest() {
    p.teamSlots.SlotTeam[Side::Visitor] = 3;
    p.teamSlots.SlotTeam[Side::Home] = 4;
    Team(3, "Rivertown", "Otters", "Pat Quill");
    Team(4, "Lakeside", "Lakeside", "Al");
    const char* visitors[] = {"Alder", "Birch", "Cedar", "Dogwood", "Elm"};
    const char* home[] = {"Fir", "Gum", "Hazel", "Ivy", "Juniper"};
    for (int slot = 1; slot <= 5; ++slot) {
      Name(Side::Visitor, slot, "Al", visitors[slot - 1]);
      Name(Side::Home, slot, "Hank", home[slot - 1]);
      p.session.game.OnCourt[Side::Visitor][slot] = slot;
      p.session.game.OnCourt[Side::Home][slot] = slot;
    }
    p.league.LeagueRules.PeriodsPerGame = 4;
    p.league.LeagueRules.ThreePointShot = 1;
  }
  void Team(int number, const char* city, const char* nickname, const char* coach) {
    TeamRecord& t = p.league.Teams[static_cast<std::size_t>(number)];
    t.City.set(city);
    t.Nickname.set(nickname);
    t.Coach.set(coach);
  }
  void Name(Side side, int place, const char* first, const char* last) {
    PlayerRecord& pl = p.teamSlots.Player(side, place);
    pl.FirstName.set(first);
    pl.LastName.set(last);
  }
  void Score(int visitors, int home) {
    p.session.game.Score[Side::Visitor] = static_cast<std::int16_t>(visitors);
    p.session.game.Score[Side::Home] = static_cast<std::int16_t>(home);
  }
  Program p;
};

TEST_F(CallsTest, TheFoulCallCountsThePlayersAndTheTeamsFouls) {
  GameState& g = p.session.game;
  g.FoulerSide = Side::Visitor;
  g.Fouler = 1;
  p.session.booking.FoulCountOrdinal = "3rd";
  struct Case {
    int n, m;
    const char* team;
    const char* call;
  } cases[] = {
      {4, 5, "5th", "foul is on Alder , his 3rd personal , 5th team foul"},
      {2, 1, "5th", "foul is on Alder , his 3rd , 5th team "},
      {9, 0, "", "foul is on Alder , 3rd personal"},  // no team count: nothing more is drawn
  };
  for (const Case& c : cases) {
    Script(p, {{3, 3}, {c.n, 10}});
    if (c.m > 0) Script(p, {{c.m, 10}});
    ZqSoundSpeech::ComposeFoulCall(p, c.team);
    EXPECT_EQ(p.pbp.FoulCallText, c.call);
    EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  }
  EXPECT_EQ(p.sound.CallPlayerName, "Alder");
}

TEST_F(CallsTest, TheScoringCall) {
  GameState& g = p.session.game;
  struct Case {
    const char* what;
    Side side;
    PlayResult result;
    int threeLine;
    bool assisted;
    std::initializer_list<std::pair<int, int>> draws;
    const char* call;
  } cases[] = {
      {"home three", Side::Home, PlayResult::Made3, 1, false, {{2, 5}, {1, 3}}, "Hank Fir for three "},
      {"visiting three, assisted",
       Side::Visitor,
       PlayResult::Made3Fouled,
       1,
       true,
       {{3, 3}, {3, 3}},
       "Alder for three  , from Birch"},
      {"and one with the line", Side::Visitor, PlayResult::MadeFouled, 1, false, {{1, 3}}, "Alder for two "},
      {"and one without it", Side::Visitor, PlayResult::MadeFouled, 0, false, {{1, 3}}, "Alder scores "},
      {"plain two", Side::Visitor, PlayResult::Made, 1, false, {{1, 3}}, "Alder"},
  };
  for (const Case& c : cases) {
    g.OffenseSide = c.side;
    g.BallHandler = 1;
    g.Assister = 2;
    g.ShotAssisted = c.assisted;
    g.PlayResult = c.result;
    p.league.LeagueRules.ThreePointShot = static_cast<std::uint8_t>(c.threeLine);
    Script(p, c.draws);
    ZqSoundSpeech::ComposeScoreCall(p);
    EXPECT_EQ(p.pbp.ScoreCallText, c.call) << c.what;
    EXPECT_EQ(p.rng.scriptedLeft(), 0u) << c.what;
  }
}

TEST_F(CallsTest, TheNicknameAndTheFirstNameReplaceTheFullName) {
  GameState& g = p.session.game;
  g.OffenseSide = Side::Home;
  g.BallHandler = 1;
  g.PlayResult = PlayResult::Made;
  p.teamSlots.PlayerNicknames[Side::Home][1] = "Big F";
  Script(p, {{1, 5}, {3, 3}});
  ZqSoundSpeech::ComposeScoreCall(p);
  EXPECT_EQ(p.pbp.ScoreCallText, "Big F");
  p.teamSlots.Player(Side::Home, 1).UseFirstName = 1;
  Script(p, {{1, 5}, {2, 3}});
  ZqSoundSpeech::ComposeScoreCall(p);
  EXPECT_EQ(p.pbp.ScoreCallText, "Hank");
}

TEST_F(CallsTest, TheScoreAtAPeriodsEnd) {
  GameState& g = p.session.game;
  struct Case {
    int periods, period, draw, visitors, home;
    const char* call;
  } cases[] = {
      {4, 2, 5, 54, 50, "at the half,  Rivertown  54 , Lakeside  50"},
      {4, 2, 2, 54, 50, "at the end of the first half,  Rivertown  54 , Lakeside  50"},
      {4, 2, 4, 50, 54, "at the end of the second quarter,  Lakeside  54 , Rivertown  50"},
      {4, 1, 0, 20, 20, "at the end of the first quarter,  Rivertown  20 , Lakeside  20"},
      // A league of halves says half, never quarter, at its half time.
      {2, 1, 4, 40, 38, "at the end of the first half,  Rivertown  40 , Lakeside  38"},
      {2, 2, 0, 80, 78, "final score,  Rivertown  80 , Lakeside  78"},
      {4, 4, 0, 90, 90, " Rivertown  90 , Lakeside  90"},  // level: overtime follows
      {4, 5, 0, 99, 101, "final score,  Lakeside  101 , Rivertown  99"},
  };
  for (const Case& c : cases) {
    p.league.LeagueRules.PeriodsPerGame = static_cast<std::uint8_t>(c.periods);
    g.Period = static_cast<std::int16_t>(c.period);
    Score(c.visitors, c.home);
    if (c.draw > 0) Script(p, {{c.draw, 10}});
    ZqSoundSpeech::ComposePeriodEndScore(p);
    EXPECT_EQ(p.pbp.PeriodEndCallText, c.call);
    EXPECT_EQ(p.rng.scriptedLeft(), 0u) << c.call;
  }
}

TEST_F(CallsTest, TheShortStartingLineups) {
  p.session.game.Period = 1;
  p.settings.QXsetup.NarratorStartingLineups = 1;
  EXPECT_EQ(
      ZqSoundSpeech::ComposeLineupIntro(p),
      "here are today's starting lineups,  first for  the visiting Rivertown Otters , , Alder, Birch, Cedar, "
      "Dogwood, and Elm , Rivertown is coached by Pat Quill ,  and now for  Lakeside , , Fir, Gum, Hazel, "
      "Ivy, and Juniper");
  p.settings.QXsetup.NarratorStartingLineups = 0;
  EXPECT_EQ(ZqSoundSpeech::ComposeLineupIntro(p),
            "here are today's starting lineups,  first for  the visiting Rivertown Otters ,  , Rivertown is "
            "coached "
            "by Pat Quill ,  and now for  Lakeside , ");
}

TEST_F(CallsTest, TheLongStartingLineupsTellEachStarter) {
  p.session.game.Period = 1;
  p.settings.QXsetup.NarratorStartingLineups = 2;
  PlayerRecord& a = p.teamSlots.Player(Side::Visitor, 1);
  a.BaseYear = 2010;
  a.DebutYear = 2000;  // his 11th season
  a.College.set("duke");
  a.HeightFeet = 7;
  a.HeightInches = 0;
  a.UniformNumber.set(" 5");
  PlayerRecord& b = p.teamSlots.Player(Side::Visitor, 2);
  b.BaseYear = 1960;
  b.DebutYear = 1929;  // before 1930: not told
  b.College.set(" Yale");
  b.HeightFeet = 2;
  b.HeightInches = 6;  // 30 inches: not told
  b.UniformNumber.set("00");
  PlayerRecord& c = p.teamSlots.Player(Side::Visitor, 3);
  c.DebutYear = c.BaseYear = 1990;
  c.College.set("9 Colleges");
  c.HeightFeet = 6;
  c.HeightInches = 8;
  p.teamSlots.PlayerNicknames[Side::Home][1] = "Big F";
  const std::string t = ZqSoundSpeech::ComposeLineupIntro(p);
  EXPECT_NE(t.find("the visiting Rivertown Otters , "
                   " at guard  ,  , in his 11th year,  from duke,   7 feet  ,  number 5 , Al , Alder ,"
                   " at the other guard  ,  number 00 , Al , Birch ,"
                   " at forward  ,  , in his 1st year,   6  8 , Al , Cedar ,"),
            std::string::npos)
      << t;
  EXPECT_NE(
      t.find(
          " and now for  Lakeside ,  at guard  ,  Big F , Hank , Fir , at the other guard  ,  Hank , Gum ,"),
      std::string::npos)
      << t;
}

TEST_F(CallsTest, TheFiveOnCourtAtTheStartOfLaterPeriods) {
  GameState& g = p.session.game;
  struct Case {
    int periods, period;
    const char* lead;
  } cases[] = {
      {4, 2, "on the court to start the second quarter, "},
      {4, 4, "on the court to start the fourth quarter, "},
      {2, 2, "on the court to start the second half, "},
      {4, 5, "on the court to start this overtime, "},
  };
  for (const Case& c : cases) {
    p.league.LeagueRules.PeriodsPerGame = static_cast<std::uint8_t>(c.periods);
    g.Period = static_cast<std::int16_t>(c.period);
    EXPECT_EQ(
        ZqSoundSpeech::ComposeLineupIntro(p),
        std::string(c.lead) +
            " for Rivertown ,  Alder ,  Birch ,  Cedar ,  Dogwood ,  and Elm ,  for Lakeside ,  Fir ,  Gum ,"
            "  Hazel ,  Ivy ,  and Juniper , ");
  }
}

}  // namespace
