// The possession step: the values one step works out for its later phases and for the expected-result
// help, the values the game flow, the computer coach and the lineups leave for the step, the game
// screen's controls that the step reads, and the engine's calibration counters. Every table is sized
// here, so that a step allocates nothing.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "program/game_state.h"
#include "program/game_tables.h"
#include "program/play_result.h"

// The kind of shot a call aims at.
enum class ShotKinds { Two, Three };

// A side's focus chosen at a timeout ("None" and the empty choice are None).
enum class TimeoutFocusKind { None, Offense, Defense, Rebound, Pressure, Fastbreak };

struct PossessionState {
  // --- Values the game flow, the computer coach and the lineups leave for the step ---
  // The five on court's effective ratings per side, worked out before each step.
  BySide<double> CourtRatingTotal{};
  BySide<double> CourtDefenseTotal{};
  BySide<double> CourtPassingTotal{};
  BySide<double> CourtDForceTotal{};
  // Set when a game is prepared.
  BySide<double> ExpectedPassingTotal{};  // 5 x the roster's minutes-weighted pass rating
  BySide<double> SideWinFraction{};       // wins / (wins + losses); 0 without games
  int MixedSeasonGame = 0;                // 1 when the game mixes players of several season years
  double EraTurnoverFactor = 1;
  double EraFoulFactor = 1;
  double EraStealFactor = 1;
  double TwoPointCorrection = 0;
  double ThreePointCorrection = 0;
  double BlockCorrection = 1;
  BySidePlace<int> PlayerHeights{};  // inches
  // Set before each play by the main loop and the coach.
  int DoubleTeamCount = 0;
  int InboundPhase = 0;
  int InboundSpot = 0;
  int FastbreakAttackers = 0;
  int FastbreakDefenders = 0;
  BySidePlace<int> FastbreakSpot{};  // (the play message's FullCourtPlayerSpot)
  int ReboundState = 0;
  int Breakaway = 0;  // 1 = after a steal the stealer runs the break himself (StealerBreakaway)
  BySide<TimeoutFocusKind> TimeoutFocus{};
  int TimeoutFocusTime = 0;  // tenths for which the timeout focus still acts
  BySidePlace<int> NaturalShotOption{};
  ByCourtSlot<int> SlotOpenStatus{};  // by offensive court slot 1..5
  // The coverage logic's defending court slot and coverage status of each offensive court slot 1..5:
  // kept in the box record, from which a game read back takes them.
  ByCourtSlot<int> SlotCoverDefender{}, SlotCoverStatus{};
  // The defense's coverage on each offensive player, kept under the offensive side and player:
  // 0 "------", 1 "Off", 2 "Loose", 3 "Normal", 4 "Tight", 5 "Deny", 6 "Foul".
  BySidePlace<int> CoverageInside{}, CoverageOutside{}, CoverageThree{};
  BySidePlace<int> DoubleTeamInside{}, DoubleTeamOutside{}, DoubleTeamThree{};
  BySidePlace<int> ShooterSafe{};  // kept under the defending side and player
  // A side's running count and each player's in-game adjustment of his make chance, which the play
  // analysis sets for its neutral situation.
  BySide<std::int16_t> SideCounter{};        // nothing reads it
  BySidePlace<double> ShootingAdjustment{};  // the rules never set it (only to 0), and nothing reads it
  BySide<int> QuickFoul{}, StealFoul{}, NoFouls{}, QuickShot{}, LastShot{};
  int HumanPlayCall = 0;    // the rules never set it (only to 0); the late-game shot rules read it
  int UsePlayNow = 0;       // the rules leave it at 0 (an internet guest takes the host's, 0 too)
  int ShooterLeftOpen = 0;  // the rules never set it (no defense call's Part does)
  int ForceThreeCall = 0;
  // Personal fouls in this game by side and player; player 0 holds the side's team fouls. Kept by the
  // booking.
  BySidePlace<int> PersonalFouls{};
  BySidePlace<int> InjuredInGame{};
  BySidePlace<int> EjectedInGame{};
  // Usage levels the play analysis supplies for runs outside a game in progress.
  BySidePlace<int> StoredUsageLevels{};
  bool NeutralCourt = false;  // the game is played on a neutral court

