// The players of the two game sides as the engine reads them through a game: their ratings and their
// real- and replay-season lines as plain numbers, unpacked once from the packed player records, with the
// parts of the coach's weights that follow from nothing else.
//
// None of these changes while a game is played: the booking writes the game's own line and the play
// counts, which stay in the records and are read there. A player is unpacked at his first read of a game
// session, and again after his side's players were changed (coach::RenewGameRatings).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/indexed_array.h"
#include "program/roster_place.h"
#include "program/side.h"

// The fields of one statistic line that the coach reads.
struct GameRatingsLine {
  int Games = 0;
  int Minutes = 0;
  int FieldGoalsAttempted = 0;
  int FieldGoalsMade = 0;
  int ThreesAttempted = 0;
  int FreeThrowsAttempted = 0;
  int FreeThrowsMade = 0;
  int Rebounds = 0;
  int OffensiveRebounds = 0;
  int Assists = 0;
  int Steals = 0;
  int BlockedShots = 0;
  int Turnovers = 0;
  int PersonalFouls = 0;

  bool operator==(const GameRatingsLine&) const = default;
};

struct GamePlayerRatings {
  bool Known = false;  // unpacked in this game session

  // The stored ratings.
  int OffenseRating = 0;
  int PassingRating = 0;
  int InsideRating = 0;
  int OutsideRating = 0;
  int FastbreakRating = 0;
  int RealInsidePct = 0;
  int DefReboundRating = 0;
  int PrimaryPosition = 0, SecondaryPosition = 0, SpotPosition = 0;
  std::array<int, 6> ShotSelection{};  // by kind 1..5 (Inside, Outside, Three, Drive, Fastbreak)
  int BaseYear = 0;
  int HeightInches = 0;  // feet x 12 + inches
  bool College = false;  // player type "C"
  char PlayerType = ' ';
  bool HasPosition = false;  // a primary, secondary or spot position
  GameRatingsLine Real, Replay;

  // Open status, from the lines and ratings alone. The three-point weight's possession count is
  // (PossessionBase + k x real FTA) x FastbreakKeep - ReboundShare for the era's k.
  double PossessionBase = 0;               // 0.95 x real FGA + real TO
  double FastbreakKeep = 0;                // 1 - 0.01 x "O-Fast"
  double ReboundShare = 0;                 // the inside factor times the real offensive rebounds
  std::array<int, 3> ThreeWeightBySlot{};  // the weight before its first draw: slot 1, slot 2, slots 3-5
  double FastbreakFactor = 0;              // the three-point weight's scale for a passing guard
  double RealThreePace = 0;                // real 3PA / (real FGM + 1)
  double ReplayThreePace = 0;              // replay 3PA / (replay FGM + 1)
  bool ThreePaceLines = false;             // Three preference 3, more than four threes in both lines
  double ReplayPacePower = 0;              // (replay pace / real pace)^1.3, where the real pace is above 0
  // The open weight's line tests and rates: the usage rates (FGA + TO + FTA) / (Min + 1) of the real
  // and replay lines, the two-point volume ratio and the three-point volume ratio.
  bool UsageLines = false;  // two-point attempts and minutes enough in both lines
  double RealUsage = 0, ReplayUsage = 0;
  double TwoPointVolume = 0;  // only where UsageLines holds
  bool ThreeVolumeLines = false;
  double ThreeVolume = 0;  // only where ThreeVolumeLines holds

  // The ball-handler choice: the half-court shot-volume test and ratio (replay FGA a minute over real),
  // and on the fast break the replay attempts a minute over the real ones (a minute more in each).
  bool ShotVolumeLines = false;
  double ShotVolume = 0;            // only where ShotVolumeLines holds
  bool FastbreakShotLines = false;  // real FGA / (Min + 1) above 0
  double FastbreakShotRatio = 0;    // only where FastbreakShotLines holds

  // The assist credit: real assists a minute (a minute more) to the 1.75, the assist-volume test and
  // ratio (replay assists a minute over real), real FGA a game (0 without games).
  double AssistPower = 0;
  bool AssistVolumeLines = false;
  double AssistVolume = 0;  // only where AssistVolumeLines holds
  double ShotsPerGame = 0;

  // The rebound: real offensive and defensive rebounds a minute (a minute more) times 1000, and the
  // real and replay rebounds a minute (a minute more).
  double OffensiveReboundWeight = 0, DefensiveReboundWeight = 0;
  double RealReboundRate = 0, ReplayReboundRate = 0;

  // The fouler: real fouls a minute (a minute more) times 1000, real minutes a game (a game more), and
  // replay fouls a minute over real ones (a foul and a minute more in the real line).
  double FoulWeight = 0;
  double MinutesPerGame = 0;
  double FoulVolume = 0;

  // The play time's team pace: his real possessions (nearest whole number) a minute (a tenth more),
  // times the minutes of a game of his kind (40 for a college player, else 48).
  double PacePerGame = 0;

  // The open status's three-point terms of this player for one moment's key (his court slot's kind,
  // the ball handler's era and the rules and plan the weight reads): written by the open status alone
  // and read again while the key holds, so that a weight the draws do not change is worked out once.
  // Unpacking the player again forgets them. They are no part of the player's value: two players
  // compare equal whatever either keeps.
  struct OpenThreeTerms {
    std::uint64_t key = 0;  // 0: nothing kept
    int u = 0;              // the possession count
    int t = 0;              // the weight before the first draw
    int cap95 = 0, cap90 = 0;
    bool heightDraw = false;  // the weight draws against his height
    bool paceCheck = false;   // his three-point rate is held to his season's
    bool paceDraw = false;    // the rate check draws against his game minutes
    bool eraScale = false;    // scaled by the target era's three-point attempts over his handler's era's
    double ratio = 0;
    // The weights of the outcomes without a passed pace draw (bits 0 and 1 of the draws' outcome).
    unsigned weightKnown = 0;
    std::array<int, 4> weightBy{};
    bool operator==(const OpenThreeTerms&) const { return true; }
  };
  mutable OpenThreeTerms OpenThree;

  bool operator==(const GamePlayerRatings&) const = default;
};

// By side 1..2 and roster place 0..31. Held apart from the session's own tables, so that moving a session
// moves no player.
struct GameRatings {
  static constexpr int kPlaces = 32;
  std::vector<GamePlayerRatings> Players = std::vector<GamePlayerRatings>(2 * kPlaces);

  GamePlayerRatings& At(Side side, int place) {
    const int n = SideNumber(side);
    if (static_cast<unsigned>(n - 1) >= 2u) [[unlikely]]
      base::ThrowTableIndex(n, 1, 2);
    if (static_cast<unsigned>(place) >= static_cast<unsigned>(kPlaces)) [[unlikely]]
      base::ThrowTableIndex(place, 0, kPlaces - 1);
    return Players[static_cast<std::size_t>((n - 1) * kPlaces + place)];
  }
  GamePlayerRatings& At(Side side, RosterPlace place) { return At(side, place.Number()); }
};
