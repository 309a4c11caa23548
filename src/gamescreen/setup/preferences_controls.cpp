#include "gamescreen/setup/preferences_controls.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace ZQGAMEsetup {

namespace {

using Getter = int (*)(const SetupRecord&);
using Setter = void (*)(SetupRecord&, int);

// A byte or 16-bit field of the settings record, read and written through the record itself (its
// packed members are never reached through a pointer).
#define RDD_BYTE(expr)                                \
  [](const SetupRecord& s) -> int { return s.expr; }, \
      [](SetupRecord& s, int v) { s.expr = static_cast<std::uint8_t>(v); }
#define RDD_WORD(expr)                                \
  [](const SetupRecord& s) -> int { return s.expr; }, \
      [](SetupRecord& s, int v) { s.expr = static_cast<std::int16_t>(v); }

const std::vector<std::string> kFontSizes = {"Very Small", "Small", "Medium", "Large", "Very Large"};
const std::vector<std::string> kIconShows = {"Position", "Initials", "*Uniform#", "Name (Large)", "Photo"};
const std::vector<std::string> kIconFallbacks = {"Position", "Initials"};
const std::vector<std::string> kLineupStyles = {"None", "Short", "Long"};
const std::vector<std::string> kLeftRight = {"Left", "Right"};
const std::vector<std::string> kPhotoSizes = {"No Photos", "Small", "Medium", "Large", "Extra Large"};
const std::vector<std::string> kOutputs = {"Traditional", "Document", "Html"};

std::vector<std::string> NotablesEntries() {
  std::vector<std::string> e = {"None", "1 Second"};
  for (int n = 2; n <= 10; ++n) e.push_back(std::to_string(n) + " Seconds");
  e.push_back("Click");
  return e;
}

std::vector<std::string> MoveUpEntries() {
  std::vector<std::string> e = {"Never", "Under 1 Minute"};
  for (int k = 2; k <= 20; ++k) e.push_back("Under " + std::to_string(k) + " Minutes");
  return e;
}

std::vector<std::string> OpeningFontEntries() {
  std::vector<std::string> e;
  for (int n = 1; n <= 16; ++n) e.push_back(std::to_string(n));
  return e;
}

struct ListSpec {
  const char* name;
  int element;
  Tab tab;
  bool atOnce;
  std::vector<std::string> entries;
  Getter get;
  Setter set;
};

const std::array<ListSpec, kListCount>& Lists() {
  static const std::array<ListSpec, kListCount> lists = {{
      {"PlayerFontSizeList", 0, Tab::GameScreen, false, kFontSizes, RDD_BYTE(PlayerFontSize[0])},
      {"PlayerFontSizeList", 1, Tab::GameScreen, false, kFontSizes, RDD_BYTE(PlayerFontSize[1])},
      {"IconColorList",
       -1,
       Tab::GameScreen,
       false,
       {"Home/Road", "Home Colors", "Road Colors"},
       RDD_BYTE(IconColor)},
      {"FullCourtIconList", 0, Tab::GameScreen, false, kIconShows, RDD_BYTE(FullCourtIcon[0])},
      {"FullCourtIconList", 1, Tab::GameScreen, false, kIconShows, RDD_BYTE(FullCourtIcon[1])},
      {"FullCourtIconBackupList", 0, Tab::GameScreen, false, kIconFallbacks,
       RDD_BYTE(FullCourtIconBackup[0])},
      {"FullCourtIconBackupList", 1, Tab::GameScreen, false, kIconFallbacks,
       RDD_BYTE(FullCourtIconBackup[1])},
      {"ArenaIconList", -1, Tab::GameScreen, false, {"None", "Small", "Large"}, RDD_BYTE(ArenaIcon)},
      {"NotablesPopupList", -1, Tab::GameScreen, false, NotablesEntries(), RDD_BYTE(NotablesPause)},
      {"MoveUpList", 0, Tab::GameScreen, false, MoveUpEntries(), RDD_BYTE(BackcourtDisplay[0])},
      {"MoveUpList", 1, Tab::GameScreen, false, MoveUpEntries(), RDD_BYTE(BackcourtDisplay[1])},
      {"PbpStartingLineupsList", -1, Tab::GameScreen, false, kLineupStyles, RDD_BYTE(PbpStartingLineups)},
      {"PbpFontSize", -1, Tab::GameScreen, false, kFontSizes, RDD_BYTE(PbpFontSize)},
      {"AdditionalStatsList",
       -1,
       Tab::GameScreen,
       false,
       {"None", "Shooting", "Game Stats", "Team Stats", "Leaders"},
       RDD_BYTE(AdditionalStats)},
      {"RosterDisplayColorsList",
       -1,
       Tab::GameScreen,
       false,
       {"Black and White", "Team Colors"},
       RDD_BYTE(RosterDisplayColors)},
      {"GameGridFontList", 0, Tab::GameScreen, false, kFontSizes, RDD_WORD(RosterGridFontSize[0])},
      {"GameGridFontList", 1, Tab::GameScreen, false, kFontSizes, RDD_WORD(RosterGridFontSize[1])},
      {"CourtSizeList", -1, Tab::GameScreen, false, {"Half Court", "Full Court"}, RDD_BYTE(CourtSize)},
      {"CourtDisplayList", -1, Tab::GameScreen, false, kLeftRight, RDD_BYTE(CourtDisplay)},
      {"PlayCallList", -1, Tab::GameScreen, false, kLeftRight, RDD_BYTE(PlayCallListChoice)},
      {"NarratorStartingLineupsList", -1, Tab::GraphicsAndSound, false, kLineupStyles,
       RDD_BYTE(NarratorStartingLineups)},
      {"VoiceList", -1, Tab::GraphicsAndSound, false, {}, RDD_WORD(NarratorVoice)},
      {"ChalkboardMorphSpeedList",
       -1,
       Tab::GraphicsAndSound,
       false,
       {"Instant", "Fast", "Medium", "Slow"},
       RDD_BYTE(ChalkboardMorphSpeed)},
      {"ChalboardPauseAfterPlayList",
       -1,
       Tab::GraphicsAndSound,
       false,
       {"Short", "Medium", "Long"},
       RDD_BYTE(ChalkboardPauseAfterPlay)},
      {"PhotoSizeList", 0, Tab::GraphicsAndSound, false, kPhotoSizes, RDD_BYTE(PhotoSize[0])},
      {"PhotoSizeList", 1, Tab::GraphicsAndSound, false, kPhotoSizes, RDD_BYTE(PhotoSize[1])},
      {"StandingsTeamNameList", -1, Tab::Misc, false, {"City", "Nickname"}, RDD_BYTE(StandingsTeamName)},
      {"OpeningMenuTeamLeadersList",
       -1,
       Tab::Misc,
       false,
       {"Short", "Medium", "Long"},
       RDD_BYTE(DashboardTeamLeaders)},
      {"OpeningScoringLeadersList",
       -1,
       Tab::Misc,
       false,
       {"Averages", "Points + Averages", "Complete Scoring"},
       RDD_BYTE(DashboardScoringLeaders)},
      {"OpeningSecondaryLeadersList",
       -1,
       Tab::Misc,
       false,
       {"Averages", "Totals And Averages"},
       RDD_BYTE(DashboardSecondaryLeaders)},
      {"GameLogSortOrder",
       -1,
       Tab::Misc,
       false,
       {"Newest to Oldest", "Oldest To Newest"},
       RDD_BYTE(GameLogSortOrder)},
      // The report font size (byte 13087), entry n reading n + 1.
      {"OpeningFontList", -1, Tab::Misc, true, OpeningFontEntries(), RDD_BYTE(DashboardFontSize)},
      {"ReportStyleList", -1, Tab::Misc, true, kOutputs, RDD_BYTE(ReportOutput)},
      {"BoxReportStyleList", -1, Tab::Misc, true, kOutputs, RDD_BYTE(BoxReportOutput)},
  }};
  return lists;
}

struct CheckSpec {
  const char* name;
  int element;
  const char* caption;
  Tab tab;
  Getter get;
  Setter set;
};

const std::array<CheckSpec, kCheckCount>& Checks() {
  static const std::array<CheckSpec, kCheckCount> checks = {{
      {"BothOffensesCheck", -1, "Both Offenses", Tab::GameSetup, RDD_BYTE(ComputerCoachBothOffenses)},
      {"BothDefensesCheck", -1, "Both Defenses", Tab::GameSetup, RDD_BYTE(ComputerCoachBothDefenses)},
      {"SubWhenTiredCheck", -1, "When Tired", Tab::GameSetup, RDD_BYTE(SubWhenTired)},
      {"SubWhenInFoulTroubleCheck", -1, "When In Foul Trouble", Tab::GameSetup,
       RDD_BYTE(SubWhenInFoulTrouble)},
      {"UseRotationGridCheck", -1, "Use Rotation Grid", Tab::GameSetup, RDD_BYTE(UseRotationGrid)},
      {"FixedPlayerDisplayLocationsCheck", -1, "Lock Player Display Locations", Tab::GameScreen,
       RDD_BYTE(LockPlayerDisplayLocations)},
      {"DefensivePositioningCheck", -1, "Display Defensive Positioning", Tab::GameScreen,
       RDD_BYTE(DefensivePositioning)},
      {"DeadballAlwaysCheck", -1, "Always", Tab::GameScreen, RDD_BYTE(BenchScreenAlways)},
      {"DeadballWithTiredPlayersCheck", -1, "WIth Tired Players", Tab::GameScreen,
       RDD_BYTE(BenchScreenTiredPlayers)},
      {"DeadBallStartOfPeriod", -1, "Start Of Period", Tab::GameScreen, RDD_BYTE(BenchScreenStartOfPeriod)},
      {"DeadballLastPeriodCheck", -1, "Last  Period", Tab::GameScreen, RDD_BYTE(BenchScreenLastPeriod)},
      {"DeadBallLastPeriodUnderTwoMinutesCheck", -1, "Last  Period Under 2 Min", Tab::GameScreen,
       RDD_BYTE(BenchScreenLastTwoMinutes)},
      {"ComputerCheck", -1, "View Computer vs Computer Plays", Tab::GameScreen, RDD_BYTE(WatchComputerGames)},
      {"TeamColorCheck", -1, "Team Color Play-By-Play", Tab::GameScreen, RDD_BYTE(TeamColorPbp)},
      {"DisplayStatsInPbpCheck", -1, "Game Stats In Play-By-Play", Tab::GameScreen, RDD_BYTE(GameStatsInPbp)},
      {"DisplayTeamRatingsCheck", -1, "Display Team Ratings", Tab::GameScreen, RDD_BYTE(DisplayTeamRatings)},
      {"PbpIconsCheck", -1, "Play-By-Play Result Icons", Tab::GameScreen, RDD_BYTE(PbpResultIcons)},
      {"MasterNarratorCheck", -1, "MS Narrator", Tab::GraphicsAndSound, RDD_BYTE(NarratorOn)},
      {"NarratorLineupsCheck", -1, "Lineup Changes", Tab::GraphicsAndSound, RDD_BYTE(NarratorLineupChanges)},
      {"NarratorScoringCheck", -1, "Scoring", Tab::GraphicsAndSound, RDD_BYTE(NarratorScoring)},
      {"NarratorFoulsCheck", -1, "Fouls", Tab::GraphicsAndSound, RDD_BYTE(NarratorFouls)},
      {"NarratorQuarterScoresCheck", -1, "Quarter Scores", Tab::GraphicsAndSound,
       RDD_BYTE(NarratorQuarterScores)},
      {"NarratorMiscCheck", -1, "Misc", Tab::GraphicsAndSound, RDD_BYTE(NarratorMisc)},
      {"NarratorFullPBPCheck", -1, "Full Play-By-Play", Tab::GraphicsAndSound, RDD_BYTE(NarratorFullPbp)},
      {"SoundCheck", -1, "Sound Effects", Tab::GraphicsAndSound, RDD_BYTE(SoundEffects)},
      {"AnthemsCheck", -1, "National Anthem", Tab::GraphicsAndSound, RDD_BYTE(NationalAnthem)},
      {"BallMovementCheck", -1, "Ball Movement", Tab::GraphicsAndSound, RDD_BYTE(BallMovement)},
      {"GreenBallWithMadeShotCheck", -1, "Green Ball With Made Shot", Tab::GraphicsAndSound,
       RDD_BYTE(HalfCourtGreenBall)},
      {"VideoChalkboardCheck", -1, "Video Chalkboard", Tab::GraphicsAndSound, RDD_BYTE(VideoChalkboard)},
      {"FullCourtGreenBallCheck", -1, "Green Ball With Made Shot", Tab::GraphicsAndSound,
       RDD_BYTE(FullCourtGreenBall)},
      {"UseGenericCheck", -1, "Generic Photo If Player Photo Not Available", Tab::GraphicsAndSound,
       RDD_BYTE(UseGenericPhoto)},
      {"DisplayUniformInsteadOfPhotoCheck", -1, "Uniform Instead Of Photo", Tab::GraphicsAndSound,
       RDD_BYTE(UniformInsteadOfPhoto)},
      {"DefensePhotosJumpBallCheck", -1, "Defense Photos - Jump Ball", Tab::GraphicsAndSound,
       RDD_BYTE(DefensePhotosJumpBall)},
      {"DefensePhotosDeadBallsCheck", -1, "Defense Photos - Deadballs", Tab::GraphicsAndSound,
       RDD_BYTE(DefensePhotosDeadBalls)},
      {"DivisionCheck", 0, "Division", Tab::Misc, RDD_BYTE(StandingsDivision[0])},
      {"DivisionCheck", 1, "Division", Tab::Misc, RDD_BYTE(StandingsDivision[1])},
      {"ConferenceCheck", 0, "Conference", Tab::Misc, RDD_BYTE(StandingsConference[0])},
      {"ConferenceCheck", 1, "Conference", Tab::Misc, RDD_BYTE(StandingsConference[1])},
      {"HomeRoadCheck", 0, "Home/Road", Tab::Misc, RDD_BYTE(StandingsHomeRoad[0])},
      {"HomeRoadCheck", 1, "Home/Road", Tab::Misc, RDD_BYTE(StandingsHomeRoad[1])},
      {"RebAstGameCheck", 0, "Reb/Ast/Game", Tab::Misc, RDD_BYTE(StandingsRebAstGame[0])},
      {"RebAstGameCheck", 1, "Reb/Ast/Game", Tab::Misc, RDD_BYTE(StandingsRebAstGame[1])},
      {"StBkToGameCheck", 0, "St/Bk/To/Game", Tab::Misc, RDD_BYTE(StandingsStlBlkToGame[0])},
      {"StBkToGameCheck", 1, "St/Bk/To/Game", Tab::Misc, RDD_BYTE(StandingsStlBlkToGame[1])},
      {"PtsGameCheck", 0, "Pts/Game", Tab::Misc, RDD_BYTE(StandingsPtsGame[0])},
      {"PtsGameCheck", 1, "Pts/Game", Tab::Misc, RDD_BYTE(StandingsPtsGame[1])},
      {"Pts100Check", 0, "Pts/100 Poss", Tab::Misc, RDD_BYTE(StandingsPts100[0])},
      {"Pts100Check", 1, "Pts/100 Poss", Tab::Misc, RDD_BYTE(StandingsPts100[1])},
      {"AutomaticallyDisplayBoxAfterGameDoneCheck", -1, "Automatically Display Box After Game", Tab::Misc,
       RDD_BYTE(AutoBoxAfterGame)},
      {"ScoringPlaysCheck", -1, "Scoring Plays", Tab::Misc, RDD_BYTE(BoxScoringPlays)},
      {"GameScoreCheck", -1, "Game Score (GS)", Tab::Misc, RDD_BYTE(BoxGameScore)},
      {"PlusMinusCheck", -1, "Plus Minus", Tab::Misc, RDD_BYTE(BoxPlusMinus)},
  }};
  return checks;
}

struct ScrollSpec {
  const char* name;
  int maximum;
  bool atOnce;
  Getter get;
  Setter set;
};

int NoField(const SetupRecord&) { return 0; }
void NoStore(SetupRecord&, int) {}

const std::array<ScrollSpec, kScrollCount>& Scrolls() {
  static const std::array<ScrollSpec, kScrollCount> scrolls = {{
      {"PBPscroll", 100, true, RDD_WORD(PlayByPlaySpeed)},
      {"PBPdelayscroll", 10, true, RDD_WORD(PauseBetweenPlays)},
      {"PlayCallScroll", 10, true, NoField, NoStore},
      {"BallspeedScroll", 20, true, RDD_BYTE(BallSpeed)},
      {"ChalkboardSpeedScroll", 20, true, RDD_BYTE(ChalkboardSpeed)},
      {"NarratorVolumeScroll", 100, true, RDD_BYTE(NarratorVolume)},
      {"NarratorScroll", 20, false, RDD_BYTE(NarratorSpeed)},
      {"SoundActionScroll", 100, false, RDD_BYTE(VolumeAction)},
      {"SoundCrowdScroll", 100, false, RDD_BYTE(VolumeCrowd)},
      {"SoundWhistleScroll", 100, false, RDD_BYTE(VolumeWhistle)},
      {"SoundHornScroll", 100, false, RDD_BYTE(VolumeHorn)},
  }};
  return scrolls;
}

#undef RDD_BYTE
#undef RDD_WORD

const ListSpec& L(PrefList l) { return Lists().at(static_cast<std::size_t>(l)); }
const CheckSpec& C(PrefCheck c) { return Checks().at(static_cast<std::size_t>(c)); }
const ScrollSpec& S(PrefScroll s) { return Scrolls().at(static_cast<std::size_t>(s)); }

// The roster column of each half-court check box 1..13: the personal fouls box (9) shows column 11,
// the steals, blocks and turnovers boxes (10..12) columns 8..10.
constexpr std::array<int, 14> kCheckColumn = {0, 0, 1, 2, 3, 4, 5, 6, 7, 11, 8, 9, 10, 12};
constexpr std::array<const char*, 14> kCheckCaption = {
    "", "Position", "Fatigue", "Min", "FG", "3PT", "FT", "Reb", "Ast", "Pf", "St", "Bk", "To", "Pts"};

int HalfCourtCheck(int check) {
  if (check < 1 || check > kRosterChecks) throw std::out_of_range("roster-column check box");
  return check > 13 ? check - 13 : check;
}

}  // namespace