  // The sum over the five on court of the players' values the team loader keeps (TeamSlots::PlayerValue).
  BySide<double> CourtSalaryValue{};
  // What the booking leaves for the hand-over of possession (besides the rebound finder's TeamRebound).
  int FreeThrowSub = 0;  // the substitute chosen for the free-throw shooter, 0 = none

  // --- The game screen's controls that the step reads (set by the windows) ---
  bool ForceFreeThrowMiss = false;  // "Intentionally Miss FT"
  bool PlayAnalysisShown = false;   // the play analysis window is shown
  // The maker's engine test panel, as it is created: its frame shown and its defense-ratings box ticked
  // (0 clear, 1 ticked). A new game keeps what the panel holds.
  bool TestToolsFrameVisible = true;
  int DefenseRatingsCheck = 1;

  // --- Per-step values ---
  int WhatIfMode = 0;  // 1 while the expected-result help runs the chance procedures
  BySide<int> SeasonPointMargin{};
  BySide<int> AvailablePlayers{};
  BySidePlace<int> PlayerAvailable{};
  // The roster places 1..30 of a side as its players' records give them: those marked inactive
  // (availability 99), and the other places of the side's team. A fast-mode step reads them at its
  // game's first step and keeps them while the game runs in fast mode, where nothing changes a record's
  // team or availability; a step outside fast mode, or of another team, reads the records again.
  struct RosterPlaces {
    bool Known = false;
    int Team = 0;  // the side's team they were read for
    int InactiveCount = 0;
    std::array<std::int8_t, 30> Inactive{};  // places, in order
    std::array<int, 32> Member{};            // by place 0..31: 1 for a place of the team not inactive
  };
  BySide<RosterPlaces> KeptRosterPlaces{};
  int BallHandlerUsageLevel = 0;
  int BallDefenderUsageLevel = 0;
  BySide<double> CourtEraFga{}, CourtEraTwoPct{}, CourtEraFtPct{}, CourtEraThreePct{}, CourtEraFouls{},
      CourtEraFta{}, CourtEraTurnovers{};
  BySide<int> PlayerLevelFactor{};
  int ShooterSeasonYear = 0;
  int DefenderSeasonYear = 0;
  BySide<int> OpponentPlan{};
  // The season point margins and the opponent plans as the two teams' records and game plans gave them
  // at the last fast-mode step, for the teams it was taken for: in fast mode neither changes while the
  // game runs; a step outside fast mode, or of other teams, reads them again.
  struct TeamValues {
    bool Known = false;
    BySide<int> Teams{};
    BySide<int> SeasonPointMargin{};
    BySide<int> OpponentPlan{};
  };
  TeamValues KeptTeamValues{};
  BySide<int> PossessionEndClock{};
  ShotKinds ShotKind = ShotKinds::Two;
  int FastbreakThree = 0;
  int BallDefender = 0;
  std::string BallDefenderName;
  int BallHandlerSlot = 0;
  BySide<int> OffPositionPenalty{};
  int AfterStoppage = 0;
  ::PlayResult LastPlayResult =
      ::PlayResult::None;  // the result of the previous step; the computer coach reads it too
  // Free throws outside the ordinary foul logic (technical, flagrant, fight): 1 while pending, the
  // player who shoots them, the side that has the ball afterwards (the booking's
  // TechnicalShootingSide, which gives it the ball after the last one; none before any such incident).
  int TechnicalFreeThrowShooter = 0;  // nothing reads it but the tests
  std::optional<Side> TechnicalPossessionSide;
  int AfterDefensiveRebound = 0;  // nothing reads it: a Part sets it and no Part reads it
  // In-game injuries: the player designated by the pre-check, the one hurt, the length in games
  // (0 = this game only) and the injury's code into the injury names. A side is none while nobody is
  // designated or hurt.
  std::optional<Side> InjuryCandidateSide;
  int InjuryCandidatePlayer = 0;
  std::optional<Side> InjurySide;
  int InjuredPlayer = 0;
  int InjuryGames = 0, InjuryCode = 0;
  bool InjuryOnPlay = false;
  // Technical fouls: the technicals called on each side's coach in this game (the reaction to a call
  // reads them), the game's notes, and who was ejected last. Who is named to draw one is the
  // narration's TechnicalSide and TechnicalPlayer.
  BySide<int> CoachTechnicals{};
  // The technicals charged to each side as a team in this game, kept in the box record.
  BySide<int> TeamTechnicals{};
  std::string TechnicalNotes;
  int EjectedPlayer = 0;  // (the play message's IncidentPlayer, with EjectedSide its IncidentSide)
  std::optional<Side> EjectedSide;  // none while nobody was ejected in the step
  bool FightOnPlay = false;
  // Altercations: the player of each side picked to exchange words or come to blows, with his court
  // slot; the words exchanged since the last brawl; the players ejected for fighting.
  BySide<int> AltercationSlot{}, AltercationPlayer{};
  int WordsExchangedCount = 0;
  int FightCount = 0;                 // nothing reads it: a Part counts it and no Part reads it
  BySide<int> IllegalDefenseCount{};  // illegal defenses called on each side in this game
  std::string PlayEventTitle;         // the title shown with an incident's lines
  int ScoreboardOut = 0;              // 1 = the scoreboard is out (a delay)
  int LightsOut = 0;                  // 1 = the arena lights are out (a delay)
  BySide<int> LargestLead{};  // each side's largest lead of the game
  // The ball moved to a teammate before the play, and who gave it up; the assist finder credits him.
  // Cleared as each step starts. (The assist finder calls them HandlerPassedFlag and PassingHandler.)
  int PassBeforeShot = 0;
  int PassingPlayer = 0;
  int ForceBallMove = 0;  // 1 = the play called demands a move of the ball; the rules never set it
  // A one-play switch of the play-now routine, cleared with the play: the rules never set it, and
  // nothing reads it (the pass narration's drive test reads the test frame's FakeDriveNowCheck).
  int DriveNowFlag = 0;
  // The resume save of the game in progress: its file name and kind (empty: the ordinary save after a
  // play), and whether it cannot be saved at all (an exhibition between leagues; also named CrossFolderGame
  // and CrossFolderExhibition).
  std::string BoxFileName;
  std::string SaveGameKind;  // also named SaveLabel (by the play start) and SaveGameTag (by the save)
  bool UnsavableGame = false;
  int BadPassTurnover = 0;  // 1 = the game screen's pass command was ruled a turnover
  int BackcourtFoul = 0;    // 1 = the step's non-shooting foul was in the backcourt (the clock reads it)
  int InbounderSlot = 0;
  int InboundReceiverSlot = 0;
  // Calibration totals of the shots: count, the sums of the shooters' put-back, drive, fastbreak,
  // inside and outside shares, and fastbreak shots by the shooter's court slot. They grow over every
  // game the program plays: a new game carries them over.
  std::int32_t CalibrationShotCount = 0;
  std::array<double, 5> CalibrationShareSums{};
  std::array<std::int32_t, GameState::kCourtSlots> CalibrationFastbreakCount{};
  std::array<double, GameState::kCourtSlots> CalibrationFastbreakShare{};

