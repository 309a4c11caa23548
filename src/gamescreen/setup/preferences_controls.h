// The controls of the game preferences window that show one settings field each: its lists, check
// boxes and scroll bars, with their names, entries and tabs, how each shows its field and which of
// them write their field at once rather than on Ok.
#pragma once

#include <string>
#include <vector>

#include "storage/records/setup_record.h"

namespace ZQGAMEsetup {

// The four tabs of the window, by their index in the tab strip.
enum class Tab { GameSetup = 0, GameScreen = 1, GraphicsAndSound = 2, Misc = 3 };

// The lists that show a settings field. A control array's elements are separate entries here; the
// control name and the element come from ListName and ListElement.
enum class PrefList {
  PlayerFontSizeList0,
  PlayerFontSizeList1,
  IconColorList,
  FullCourtIconList0,
  FullCourtIconList1,
  FullCourtIconBackupList0,
  FullCourtIconBackupList1,
  ArenaIconList,
  NotablesPopupList,
  MoveUpList0,
  MoveUpList1,
  PbpStartingLineupsList,
  PbpFontSize,
  AdditionalStatsList,
  RosterDisplayColorsList,
  GameGridFontList0,
  GameGridFontList1,
  CourtSizeList,
  CourtDisplayList,
  PlayCallList,
  NarratorStartingLineupsList,
  VoiceList,
  ChalkboardMorphSpeedList,
  ChalboardPauseAfterPlayList,
  PhotoSizeList0,
  PhotoSizeList1,
  StandingsTeamNameList,
  OpeningMenuTeamLeadersList,
  OpeningScoringLeadersList,
  OpeningSecondaryLeadersList,
  GameLogSortOrder,
  OpeningFontList,
  ReportStyleList,
  BoxReportStyleList,
  Count
};

// The check boxes that show a settings field. The standings boxes come in pairs: element 0 for the
// opening screen, element 1 for the reports.
enum class PrefCheck {
  BothOffensesCheck,
  BothDefensesCheck,
  SubWhenTiredCheck,
  SubWhenInFoulTroubleCheck,
  UseRotationGridCheck,
  FixedPlayerDisplayLocationsCheck,
  DefensivePositioningCheck,
  DeadballAlwaysCheck,
  DeadballWithTiredPlayersCheck,
  DeadBallStartOfPeriod,
  DeadballLastPeriodCheck,
  DeadBallLastPeriodUnderTwoMinutesCheck,
  ComputerCheck,
  TeamColorCheck,
  DisplayStatsInPbpCheck,
  DisplayTeamRatingsCheck,
  PbpIconsCheck,
  MasterNarratorCheck,
  NarratorLineupsCheck,
  NarratorScoringCheck,
  NarratorFoulsCheck,
  NarratorQuarterScoresCheck,
  NarratorMiscCheck,
  NarratorFullPBPCheck,
  SoundCheck,
  AnthemsCheck,
  BallMovementCheck,
  GreenBallWithMadeShotCheck,
  VideoChalkboardCheck,
  FullCourtGreenBallCheck,
  UseGenericCheck,
  DisplayUniformInsteadOfPhotoCheck,
  DefensePhotosJumpBallCheck,
  DefensePhotosDeadBallsCheck,
  DivisionCheck0,
  DivisionCheck1,
  ConferenceCheck0,
  ConferenceCheck1,
  HomeRoadCheck0,
  HomeRoadCheck1,
  RebAstGameCheck0,
  RebAstGameCheck1,
  StBkToGameCheck0,
  StBkToGameCheck1,
  PtsGameCheck0,
  PtsGameCheck1,
  Pts100Check0,
  Pts100Check1,
  AutomaticallyDisplayBoxAfterGameDoneCheck,
  ScoringPlaysCheck,
  GameScoreCheck,
  PlusMinusCheck,
  Count
};

// The horizontal scroll bars (minimum 0, step 1).
enum class PrefScroll {
  PBPscroll,
  PBPdelayscroll,
  PlayCallScroll,
  BallspeedScroll,
  ChalkboardSpeedScroll,
  NarratorVolumeScroll,
  NarratorScroll,
  SoundActionScroll,
  SoundCrowdScroll,
  SoundWhistleScroll,
  SoundHornScroll,
  Count
};

inline constexpr int kListCount = static_cast<int>(PrefList::Count);
inline constexpr int kCheckCount = static_cast<int>(PrefCheck::Count);
inline constexpr int kScrollCount = static_cast<int>(PrefScroll::Count);
// Roster-column check boxes 1..13 (half court) and 14..26 (full court).
inline constexpr int kRosterChecks = 26;

// The control name ("PlayerFontSizeList"), the element of a control array (-1 for a single control)
// and the tab a control lies on.
std::string ListName(PrefList list);
int ListElement(PrefList list);
Tab ListTab(PrefList list);
std::string CheckName(PrefCheck check);
int CheckElement(PrefCheck check);
std::string CheckCaption(PrefCheck check);
Tab CheckTab(PrefCheck check);
std::string ScrollName(PrefScroll scroll);
int ScrollMaximum(PrefScroll scroll);

// The entries of a list, in order; VoiceList's entries are the installed voices and have none here.
std::vector<std::string> ListEntries(PrefList list);
// The entries of NameLengthList(0) and (1): the numbers 0 to 15, right-aligned in two characters.
std::vector<std::string> NameLengthEntries();

// A list's field and whether the list writes it at once (its click handler) rather than on Ok.
int ListField(const SetupRecord& s, PrefList list);
void StoreListField(SetupRecord& s, PrefList list, int index);
bool ListWritesAtOnce(PrefList list);

// A check box's field.
int CheckField(const SetupRecord& s, PrefCheck check);
void StoreCheckField(SetupRecord& s, PrefCheck check, bool checked);

// A scroll bar's field and whether its change handler writes it at once rather than Ok.
// PlayCallScroll shows an element of the play-calling table and has no field of its own here.
int ScrollField(const SetupRecord& s, PrefScroll scroll);
void StoreScrollField(SetupRecord& s, PrefScroll scroll, int value);
bool ScrollWritesAtOnce(PrefScroll scroll);

// The roster column (0..12) that roster-column check box 1..26 shows, and its court (0 half, 1 full).
int RosterCheckColumn(int check);
int RosterCheckCourt(int check);
// The caption of roster-column check box 1..26.
std::string RosterCheckCaption(int check);
// The element of the roster-column table for a court and column.
int RosterColumnField(const SetupRecord& s, int court, int column);
void StoreRosterColumnField(SetupRecord& s, int court, int column, bool shown);

}  // namespace ZQGAMEsetup
