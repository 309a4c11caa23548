// The booking of the game in progress: the game counters beside the players' game lines, the runs and
// lead changes, the milestone line of the step, the per-play values the booking phases hand to one
// another, and the calibration tallies. Tables are sized once here.
//
// Sides are 1 (visitor) and 2 (home); players are roster places 1..30 (place 0 is nobody).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "program/game_tables.h"
#include "program/offense_call.h"
#include "program/side.h"
#include "program/situation.h"

struct BookingState {
  // Per-period counters of each player, cleared by the clock at period ends.
  BySidePlace<std::int16_t> PeriodPoints{}, PeriodRebounds{}, PeriodAssists{}, PeriodSteals{}, PeriodBlocks{},
      PeriodTurnovers{};
  // Points a player scored while holding court slot 1..5; a scorer off the court slots books none here.
  ByCourtSlot<BySidePlace<std::int16_t>> PointsByCourtSlot{};  // [slot][side][player]
  BySidePlace<std::int16_t> GamePlusMinus{};
  // Game copies of the on-court counters of the player records.
  BySidePlace<std::int16_t> GameOnCourtAssisted{}, GameOnCourtFGA{}, GameOnCourtOpponentFGA{},
      GameOnCourtMisses{}, GameOnCourtOpponentMisses{};
  BySidePlace<std::int16_t> ShootingStreak{};  // made (> 0) or missed (< 0) in a row

  // Per side.
  // Every turnover of the side in this game; the post-game totals of a league game replace it with the
  // sum of the players' game lines, without the team turnovers.
  BySide<std::int16_t> SideTurnovers{};
  BySide<std::int16_t> TeamTurnovers{};        // turnovers charged to no player
  BySide<std::int16_t> TeamRebounds{};         // rebounds charged to no player
  BySide<std::int32_t> DroughtTime{};          // tenths since the side last scored
  BySide<std::int32_t> DroughtTimeBefore{};
  BySide<std::int16_t> FastbreakPoints{};

  std::optional<Side> LeadingSide;  // the side last strictly ahead, none until one side has led
  std::int16_t LeadChanges = 0;
  std::int16_t TimesTied = 0;
  std::optional<Side> RunSide;  // the side that scored last, none before the game's first points
  std::int16_t RunPoints = 0;

  // The milestone stat line of the step.
  std::int16_t MilestonePlayer = 0;
  std::optional<Side> MilestoneSide;  // none while the step set no milestone
  std::string MilestoneLine;
  std::int16_t MilestoneCount = 0;
  std::int16_t MilestonePrevious = 0;
  std::int16_t FirstHalfFlag = 0;

  // Per-play values set at the start of the step.
  std::int16_t StatPeriod = 1;  // Period, or 5 in every overtime
  std::int16_t TyingShot = 0, GoAheadShot = 0;
  std::int16_t ShotStuck = 0, BasketInterference = 0;
  // A step only brought the ball into play: nothing reads it (no Part of the game loop does).
  std::int16_t NoShotYet = 0;
  std::int16_t BackcourtStart = 0;
  std::int16_t OffensiveRebound = 0;
  std::int16_t OutOfBoundsShotClockReset = 1;
  // For the full-court animation: the fast break's leader; nothing reads it (no animation Part does).
  std::int16_t FastbreakLeaderSlot = 0;
  // The free-throw shooter's slot where the ball was placed, for the full-court animation; the ball
  // placement leaves it 0, which the play message carries to the guest.
  std::int16_t FreeThrowMarkerSlot = 0;  // (the play message's FullCourtMarkerIndex)
  std::int16_t HelpDefenderSlot = 0;
  bool DunkShot = false;  // the shot of the step is told as a dunk
  bool LastShotBlocked = false;  // the block of the last play (the play message's ShotFlagText)
  std::int16_t LastShotBlocker = 0;
  Side PlayOffenseSide = Side::Visitor, PlayDefenseSide = Side::Home;
  // The sides as the play began, for the offensive-foul and rebound narrators: nothing reads it (no
  // narrator's Part does).
  Side NarrationOffenseSide = Side::Visitor, NarrationDefenseSide = Side::Home;
  std::int16_t PlayBallHandler = 0, PlayBallHandlerSlot = 0;
  Situation PlaySituation = Situation::None;
  OffenseCall LastOffenseCall = OffenseCall::None;
  Situation LastSituation =
      Situation::None;  // the situation after the previous step that reached the closing phase
  std::int16_t FlagrantLevel = 0;
  std::int16_t FreeThrowsAwarded = 0;
  std::int16_t FreeThrowsTaken = 0;
  std::string FoulCountOrdinal;
  // 1 = the defensive rebound of a missed tip was booked in this step: the possession step does not
  // continue the rebound itself (the hand-over's ReboundSettled).
  std::int16_t TipReboundTaken = 0;
  std::int16_t GameDecidedSaid = 0;
  // 1 = a turnover or steal gave the ball to the side that was defending when the play began (the
  // period-end narration's TurnoverPossession, the steal hand-over's BookingPossessionChange).
  std::int16_t AfterTurnover = 0;

  std::int16_t PlayType = 0;  // the play's type for the calibration tallies (CalibrationState)
};
