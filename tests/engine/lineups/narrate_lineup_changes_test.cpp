#include <gtest/gtest.h>

#include <cstring>
#include <string_view>

#include "base/fixed_text.h"
#include "base/numtext.h"
#include "engine/lineups/lineups.h"
#include "program/roster_place.h"
#include "support/draws.h"
#include "support/fixture_league.h"
#include "support/recording_presentation.h"

namespace {

using fixture_league::FixtureLeagueTest;
using testing_draws::Script;

class NarrateLineupChangesTest : public FixtureLeagueTest {
 protected:
  GameState& g = p.session.game;
  LineupState& l = p.session.lineups;
  NarrationState& n = p.session.narration;
  testsupport::RecordingPresentation* shown = nullptr;
  void SetUp() override {
    shown = &testsupport::Record(p);
    p.session.flow.GameUnderway = true;
    g.ComputerPlaysUntil = StopPoint::None;
    g.Period = 2;
    g.GameClock = 5000;
    g.Score = {50, 48};
    n.SideName = {"Atlanta", "Boston"};
    p.settings.PositionNames = {"",      "Point Guard", "Shooting Guard", "Small Forward", "Power Forward",
                                "Center"};
    ZQLOADLINEUPS::SavePreviousLineups(p);
    for (Side side : kSides) {
      for (int pl = 1; pl <= 13; ++pl) {
        p.session.flow.StintCourtTime[side][static_cast<std::size_t>(pl)] = pl <= 5 ? 3000 : 0;
        p.session.flow.StintBenchTime[side][static_cast<std::size_t>(pl)] = pl <= 5 ? 0 : 2000;
        g.PlayingTime[side][static_cast<std::size_t>(pl)] = 1000;
      }
    }
  }
  void bring(Side side, int slot, RosterPlace pl) {
    g.OnCourt[side][static_cast<std::size_t>(slot)] = pl.Number();
  }
  std::vector<std::string> lines() const {
    std::vector<std::string> out;
    for (int i = 1; i <= n.PbpLineCount; ++i) out.push_back(n.PbpLines[static_cast<std::size_t>(i)]);
    return out;
  }
  void setGame(Side side, int pl, void (*edit)(StatLine&)) {
    StatLine line = player(side, pl).Stats[kGameSet];
    edit(line);
    player(side, pl).Stats[kGameSet] = line;
  }
};

TEST_F(NarrateLineupChangesTest, OneSubstitutionGetsItsLineTheSideNameAndTheSpokenSentence) {
  bring(Side::Visitor, 2, RosterPlace{6});
  p.session.possession.PlayEventTitle = "Injury";  // the play before the change was an injury's
  Script(p, {{1, 10}});
  ZQLOADLINEUPS::NarrateLineupChanges(p);
  EXPECT_EQ(lines(), (std::vector<std::string>{"Lineup Changes..", "..",
                                               "Fenwick subs for Barker at Shooting Guard for Atlanta"}));
  EXPECT_EQ(n.PbpLineCode[3], 1);
  EXPECT_EQ(n.PbpLineCode[1], 0);
  EXPECT_TRUE(l.LineupChanged);
  EXPECT_EQ(l.SubstitutionCallText, "Fenwick  checks in for Atlanta, ");
  EXPECT_EQ(shown->calls, (std::vector<std::string>{"show"}));
  // Shown under their own title, which stays for whatever is shown before the next step.
  EXPECT_EQ(shown->shownTitles, (std::vector<std::string>{"Lineup Changes"}));
  EXPECT_EQ(p.session.possession.PlayEventTitle, "Lineup Changes");
}

TEST_F(NarrateLineupChangesTest, ASecondCallAtTheSameMomentAndTheFirstMomentOfAPeriodTellNothing) {
  bring(Side::Visitor, 2, RosterPlace{6});
  Script(p, {{1, 10}});
  ZQLOADLINEUPS::NarrateLineupChanges(p);
  l.SubstitutionCallText.clear();
  n.PbpLineCount = 0;
  bring(Side::Visitor, 3, RosterPlace{7});
  ZQLOADLINEUPS::NarrateLineupChanges(p);
  EXPECT_EQ(n.PbpLineCount, 0);
  g.GameClock = 7200;
  ZQLOADLINEUPS::NarrateLineupChanges(p);
  EXPECT_EQ(n.PbpLineCount, 0);
  EXPECT_TRUE(l.SubstitutionCallText.empty());
  // A new game forgets the moment.
  g.GameClock = 5000;
  ZQLOADLINEUPS::ClearNarrationStamp(l);
  Script(p, {{1, 10}, {2, 2}, {1, 10}});
  ZQLOADLINEUPS::NarrateLineupChanges(p);
  EXPECT_GT(n.PbpLineCount, 0);
}

// The position text's 35 and the stat line's 45 are characters of the names, not their bytes.
TEST_F(NarrateLineupChangesTest, NameLengthsCountCharacters) {
  player(Side::Visitor, 6).ShortName = "\u00d1\u00fa\u00f1\u00e9z-\u00d1\u00fa\u00f1\u00e9";  // 10 characters
  player(Side::Visitor, 2).ShortName = "Carrington";
  const std::string newName = player(Side::Visitor, 6).ShortName.trimmed();
  bring(Side::Visitor, 2, RosterPlace{6});
  Script(p, {{1, 10}});
  ZQLOADLINEUPS::NarrateLineupChanges(p);
  ASSERT_EQ(n.PbpLineCount, 3);
  EXPECT_EQ(n.PbpLines[3], newName + " subs for Carrington at Shooting Guard for Atlanta");

  // Done for the night: 24 points and 6 assists leave the text at 43 characters, so the steals follow.
  ZQLOADLINEUPS::ClearNarrationStamp(l);
  g.Period = 4;
  g.GameClock = 1000;
  g.Score = {90, 70};
  ZQLOADLINEUPS::SavePreviousLineups(p);
  bring(Side::Visitor, 2, RosterPlace{2});
  setGame(Side::Visitor, 6, [](StatLine& s) {
    s.FieldGoalsMade = 10;
    s.ThreesMade = 2;
    s.FreeThrowsMade = 2;
    s.Rebounds = 0;
    s.Assists = 6;
    s.Steals = 6;
  });
  p.session.flow.StintBenchTime[Side::Visitor][2] = 2000;
  Script(p, {{1, 10}, {3, 10}});  // Carrington comes back in; the newcomer "exits with"
  ZQLOADLINEUPS::NarrateLineupChanges(p);
  ASSERT_GE(n.PbpLineCount, 4);
  EXPECT_EQ(n.PbpLines[n.PbpLineCount], newName + " exits with 24 points, 6 assists, 6 steals");
}

// A slot left empty by the call still gets its one line: the entry line, with the empty slot's blank
// name; the player who left it gets no substitution line.
TEST_F(NarrateLineupChangesTest, ASlotLeftEmptyGetsTheEntryLine) {
  bring(Side::Visitor, 2, RosterPlace{6});
  bring(Side::Home, 5, RosterPlace{0});
  // The first-action draw of 2 follows every substitution line, whoever comes in.
  Script(p, {{1, 10}, {2, 2}, {4, 10}});
  ZQLOADLINEUPS::NarrateLineupChanges(p);
  EXPECT_EQ(lines(), (std::vector<std::string>{"Lineup Changes..", "..",
                                               "Fenwick subs for Barker at Shooting Guard for Atlanta",
                                               " enters at Center for Boston"}));
}

TEST_F(NarrateLineupChangesTest, MovesWithinTheFiveAloneTellNothing) {
  bring(Side::Visitor, 1, RosterPlace{2});
  bring(Side::Visitor, 2, RosterPlace{1});
  ZQLOADLINEUPS::NarrateLineupChanges(p);
  EXPECT_EQ(n.PbpLineCount, 0);
  EXPECT_TRUE(l.SubstitutionCallText.empty());
  EXPECT_TRUE(shown->calls.empty());
}

TEST_F(NarrateLineupChangesTest, ThreeNewcomersWithAWideMarginAreToldAsAUnit) {
  g.Score = {80, 50};
  bring(Side::Home, 1, RosterPlace{9});
  bring(Side::Home, 3, RosterPlace{10});
  bring(Side::Home, 5, RosterPlace{8});
  Script(p, {{5, 10}});
  ZQLOADLINEUPS::NarrateLineupChanges(p);
  l.NarrateSideFrom = Side::Visitor;
  EXPECT_EQ(lines(), (std::vector<std::string>{"Lineup Changes..", "..", "Ingram, Jessup, and Hollis",
                                               "on the court for Boston"}));
  EXPECT_EQ(l.SubstitutionCallText, "Ingram  , Jessup , and Hollis  check in for Boston, ");
}

TEST_F(NarrateLineupChangesTest, FiveNewcomersGetTheFreshFiveLine) {
  for (int j = 1; j <= 5; ++j) bring(Side::Visitor, j, RosterPlace{5 + j});
  Script(p, {{2, 10}});
  ZQLOADLINEUPS::NarrateLineupChanges(p);
  EXPECT_EQ(lines(), (std::vector<std::string>{"Lineup Changes..", "..", "fresh five for Atlanta",
                                               "Fenwick, Garrow, Hollis, Ingram, and Jessup"}));
}

TEST_F(NarrateLineupChangesTest, FirstActionSlideAndTiredLines) {
  g.Period = 3;
  g.PlayingTime[Side::Visitor][6] = 0;
  bring(Side::Visitor, 2, RosterPlace{6});   // newcomer at shooting guard
  bring(Side::Visitor, 3, RosterPlace{4});   // the power forward slides to small forward
  bring(Side::Visitor, 4, RosterPlace{11});  // newcomer for the small forward
  l.SubbedTired[Side::Visitor][2] = 1;
  g.Energy[Side::Visitor][2] = 65;
  Script(p, {{8, 10},
             {2, 2},
             {5, 10},    // replaces; first action (period 3 always; the half draw made)
             {2, 10},    // Barker gets a rest
             {1, 10},    // slides
             {3, 10}});  // the forward's slot: his old player still plays, so an entry
  ZQLOADLINEUPS::NarrateLineupChanges(p);
  EXPECT_EQ(lines(), (std::vector<std::string>{
                         "Lineup Changes..", "..", "Fenwick replaces Barker at Shooting Guard for Atlanta",
                         "Fenwick steps on the court for the first time", "Barker gets a rest",
                         "Dalton slides to Small Forward", "Kellan in at Power Forward"}));
}

TEST_F(NarrateLineupChangesTest, AFoulTroubleExitAndTheStatLineOfAPlayerWhoseGameIsDone) {
  g.Period = 4;
  g.GameClock = 1000;
  g.Score = {90, 70};
  bring(Side::Visitor, 2, RosterPlace{6});
  l.SubbedForFoulTrouble[Side::Visitor][2] = 1;
  g.Fouler = 2;
  g.FoulerSide = Side::Visitor;
  setGame(Side::Visitor, 2, [](StatLine& s) {
    s.PersonalFouls = 5;
    s.FieldGoalsMade = 10;
    s.ThreesMade = 2;
    s.FreeThrowsMade = 2;
    s.Rebounds = 0;
    s.Assists = 1;
    s.Steals = 6;
  });
  Script(p, {{1, 10},   // subs for
             {2, 2},    // the first-action draw
             {10, 10},  // leaves with 5 fouls
             {3, 10},
             {5, 10},    // foul trouble; leaves in foul trouble
             {3, 10}});  // exits with
  ZQLOADLINEUPS::NarrateLineupChanges(p);
  EXPECT_EQ(lines(), (std::vector<std::string>{
                         "Lineup Changes..", "..", "Fenwick subs for Barker at Shooting Guard for Atlanta",
                         "Barker leaves in foul trouble", "Barker exits with 24 points, 6 steals"}));
}

// In fast mode the players' lines make the same draws and take the same lines, with the same side
// codes, as on screen, but are left empty; the header lines stay, so the step still sees the change.
TEST_F(NarrateLineupChangesTest, FastModeWritesThePlayersLinesAsTheScreenGetsThem) {
  struct Told {
    std::vector<std::string> lines;
    std::vector<std::int16_t> codes;
    std::uint64_t draws = 0;
  };
  auto narrate = [&](int fastMode, std::uint32_t seed) {
    g.FastMode = static_cast<std::int16_t>(fastMode);
    ZQLOADLINEUPS::ClearNarrationStamp(l);
    l.SubstitutionCallText.clear();
    p.rng.seed(seed);
    const std::uint64_t before = p.rng.draws();
    ZQLOADLINEUPS::NarrateLineupChanges(p);
    Told told{lines(), {}, p.rng.draws() - before};
    for (int i = 1; i <= n.PbpLineCount; ++i)
      told.codes.push_back(n.PbpLineCode[static_cast<std::size_t>(i)]);
    return told;
  };
  auto compare = [&](const char* what) {
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
      const Told slow = narrate(0, seed), fast = narrate(1, seed);
      SCOPED_TRACE(std::string(what) + ", seed " + std::to_string(seed));
      EXPECT_EQ(fast.draws, slow.draws);
      EXPECT_EQ(fast.codes, slow.codes);
      ASSERT_GE(fast.lines.size(), 3u);
      EXPECT_EQ(fast.lines, slow.lines);
      EXPECT_NE(fast.lines[2], "");
      EXPECT_EQ(l.SubstitutionCallText, "");
    }
  };
  // A newcomer's first action, a slide, an entry and a tired player's rest.
  g.Period = 3;
  g.PlayingTime[Side::Visitor][6] = 0;
  bring(Side::Visitor, 2, RosterPlace{6});
  bring(Side::Visitor, 3, RosterPlace{4});
  bring(Side::Visitor, 4, RosterPlace{11});
  l.SubbedTired[Side::Visitor][2] = 1;
  g.Energy[Side::Visitor][2] = 65;
  compare("first action");
  // Garbage time, a foul-trouble exit and the stat line of a player whose game is done.
  g.Period = 4;
  g.GameClock = 1000;
  g.Score = {95, 70};
  l.SubbedForFoulTrouble[Side::Visitor][2] = 1;
  g.Fouler = 2;
  g.FoulerSide = Side::Visitor;
  setGame(Side::Visitor, 2, [](StatLine& s) {
    s.PersonalFouls = 5;
    s.FieldGoalsMade = 10;
    s.Rebounds = 12;
    s.Assists = 3;
  });
  compare("foul trouble");
  // A whole new five.
  for (int j = 1; j <= 5; ++j) bring(Side::Home, j, RosterPlace{5 + j});
  compare("whole unit");
}

}  // namespace

namespace {

// The lineup lines name a player by his short name's trimmed bytes; that is the whole field converted
// and then trimmed of blanks at both ends, whatever the field holds.
TEST(LineupNarrationNames, TrimmedShortNameEqualsTheTrimmedWholeField) {
  const std::string_view fields[] = {"Smith          ",
                                     "  Smith        ",
                                     "J. Smith       ",
                                     "               ",
                                     std::string_view("\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 15),
                                     std::string_view("Li\0Wu\0\0\0\0\0\0\0\0\0\0", 15),
                                     "\xC9mile Dub\xE9     ",
                                     "Fifteen letters",
                                     " \xA0Nbsp\xA0        "};
  for (std::string_view bytes : fields) {
    ASSERT_EQ(bytes.size(), 15u);
    FixedText<15> field;
    std::memcpy(field.bytes, bytes.data(), 15);
    EXPECT_EQ(field.trimmed(), numtext::Trim(field.str())) << bytes;
  }
}

}  // namespace