  // The three competing weights and what the weighing sets.
  std::int16_t ShotChance = 0;
  std::int16_t TurnoverChance = 0;
  std::int16_t FoulChance = 0;
  int BallCoverage = 3;  // 1 "Off" .. 6 "Foul"
  int LastSecondShot = 0;
  std::int16_t HeightMismatch = 0;
  bool ShotBlocked = false;
  BySide<int> DoubleFoulPlayers{};  // the two players of a double foul

  // The make chances per 1000 and the two-point tactical adjustment.
  std::int32_t TwoPointChance = 0;
  std::int32_t ThreePointChance = 0;
  // The adjustments and the free-throw chance: nothing reads it but the tests (each chance takes its
  // adjustment at once).
  std::int16_t TwoPointAdjustment = 0;
  std::int16_t ThreePointAdjustment = 0;  // (nothing reads it: see above)
  std::int32_t FreeThrowChance = 0;       // (nothing reads it: see above)

  // The defensive coverage of the play.
  std::array<std::int32_t, 7> CoverageTermSum{};  // terms 1..6
  std::array<std::int32_t, 7> CoverageTermWeight{};
  std::array<double, 7> CoverageTermNorm{};
  double CoverageFactor = 0;
  double CoverageAverage = 0;

  // Strategy usage in this game: offensive calls 1..5 ("INSIDE", "OUTSIDE", "THREE", "FASTBREAK",
  // "DRIVE") by side; the defense's pressure, help and type by defending side and value 0..4; the
  // coverage by defending side, shot option 1..3, shooting rating 0..10 and coverage level 1..6.
  BySide<std::array<std::int16_t, 6>> PlayCallCounts{};
  BySide<std::array<std::int16_t, 5>> PressureCounts{}, HelpCounts{}, DefenseTypeCounts{};
  BySide<std::array<std::array<std::array<std::int16_t, 7>, 11>, 4>> CoverageCounts{};

