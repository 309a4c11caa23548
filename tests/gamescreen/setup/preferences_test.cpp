#include "gamescreen/setup/preferences.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/paths.h"
#include "engine/flow/game_tools.h"
#include "program/program.h"
#include "storage/rules_file.h"
#include "support/fixture_league.h"
#include "support/record_bytes.h"
#include "support/temp_folder.h"
#include "teams/team_left.h"

namespace {

using namespace ZQGAMEsetup;
using fixture_league::FixtureLeagueTest;

const std::vector<std::string> kVoices = {"Anna", "Bert", "Cleo"};

class PreferencesTest : public FixtureLeagueTest {
 protected:
  // Team 1 is read afresh with the rules at each opening in a game: the sides are teams 3 and 2.
  PreferencesTest() : FixtureLeagueTest(3, 2) {
    // Ok saves the settings file in the program folder: a folder of the test's own.
    p.folders.ProgramFolder = base::JoinPath(root.path(), "program");
    std::filesystem::create_directories(p.folders.ProgramFolder);
  }

  std::uint8_t* record() { return reinterpret_cast<std::uint8_t*>(&p.settings.QXsetup); }
  void put(int offset, int width, int value) {
    if (width == 1) {
      record()[offset] = static_cast<std::uint8_t>(value);
    } else {
      const auto v16 = static_cast<std::int16_t>(value);
      std::memcpy(record() + offset, &v16, 2);
    }
  }
  int inMemory(int offset, int width) const {
    const auto* r = reinterpret_cast<const std::uint8_t*>(&p.settings.QXsetup);
    if (width == 1) return r[offset];
    std::int16_t v16;
    std::memcpy(&v16, r + offset, 2);
    return v16;
  }
  // The value at an offset of record 1 of the settings file.
  int onDisk(int offset, int width) const {
    const record_bytes::Bytes bytes =
        record_bytes::ReadFileBytes(base::JoinPath(p.folders.ProgramFolder, kSetupFileName));
    if (static_cast<std::size_t>(offset + width) > bytes.size()) return -1;
    if (width == 1) return bytes[static_cast<std::size_t>(offset)];
    std::int16_t v16;
    std::memcpy(&v16, bytes.data() + offset, 2);
    return v16;
  }

