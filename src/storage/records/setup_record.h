// The settings record: the program's preferences, kept as record 1 of the settings file in the program
// folder and held in memory for the whole run.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "base/field_array.h"
#include "base/fixed_text.h"

// Record length of the settings file; the record fills the first sizeof(SetupRecord) bytes of the slot
// and a write leaves the rest of the slot as it was.
constexpr std::size_t kSetupRecordLength = 30000;
// The settings file in the program folder.
constexpr const char* kSetupFileName = "ZqSetup2020.dat";

// Check boxes hold 0 or 1, list choices the 0-based list index unless noted. A "version marker" holds a
// fixed value once the fields it guards have been given their defaults. Arrays are indexed from their
// own lower bounds; in the two-dimensional ones the first index varies fastest on disk.
#pragma pack(push, 1)
struct SetupRecord {
  FixedText<68> Reserved0;           // not used; written back as read
  std::uint8_t RosterDisplayMarker;  // version marker 99 for RosterDisplayOption
  std::uint8_t RosterDisplayOption;  // roster window "Display All Players", 0/1
  // version marker 123; when it differs the load resets LastLeagueFolder, LeaderLayout, PlayerViewLayout and
  // every PlayCallPercent cell
  std::uint8_t FirstRunLayoutMarker;
  std::int16_t PlayByPlaySpeed;  // play-by-play speed, 0..100
  // last export file name of the game-export window (used only in the "GAMEPSECS" copy)
  FixedText<30> ExportFileName;
  // current player database view layout, 1..100 (0 or above 100 reads as 1); 1 "Expanded", 2 "Basic"
  std::uint8_t PlayerViewLayout;
  std::int16_t PlayerViewTeam;  // team-list choice of the player database view, 0..36 (else 0)
  FieldArray<FixedText<20>, 0, 100> PlayerViewLayoutNames;  // names of the player-view column layouts 0..100
  // column codes by (player-view layout 0..100, column 1..25), 0 = empty column
  FieldArray2<std::int16_t, 0, 100, 1, 25> PlayerViewLayoutColumns;
  // column codes 0..300 by (custom leader-report layout 0..50, column 0..45)
  FieldArray2<std::int16_t, 0, 50, 0, 45> LeaderLayoutColumns;
  FieldArray<FixedText<20>, 0, 50> LeaderLayoutNames;  // names of the custom leader-report layouts 0..50
  std::uint8_t LeaderLayout;                           // current layout of the custom leader report
  // statistics shown by both leader windows: 1 real, 2 replay (any other value reads as 1); the web-site
  // leaders page sets 2
  std::uint8_t LeaderStatSource;
  std::uint8_t LeaderTeam;  // team-list choice of the custom leader report, 0..36 (else 0)
  FieldArray<std::uint8_t, 0, 50> LeaderMainChoice;  // per leader layout: main-list choice, 0..10
  // per leader layout: sub-list choice, 1..10 (values above 10 set to 1 on load)
  FieldArray<std::uint8_t, 0, 50> LeaderSubChoice;
  // share of plays the user calls, in tenths (0..10), by (period 1..5 (5 = overtime), time band 1..3)
  FieldArray2<std::uint8_t, 1, 5, 1, 3> PlayCallPercent;
  std::uint8_t LeagueReportTeam;  // team-list choice of the league reports window, 0..36 (else 0)
  // report-list choice of the league reports window: 0 team, 1 "Opponent" (above 1 reads as 0)
  std::uint8_t LeagueReportSide;
  std::int16_t Reserved13010;                           // not used
  std::int16_t Reserved13012;                           // not used
  std::int16_t PauseBetweenPlays;                       // pause between plays (0..10)
  std::uint8_t Reserved13016;                           // not used
  std::int16_t Reserved13017;                           // not used
  FieldArray<std::uint8_t, 0, 50> LeaderDisplayChoice;  // per leader layout: display-list choice, 0..10
  // play-calling help: 1 "Coverage", 2 "Percentages" (also named PlayCallingHelp)
  std::uint8_t PlayCallHelp;
  std::uint8_t WatchComputerGames;  // "View Computer vs Computer Plays" (also named SpectatorMode), 0/1
  FixedText<1> Reserved13072;       // not used
  std::uint8_t PbpResultIcons;      // "Play-By-Play Result Icons", 0/1
  std::uint8_t PbpSpeedMarker;      // version marker 111 for PbpResultIcons and PlayByPlaySpeed
  std::uint8_t PbpStyle;            // play-by-play style: 0 "Long", 1 "Short "
  std::uint8_t TeamColorPbp;        // "Team Color Play-By-Play", 0/1
  std::uint8_t BallMovement;        // half court "Ball Movement", 0/1
  std::uint8_t BallSpeed;           // ball-movement speed (0..20)
  std::uint8_t Reserved13079;       // not used
  std::uint8_t PbpFontBold;         // play-by-play text in bold when not 0
  std::uint8_t PbpFontSize;  // play-by-play font size: list index, the font size in points is the index + 9
  std::uint8_t ComputerCoachBothOffenses;  // computer coach: "Both Offenses", 0/1
  std::uint8_t ComputerCoachBothDefenses;  // computer coach: "Both Defenses", 0/1
  // option-group choice 0..2 of the game preferences window (set to 0 when it opens)
  std::uint8_t PreferencesChoice;
  std::uint8_t Reserved13085;      // not used
  std::uint8_t Reserved13086;      // not used
  std::uint8_t DashboardFontSize;  // main-window dashboard font size, 8..10
  // version marker 211 for DashboardFontSize and the three dashboard leader lists
  std::uint8_t DashboardLayoutMarker;
  // player data on the court markers: 0 "Ratings", 1 "Real", 2 "Replay", 3 "Game"; outside 0..3 reads as 0
  // (also named PlayerDisplayData and CourtStatType)
  std::uint8_t CourtPlayerData;
  std::uint8_t PlayerCardLayout;  // card option of the printed player cards
  std::uint8_t SoundEffects;      // "Sound Effects", 0/1
  std::uint8_t ReportOutput;      // report output: 0 report viewer, 1 default text editor, 2 HTML page
  std::uint8_t
      PackagesOfferedMarker;  // first-run marker: 199 once the picture and sound packages were offered
  std::uint8_t SubWhenTired;  // human auto-substitution "When Tired", 0/1
  std::uint8_t SubWhenInFoulTrouble;  // human auto-substitution "When In Foul Trouble", 0/1
  std::uint8_t UseRotationGrid;       // human auto-substitution "Use Rotation Grid", 0/1
  std::uint8_t GameStatsInPbp;        // "Game Stats In Play-By-Play", 0/1
  std::uint8_t GameStatsInPbpMarker;  // version marker 22 for GameStatsInPbp
  std::uint8_t DisplayTeamRatings;    // "Display Team Ratings", 0/1
  std::uint8_t SeasonInstallMarker;   // first-run marker: 53 once the season installation window was shown
  // conference-list choice of the league leaders window (0 when LeadersConferenceMarker is not 99)
  std::uint8_t LeadersConference;
  FixedText<3> LeadersHighlight;  // highlight-list text of the league leaders window
  std::uint8_t LeadersSecondary;  // secondary-list choice of the league leaders window (above 11 reads as 1)
  std::uint8_t LeadersPrimary;    // primary-list choice of the league leaders window (above 11 reads as 2)
  // version marker 99 for LeadersConference (set by the league leaders window)
  std::uint8_t LeadersConferenceMarker;
  FieldArray<std::uint8_t, 0, 10> Reserved13108;  // not used
  std::uint8_t Reserved13119;                     // not used
  std::uint8_t
      DashboardLeaderToggle;  // main-window leader or team display, switched 0/1 by its toggle button
  FieldArray<std::uint8_t, 0, 20> TeamReportSortOrder;   // team reports: sort flag per tab 0..20
  FieldArray<std::uint8_t, 0, 20> TeamReportSortColumn;  // team reports: sort column per tab 0..20
  FixedText<50> PhraseFileName;                          // phrase file name in the program folder
  FieldArray<std::uint8_t, 1, 5> Reserved13213;          // not used
  std::uint8_t GameScreenTab;                            // last chosen tab of the game screen
  std::uint8_t CourtDisplayMarker;           // version marker 25 for CourtDisplay and PlayCallListChoice
  std::uint8_t CourtDisplay;                 // court display choice
  std::uint8_t PlayCallListChoice;           // play-call list choice of the game screen
  std::uint8_t PlayCallPercentMarker;        // version marker 99 for PlayCallPercent
  std::uint8_t GameLogSortOrder;             // game-log sort order
  std::uint8_t GameLogSortMarker;            // version marker 123 for GameLogSortOrder
  std::uint8_t LockDisplayMarker;            // version marker 99 for LockPlayerDisplayLocations
  std::uint8_t LockPlayerDisplayLocations;   // "Lock Player Display Locations", 0/1
  std::uint8_t PhotoSizeMarker;              // version marker 111 for PhotoSize
  FieldArray<std::uint8_t, 0, 1> PhotoSize;  // game-screen player photo size, [0] half court, [1] full court
  std::uint8_t PlayerFontSizeMarker;         // version marker 111 for PlayerFontSize
  FieldArray<std::uint8_t, 0, 1> PlayerFontSize;  // court marker font size, [0] half court, [1] full court
  std::uint8_t PbpDisplayMarker;  // version marker 22 for PbpFontSize, PbpFontBold, BallMovement, BallSpeed
  std::uint8_t StandingsColumnsMarker;  // version marker 55 for the standings columns
  FieldArray<std::uint8_t, 0, 1>
      StandingsHomeRoad;  // standings column "Home/Road", [0] and [1] the two standings displays
  FieldArray<std::uint8_t, 0, 1> StandingsDivision;    // standings column "Division"
  FieldArray<std::uint8_t, 0, 1> StandingsRebAstGame;  // standings column "Reb/Ast/Game"
  FieldArray<std::uint8_t, 0, 1>
      StandingsStlBlkToGame;  // standings column of steals, blocks and turnovers per game
  FieldArray<std::uint8_t, 0, 1> StandingsPtsGame;  // standings column "Pts/Game"
  FieldArray<std::uint8_t, 0, 1> StandingsPts100;   // standings column "Pts/100 Poss"
  std::uint8_t DashboardSecondaryLeaders;           // dashboard "Secondary Leaders" list choice
  std::uint8_t DashboardScoringLeaders;             // dashboard "Scoring Leaders" list choice
  std::uint8_t DashboardTeamLeaders;                // dashboard "Team Leaders" list choice
  std::uint8_t RosterSortMarker;  // version marker 123 for RosterTab and the roster sort tables
  FieldArray<std::uint8_t, 0, 15> RosterSortColumnA;  // roster window: the sort column of each tab 0..15
  FieldArray<std::uint8_t, 0, 15> RosterSortColumnB;  // its sort direction by tab: 1 ascending, 2 descending
  std::uint8_t BoxOptionsMarker;    // version marker 123 for BoxPlusMinus, BoxGameScore, BoxScoringPlays
  std::uint8_t BoxPlusMinus;        // box score option "Plus Minus", 0/1
  std::uint8_t BoxGameScore;        // box score option "Game Score (GS)", 0/1
  std::uint8_t SoundMarker;         // version marker 99 for the sound settings
  std::uint8_t VolumeAction;        // sound volume "Game Action", 0..100
  std::uint8_t VolumeCrowd;         // sound volume "Crowd", 0..100
  std::uint8_t VolumeWhistle;       // sound volume "Referee Whistle", 0..100
  std::uint8_t VolumeHorn;          // sound volume "Horn", 0..100
  std::uint8_t DraftOptionsMarker;  // version marker 33 for the draft-room options
  std::uint8_t DraftPosition;       // draft room position-list choice
  std::uint8_t DraftMinimum;        // draft room minimum-list choice
  std::uint8_t DraftDisplay;        // draft room display-list choice
  std::uint8_t DraftTendex;         // draft room column "Tendex", 0/1
  std::uint8_t DraftSalary;         // draft room column "Salary", 0/1
  std::uint8_t
      DraftSpareFlag;        // draft-room flag set to 0 by the settings load; nothing else reads or writes it
  std::uint8_t DraftRating;  // draft room column "Rating", 0/1
  std::uint8_t DraftPer;     // draft room column "PER", 0/1
  FieldArray<std::uint8_t, 1, 2> Reserved13300;        // not used
  std::uint8_t CurrentEncyclopedia;                    // encyclopedia in use, 1..10
  FieldArray<FixedText<20>, 1, 10> EncName;            // names of the encyclopedias 1..10
  std::uint8_t EncNamesMarker;                         // version marker 44 for EncName
  FieldArray<std::uint8_t, 0, 1> StandingsConference;  // standings column "Conference"
  std::uint8_t BoxScoringPlays;                        // box score option "Scoring Plays", 0/1
  std::uint8_t ReportFontMarker;                       // version marker 99 for ReportViewerFontSize
  std::uint8_t ReportViewerFontSize;                   // report viewer font size
  std::uint8_t NarratorMarker;                         // version marker 123 for the narrator settings
  std::uint8_t NarratorStartingLineups;                // narrator "Starting Lineups" list choice
  std::uint8_t NarratorLineupChanges;                  // narrator "Lineup Changes", 0/1
  std::uint8_t NarratorScoring;                        // narrator "Scoring", 0/1
  std::uint8_t NarratorFouls;                          // narrator "Fouls", 0/1
  std::uint8_t NarratorQuarterScores;                  // narrator "Quarter Scores", 0/1
  std::uint8_t NarratorMisc;                           // narrator "Misc" (timeouts, possessions), 0/1
  std::uint8_t NarratorFullPbp;                        // narrator "Full Play-By-Play", 0/1
  std::uint8_t
      NarratorSpareFlag;       // narrator flag set to 0 by the settings load; nothing else reads or writes it
  std::uint8_t NarratorSpeed;  // narrator speed, 0..20
  std::uint8_t RosterTab;      // last chosen tab of the roster window
  FixedText<200> LastLeagueFolder;    // folder of the league last opened
  std::uint8_t BoxViewMarker;         // version marker 222 for BoxViewTab (set by the graphical box score)
  std::uint8_t BoxViewTab;            // tab of the graphical box score; the game screen's box command sets 1
  std::uint8_t PbpLineupsMarker;      // version marker 33 for PbpStartingLineups
  std::uint8_t PbpStartingLineups;    // play-by-play "Starting Lineups" list choice
  std::uint8_t PlayerViewSortMarker;  // version marker 99 for the player-view sort tables
  FieldArray<std::uint8_t, 0, 100> PlayerViewSortColumn;  // player database view: sort column per layout
  FieldArray<std::uint8_t, 0, 100> PlayerViewSortOrder;   // player database view: sort order per layout
  std::uint8_t GameScreenTabMarker;                       // version marker 99 for GameScreenTab
  // font size of the graphical box score and game film (Large, Medium, Small font menus)
  std::uint8_t BoxFontSize;
  std::uint8_t FavoriteTeamMarker;  // version marker 187 for FavoriteTeam
  std::uint8_t Reserved13930;       // not used
  std::int16_t NarratorVoice;       // speech voice index
  // version marker 0 for NarratorVoice (set to 0 and the voice to 0 whenever it is not 0)
  std::uint8_t VoiceMarker;
  std::uint8_t DescriptionUsageMarker;      // version marker 111 for DescriptionUsage
  std::uint8_t DescriptionUsage;            // phrase-variant spread level 0..4
  std::uint8_t DefensivePositioningMarker;  // version marker 66 for DefensivePositioning
  std::uint8_t DefensivePositioning;        // "Display Defensive Positioning", 0/1
  std::uint8_t PlayerCardMarker;            // version marker 111 for the player card choices
  std::uint8_t PlayerCardHistorySeasons;    // player card history-seasons choice
  std::uint8_t Reserved13940;               // not used
  std::uint8_t PlayerCardEncyclopedia;      // player card encyclopedia-list choice
  std::uint8_t RosterGridMarker;            // version marker 33 for the game-screen roster grid
  FieldArray<std::int16_t, 0, 1>
      RosterGridFontSize;  // game-screen roster grid font size, [0] half court, [1] full court
  FieldArray<std::uint8_t, 0, 1>
      RosterGridPosition;  // roster grid column "Position", [0] half, [1] full court
  FieldArray<std::uint8_t, 0, 1> RosterGridFatigue;     // column "Fatigue"
  FieldArray<std::uint8_t, 0, 1> RosterGridMinutes;     // column "Min"
  FieldArray<std::uint8_t, 0, 1> RosterGridFieldGoals;  // column "FG"
  FieldArray<std::uint8_t, 0, 1> RosterGridThrees;      // column "3PT"
  FieldArray<std::uint8_t, 0, 1> RosterGridFreeThrows;  // column "FT"
  FieldArray<std::uint8_t, 0, 1> RosterGridRebounds;    // column "Reb"
  FieldArray<std::uint8_t, 0, 1> RosterGridAssists;     // column "Ast"
  FieldArray<std::uint8_t, 0, 1> RosterGridSteals;      // column "St"
  FieldArray<std::uint8_t, 0, 1> RosterGridBlocks;      // column of blocked shots
  FieldArray<std::uint8_t, 0, 1> RosterGridTurnovers;   // column "To"
  FieldArray<std::uint8_t, 0, 1> RosterGridFouls;       // column "Pf"
  FieldArray<std::uint8_t, 0, 1> RosterGridPoints;      // column "Pts"
  std::uint8_t CourtSizeMarker;                         // version marker 99 for CourtSize
  // game-screen court view: 0 half court, 1 full court; selects [0] or [1] of the per-court choices
  std::uint8_t CourtSize;
  std::uint8_t RosterColorsMarker;      // version marker 99 for RosterDisplayColors
  std::uint8_t RosterDisplayColors;     // game-screen roster "Display Colors" choice
  std::uint8_t SpareDisplayFlagMarker;  // version marker 99 for SpareDisplayFlag
  std::uint8_t SpareDisplayFlag;        // flag set to 1 by the settings load; nothing else reads or writes it
  FieldArray<std::uint8_t, 1, 2> Reserved13979;  // not used
  std::uint8_t GenericPhotoMarker;               // version marker 111 for UseGenericPhoto
  std::uint8_t UseGenericPhoto;                  // "Generic Photo If Player Photo Not Available", 0/1
  std::uint8_t BenchScreenMarker;                // version marker 111 for the dead-ball bench screen options
  std::uint8_t BenchScreenAlways;                // dead-ball bench screen "Always", 0/1
  std::uint8_t BenchScreenTiredPlayers;          // "WIth Tired Players", 0/1
  std::uint8_t BenchScreenStartOfPeriod;         // "Start Of Period", 0/1
  std::uint8_t BenchScreenLastPeriod;            // "Last  Period", 0/1
  std::uint8_t BenchScreenLastTwoMinutes;        // "Last  Period Under 2 Min", 0/1
  std::uint8_t BackcourtDisplayMarker;           // version marker 99 for BackcourtDisplay
  // "Display Backcourt Situations": [0] early periods, [1] last period; [2..5] not used
  FieldArray<std::uint8_t, 0, 5> BackcourtDisplay;
  std::uint8_t AdditionalStatsMarker;         // version marker 99 for AdditionalStats
  std::uint8_t AdditionalStats;               // game-screen roster "Additional Stats" choice
  std::uint8_t HalfCourtGreenBallMarker;      // version marker 99 for HalfCourtGreenBall
  std::uint8_t HalfCourtGreenBall;            // half court "Green Ball With Made Shot", 0/1
  std::uint8_t UniformPhotoMarker;            // version marker 123 for UniformInsteadOfPhoto
  std::uint8_t UniformInsteadOfPhoto;         // "Uniform Instead Of Photo", 0/1
  std::uint8_t NameLengthMarker;              // version marker 111 for NameLength
  FieldArray<std::uint8_t, 0, 1> NameLength;  // roster grid name length, [0] half, [1] full court
  std::uint8_t RosterPhotosMarker;            // version marker 111 for RosterPhotos
  std::uint8_t RosterPhotos;                  // roster window "Photos", 0/1
  std::uint8_t AutoPlayTab;                   // last tab of the auto-play window, 0..2
  std::int16_t FavoriteTeam;                  // favourite team number for the dashboard (0 = none)
  std::uint8_t ArenaIconMarker;               // version marker 199 for ArenaIcon
  std::uint8_t ArenaIcon;                     // "Play Box Arena Icon" choice
  std::uint8_t DefensePhotosMarker;           // version marker 199 for the defence photo options
  std::uint8_t DefensePhotosJumpBall;         // "Defense Photos - Jump Ball", 0/1
  std::uint8_t DefensePhotosDeadBalls;        // "Defense Photos - Deadballs", 0/1
  std::uint8_t StarPopupMarker;               // version marker 99 for the star-player pop-up settings
  std::int32_t StarPopupLeft;                 // saved left offset of the star-player pop-up (twips)
  std::int32_t StarPopupTop;                  // saved top offset of the star-player pop-up (twips)
  // "Notables Pop-up Pause" choice (alerts for game achievements; also named NotablesPopupPause)
  std::uint8_t NotablesPause;
  std::uint8_t AutoBoxMarker;     // version marker 99 for AutoBoxAfterGame
  std::uint8_t AutoBoxAfterGame;  // box score shown automatically when a game ends, 0/1
  std::int16_t
      ReportTipVersion;  // program major version for which the report viewer last showed its closing tip
  std::uint8_t EncyclopediaMaxMarker;   // version marker 77 for EncyclopediaMaxRecords
  std::uint8_t EncyclopediaMaxRecords;  // encyclopedia maximum-records list choice
  std::uint8_t NarratorOn;              // "MS Narrator" master switch, 0/1
  std::uint8_t NarratorVolume;          // narrator volume, 0..100
  std::uint8_t ReportOutputMarker;      // version marker 99 for ReportOutput and BoxReportOutput
  std::uint8_t BoxReportOutput;         // box-score report output
  std::uint8_t RecapFileType;           // game recap file type, 0/1
  std::uint8_t AnthemMarker;            // version marker 99 for NationalAnthem
  std::uint8_t NationalAnthem;          // "National Anthem", 0/1
  std::uint8_t FullCourtIconMarker;     // version marker 155 for the full-court icon choices
  // full-court player icon style, [0] while calling plays, [1] on the chalkboard
  FieldArray<std::uint8_t, 0, 1> FullCourtIcon;
  std::uint8_t ChalkboardMarker;          // version marker 133 for the chalkboard settings
  std::uint8_t VideoChalkboard;           // "Video Chalkboard", 0/1
  std::uint8_t ChalkboardSpeed;           // chalkboard speed
  std::uint8_t ChalkboardMorphSpeed;      // "Offensive Setup Change Speed"
  std::uint8_t ChalkboardPauseAfterPlay;  // "Pause After Chalkboard Play"
  std::uint8_t FullCourtGreenBall;        // full court "Green Ball With Made Shot", 0/1
  // full-court icon style for a player without a uniform number, [0] calling plays, [1] chalkboard
  FieldArray<std::uint8_t, 0, 1> FullCourtIconBackup;
  std::uint8_t StandingsNameMarker;  // version marker 99 for StandingsTeamName
  std::uint8_t StandingsTeamName;    // "Standings Team Name" choice
  std::uint8_t IconColorMarker;      // version marker 99 for IconColor
  std::uint8_t IconColor;            // "Icon Colors" choice
};
#pragma pack(pop)