std::string ListName(PrefList list) { return L(list).name; }
int ListElement(PrefList list) { return L(list).element; }
Tab ListTab(PrefList list) { return L(list).tab; }
std::string CheckName(PrefCheck check) { return C(check).name; }
int CheckElement(PrefCheck check) { return C(check).element; }
std::string CheckCaption(PrefCheck check) { return C(check).caption; }
Tab CheckTab(PrefCheck check) { return C(check).tab; }
std::string ScrollName(PrefScroll scroll) { return S(scroll).name; }
int ScrollMaximum(PrefScroll scroll) { return S(scroll).maximum; }

std::vector<std::string> ListEntries(PrefList list) { return L(list).entries; }

std::vector<std::string> NameLengthEntries() {
  std::vector<std::string> e;
  for (int n = 0; n <= 15; ++n) e.push_back(n < 10 ? " " + std::to_string(n) : std::to_string(n));
  return e;
}

int ListField(const SetupRecord& s, PrefList list) { return L(list).get(s); }
void StoreListField(SetupRecord& s, PrefList list, int index) { L(list).set(s, index); }
bool ListWritesAtOnce(PrefList list) { return L(list).atOnce; }

int CheckField(const SetupRecord& s, PrefCheck check) { return C(check).get(s); }
void StoreCheckField(SetupRecord& s, PrefCheck check, bool checked) { C(check).set(s, checked ? 1 : 0); }

