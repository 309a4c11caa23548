// What the rules window shows and writes, without the window: the entries of its lists, how a rules
// field is shown in its list or check box and how a choice is written back, which controls write at
// once and which wait for Save (and in which order Save copies them), the team lists, the era warning,
// the league logo's file name and the player photo folder set by Save.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "storage/records/rules_record.h"
#include "storage/records/team_record.h"

struct Folders;

namespace ZQRULESFORM {

// The drop-down lists of the rules window. Lists that come in rows carry a row index beside the id:
// FoulLimit and Penalty 1..3, SeasonUsageGamesList and SeasonUsageMinutesList 1..3, PlayerReachesList
// 0..5.
enum class RulesList {
  PeriodList,
  MinuteList,
  OverTimeList,
  ShotClockList,
  ShotClockResetList,
  TimeoutList,
  LastPeriodTimeoutList,
  Last3MinTimeoutList,
  OvertimeTimeoutList,
  UniversalDurabilityList,
  RosterLimitList,
  JumpBallList,
  GameEraList,
  IllegalDefenseList,
  DqList,
  TechList,
  TechnicalFTslist,
  FoulLimit,
  Penalty,
  SeasonUsageGamesList,
  SeasonUsageMinutesList,
  SeasonUsageGamesExemptionList,
  SeasonUsageMinutesExemptionList,
  MinutesPerGameExemptionList,
  SalaryValueList,
  KeyPlayPauseTimeList,
  PlayerReachesList,
  Pause4thQuarterTimeList,
  Pause4thQuarterScoreList,
};

// The check boxes of the rules window.
enum class RulesCheck {
  AutomaticTimeoutsCheck,
  DisplayTenthsCheck,
  AllowComputerGeneralManagerRosterChangesCheck,
  TransactionDatesCheck,
  TemporaryGameInjuriesCheck,
  TickerCheck,
  QuarterJumpCheck,
  ZoneLegalCheck,
  ThreePointCheck,
  NeutralCheck,
  TraditionalPosCheck,
  AlternateRealityCheck,
  ReplayReviewsCheck,
  AllTimeRecordCheck,
  AllowComputerManMatchupsCheck,
  SuspensionsCheck,
  FlagrantCheck,
  BackcourtTwoShotsCheck,
  OneShotPrePenaltyCheck,
  ThreeToMakeTwoCheck,
  PenaltyUnderTwoMinutesCheck,
  TechnicalPFCheck,
  TwoToMakeOneCheck,
  ThreeToMakeTwoBackcourtCheck,
  OffensiveFoulTeamFoulCheck,
  OneShotOnOffensiveFoulBeforePenalty,
  OnePlusOneAfterPenaltyONOffensiveFouls,
  SeasonUsagePenaltiesCheck,
  HighlightAllTeamsCheck,
  GameFilmsHuman,
  GameFilmsComputer,
  PrivateLeaguePhotoFolderCheck,
  HideRealStatsCheck,
  BlowoutSkipPauseCheck,
  PauseEndOfQuarterCheck,
  endOfGameCheck,
  DoubleDoubleAchievedCheck,
  TripleDoubleAchievedCheck,
  InjuryCheck,
  EjectionCheck,
};

// Every list and every check box, in the window's order (rows of a list each once).
struct ListRow {
  RulesList list;
  int row;
};
const std::vector<ListRow>& AllLists();
const std::vector<RulesCheck>& AllChecks();

// The control name of a list row as the window names its widget ("FoulLimit_2", "PeriodList").
std::string ControlName(RulesList list, int row = 0);
std::string ControlName(RulesCheck check);

// The entries of a list, in order. The lists of rows have the same entries in every row, except
// PlayerReachesList, whose entries name the statistic of row 0..5.
std::vector<std::string> ListEntries(RulesList list, int row = 0);

// The 0-based entry that shows the list's field, or -1 when the stored value has no entry (a value
// out of the list's range: the list then shows no selection and the field is kept).
int ShownIndex(const RulesRecord& rules, RulesList list, int row = 0);
// Writes the choice of entry `index` into the list's field. An index with no entry (-1, or past the
// last entry) leaves the field unchanged.
void StoreIndex(RulesRecord& rules, RulesList list, int index, int row = 0);

// How a check box shows its field. A field of 2 shows the box grayed, so that a stored 2 (the default of
// temporary game injuries) survives a Save; a value the box cannot show shows it unchecked and Save keeps the
// stored value while the user leaves the box alone.
enum class CheckState { Unchecked, Checked, Grayed };
struct ShownCheck {
  CheckState state;
  bool showable;  // false: the stored value has no state of the box
};
ShownCheck ShowCheck(const RulesRecord& rules, RulesCheck check);
// Writes a box's state into its field.
void StoreCheck(RulesRecord& rules, RulesCheck check, CheckState state);

// A control whose field holds a value the control cannot show and store back as it stands: a list value
// without its entry (minutes per period 21), a check box value that is none of its states, an option
// value without its button. These are the ranges the rules loader checks a rules file against.
struct ValueOutOfRange {
  std::string control;  // the control's name, as ControlName gives it ("InjuryOption", "StandingsOption")
  int value;            // the field's value
};
// Every list row, check box and option of the window whose field lies outside its control's range, in
// the window's order; empty when all lie within.
std::vector<ValueOutOfRange> ValuesOutOfRange(const RulesRecord& rules);

// True for the controls whose choice is written into the rules at once; the others wait for Save.
bool WritesAtOnce(RulesList list);
bool WritesAtOnce(RulesCheck check);

// One step of Save: a list row, a check box, or the standings option buttons.
struct SaveStep {
  enum Kind { List, Check, Standings } kind;
  RulesList list = RulesList::PeriodList;
  int row = 0;
  RulesCheck check = RulesCheck::HideRealStatsCheck;
};
// The controls that Save copies into the rules, in Save's order.
const std::vector<SaveStep>& SaveOrder();

// The option buttons: the button shown for the stored value, -1 when none is.
int ShownInjuryOption(const RulesRecord& rules);
int ShownStandingsOption(const RulesRecord& rules);
// Writes a chosen button; -1 (none chosen) leaves the field unchanged.
void StoreInjuryOption(RulesRecord& rules, int button);
void StoreStandingsOption(RulesRecord& rules, int button);

// The caption of the alternate-reality box and whether it is enabled: enabled until some team 1..720
// (in use or not) has won or lost a game.
bool AlternateRealityEnabled(const std::vector<TeamRecord>& teams);
std::string AlternateRealityCaption(bool enabled);

// True when the teams in use 1..720 do not all have the same season year: the first one with a year
// other than 0 sets the reference, and any later one that differs (0 included) mixes the league.
bool LeagueMixesSeasons(const std::vector<TeamRecord>& teams);
// The era list turns red in a mixed league unless "Average Historical Era" (index 1) is chosen.
bool EraListRed(bool mixed, int eraIndex);

// When the offensive-foul box shows unchecked, the two options that depend on it are cleared in the
// rules; returns whether the dependent boxes are enabled (exactly when the box shows checked).
bool SettleOffensiveFoulOptions(RulesRecord& rules);

// The teams of the window's team lists: 722 entries (0..721, entry 0 unused), entries 1..count the
// numbers of the teams 1..720 in use, sorted by name with the exchange sort the window has always
// used (full 20-character names, character code order; equal names never exchanged).
struct ListedTeamOrder {
  std::vector<int> teams;
  int count = 0;
};
ListedTeamOrder BuildListedTeams(const std::vector<TeamRecord>& teams);
// The text of a team's row: the name without trailing blanks, or without blanks on either side.
std::string TeamRowText(const TeamRecord& team, bool trimBothSides);

// Sets the favourite-team or pause-team flags of teams 1..720 to 255 (select all) or 0 (clear).
void SetAllFavoriteTeams(RulesRecord& rules, bool selected);
void SetAllPauseTeams(RulesRecord& rules, bool selected);

// The logo file to show from the rules: "" when the field is blank or the stored name is not a bare
// file name (a path or "..").
std::string LeagueLogoFile(const RulesRecord& rules);
// Assigns a file of the logo list as the league logo, its name as it stands (cut to the field's 50
// characters).
void AssignLeagueLogo(RulesRecord& rules, const std::string& fileName);

// The logo file list: files of the folder whose extension begins with jpg, wmf, bmp or gif in any
// letter case, sorted by name without regard to case. A missing folder lists nothing.
bool IsLogoListFile(const std::string& fileName);
std::vector<std::string> LogoFiles(const std::string& folder);
// A file of the list is previewed when its name ends in .JPG, .BMP, .GIF or .WMF (any case) and it is
// at least 20 bytes long.
bool IsPreviewableLogo(const std::string& fileName, std::uintmax_t length);

// The player photo folder that Save sets: PlayerPhotos in the data root, or, with the private photo
// folder option on, the sub-folder named after the league folder's last name, whatever it holds but
// ".." (made when missing, errors ignored). Ends with '/'.
std::string PhotoFolderOnSave(const Folders& folders, const RulesRecord& rules);

}  // namespace ZQRULESFORM