static_assert(std::endian::native == std::endian::little, "records are stored little-endian");
static_assert(std::is_trivially_copyable_v<SetupRecord> && std::is_standard_layout_v<SetupRecord>);
static_assert(sizeof(SetupRecord) == 14053);
static_assert(sizeof(SetupRecord) <= kSetupRecordLength);
static_assert(offsetof(SetupRecord, Reserved0) == 0);
static_assert(offsetof(SetupRecord, RosterDisplayMarker) == 68);
static_assert(offsetof(SetupRecord, RosterDisplayOption) == 69);
static_assert(offsetof(SetupRecord, FirstRunLayoutMarker) == 70);
static_assert(offsetof(SetupRecord, PlayByPlaySpeed) == 71);
static_assert(offsetof(SetupRecord, ExportFileName) == 73);
static_assert(offsetof(SetupRecord, PlayerViewLayout) == 103);
static_assert(offsetof(SetupRecord, PlayerViewTeam) == 104);
static_assert(offsetof(SetupRecord, PlayerViewLayoutNames) == 106);
static_assert(offsetof(SetupRecord, PlayerViewLayoutColumns) == 2126);
static_assert(offsetof(SetupRecord, LeaderLayoutColumns) == 7176);
static_assert(offsetof(SetupRecord, LeaderLayoutNames) == 11868);
static_assert(offsetof(SetupRecord, LeaderLayout) == 12888);
static_assert(offsetof(SetupRecord, LeaderStatSource) == 12889);
static_assert(offsetof(SetupRecord, LeaderTeam) == 12890);
static_assert(offsetof(SetupRecord, LeaderMainChoice) == 12891);
static_assert(offsetof(SetupRecord, LeaderSubChoice) == 12942);
static_assert(offsetof(SetupRecord, PlayCallPercent) == 12993);
static_assert(offsetof(SetupRecord, LeagueReportTeam) == 13008);
static_assert(offsetof(SetupRecord, LeagueReportSide) == 13009);
static_assert(offsetof(SetupRecord, Reserved13010) == 13010);
static_assert(offsetof(SetupRecord, Reserved13012) == 13012);
static_assert(offsetof(SetupRecord, PauseBetweenPlays) == 13014);
static_assert(offsetof(SetupRecord, Reserved13016) == 13016);
static_assert(offsetof(SetupRecord, Reserved13017) == 13017);
static_assert(offsetof(SetupRecord, LeaderDisplayChoice) == 13019);
static_assert(offsetof(SetupRecord, PlayCallHelp) == 13070);
static_assert(offsetof(SetupRecord, WatchComputerGames) == 13071);
static_assert(offsetof(SetupRecord, Reserved13072) == 13072);
static_assert(offsetof(SetupRecord, PbpResultIcons) == 13073);
static_assert(offsetof(SetupRecord, PbpSpeedMarker) == 13074);
static_assert(offsetof(SetupRecord, PbpStyle) == 13075);
static_assert(offsetof(SetupRecord, TeamColorPbp) == 13076);
static_assert(offsetof(SetupRecord, BallMovement) == 13077);
static_assert(offsetof(SetupRecord, BallSpeed) == 13078);
static_assert(offsetof(SetupRecord, Reserved13079) == 13079);
static_assert(offsetof(SetupRecord, PbpFontBold) == 13080);
static_assert(offsetof(SetupRecord, PbpFontSize) == 13081);
static_assert(offsetof(SetupRecord, ComputerCoachBothOffenses) == 13082);
static_assert(offsetof(SetupRecord, ComputerCoachBothDefenses) == 13083);
static_assert(offsetof(SetupRecord, PreferencesChoice) == 13084);
static_assert(offsetof(SetupRecord, Reserved13085) == 13085);
static_assert(offsetof(SetupRecord, Reserved13086) == 13086);
static_assert(offsetof(SetupRecord, DashboardFontSize) == 13087);
static_assert(offsetof(SetupRecord, DashboardLayoutMarker) == 13088);
static_assert(offsetof(SetupRecord, CourtPlayerData) == 13089);
static_assert(offsetof(SetupRecord, PlayerCardLayout) == 13090);
static_assert(offsetof(SetupRecord, SoundEffects) == 13091);
static_assert(offsetof(SetupRecord, ReportOutput) == 13092);
static_assert(offsetof(SetupRecord, PackagesOfferedMarker) == 13093);
static_assert(offsetof(SetupRecord, SubWhenTired) == 13094);
static_assert(offsetof(SetupRecord, SubWhenInFoulTrouble) == 13095);
static_assert(offsetof(SetupRecord, UseRotationGrid) == 13096);
static_assert(offsetof(SetupRecord, GameStatsInPbp) == 13097);
static_assert(offsetof(SetupRecord, GameStatsInPbpMarker) == 13098);
static_assert(offsetof(SetupRecord, DisplayTeamRatings) == 13099);
static_assert(offsetof(SetupRecord, SeasonInstallMarker) == 13100);
static_assert(offsetof(SetupRecord, LeadersConference) == 13101);
static_assert(offsetof(SetupRecord, LeadersHighlight) == 13102);
static_assert(offsetof(SetupRecord, LeadersSecondary) == 13105);
static_assert(offsetof(SetupRecord, LeadersPrimary) == 13106);
static_assert(offsetof(SetupRecord, LeadersConferenceMarker) == 13107);
static_assert(offsetof(SetupRecord, Reserved13108) == 13108);
static_assert(offsetof(SetupRecord, Reserved13119) == 13119);
static_assert(offsetof(SetupRecord, DashboardLeaderToggle) == 13120);
static_assert(offsetof(SetupRecord, TeamReportSortOrder) == 13121);
static_assert(offsetof(SetupRecord, TeamReportSortColumn) == 13142);
static_assert(offsetof(SetupRecord, PhraseFileName) == 13163);
static_assert(offsetof(SetupRecord, Reserved13213) == 13213);
static_assert(offsetof(SetupRecord, GameScreenTab) == 13218);
static_assert(offsetof(SetupRecord, CourtDisplayMarker) == 13219);
static_assert(offsetof(SetupRecord, CourtDisplay) == 13220);
static_assert(offsetof(SetupRecord, PlayCallListChoice) == 13221);
static_assert(offsetof(SetupRecord, PlayCallPercentMarker) == 13222);
static_assert(offsetof(SetupRecord, GameLogSortOrder) == 13223);
static_assert(offsetof(SetupRecord, GameLogSortMarker) == 13224);
static_assert(offsetof(SetupRecord, LockDisplayMarker) == 13225);
static_assert(offsetof(SetupRecord, LockPlayerDisplayLocations) == 13226);
static_assert(offsetof(SetupRecord, PhotoSizeMarker) == 13227);
static_assert(offsetof(SetupRecord, PhotoSize) == 13228);
static_assert(offsetof(SetupRecord, PlayerFontSizeMarker) == 13230);
static_assert(offsetof(SetupRecord, PlayerFontSize) == 13231);
static_assert(offsetof(SetupRecord, PbpDisplayMarker) == 13233);
static_assert(offsetof(SetupRecord, StandingsColumnsMarker) == 13234);
static_assert(offsetof(SetupRecord, StandingsHomeRoad) == 13235);
static_assert(offsetof(SetupRecord, StandingsDivision) == 13237);
static_assert(offsetof(SetupRecord, StandingsRebAstGame) == 13239);
static_assert(offsetof(SetupRecord, StandingsStlBlkToGame) == 13241);
static_assert(offsetof(SetupRecord, StandingsPtsGame) == 13243);
static_assert(offsetof(SetupRecord, StandingsPts100) == 13245);
static_assert(offsetof(SetupRecord, DashboardSecondaryLeaders) == 13247);
static_assert(offsetof(SetupRecord, DashboardScoringLeaders) == 13248);
static_assert(offsetof(SetupRecord, DashboardTeamLeaders) == 13249);
static_assert(offsetof(SetupRecord, RosterSortMarker) == 13250);
static_assert(offsetof(SetupRecord, RosterSortColumnA) == 13251);
static_assert(offsetof(SetupRecord, RosterSortColumnB) == 13267);
static_assert(offsetof(SetupRecord, BoxOptionsMarker) == 13283);
static_assert(offsetof(SetupRecord, BoxPlusMinus) == 13284);
static_assert(offsetof(SetupRecord, BoxGameScore) == 13285);
static_assert(offsetof(SetupRecord, SoundMarker) == 13286);
static_assert(offsetof(SetupRecord, VolumeAction) == 13287);
static_assert(offsetof(SetupRecord, VolumeCrowd) == 13288);
static_assert(offsetof(SetupRecord, VolumeWhistle) == 13289);
static_assert(offsetof(SetupRecord, VolumeHorn) == 13290);
static_assert(offsetof(SetupRecord, DraftOptionsMarker) == 13291);
static_assert(offsetof(SetupRecord, DraftPosition) == 13292);
static_assert(offsetof(SetupRecord, DraftMinimum) == 13293);
static_assert(offsetof(SetupRecord, DraftDisplay) == 13294);
static_assert(offsetof(SetupRecord, DraftTendex) == 13295);
static_assert(offsetof(SetupRecord, DraftSalary) == 13296);
static_assert(offsetof(SetupRecord, DraftSpareFlag) == 13297);
static_assert(offsetof(SetupRecord, DraftRating) == 13298);
static_assert(offsetof(SetupRecord, DraftPer) == 13299);
static_assert(offsetof(SetupRecord, Reserved13300) == 13300);
static_assert(offsetof(SetupRecord, CurrentEncyclopedia) == 13302);
static_assert(offsetof(SetupRecord, EncName) == 13303);
static_assert(offsetof(SetupRecord, EncNamesMarker) == 13503);
static_assert(offsetof(SetupRecord, StandingsConference) == 13504);
static_assert(offsetof(SetupRecord, BoxScoringPlays) == 13506);
static_assert(offsetof(SetupRecord, ReportFontMarker) == 13507);
static_assert(offsetof(SetupRecord, ReportViewerFontSize) == 13508);
static_assert(offsetof(SetupRecord, NarratorMarker) == 13509);
static_assert(offsetof(SetupRecord, NarratorStartingLineups) == 13510);
static_assert(offsetof(SetupRecord, NarratorLineupChanges) == 13511);
static_assert(offsetof(SetupRecord, NarratorScoring) == 13512);
static_assert(offsetof(SetupRecord, NarratorFouls) == 13513);
static_assert(offsetof(SetupRecord, NarratorQuarterScores) == 13514);
static_assert(offsetof(SetupRecord, NarratorMisc) == 13515);
static_assert(offsetof(SetupRecord, NarratorFullPbp) == 13516);
static_assert(offsetof(SetupRecord, NarratorSpareFlag) == 13517);
static_assert(offsetof(SetupRecord, NarratorSpeed) == 13518);
static_assert(offsetof(SetupRecord, RosterTab) == 13519);
static_assert(offsetof(SetupRecord, LastLeagueFolder) == 13520);
static_assert(offsetof(SetupRecord, BoxViewMarker) == 13720);
static_assert(offsetof(SetupRecord, BoxViewTab) == 13721);
static_assert(offsetof(SetupRecord, PbpLineupsMarker) == 13722);
static_assert(offsetof(SetupRecord, PbpStartingLineups) == 13723);
static_assert(offsetof(SetupRecord, PlayerViewSortMarker) == 13724);
static_assert(offsetof(SetupRecord, PlayerViewSortColumn) == 13725);
static_assert(offsetof(SetupRecord, PlayerViewSortOrder) == 13826);
static_assert(offsetof(SetupRecord, GameScreenTabMarker) == 13927);
static_assert(offsetof(SetupRecord, BoxFontSize) == 13928);
static_assert(offsetof(SetupRecord, FavoriteTeamMarker) == 13929);
static_assert(offsetof(SetupRecord, Reserved13930) == 13930);
static_assert(offsetof(SetupRecord, NarratorVoice) == 13931);
static_assert(offsetof(SetupRecord, VoiceMarker) == 13933);
static_assert(offsetof(SetupRecord, DescriptionUsageMarker) == 13934);
static_assert(offsetof(SetupRecord, DescriptionUsage) == 13935);
static_assert(offsetof(SetupRecord, DefensivePositioningMarker) == 13936);
static_assert(offsetof(SetupRecord, DefensivePositioning) == 13937);
static_assert(offsetof(SetupRecord, PlayerCardMarker) == 13938);
static_assert(offsetof(SetupRecord, PlayerCardHistorySeasons) == 13939);
static_assert(offsetof(SetupRecord, Reserved13940) == 13940);
static_assert(offsetof(SetupRecord, PlayerCardEncyclopedia) == 13941);
static_assert(offsetof(SetupRecord, RosterGridMarker) == 13942);
static_assert(offsetof(SetupRecord, RosterGridFontSize) == 13943);
static_assert(offsetof(SetupRecord, RosterGridPosition) == 13947);
static_assert(offsetof(SetupRecord, RosterGridFatigue) == 13949);
static_assert(offsetof(SetupRecord, RosterGridMinutes) == 13951);
static_assert(offsetof(SetupRecord, RosterGridFieldGoals) == 13953);
static_assert(offsetof(SetupRecord, RosterGridThrees) == 13955);
static_assert(offsetof(SetupRecord, RosterGridFreeThrows) == 13957);
static_assert(offsetof(SetupRecord, RosterGridRebounds) == 13959);
static_assert(offsetof(SetupRecord, RosterGridAssists) == 13961);
static_assert(offsetof(SetupRecord, RosterGridSteals) == 13963);
static_assert(offsetof(SetupRecord, RosterGridBlocks) == 13965);
static_assert(offsetof(SetupRecord, RosterGridTurnovers) == 13967);
static_assert(offsetof(SetupRecord, RosterGridFouls) == 13969);
static_assert(offsetof(SetupRecord, RosterGridPoints) == 13971);
static_assert(offsetof(SetupRecord, CourtSizeMarker) == 13973);
static_assert(offsetof(SetupRecord, CourtSize) == 13974);
static_assert(offsetof(SetupRecord, RosterColorsMarker) == 13975);
static_assert(offsetof(SetupRecord, RosterDisplayColors) == 13976);
static_assert(offsetof(SetupRecord, SpareDisplayFlagMarker) == 13977);
static_assert(offsetof(SetupRecord, SpareDisplayFlag) == 13978);
static_assert(offsetof(SetupRecord, Reserved13979) == 13979);
static_assert(offsetof(SetupRecord, GenericPhotoMarker) == 13981);
static_assert(offsetof(SetupRecord, UseGenericPhoto) == 13982);
static_assert(offsetof(SetupRecord, BenchScreenMarker) == 13983);
static_assert(offsetof(SetupRecord, BenchScreenAlways) == 13984);
static_assert(offsetof(SetupRecord, BenchScreenTiredPlayers) == 13985);
static_assert(offsetof(SetupRecord, BenchScreenStartOfPeriod) == 13986);
static_assert(offsetof(SetupRecord, BenchScreenLastPeriod) == 13987);
static_assert(offsetof(SetupRecord, BenchScreenLastTwoMinutes) == 13988);
static_assert(offsetof(SetupRecord, BackcourtDisplayMarker) == 13989);
static_assert(offsetof(SetupRecord, BackcourtDisplay) == 13990);
static_assert(offsetof(SetupRecord, AdditionalStatsMarker) == 13996);
static_assert(offsetof(SetupRecord, AdditionalStats) == 13997);
static_assert(offsetof(SetupRecord, HalfCourtGreenBallMarker) == 13998);
static_assert(offsetof(SetupRecord, HalfCourtGreenBall) == 13999);
static_assert(offsetof(SetupRecord, UniformPhotoMarker) == 14000);
static_assert(offsetof(SetupRecord, UniformInsteadOfPhoto) == 14001);
static_assert(offsetof(SetupRecord, NameLengthMarker) == 14002);
static_assert(offsetof(SetupRecord, NameLength) == 14003);
static_assert(offsetof(SetupRecord, RosterPhotosMarker) == 14005);
static_assert(offsetof(SetupRecord, RosterPhotos) == 14006);
static_assert(offsetof(SetupRecord, AutoPlayTab) == 14007);
static_assert(offsetof(SetupRecord, FavoriteTeam) == 14008);
static_assert(offsetof(SetupRecord, ArenaIconMarker) == 14010);
static_assert(offsetof(SetupRecord, ArenaIcon) == 14011);
static_assert(offsetof(SetupRecord, DefensePhotosMarker) == 14012);
static_assert(offsetof(SetupRecord, DefensePhotosJumpBall) == 14013);
static_assert(offsetof(SetupRecord, DefensePhotosDeadBalls) == 14014);
static_assert(offsetof(SetupRecord, StarPopupMarker) == 14015);
static_assert(offsetof(SetupRecord, StarPopupLeft) == 14016);
static_assert(offsetof(SetupRecord, StarPopupTop) == 14020);
static_assert(offsetof(SetupRecord, NotablesPause) == 14024);
static_assert(offsetof(SetupRecord, AutoBoxMarker) == 14025);
static_assert(offsetof(SetupRecord, AutoBoxAfterGame) == 14026);
static_assert(offsetof(SetupRecord, ReportTipVersion) == 14027);
static_assert(offsetof(SetupRecord, EncyclopediaMaxMarker) == 14029);
static_assert(offsetof(SetupRecord, EncyclopediaMaxRecords) == 14030);
static_assert(offsetof(SetupRecord, NarratorOn) == 14031);
static_assert(offsetof(SetupRecord, NarratorVolume) == 14032);
static_assert(offsetof(SetupRecord, ReportOutputMarker) == 14033);
static_assert(offsetof(SetupRecord, BoxReportOutput) == 14034);
static_assert(offsetof(SetupRecord, RecapFileType) == 14035);
static_assert(offsetof(SetupRecord, AnthemMarker) == 14036);
static_assert(offsetof(SetupRecord, NationalAnthem) == 14037);
static_assert(offsetof(SetupRecord, FullCourtIconMarker) == 14038);
static_assert(offsetof(SetupRecord, FullCourtIcon) == 14039);
static_assert(offsetof(SetupRecord, ChalkboardMarker) == 14041);
static_assert(offsetof(SetupRecord, VideoChalkboard) == 14042);
static_assert(offsetof(SetupRecord, ChalkboardSpeed) == 14043);
static_assert(offsetof(SetupRecord, ChalkboardMorphSpeed) == 14044);
static_assert(offsetof(SetupRecord, ChalkboardPauseAfterPlay) == 14045);
static_assert(offsetof(SetupRecord, FullCourtGreenBall) == 14046);
static_assert(offsetof(SetupRecord, FullCourtIconBackup) == 14047);
static_assert(offsetof(SetupRecord, StandingsNameMarker) == 14049);
static_assert(offsetof(SetupRecord, StandingsTeamName) == 14050);
static_assert(offsetof(SetupRecord, IconColorMarker) == 14051);
static_assert(offsetof(SetupRecord, IconColor) == 14052);