  PrefsView openWindow(const std::vector<std::string>& voices = kVoices) {
    PrefsView v = Create();
    Open(p, v, voices);
    return v;
  }
  // The situation before the tip: a fresh game set up between the two loaded teams.
  void setUpGame() {
    ZQGAMETOOLS::NewGameSession(p);
    p.session.flags.GameInProgress = true;
  }
  void setPowers(double visitor, double home) {
    teamOf(Side::Visitor).PowerValue = visitor;
    teamOf(Side::Home).PowerValue = home;
  }
};

// Every list of the other three tabs shows the field at its offset and writes the chosen entry back,
// at once or on Ok as its kind says.
TEST_F(PreferencesTest, ListsShowTheirFieldAndWriteTheChoiceBack) {
  struct Row {
    PrefList list;
    int offset, width;
  };
  const Row rows[] = {
      {PrefList::PlayerFontSizeList0, 13231, 1},
      {PrefList::PlayerFontSizeList1, 13232, 1},
      {PrefList::IconColorList, 14052, 1},
      {PrefList::FullCourtIconList0, 14039, 1},
      {PrefList::FullCourtIconList1, 14040, 1},
      {PrefList::FullCourtIconBackupList0, 14047, 1},
      {PrefList::FullCourtIconBackupList1, 14048, 1},
      {PrefList::ArenaIconList, 14011, 1},
      {PrefList::NotablesPopupList, 14024, 1},
      {PrefList::MoveUpList0, 13990, 1},
      {PrefList::MoveUpList1, 13991, 1},
      {PrefList::PbpStartingLineupsList, 13723, 1},
      {PrefList::PbpFontSize, 13081, 1},
      {PrefList::AdditionalStatsList, 13997, 1},
      {PrefList::RosterDisplayColorsList, 13976, 1},
      {PrefList::GameGridFontList0, 13943, 2},
      {PrefList::GameGridFontList1, 13945, 2},
      {PrefList::CourtSizeList, 13974, 1},
      {PrefList::CourtDisplayList, 13220, 1},
      {PrefList::PlayCallList, 13221, 1},
      {PrefList::NarratorStartingLineupsList, 13510, 1},
      {PrefList::VoiceList, 13931, 2},
      {PrefList::ChalkboardMorphSpeedList, 14044, 1},
      {PrefList::ChalboardPauseAfterPlayList, 14045, 1},
      {PrefList::PhotoSizeList0, 13228, 1},
      {PrefList::PhotoSizeList1, 13229, 1},
      {PrefList::StandingsTeamNameList, 14050, 1},
      {PrefList::OpeningMenuTeamLeadersList, 13249, 1},
      {PrefList::OpeningScoringLeadersList, 13248, 1},
      {PrefList::OpeningSecondaryLeadersList, 13247, 1},
      {PrefList::GameLogSortOrder, 13223, 1},
      {PrefList::OpeningFontList, 13087, 1},
      {PrefList::ReportStyleList, 13092, 1},
      {PrefList::BoxReportStyleList, 14034, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(ListName(r.list) + " " + std::to_string(ListElement(r.list)));
    p.settings.QXsetup = SetupRecord{};
    put(r.offset, r.width, 1);
    PrefsView v = openWindow();
    EXPECT_EQ(v.lists[static_cast<std::size_t>(r.list)], 1);
    ListClick(p, v, r.list, 0);
    EXPECT_EQ(inMemory(r.offset, r.width), ListWritesAtOnce(r.list) ? 0 : 1);
    ASSERT_TRUE(Ok(p, v));
    EXPECT_EQ(onDisk(r.offset, r.width), 0);
  }
  // The lists that write at once are the report font size and the two report styles.
  int atOnce = 0;
  for (int i = 0; i < kListCount; ++i) atOnce += ListWritesAtOnce(static_cast<PrefList>(i)) ? 1 : 0;
  EXPECT_EQ(atOnce, 3);
}

TEST_F(PreferencesTest, CheckBoxesShowTheirFieldAndOkWritesThemBack) {
  struct Row {
    PrefCheck check;
    int offset;
  };
  const Row rows[] = {
      {PrefCheck::BothOffensesCheck, 13082},
      {PrefCheck::BothDefensesCheck, 13083},
      {PrefCheck::SubWhenTiredCheck, 13094},
      {PrefCheck::SubWhenInFoulTroubleCheck, 13095},
      {PrefCheck::UseRotationGridCheck, 13096},
      {PrefCheck::FixedPlayerDisplayLocationsCheck, 13226},
      {PrefCheck::DefensivePositioningCheck, 13937},
      {PrefCheck::DeadballAlwaysCheck, 13984},
      {PrefCheck::DeadballWithTiredPlayersCheck, 13985},
      {PrefCheck::DeadBallStartOfPeriod, 13986},
      {PrefCheck::DeadballLastPeriodCheck, 13987},
      {PrefCheck::DeadBallLastPeriodUnderTwoMinutesCheck, 13988},
      {PrefCheck::ComputerCheck, 13071},
      {PrefCheck::TeamColorCheck, 13076},
      {PrefCheck::DisplayStatsInPbpCheck, 13097},
      {PrefCheck::DisplayTeamRatingsCheck, 13099},
      {PrefCheck::PbpIconsCheck, 13073},
      {PrefCheck::MasterNarratorCheck, 14031},
      {PrefCheck::NarratorLineupsCheck, 13511},
      {PrefCheck::NarratorScoringCheck, 13512},
      {PrefCheck::NarratorFoulsCheck, 13513},
      {PrefCheck::NarratorQuarterScoresCheck, 13514},
      {PrefCheck::NarratorMiscCheck, 13515},
      {PrefCheck::NarratorFullPBPCheck, 13516},
      {PrefCheck::SoundCheck, 13091},
      {PrefCheck::AnthemsCheck, 14037},
      {PrefCheck::BallMovementCheck, 13077},
      {PrefCheck::GreenBallWithMadeShotCheck, 13999},
      {PrefCheck::VideoChalkboardCheck, 14042},
      {PrefCheck::FullCourtGreenBallCheck, 14046},
      {PrefCheck::UseGenericCheck, 13982},
      {PrefCheck::DisplayUniformInsteadOfPhotoCheck, 14001},
      {PrefCheck::DefensePhotosJumpBallCheck, 14013},
      {PrefCheck::DefensePhotosDeadBallsCheck, 14014},
      {PrefCheck::DivisionCheck0, 13237},
      {PrefCheck::DivisionCheck1, 13238},
      {PrefCheck::ConferenceCheck0, 13504},
      {PrefCheck::ConferenceCheck1, 13505},
      {PrefCheck::HomeRoadCheck0, 13235},
      {PrefCheck::HomeRoadCheck1, 13236},
      {PrefCheck::RebAstGameCheck0, 13239},
      {PrefCheck::RebAstGameCheck1, 13240},
      {PrefCheck::StBkToGameCheck0, 13241},
      {PrefCheck::StBkToGameCheck1, 13242},
      {PrefCheck::PtsGameCheck0, 13243},
      {PrefCheck::PtsGameCheck1, 13244},
      {PrefCheck::Pts100Check0, 13245},
      {PrefCheck::Pts100Check1, 13246},
      {PrefCheck::AutomaticallyDisplayBoxAfterGameDoneCheck, 14026},
      {PrefCheck::ScoringPlaysCheck, 13506},
      {PrefCheck::GameScoreCheck, 13285},
      {PrefCheck::PlusMinusCheck, 13284},
  };
  ASSERT_EQ(std::size(rows), static_cast<std::size_t>(kCheckCount));
  for (const Row& r : rows) {
    SCOPED_TRACE(CheckName(r.check) + " " + std::to_string(CheckElement(r.check)));
    p.settings.QXsetup = SetupRecord{};
    put(r.offset, 1, 1);
    PrefsView v = openWindow();
    EXPECT_TRUE(v.checks[static_cast<std::size_t>(r.check)]);
    CheckClick(v, r.check, false);
    EXPECT_EQ(inMemory(r.offset, 1), 1);  // only Ok writes a box
    ASSERT_TRUE(Ok(p, v));
    EXPECT_EQ(onDisk(r.offset, 1), 0);
  }
}

TEST_F(PreferencesTest, ScrollBarsShowTheirFieldAndWriteAtOnceOrOnOk) {
  struct Row {
    PrefScroll scroll;
    int offset, width;
    bool atOnce;
  };
  const Row rows[] = {
      {PrefScroll::PBPscroll, 71, 2, true},
      {PrefScroll::PBPdelayscroll, 13014, 2, true},
      {PrefScroll::BallspeedScroll, 13078, 1, true},
      {PrefScroll::ChalkboardSpeedScroll, 14043, 1, true},
      {PrefScroll::NarratorVolumeScroll, 14032, 1, true},
      {PrefScroll::NarratorScroll, 13518, 1, false},
      {PrefScroll::SoundActionScroll, 13287, 1, false},
      {PrefScroll::SoundCrowdScroll, 13288, 1, false},
      {PrefScroll::SoundWhistleScroll, 13289, 1, false},
      {PrefScroll::SoundHornScroll, 13290, 1, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(ScrollName(r.scroll));
    p.settings.QXsetup = SetupRecord{};
    put(r.offset, r.width, 7);
    PrefsView v = openWindow();
    EXPECT_EQ(v.scrolls[static_cast<std::size_t>(r.scroll)], 7);
    ScrollChange(p, v, r.scroll, 3);
    EXPECT_EQ(inMemory(r.offset, r.width), r.atOnce ? 3 : 7);
    ASSERT_TRUE(Ok(p, v));
    EXPECT_EQ(onDisk(r.offset, r.width), 3);
  }
  // The speed labels follow their scroll bars.
  PrefsView v = openWindow();
  ScrollChange(p, v, PrefScroll::PBPscroll, 45);
  ScrollChange(p, v, PrefScroll::PBPdelayscroll, 4);
  EXPECT_EQ(v.playSpeedLabel, "45");
  EXPECT_EQ(v.pausePlaySpeedLabel, "4");
}

// The option buttons store their field at once; the name lengths and the play-calling help on Ok.
TEST_F(PreferencesTest, OptionsAndNameLengthsReachTheirBytes) {
  put(13089, 1, 2);   // PlayerDisplayData "Replay"
  put(13075, 1, 1);   // PbpStyle "Short "
  put(13070, 1, 2);   // PlayCallHelp "Percentages"
  put(14003, 1, 12);  // name lengths
  put(14004, 1, 9);
  PrefsView v = openWindow();
  EXPECT_EQ(v.courtStatOption, 2);
  EXPECT_EQ(v.pbpOption, 1);
  EXPECT_EQ(v.helpOption, 2);
  EXPECT_EQ(v.nameLengthText[0], "12");
  EXPECT_EQ(v.nameLengthText[1], "9");
  CourtStatOptionClick(p, v, 3);
  PBPOptionClick(p, v, 0);
  HelpOptionClick(p, v, 1);
  EXPECT_EQ(inMemory(13089, 1), 3);
  EXPECT_EQ(inMemory(13075, 1), 0);
  v.nameLengthText = {" 5", "x7"};  // an entry chosen; a text that is no number keeps the field
  ASSERT_TRUE(Ok(p, v));
  EXPECT_EQ(onDisk(13089, 1), 3);
  EXPECT_EQ(onDisk(13075, 1), 0);
  EXPECT_EQ(onDisk(13070, 1), 1);
  EXPECT_EQ(onDisk(14003, 1), 5);
  EXPECT_EQ(onDisk(14004, 1), 9);
}

// Each roster-column box sets its court's element of its column, personal fouls at column 11.
TEST_F(PreferencesTest, RosterColumnBoxesSetOneElementEach) {
  for (int box = 1; box <= kRosterChecks; ++box) {
    SCOPED_TRACE(box);
    p.settings.QXsetup = SetupRecord{};
    PrefsView v = openWindow();
    v.rosterChecks[static_cast<std::size_t>(box)] = true;
    ASSERT_TRUE(Ok(p, v));
    const int half = box > 13 ? box - 13 : box;
    const int column = half == 9 ? 11 : half >= 10 && half <= 12 ? half - 2 : half - 1;
    const int set = 13947 + 2 * column + (box > 13 ? 1 : 0);
    for (int offset = 13947; offset < 13973; ++offset) EXPECT_EQ(onDisk(offset, 1), offset == set ? 1 : 0);
  }
  EXPECT_EQ(RosterCheckCaption(9), "Pf");
  EXPECT_EQ(RosterCheckCaption(22), "Pf");
  EXPECT_EQ(RosterCheckCaption(26), "Pts");
}

// Stored values the controls cannot show are brought within them by the opening.
TEST_F(PreferencesTest, OpeningBringsStoredValuesWithinTheControls) {
  SetupRecord& s = p.settings.QXsetup;
  s.CourtPlayerData = 7;
  s.PbpStyle = 2;
  s.TeamColorPbp = 5;
  s.PlayByPlaySpeed = 150;
  s.PauseBetweenPlays = 11;
  s.BallSpeed = 25;
  s.BallMovement = 3;
  s.NarratorVoice = 9;
  s.DashboardFontSize = 20;
  PrefsView v = openWindow();
  EXPECT_EQ(v.courtStatOption, 0);
  EXPECT_EQ(s.CourtPlayerData, 0);
  EXPECT_EQ(v.pbpOption, 0);
  EXPECT_TRUE(v.checks[static_cast<std::size_t>(PrefCheck::TeamColorCheck)]);
  EXPECT_EQ(v.scrolls[static_cast<std::size_t>(PrefScroll::PBPscroll)], 0);
  EXPECT_EQ(v.scrolls[static_cast<std::size_t>(PrefScroll::PBPdelayscroll)], 0);
  EXPECT_EQ(v.scrolls[static_cast<std::size_t>(PrefScroll::BallspeedScroll)], 0);
  EXPECT_TRUE(v.checks[static_cast<std::size_t>(PrefCheck::BallMovementCheck)]);
  EXPECT_EQ(v.lists[static_cast<std::size_t>(PrefList::VoiceList)], 0);
  EXPECT_EQ(v.lists[static_cast<std::size_t>(PrefList::OpeningFontList)], 15);
  EXPECT_EQ(ListEntries(PrefList::OpeningFontList)[15], "16");
  ASSERT_TRUE(Ok(p, v));
  EXPECT_EQ(onDisk(13076, 1), 1);
  EXPECT_EQ(onDisk(13077, 1), 1);
  EXPECT_EQ(onDisk(13931, 2), 0);
  EXPECT_EQ(onDisk(13087, 1), 15);

  // With no voice installed the list stays empty and Ok keeps the stored voice.
  s.NarratorVoice = 0;
  PrefsView none = openWindow({});
  EXPECT_EQ(none.lists[static_cast<std::size_t>(PrefList::VoiceList)], -1);
  EXPECT_TRUE(none.voices.empty());
  ASSERT_TRUE(Ok(p, none));
  EXPECT_EQ(static_cast<int>(s.NarratorVoice), 0);
  // A list left without a selection keeps its field.
  s.PbpFontSize = 3;
  PrefsView blank = openWindow();
  ListClick(p, blank, PrefList::PbpFontSize, -1);
  ASSERT_TRUE(Ok(p, blank));
  EXPECT_EQ(onDisk(13081, 1), 3);
}

TEST_F(PreferencesTest, ListEntriesAreBuiltAsTheWindowShowsThem) {
  const std::vector<std::string> notables = ListEntries(PrefList::NotablesPopupList);
  ASSERT_EQ(notables.size(), 12u);
  EXPECT_EQ(notables[0], "None");
  EXPECT_EQ(notables[1], "1 Second");
  EXPECT_EQ(notables[2], "2 Seconds");
  EXPECT_EQ(notables[11], "Click");
  for (PrefList l : {PrefList::MoveUpList0, PrefList::MoveUpList1}) {
    const std::vector<std::string> e = ListEntries(l);
    ASSERT_EQ(e.size(), 21u);
    EXPECT_EQ(e[0], "Never");
    EXPECT_EQ(e[1], "Under 1 Minute");
    EXPECT_EQ(e[20], "Under 20 Minutes");
  }
  const std::vector<std::string> lengths = NameLengthEntries();
  ASSERT_EQ(lengths.size(), 16u);
  EXPECT_EQ(lengths[0], " 0");
  EXPECT_EQ(lengths[9], " 9");
  EXPECT_EQ(lengths[15], "15");
  const std::vector<std::string> fonts = ListEntries(PrefList::OpeningFontList);
  ASSERT_EQ(fonts.size(), 16u);
  EXPECT_EQ(fonts.front(), "1");
  EXPECT_EQ(fonts.back(), "16");
}

// The play-calling editor shows and sets the element of the chosen period and time band.
TEST_F(PreferencesTest, PlayCallingEditorWorksOnTheChosenElement) {
  p.session.game.Period = 3;
  PrefsView v = openWindow();
  const std::vector<std::uint8_t> before(record() + 12993, record() + 13008);
  EXPECT_EQ(v.periodSelection, 2);
  EXPECT_EQ(v.timeSelection, 0);
  EXPECT_EQ(std::vector<std::uint8_t>(record() + 12993, record() + 13008), before);  // opening changes none

  struct Pick {
    int period, band;
    const char* label;
  };
  UseDefaultCommandClick(p, v);
  for (const Pick& k : {Pick{4, 2, "50%"}, Pick{2, 3, "100%"}, Pick{5, 1, "100%"}, Pick{5, 2, "100%"},
                        Pick{5, 3, "100%"}, Pick{1, 1, "20%"}, Pick{1, 2, "20%"}, Pick{1, 3, "20%"}}) {
    PeriodListClick(p, v, k.period - 1);
    TimeListClick(p, v, k.band - 1);
    EXPECT_EQ(v.playCallLabel, k.label) << k.period << " " << k.band;
  }
  CallNoPlaysCommandClick(p, v);
  EXPECT_EQ(v.playCallLabel, "0%");
  PeriodListClick(p, v, 3);
  TimeListClick(p, v, 2);
  EXPECT_EQ(v.playCallLabel, "0%");
  CallAllPlaysCommandClick(p, v);
  EXPECT_EQ(v.playCallLabel, "100%");

  // Moving the scroll bar changes the chosen element only: 3rd period, more than 6 minutes.
  UseDefaultCommandClick(p, v);
  PeriodListClick(p, v, 2);
  TimeListClick(p, v, 0);
  ScrollChange(p, v, PrefScroll::PlayCallScroll, 7);
  EXPECT_EQ(v.playCallLabel, "70%");
  ASSERT_TRUE(Ok(p, v));
  for (int period = 1; period <= 5; ++period) {
    for (int band = 1; band <= 3; ++band) {
      const int expected = period == 3 && band == 1 ? 7 : DefaultPlayCall(period, band);
      EXPECT_EQ(onDisk(12993 + (period - 1) + (band - 1) * 5, 1), expected) << period << " " << band;
    }
  }

  // The opening selects the current period: overtime for period 5 and later, the first before the tip.
  for (const auto& [period, row] : {std::pair{6, 4}, std::pair{5, 4}, std::pair{4, 3}, std::pair{0, 0}}) {
    p.session.game.Period = static_cast<std::int16_t>(period);
    Open(p, v, kVoices);
    EXPECT_EQ(v.periodSelection, row) << period;
  }
  // Stored shares above 10 are cleared.
  p.settings.QXsetup.PlayCallPercent(2, 2) = 11;
  Open(p, v, kVoices);
  EXPECT_EQ(p.settings.QXsetup.PlayCallPercent(2, 2), 0);
}

TEST_F(PreferencesTest, OutsideAGameTheGameChoicesAreHiddenAndOkStillApplies) {
  p.session.flags.GameInProgress = false;
  p.session.game.Controllers = {Controller::Computer, Controller::Human};
  p.session.game.GameOver = true;
  PrefsView v = openWindow();
  EXPECT_EQ(v.tab, Tab::GameScreen);  // as created
  EXPECT_FALSE(v.todaysGameVisible);
  EXPECT_FALSE(v.pointSpreadVisible);
  EXPECT_FALSE(v.neutralVisible);
  EXPECT_FALSE(v.coachFramesVisible);
  EXPECT_EQ(v.teamImage[1], "");
  EXPECT_EQ(v.teamImage[2], "");
  EXPECT_FALSE(v.coachOptionsEnabled);
  EXPECT_FALSE(v.zoomOptionsEnabled);
  EXPECT_FALSE(v.zoomListEnabled);
  EXPECT_TRUE(v.defaultSubFrameEnabled);
  EXPECT_EQ(v.gameFolderLabel, "  Game Folder: " + p.folders.ProgramFolder + "  ");
  EXPECT_TRUE(v.computerOption[1]);
  EXPECT_FALSE(v.computerOption[2]);
  ASSERT_TRUE(Ok(p, v));
  EXPECT_FALSE(p.session.game.GameOver);
  EXPECT_EQ(p.session.game.Controllers[Side::Visitor], Controller::Computer);
  EXPECT_EQ(p.session.game.Controllers[Side::Home], Controller::Human);
  EXPECT_EQ(p.session.game.FastMode, 0);
  EXPECT_TRUE(std::filesystem::exists(base::JoinPath(p.folders.ProgramFolder, kSetupFileName)));
}

TEST_F(PreferencesTest, BeforeTheTipOkGivesTheSidesTheirCoachesAndDefaults) {
  teamOf(Side::Home).HomeForeColor = 255;
  teamOf(Side::Home).HomeBackColor = 65280;
  setUpGame();
  p.session.game.Controllers = {Controller::Human, Controller::Computer};
  SetupRecord& s = p.settings.QXsetup;
  s.SubWhenTired = 1;
  s.SubWhenInFoulTrouble = 0;
  s.UseRotationGrid = 1;
  PrefsView v = openWindow();
  EXPECT_EQ(v.tab, Tab::GameSetup);
  EXPECT_TRUE(v.todaysGameVisible);
  EXPECT_TRUE(v.coachFramesVisible);
  EXPECT_TRUE(v.coachOptionsEnabled);
  EXPECT_TRUE(v.defaultSubFrameEnabled);
  EXPECT_EQ(v.teamLabel[1], teamOf(Side::Visitor).City.rtrimmed());
  EXPECT_EQ(v.teamBackColor[2], 255);  // the first colour, at byte 65 of the team record
  EXPECT_EQ(v.teamForeColor[2], 65280);
  EXPECT_FALSE(v.computerOption[1]);
  EXPECT_TRUE(v.computerOption[2]);
  EXPECT_EQ(v.zoomEntries.size(), 17u);
  EXPECT_EQ(v.zoomEntries.front(), "End 1st Period");
  EXPECT_EQ(v.zoomEntries.back(), "4th Period - 30 Seconds");
  CheckClick(v, PrefCheck::SubWhenInFoulTroubleCheck, true);
  CheckClick(v, PrefCheck::UseRotationGridCheck, false);
  v.computerOption[1] = true;  // the user hands his side to the computer
  s.WatchComputerGames = 0;
  p.session.possession.CoverageInside[Side::Visitor][3] = 4;
  p.session.possession.StealFoul[Side::Home] = 1;
  p.session.game.DefensePressure[Side::Home] = 3;
  ASSERT_TRUE(Ok(p, v));
  EXPECT_FALSE(p.session.screen.BusyPointer);  // no zoom point, no busy pointer
  const LineupState& l = p.session.lineups;
  for (Side side : kSides) {
    EXPECT_EQ(l.AutoSubTired[side], 1);
    EXPECT_EQ(l.AutoSubFoulTrouble[side], 1);
    EXPECT_EQ(l.UseRotationGrid[side], 0);
  }
  // Two computer coaches that nobody watches: fast mode, without the defenses' extras.
  EXPECT_EQ(p.session.game.Controllers[Side::Visitor], Controller::Computer);
  EXPECT_EQ(p.session.game.FastMode, 1);
  EXPECT_EQ(p.session.possession.CoverageInside[Side::Visitor][3], 0);
  EXPECT_EQ(p.session.possession.StealFoul[Side::Home], 0);
  EXPECT_EQ(p.session.game.DefensePressure[Side::Home], 3);
  EXPECT_EQ(onDisk(13095, 1), 1);
}

TEST_F(PreferencesTest, DuringAGameTheSidesKeepTheirAutoSubstitution) {
  setUpGame();
  p.session.flow.GameUnderway = true;
  p.session.game.Period = 2;
  LineupState& l = p.session.lineups;
  l.AutoSubTired = {0, 1};
  l.AutoSubFoulTrouble = {1, 0};
  p.settings.QXsetup.SubWhenTired = 1;
  PrefsView v = Create();
  v.tab = Tab::Misc;
  Open(p, v, kVoices);
  EXPECT_EQ(v.tab, Tab::Misc);  // left as it was
  EXPECT_FALSE(v.defaultSubFrameEnabled);
  EXPECT_EQ(v.periodSelection, 1);
  ASSERT_TRUE(Ok(p, v));
  EXPECT_EQ(l.AutoSubTired[Side::Visitor], 0);
  EXPECT_EQ(l.AutoSubTired[Side::Home], 1);
  EXPECT_EQ(l.AutoSubFoulTrouble[Side::Visitor], 1);
  EXPECT_EQ(l.AutoSubFoulTrouble[Side::Home], 0);
}

TEST_F(PreferencesTest, AZoomPointMakesOkShowTheBusyPointerAndClearBothDefenses) {
  setUpGame();
  PrefsView v = openWindow();
  ZoomOptionClick(p, v, 2);
  EXPECT_TRUE(v.zoomListEnabled);
  EXPECT_EQ(p.session.game.ComputerPlaysUntil, StopPoint::None);  // "Yes" alone zooms nowhere
  ZoomListClick(p, v, 8);
  EXPECT_EQ(v.zoomEntries[8], "2nd Period - Two Minutes");
  EXPECT_EQ(p.session.game.ComputerPlaysUntil, StopPoint::Period2TwoMinutes);
  ZoomOptionClick(p, v, 1);
  EXPECT_EQ(p.session.game.ComputerPlaysUntil, StopPoint::None);
  EXPECT_FALSE(v.zoomListEnabled);

  ZoomOptionClick(p, v, 2);
  ZoomListClick(p, v, 8);
  p.session.game.Controllers = {Controller::Human, Controller::Computer};
  v.computerOption = {false, false, true};
  p.session.game.DefensePressure[Side::Visitor] = 2;
  p.session.possession.QuickFoul[Side::Home] = 1;
  p.session.possession.DoubleTeamThree[Side::Home][5] = 1;
  ASSERT_FALSE(p.session.screen.BusyPointer);
  ASSERT_TRUE(Ok(p, v));
  EXPECT_TRUE(p.session.screen.BusyPointer);  // the computer plays ahead under the busy pointer
  EXPECT_EQ(p.session.game.DefensePressure[Side::Visitor], 0);
  EXPECT_EQ(p.session.possession.QuickFoul[Side::Home], 0);
  EXPECT_EQ(p.session.possession.DoubleTeamThree[Side::Home][5], 0);
  // Each opening starts without a zoom point.
  Open(p, v, kVoices);
  EXPECT_EQ(p.session.game.ComputerPlaysUntil, StopPoint::None);
  EXPECT_EQ(v.zoomOption, 1);
}

TEST_F(PreferencesTest, TheComputerCoachBoxesClearEachOtherOnMouseUp) {
  PrefsView v = openWindow();
  const auto offense = static_cast<std::size_t>(PrefCheck::BothOffensesCheck);
  const auto defense = static_cast<std::size_t>(PrefCheck::BothDefensesCheck);
  CheckClick(v, PrefCheck::BothOffensesCheck, true);
  BothOffensesCheckMouseUp(v);
  CheckClick(v, PrefCheck::BothDefensesCheck, true);
  BothDefensesCheckMouseUp(v);
  EXPECT_TRUE(v.checks[defense]);
  EXPECT_FALSE(v.checks[offense]);
  // Clearing one by a click clears the other as well.
  v.checks[offense] = true;
  CheckClick(v, PrefCheck::BothDefensesCheck, false);
  BothDefensesCheckMouseUp(v);
  EXPECT_FALSE(v.checks[offense]);
  // A stored value other than 0 and 1 shows unchecked.
  p.settings.QXsetup.ComputerCoachBothOffenses = 2;
  Open(p, v, kVoices);
  EXPECT_FALSE(v.checks[offense]);
}

// The neutral-court box keeps its state between showings: a box checked for one game makes the next
// game neutral as well, until the user clears it.
TEST_F(PreferencesTest, ACheckedNeutralCourtBoxStaysCheckedForTheNextGame) {
  setPowers(50, 50);
  setUpGame();
  PrefsView v = openWindow();
  EXPECT_FALSE(v.neutralCheck);
  EXPECT_FALSE(p.session.possession.NeutralCourt);
  EXPECT_EQ(v.pointSpreadLabel, teamOf(Side::Home).City.trimmed() + " by 3");  // 3.5 home points, rounded
  NeutralCheckClick(p, v, true);
  EXPECT_TRUE(p.session.possession.NeutralCourt);
  EXPECT_EQ(v.pointSpreadLabel, "No Line");
  ASSERT_TRUE(Ok(p, v));
  EXPECT_TRUE(p.session.possession.NeutralCourt);

  setUpGame();  // the next game, with the same window
  Open(p, v, kVoices);
  EXPECT_TRUE(v.neutralCheck);
  EXPECT_TRUE(p.session.possession.NeutralCourt);
  EXPECT_EQ(v.pointSpreadLabel, "No Line");
  NeutralCheckClick(p, v, false);
  EXPECT_EQ(v.pointSpreadLabel, teamOf(Side::Home).City.trimmed() + " by 3");
  ASSERT_TRUE(Ok(p, v));
  EXPECT_FALSE(p.session.possession.NeutralCourt);
}

TEST_F(PreferencesTest, RulesAndScheduleMakeAGameNeutral) {
  setPowers(50, 50);
  // A scheduled game on a neutral court is neutral while its box shows unchecked.
  setUpGame();
  p.league.ScheduleCount = 3;
  p.league.Schedule[2].Neutral = 1;
  p.session.game.CurrentGame = 2;
  PrefsView v = openWindow();
  EXPECT_FALSE(v.neutralCheck);
  EXPECT_TRUE(p.session.possession.NeutralCourt);
  EXPECT_EQ(v.pointSpreadLabel, "No Line");
  NeutralCheckClick(p, v, true);
  NeutralCheckClick(p, v, false);  // clearing the box again: the schedule still makes it neutral
  EXPECT_TRUE(p.session.possession.NeutralCourt);
  ASSERT_TRUE(Ok(p, v));
  EXPECT_TRUE(p.session.possession.NeutralCourt);

  // A league of neutral courts checks the box.
  setUpGame();
  p.league.LeagueRules.NeutralCourts = 1;
  ZQLOAD::SaveRules(p);  // the opening reads the rules again
  Open(p, v, kVoices);
  EXPECT_TRUE(v.neutralCheck);
  EXPECT_TRUE(p.session.possession.NeutralCourt);

  // Otherwise clearing the box restores the home team's 3 points.
  setUpGame();
  p.league.LeagueRules.NeutralCourts = 0;
  ZQLOAD::SaveRules(p);
  Open(p, v, kVoices);
  NeutralCheckClick(p, v, true);
  EXPECT_EQ(v.pointSpreadLabel, "No Line");
  NeutralCheckClick(p, v, false);
  EXPECT_FALSE(p.session.possession.NeutralCourt);
  EXPECT_EQ(v.pointSpreadLabel, teamOf(Side::Home).City.trimmed() + " by 3");
}

TEST_F(PreferencesTest, PointSpreadLabelNamesTheFavourite) {
  setUpGame();
  PrefsView v = openWindow();
  setPowers(60, 50);  // visitor by 10 - 3.5 = 6.5, rounded to 7
  NeutralCheckClick(p, v, false);
  EXPECT_EQ(v.pointSpreadLabel, teamOf(Side::Visitor).City.trimmed() + " by 7");
  setPowers(0, 50);
  NeutralCheckClick(p, v, false);
  EXPECT_EQ(v.pointSpreadLabel, "No Line");
  setPowers(50, 50);
  NeutralCheckClick(p, v, true);  // a spread of 0
  EXPECT_EQ(v.pointSpreadLabel, "No Line");
  // A line that cannot be told leaves "No Line" and the powers at 0 until they are rated again.
  setPowers(60, 50);
  p.session.flow.SpreadFavorite = 7;
  DisplayPointSpreadLabel(p, v);
  EXPECT_EQ(v.pointSpreadLabel, "No Line");
  EXPECT_EQ(static_cast<double>(teamOf(Side::Visitor).PowerValue), 0);
  EXPECT_EQ(static_cast<double>(teamOf(Side::Home).PowerValue), 0);
}

void WriteBytes(const std::string& path, std::size_t n) {
  std::ofstream(path, std::ios::binary) << std::string(n, 'x');
}

TEST(PreferencesPictures, ArenaAndLogoFilesFollowTheirRules) {
  testsupport::TempFolder folder;
  const std::string dir = folder.path() + "/";
  WriteBytes(folder.file("a.jpg"), 60);
  WriteBytes(folder.file("ab.jpg"), 50);
  WriteBytes(folder.file("short.gif"), 49);
  WriteBytes(folder.file("hall.WMF"), 60);
  WriteBytes(folder.file("dome.jpeg"), 60);
  WriteBytes(folder.file("ten.bmp"), 10);
  WriteBytes(folder.file("eleven.bmp"), 11);
  WriteBytes(folder.file("logo.wmf"), 60);
  EXPECT_EQ(ArenaPictureFile(dir, "a.jpg"), "");  // five characters
  EXPECT_EQ(ArenaPictureFile(dir, " ab.jpg "), folder.file("ab.jpg"));
  EXPECT_EQ(ArenaPictureFile(dir, "short.gif"), "");
  EXPECT_EQ(ArenaPictureFile(dir, "hall.wmf"), folder.file("hall.WMF"));
  EXPECT_EQ(ArenaPictureFile(dir, "dome.jpeg"), folder.file("dome.jpeg"));
  EXPECT_EQ(LogoPictureFile(dir, "ten.bmp"), "");
  EXPECT_EQ(LogoPictureFile(dir, "eleven.bmp"), folder.file("eleven.bmp"));
  EXPECT_EQ(LogoPictureFile(dir, "logo.wmf"), "");
  EXPECT_EQ(LogoPictureFile(dir, "dome.jpeg"), folder.file("dome.jpeg"));
  // A name is one file inside its folder; a large picture file passes the rules like any other.
  EXPECT_EQ(ArenaPictureFile(dir + "sub/", "../ab.jpg"), "");
  EXPECT_EQ(LogoPictureFile(dir, "/etc/eleven.bmp"), "");
  std::filesystem::create_directory(folder.file("huge"));
  WriteBytes(folder.file("huge/big.jpg"), 0);
  std::filesystem::resize_file(folder.file("huge/big.jpg"), std::uintmax_t{17} * 1024 * 1024);
  EXPECT_EQ(ArenaPictureFile(folder.file("huge"), "big.jpg"), folder.file("huge/big.jpg"));
  EXPECT_EQ(LogoPictureFile(folder.file("huge"), "big.jpg"), folder.file("huge/big.jpg"));
  // Looking for a missing picture leaves no file behind.
  EXPECT_EQ(ArenaPictureFile(dir, "missing.jpg"), "");
  EXPECT_FALSE(std::filesystem::exists(folder.file("missing.jpg")));
}

TEST_F(PreferencesTest, TodaysGameShowsTheHomeArenaAndBothLogos) {
  testsupport::TempFolder pictures;
  p.folders.ArenasFolder = pictures.path() + "/";
  p.folders.LogoFolder = pictures.path() + "/";
  WriteBytes(pictures.file("garden.jpg"), 64);
  WriteBytes(pictures.file("home.gif"), 64);
  teamOf(Side::Home).ArenaPicture.set("garden.jpg");
  teamOf(Side::Home).ArenaName.set("  Rivertown Garden ");
  teamOf(Side::Home).LogoFile.set("home.gif");
  teamOf(Side::Visitor).LogoFile.set("none.gif");
  setUpGame();
  PrefsView v = openWindow();
  EXPECT_EQ(v.arenaImage, pictures.file("garden.jpg"));
  EXPECT_EQ(v.arenaLabel, "Rivertown Garden");
  EXPECT_EQ(v.teamImage[1], "");
  EXPECT_EQ(v.teamImage[2], pictures.file("home.gif"));
  // Each picture leaves its club current: the opening draws the home logo last.
  EXPECT_EQ(ZQLOADTEAM::CurrentTeamLeft(p).Team, p.teamSlots.SlotTeam[Side::Home]);
  DisplayTeamImage(p, v, Side::Visitor);
  EXPECT_EQ(ZQLOADTEAM::CurrentTeamLeft(p).Team, p.teamSlots.SlotTeam[Side::Visitor]);
  DisplayArenaImage(p, v);
  EXPECT_EQ(ZQLOADTEAM::CurrentTeamLeft(p).Team, p.teamSlots.SlotTeam[Side::Home]);
}

TEST_F(PreferencesTest, TheInternetHostSendsTheGameOnceTheOpponentsSideIsChosen) {
  setUpGame();
  p.exchange.NetHostSide = true;
  p.session.flow.NetHostTeam = Side::Visitor;
  PrefsView v = openWindow();
  EXPECT_FALSE(v.coachFramesEnabled);
  EXPECT_FALSE(v.coachOptionsEnabled);
  std::vector<std::string> calls;
  HostSend cancelled{[&](Program&) { calls.push_back("choose"); },
                     [&](Program&) { calls.push_back("send"); }};
  EXPECT_FALSE(Ok(p, v, cancelled));
  EXPECT_EQ(calls, std::vector<std::string>{"choose"});
  EXPECT_TRUE(std::filesystem::exists(base::JoinPath(p.folders.ProgramFolder, kSetupFileName)));

  calls.clear();
  p.gameStart.ResumedGame = true;
  HostSend chosen{[&](Program& q) {
                    calls.push_back("choose");
                    q.session.flow.NetOpponentSide = Side::Home;
                  },
                  [&](Program&) { calls.push_back("send"); }};
  EXPECT_TRUE(Ok(p, v, chosen));
  EXPECT_EQ(calls, (std::vector<std::string>{"choose", "send"}));
  EXPECT_FALSE(p.gameStart.ResumedGame);

  // The client zooms nothing, changes no coach and sends nothing.
  p.exchange.NetHostSide = false;
  p.exchange.NetClientSide = true;
  Open(p, v, kVoices);
  EXPECT_FALSE(v.frame4Enabled);
  EXPECT_FALSE(v.coachFramesEnabled);
  calls.clear();
  EXPECT_TRUE(Ok(p, v, chosen));
  EXPECT_TRUE(calls.empty());
}

}  // namespace