int ScrollField(const SetupRecord& s, PrefScroll scroll) { return S(scroll).get(s); }
void StoreScrollField(SetupRecord& s, PrefScroll scroll, int value) { S(scroll).set(s, value); }
bool ScrollWritesAtOnce(PrefScroll scroll) { return S(scroll).atOnce; }

int RosterCheckColumn(int check) { return kCheckColumn[static_cast<std::size_t>(HalfCourtCheck(check))]; }
int RosterCheckCourt(int check) { return HalfCourtCheck(check) == check ? 0 : 1; }
std::string RosterCheckCaption(int check) {
  return kCheckCaption[static_cast<std::size_t>(HalfCourtCheck(check))];
}

namespace {

// The two elements (half, full court) of a roster column 0..12, in the stored column order.
template <class Record>
auto& ColumnPair(Record& s, int column) {
  switch (column) {
    case 0:
      return s.RosterGridPosition;
    case 1:
      return s.RosterGridFatigue;
    case 2:
      return s.RosterGridMinutes;
    case 3:
      return s.RosterGridFieldGoals;
    case 4:
      return s.RosterGridThrees;
    case 5:
      return s.RosterGridFreeThrows;
    case 6:
      return s.RosterGridRebounds;
    case 7:
      return s.RosterGridAssists;
    case 8:
      return s.RosterGridSteals;
    case 9:
      return s.RosterGridBlocks;
    case 10:
      return s.RosterGridTurnovers;
    case 11:
      return s.RosterGridFouls;
    case 12:
      return s.RosterGridPoints;
    default:
      break;
  }
  throw std::out_of_range("roster column");
}

}  // namespace

int RosterColumnField(const SetupRecord& s, int court, int column) { return ColumnPair(s, column)[court]; }

void StoreRosterColumnField(SetupRecord& s, int court, int column, bool shown) {
  ColumnPair(s, column)[court] = static_cast<std::uint8_t>(shown ? 1 : 0);
}

}  // namespace ZQGAMEsetup
