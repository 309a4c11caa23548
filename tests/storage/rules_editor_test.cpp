#include "storage/editors/rules_editor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "base/paths.h"
#include "program/folders.h"
#include "support/temp_folder.h"

namespace {

using namespace ZQRULESFORM;
using L = RulesList;
using C = RulesCheck;

TEST(RulesEditorLists, EntriesAreTheWindowsTexts) {
  struct Case {
    L list;
    int row;
    std::size_t count;
    int index;
    std::string text;
  };
  const Case cases[] = {
      {L::UniversalDurabilityList, 0, 11, 1, "All Players Rated 1 (Low)"},
      {L::UniversalDurabilityList, 0, 11, 9, "All Players Rated 9"},
      {L::UniversalDurabilityList, 0, 11, 10, "All Players Rated 10 (High)"},
      {L::Pause4thQuarterTimeList, 0, 16, 0, std::string(35, '-')},
      {L::Pause4thQuarterTimeList, 0, 16, 1, "1 Minute"},
      {L::Pause4thQuarterTimeList, 0, 16, 14, "14 Minutes"},
      {L::Pause4thQuarterScoreList, 0, 31, 30, "Within 30"},
      {L::KeyPlayPauseTimeList, 0, 16, 1, "1 Second"},
      {L::KeyPlayPauseTimeList, 0, 16, 15, "15 Seconds"},
      {L::PlayerReachesList, 0, 51, 0, "Points: None"},
      {L::PlayerReachesList, 4, 51, 50, "Steal: 50"},
      {L::PlayerReachesList, 5, 51, 1, "Turnovers: 1"},
      {L::RosterLimitList, 0, 14, 1, "8 Players"},
      {L::RosterLimitList, 0, 14, 13, "20 Players"},
      {L::SeasonUsageGamesList, 2, 101, 0, "Over 100% Of Real Life Games"},
      {L::SeasonUsageMinutesList, 3, 101, 100, "Over 200% Of Real Life Minutes"},
      {L::MinutesPerGameExemptionList, 0, 51, 1, "1 Minute/Game"},
      {L::MinutesPerGameExemptionList, 0, 51, 2, "2 Minutes/Game"},
      {L::SeasonUsageGamesExemptionList, 0, 81, 1, "1 Games"},
      {L::SeasonUsageMinutesExemptionList, 0, 41, 40, "4000 Minutes"},
      {L::TechList, 0, 4, 2, "2 Technicals"},
      {L::DqList, 0, 11, 1, "1 Fouls"},
      {L::PeriodList, 0, 2, 1, "4 Per Game"},
      {L::TimeoutList, 0, 16, 0, "None"},
      {L::TimeoutList, 0, 16, 15, "15"},
      {L::LastPeriodTimeoutList, 0, 16, 0, "-----"},
      {L::OvertimeTimeoutList, 0, 6, 5, "+2"},
      {L::OverTimeList, 0, 20, 0, "1 Minutes"},
      {L::MinuteList, 0, 20, 19, "20 Minutes"},
      {L::FoulLimit, 1, 16, 0, "0 Fouls"},
      {L::Penalty, 3, 4, 2, "1 And 1"},
      {L::SalaryValueList, 0, 2, 1, "User\\Real Salary"},
      {L::JumpBallList, 0, 2, 1, "Alternating Possession"},
      {L::GameEraList, 0, 8, 1, "Average Historical Era"},
      {L::TechnicalFTslist, 0, 2, 1, "2 Shots"},
      {L::ShotClockList, 0, 46, 1, "1 Second"},
      {L::ShotClockResetList, 0, 46, 45, "45 Seconds"},
  };
  for (const Case& c : cases) {
    const auto entries = ListEntries(c.list, c.row);
    SCOPED_TRACE(ControlName(c.list, c.row));
    ASSERT_EQ(entries.size(), c.count);
    EXPECT_EQ(entries[c.index], c.text);
  }
}

TEST(RulesEditorLists, EveryEntryStoresTheValueThatShowsIt) {
  for (const ListRow& lr : AllLists()) {
    const int count = static_cast<int>(ListEntries(lr.list, lr.row).size());
    for (int index = 0; index < count; ++index) {
      RulesRecord r{};
      StoreIndex(r, lr.list, index, lr.row);
      EXPECT_EQ(ShownIndex(r, lr.list, lr.row), index) << ControlName(lr.list, lr.row) << " " << index;
    }
  }
}

TEST(RulesEditorLists, StoredValuesAndTheirEntries) {
  RulesRecord r{};
  r.PeriodsPerGame = 2;
  EXPECT_EQ(ShownIndex(r, L::PeriodList), 0);
  r.PeriodsPerGame = 4;
  EXPECT_EQ(ShownIndex(r, L::PeriodList), 1);
  r.PeriodsPerGame = 3;  // 0.5 rounds to the even 0
  EXPECT_EQ(ShownIndex(r, L::PeriodList), 0);
  StoreIndex(r, L::PeriodList, 1);
  EXPECT_EQ(r.PeriodsPerGame, 4);

  r.RosterLimit = 0;
  EXPECT_EQ(ShownIndex(r, L::RosterLimitList), 0);
  r.RosterLimit = 8;
  EXPECT_EQ(ShownIndex(r, L::RosterLimitList), 1);
  r.RosterLimit = 20;
  EXPECT_EQ(ShownIndex(r, L::RosterLimitList), 13);
  StoreIndex(r, L::RosterLimitList, 5);
  EXPECT_EQ(r.RosterLimit, 12);
  StoreIndex(r, L::RosterLimitList, 0);
  EXPECT_EQ(r.RosterLimit, 0);

  r.TechnicalFreeThrows = 2;
  EXPECT_EQ(ShownIndex(r, L::TechnicalFTslist), 1);
  StoreIndex(r, L::TechnicalFTslist, 0);
  EXPECT_EQ(r.TechnicalFreeThrows, 1);
  r.TeamFoulLimits[3] = 9;
  EXPECT_EQ(ShownIndex(r, L::FoulLimit, 3), 9);
  r.PausePlayerReaches[5] = 7;
  EXPECT_EQ(ShownIndex(r, L::PlayerReachesList, 5), 7);
  r.PauseLastPeriodTime = 15;  // the sixteenth entry
  EXPECT_EQ(ShownIndex(r, L::Pause4thQuarterTimeList), 15);
}

TEST(RulesEditorLists, ValuesWithoutAnEntryShowNoneAndAreKept) {
  RulesRecord r{};
  r.RosterLimit = 5;
  EXPECT_EQ(ShownIndex(r, L::RosterLimitList), -1);
  r.MinutesPerPeriod = 0;
  EXPECT_EQ(ShownIndex(r, L::MinuteList), -1);
  r.PeriodsPerGame = 6;
  EXPECT_EQ(ShownIndex(r, L::PeriodList), -1);
  r.GameEra = 8;
  EXPECT_EQ(ShownIndex(r, L::GameEraList), -1);
  r.ShotClockSeconds = 46;
  EXPECT_EQ(ShownIndex(r, L::ShotClockList), -1);

  StoreIndex(r, L::RosterLimitList, -1);
  StoreIndex(r, L::GameEraList, 8);
  EXPECT_EQ(r.RosterLimit, 5);
  EXPECT_EQ(r.GameEra, 8);
}

// The window's ranges, as the rules loader checks them: every value a control can store is within; a
// value past a list's last entry, between its entries (3 periods, a roster limit of 5), or that a box
// or an option cannot store back is outside, named by its control.
TEST(RulesEditorRanges, ValuesTheControlsCannotStoreBackAreOutOfRange) {
  RulesRecord within{};
  within.PeriodsPerGame = 4, within.MinutesPerPeriod = 12, within.OvertimeMinutes = 5;
  within.TechnicalFreeThrows = 1, within.TechnicalCountsAsFoul = 1;
  EXPECT_TRUE(ValuesOutOfRange(within).empty());
  for (const ListRow& lr : AllLists()) {
    const int count = static_cast<int>(ListEntries(lr.list, lr.row).size());
    RulesRecord r = within;
    StoreIndex(r, lr.list, count - 1, lr.row);
    EXPECT_TRUE(ValuesOutOfRange(r).empty()) << ControlName(lr.list, lr.row);
  }
  struct Case {
    void (*set)(RulesRecord&);
    const char* control;
    int value;
  };
  const Case cases[] = {
      {[](RulesRecord& r) { r.MinutesPerPeriod = 250; }, "MinuteList", 250},
      {[](RulesRecord& r) { r.MinutesPerPeriod = 21; }, "MinuteList", 21},
      {[](RulesRecord& r) { r.PeriodsPerGame = 3; }, "PeriodList", 3},
      {[](RulesRecord& r) { r.OvertimeMinutes = 0; }, "OverTimeList", 0},
      {[](RulesRecord& r) { r.ShotClockSeconds = 46; }, "ShotClockList", 46},
      {[](RulesRecord& r) { r.RosterLimit = 5; }, "RosterLimitList", 5},
      {[](RulesRecord& r) { r.TeamFoulLimits[2] = 16; }, "FoulLimit_2", 16},
      {[](RulesRecord& r) { r.FoulPenalty[3] = 4; }, "Penalty_3", 4},
      {[](RulesRecord& r) { r.UsageGamesLevels[1] = 101; }, "SeasonUsageGamesList_1", 101},
      {[](RulesRecord& r) { r.PausePlayerReaches[0] = 51; }, "PlayerReachesList_0", 51},
      {[](RulesRecord& r) { r.GameEra = 8; }, "GameEraList", 8},
      {[](RulesRecord& r) { r.ThreePointShot = 3; }, "ThreePointCheck", 3},
      {[](RulesRecord& r) { r.MediaTimeouts = 2; }, "AutomaticTimeoutsCheck", 2},
      {[](RulesRecord& r) { r.TechnicalCountsAsFoul = 4; }, "TechnicalPFCheck", 4},
      {[](RulesRecord& r) { r.InjuryMode = 3; }, "InjuryOption", 3},
      {[](RulesRecord& r) { r.StandingsMode = 2; }, "StandingsOption", 2},
  };
  for (const Case& c : cases) {
    RulesRecord r = within;
    c.set(r);
    const std::vector<ValueOutOfRange> out = ValuesOutOfRange(r);
    ASSERT_EQ(out.size(), 1u) << c.control;
    EXPECT_EQ(out[0].control, c.control);
    EXPECT_EQ(out[0].value, c.value) << c.control;
  }
  // Grayed boxes (a stored 2) are within.
  RulesRecord grayed = within;
  grayed.TemporaryInjuries = 2;
  grayed.TechnicalCountsAsFoul = 3;
  EXPECT_TRUE(ValuesOutOfRange(grayed).empty());
}

TEST(RulesEditorChecks, HowBoxesShowTheirFields) {
  RulesRecord r{};
  r.TechnicalCountsAsFoul = 2;
  EXPECT_EQ(ShowCheck(r, C::TechnicalPFCheck).state, CheckState::Checked);
  r.TechnicalCountsAsFoul = 1;
  EXPECT_EQ(ShowCheck(r, C::TechnicalPFCheck).state, CheckState::Unchecked);
  StoreCheck(r, C::TechnicalPFCheck, CheckState::Checked);
  EXPECT_EQ(r.TechnicalCountsAsFoul, 2);
  StoreCheck(r, C::TechnicalPFCheck, CheckState::Unchecked);
  EXPECT_EQ(r.TechnicalCountsAsFoul, 1);

  // Media timeouts and neutral courts: only 1 checks the box, any other value is a plain unchecked box.
  r.MediaTimeouts = 7;
  r.NeutralCourts = 2;
  EXPECT_EQ(ShowCheck(r, C::AutomaticTimeoutsCheck).state, CheckState::Unchecked);
  EXPECT_TRUE(ShowCheck(r, C::AutomaticTimeoutsCheck).showable);
  EXPECT_EQ(ShowCheck(r, C::NeutralCheck).state, CheckState::Unchecked);

  // The temporary-injury default 2 shows grayed and is stored back as 2.
  r.TemporaryInjuries = 2;
  const ShownCheck grayed = ShowCheck(r, C::TemporaryGameInjuriesCheck);
  EXPECT_EQ(grayed.state, CheckState::Grayed);
  r.TemporaryInjuries = 0;
  StoreCheck(r, C::TemporaryGameInjuriesCheck, grayed.state);
  EXPECT_EQ(r.TemporaryInjuries, 2);

  r.ZoneLegal = 7;
  EXPECT_FALSE(ShowCheck(r, C::ZoneLegalCheck).showable);
}

TEST(RulesEditorChecks, EveryBoxStoresTheStateItShows) {
  for (C c : AllChecks()) {
    for (CheckState s : {CheckState::Checked, CheckState::Unchecked}) {
      RulesRecord r{};
      StoreCheck(r, c, s);
      EXPECT_EQ(ShowCheck(r, c).state, s) << ControlName(c);
    }
  }
}

TEST(RulesEditorSave, EveryControlWritesAtOnceOrOnSaveExactlyOnce) {
  std::multiset<std::string> saved;
  for (const SaveStep& step : SaveOrder()) {
    if (step.kind == SaveStep::List) saved.insert(ControlName(step.list, step.row));
    if (step.kind == SaveStep::Check) saved.insert(ControlName(step.check));
  }
  for (const ListRow& lr : AllLists()) {
    const std::string name = ControlName(lr.list, lr.row);
    EXPECT_EQ(saved.count(name), WritesAtOnce(lr.list) ? 0u : 1u) << name;
  }
  for (C c : AllChecks()) {
    EXPECT_EQ(saved.count(ControlName(c)), WritesAtOnce(c) ? 0u : 1u) << ControlName(c);
  }
  EXPECT_EQ(AllChecks().size(), 40u);
  EXPECT_EQ(SaveOrder().front().check, C::HideRealStatsCheck);
  EXPECT_EQ(SaveOrder().back().kind, SaveStep::Standings);
  EXPECT_EQ(SaveOrder().size(), 47u + 5 + 5);  // rows 19 and 25 hold six list rows each
}

TEST(RulesEditorOptions, ButtonsForStoredValues) {
  RulesRecord r{};
  r.InjuryMode = 2;
  r.StandingsMode = 5;
  EXPECT_EQ(ShownInjuryOption(r), 2);
  EXPECT_EQ(ShownStandingsOption(r), -1);
  StoreStandingsOption(r, -1);
  EXPECT_EQ(r.StandingsMode, 5);
  StoreStandingsOption(r, 1);
  EXPECT_EQ(r.StandingsMode, 1);
}

std::vector<TeamRecord> Teams() { return std::vector<TeamRecord>(1000); }

TEST(RulesEditorLeague, AlternateRealityClosesOnceAGameIsPlayed) {
  auto teams = Teams();
  teams[3].InUse = 1;
  EXPECT_TRUE(AlternateRealityEnabled(teams));
  EXPECT_EQ(AlternateRealityCaption(true), "Alternate Reality (Play Analysis Disabled)");
  teams[700].Losses = 1;  // a team not in use counts too
  EXPECT_FALSE(AlternateRealityEnabled(teams));
  EXPECT_EQ(AlternateRealityCaption(false), "Alternate Reality (Season Started!)");
  teams[700].Losses = 0;
  teams[800].Wins = 5;  // beyond the league's teams
  EXPECT_TRUE(AlternateRealityEnabled(teams));
}

TEST(RulesEditorLeague, MixedSeasonsAndTheEraWarning) {
  auto teams = Teams();
  auto use = [&](int t, int year) {
    teams[t].InUse = 1;
    teams[t].SeasonYear = static_cast<std::int16_t>(year);
  };
  use(1, 0);  // a year of 0 does not set the reference
  use(2, 1986);
  use(5, 1986);
  teams[6].SeasonYear = 1996;  // not in use
  EXPECT_FALSE(LeagueMixesSeasons(teams));
  use(9, 1996);
  EXPECT_TRUE(LeagueMixesSeasons(teams));
  teams[9].SeasonYear = 0;  // a later 0 differs from the reference
  EXPECT_TRUE(LeagueMixesSeasons(teams));

  EXPECT_TRUE(EraListRed(true, 4));
  EXPECT_FALSE(EraListRed(true, 1));
  EXPECT_FALSE(EraListRed(false, 4));
}

TEST(RulesEditorLeague, OffensiveFoulOffClearsItsOptions) {
  RulesRecord r{};
  r.OffensiveFoulTeamFoul = 0;
  r.OffensiveFoulOneShot = 1;
  r.OffensiveFoulOnePlusOne = 1;
  EXPECT_FALSE(SettleOffensiveFoulOptions(r));
  EXPECT_EQ(r.OffensiveFoulOneShot, 0);
  EXPECT_EQ(r.OffensiveFoulOnePlusOne, 0);

  r.OffensiveFoulTeamFoul = 1;
  r.OffensiveFoulOneShot = 1;
  EXPECT_TRUE(SettleOffensiveFoulOptions(r));
  EXPECT_EQ(r.OffensiveFoulOneShot, 1);
}

TEST(RulesEditorTeams, ExchangeSortByFullNameInCodeOrder) {
  auto teams = Teams();
  auto use = [&](int t, const char* name) {
    teams[t].InUse = 1;
    teams[t].City.set(name);
  };
  use(1, "C");
  use(2, "B");
  use(3, "B");
  use(4, "A");
  use(6, "apple");
  use(7, "Zebra");
  teams[8].City.set("Aardvark");  // not in use
  const ListedTeamOrder order = BuildListedTeams(teams);
  ASSERT_EQ(order.count, 6);
  ASSERT_EQ(order.teams.size(), 722u);
  // The exchange sort moves team 3 ahead of team 2 although their names are equal.
  const std::vector<int> rows(order.teams.begin() + 1, order.teams.begin() + 7);
  EXPECT_EQ(rows, (std::vector<int>{4, 3, 2, 1, 7, 6}));
  EXPECT_EQ(order.teams[7], 0);

  EXPECT_EQ(BuildListedTeams(Teams()).count, 0);

  teams[1].City.set("  Spaced");
  EXPECT_EQ(TeamRowText(teams[1], false), "  Spaced");
  EXPECT_EQ(TeamRowText(teams[1], true), "Spaced");
}

TEST(RulesEditorTeams, SelectAllAndClearSetEveryLeagueTeam) {
  RulesRecord r{};
  SetAllFavoriteTeams(r, true);
  EXPECT_EQ(r.FavoriteTeams[0], 0);
  EXPECT_EQ(r.FavoriteTeams[1], 255);
  EXPECT_EQ(r.FavoriteTeams[720], 255);
  SetAllPauseTeams(r, true);
  SetAllPauseTeams(r, false);
  EXPECT_EQ(r.PauseTeams[720], 0);
  EXPECT_EQ(r.FavoriteTeams[500], 255);
}

TEST(RulesEditorLogo, OnlyBareNamesInTheLogoFolderAreShownAndAnyListedNameIsAssigned) {
  RulesRecord r{};
  r.LeagueLogo.clear();
  EXPECT_EQ(LeagueLogoFile(r), "");
  r.LeagueLogo.set("  Logo.gif ");
  EXPECT_EQ(LeagueLogoFile(r), "Logo.gif");
  // A stored name that would open a file outside the logo folder shows no picture.
  for (const char* bad : {"..\\secret.jpg", "../x.jpg", "/etc/passwd", "..", "C:x.jpg"}) {
    r.LeagueLogo.set(bad);
    EXPECT_EQ(LeagueLogoFile(r), "") << bad;
  }
  // The logo list's file names are stored as they stand, cut to the field's 50 characters.
  for (const char* listed : {"A:B.jpg", "x\\y.bmp", "Logo.gif"}) {
    AssignLeagueLogo(r, listed);
    EXPECT_EQ(r.LeagueLogo.trimmed(), listed);
  }
  AssignLeagueLogo(r, std::string(60, 'x') + ".jpg");
  EXPECT_EQ(r.LeagueLogo.str(), std::string(50, 'x'));
}

TEST(RulesEditorLogo, LogoListAndPreview) {
  testsupport::TempFolder folder;
  for (const char* name : {"b.JPG", "a.gif", "c.jpeg", "d.txt", "E.bmpx", "noext", "f.Wmf"}) {
    std::ofstream(folder.file(name)) << "x";
  }
  std::filesystem::create_directory(folder.file("g.jpg"));
  EXPECT_EQ(LogoFiles(folder.path()), (std::vector<std::string>{"a.gif", "b.JPG", "E.bmpx", "f.Wmf"}));
  EXPECT_TRUE(LogoFiles(folder.file("missing")).empty());

  EXPECT_FALSE(IsPreviewableLogo("a.jpg", 19));
  EXPECT_TRUE(IsPreviewableLogo("a.jpg", 20));
  EXPECT_TRUE(IsPreviewableLogo("A.Wmf", 100));
  EXPECT_FALSE(IsPreviewableLogo("E.bmpx", 100));
  EXPECT_FALSE(IsPreviewableLogo("gif", 100));
}

TEST(RulesEditorSave, PhotoFolderFollowsThePrivateFolderOption) {
  testsupport::TempFolder home;
  Folders f;
  f.DataRoot = base::JoinPath(home.path(), "veltro-data/basketball");
  f.LeagueFolder = base::JoinPath(f.DataRoot, "Seasons/Alpha/");
  RulesRecord r{};
  r.PrivatePhotoFolder = 0;
  EXPECT_EQ(PhotoFolderOnSave(f, r), f.DataRoot + "/PlayerPhotos/");
  r.PrivatePhotoFolder = 1;
  const std::string alpha = f.DataRoot + "/PlayerPhotos/Alpha/";
  EXPECT_EQ(PhotoFolderOnSave(f, r), alpha);
  EXPECT_TRUE(std::filesystem::is_directory(alpha));
  f.LeagueFolder = base::JoinPath(f.DataRoot, "Seasons/Alpha");
  EXPECT_EQ(PhotoFolderOnSave(f, r), alpha);
  // Any last folder name gives the sub-folder, signs included; ".." keeps the shared folder.
  f.LeagueFolder = base::JoinPath(f.DataRoot, "Seasons/Replay: 1986 \\ A");
  const std::string replay = f.DataRoot + "/PlayerPhotos/Replay: 1986 \\ A/";
  EXPECT_EQ(PhotoFolderOnSave(f, r), replay);
  EXPECT_TRUE(std::filesystem::is_directory(replay));
  f.LeagueFolder = base::JoinPath(f.DataRoot, "Seasons/..");
  EXPECT_EQ(PhotoFolderOnSave(f, r), f.DataRoot + "/PlayerPhotos/");
}

}  // namespace