  // The court era averages of each side as last worked out, with the era rows of its five court slots
  // they came from (year * 2 + 1 for a college row, year * 2 for a pro row, -1 for an empty slot): the
  // step works them out again only when a row changes. The era tables are loaded once at start-up.
  struct CourtEraAverages {
    bool Known = false;
    std::array<int, 6> Rows{};  // slots 1..5
    // The side's court places of the last step, when it ran in fast mode: there the records stay as
    // they are, so the same places give the same rows.
    bool PlacesKept = false;
    ByCourtSlot<int> Places{};
    double Fga = 0, TwoPct = 0, FtPct = 0, ThreePct = 0, Fouls = 0, Fta = 0, Turnovers = 0;
  };
  BySide<CourtEraAverages> CourtEraKnown{};
  // The drawn foul's terms of a defending five that follow from its players' records alone: the sum of
  // their eras' foul rates and each court slot's real fouls a minute (a minute more), for the court
  // places of the last fast-mode step, where the records stay as they are.
  struct DefenderFoulTerms {
    bool Known = false;
    ByCourtSlot<int> Places{};
    double EraFouls = 0;
    ByCourtSlot<bool> Counted{};  // a player on court with a base year
    ByCourtSlot<double> FoulRate{};
  };
  BySide<DefenderFoulTerms> DefenderFoulsKnown{};
  // The terms of the turnover and drawn-foul weights that follow from a ball handler's record, his
  // era's row and his side's shot shares alone, kept by side and place in fast mode, where the records
  // and the shares stay as they are for the game; a step outside fast mode forgets them all.
  struct HandlerWeightTerms {
    bool Known = false;
    double ThreeShare = 0;      // threes among his attempts: 3PA / (FGA + 1)
    double HandlingVolume = 0;  // his ball handling volume, in thousands
    // The turnover weight's terms by his inside, outside, drive and three ratings, and its blend of
    // his put-back, inside, drive and outside shares.
    std::array<double, 4> TurnoverRatingTerms{};
    double TurnoverShareTerm = 0;
    // The drawn-foul weight: the made twos' term, the factor of his base year (0 for none), the
    // 0.9 steps of his drive, fast-break and passing ratings, the rebounds' term, the 1.1 steps of a
    // three-point shooter above his era (ThreeShooter: ten threes tried or more), the 0.99 steps of
    // his free-throw marks, the rating terms and the blend of his shares.
    double FoulMadeTerm = 0;
    double FoulYearFactor = 0;
    int FoulRatingSteps = 0;
    double FoulReboundTerm = 0;
    bool ThreeShooter = false;
    int FoulThreeSteps = 0;
    int FoulFreeThrowMarks = 0;
    std::array<double, 4> FoulRatingTerms{};
    double FoulShareTerm = 0;
  };
  BySidePlace<HandlerWeightTerms> KeptHandlerTerms{};
  bool HandlerTermsKept = false;           // some entry of KeptHandlerTerms is known
  HandlerWeightTerms FreshHandlerTerms{};  // the terms of a step outside fast mode
  // The coverage factor's blend of the five matchups of an offense, before the call's and the defense
  // type's corrections, for the offensive places and their defenders' places (by offensive slot) of
  // its last fast-mode play: it follows from those players' records alone, which stay in fast mode.
  struct CoverageBlend {
    bool Known = false;
    std::array<int, 6> Offense{}, Defender{};  // slots 1..5
    double Factor = 0;
  };
  BySide<CoverageBlend> KeptCoverageBlend{};
};
