// Module ZqFictionTools: one fictional player, made from the fictional name lists by position, quality
// and season year, with his body, season statistics from the era averages, ratings and salary, filed
// at the end of the player file and booked onto a team or into free agency.
#pragma once

#include <array>
#include <cstdint>

#include "program/team_slot.h"
#include "storage/era_lookup.h"

struct Program;
struct PlayerRecord;
struct FictionState;

namespace ZqFictionTools {

// The mean age, height (inches) and weight (pounds) of each position 1..5 (entry 0 unused), lowered
// for early seasons.
struct BodyTables {
  std::array<double, 6> MeanAge{};
  std::array<double, 6> MeanHeight{};
  std::array<double, 6> MeanWeight{};
};

// The body tables of season `year` (the year as requested, before it is bounded): each position's mean
// height and weight are lowered by 0.5 inch and 3 pounds for every mark 1990, 1980, .. 1950 that the
// year does not pass by more than a draw of 10.
BodyTables DrawBodyTables(Program& p, int year);

// The secondary and spot positions of a player of primary position `primary`, into the record.
void DrawSecondaryPositions(Program& p, PlayerRecord& player, int primary);

// The uniform number 0..55, as the text stored for it.
void DrawUniformNumber(Program& p, PlayerRecord& player);

// The body position: the primary position, or, one time in four, the secondary one when he has it.
int DrawBodyPosition(Program& p, const PlayerRecord& player);

// The age by quality, into the record.
void DrawAge(Program& p, PlayerRecord& player, int quality, const BodyTables& body, int bodyPosition);

// The height and weight, into the record; returns the height in whole inches.
int DrawHeightAndWeight(Program& p, PlayerRecord& player, const BodyTables& body, int bodyPosition);

// The talent level (about 4.5 for an average player, 0 the weakest) and the minutes per game the
// statistics are built on.
struct PlayingTime {
  double Talent = 4.5;
  double MinutesPerGame = 0;
};

// The season's minutes of `games` games of `minutesPerGame`, rounded (halves to the even number).
int SeasonMinutes(int games, double minutesPerGame);

// The talent by quality and the season's games and minutes, written into the real statistics line; the
// season has `seasonGames` games per team.
PlayingTime DrawTalentAndPlayingTime(Program& p, PlayerRecord& player, int quality, int bodyPosition,
                                     int seasonGames);

// The rest of the real statistics line from the era averages of the season, shaped by position,
// talent, age, height (whole inches) and weight.
void DrawSeasonStatistics(Program& p, PlayerRecord& player, const PlayingTime& time, int height,
                          const BodyTables& body, const ZQLOAD::EraFigures& era);

// What the generator made of one request.
enum class GenerateOutcome {
  Created,
  MissingNames,    // fewer than 10 last names: nothing was made
  PlayerFileFull,  // the player file holds kMaxPlayerRecord records: nothing was made
};

// Slot 1, where the league-wide runs make their players (each team loaded there in turn).
inline constexpr TeamSlot kLeagueRunSlot{1};

// Where the new player goes.
struct GenerateTarget {
  int team = 0;  // 1..720 a league team, 999 free agency; any other number files him unbooked
  // The team window is open: a league team's player goes into its roster place `place` in memory (the
  // window saves the team), and the team file is not written.
  bool rosterMode = false;
  TeamSlot slot = kLeagueRunSlot;  // the team slot whose place `place` holds the new player
  int place = 1;  // the place 1..30 in that slot; in roster mode an empty roster place of the team
};

struct GeneratedPlayer {
  GenerateOutcome outcome = GenerateOutcome::MissingNames;
  int playerId = 0;  // the new record number
  int team = 0;      // the team he was booked to (999 a free agent)
  TeamSlot slot;     // where the new player is held in the team slots: slot and place, or 0
  int place = 0;
};

// Adds a player's real-season minutes to his team's minutes by position (FictionState::
// TeamPositionMinutes): 0.75 of them at his primary position, 0.2 at his secondary and 0.05 at his spot
// position, each share rounded by itself; positions outside 1..5 take none.
void AddPositionMinutes(FictionState& f, int team, const PlayerRecord& player);

// Makes one fictional player of p.fiction's position, quality and year for `target`. A league team
// without an empty roster place (a roster that the team window holds full, or a team file whose roster
// is full) never loses a player: the new player goes to free agency.
GeneratedPlayer GenerateFictionalPlayer(Program& p, const GenerateTarget& target);

// Team `team` left current (CurrentTeam): the ratings rate the player being made for it, and the last
// one stays current for the maker's next request and the windows opened after the run.
void LeaveTeamRatedFor(Program& p, int team);
// Slot 1 left as the slot worked on (SlotIndex), where the league-wide runs make their players; it
// stays there for the windows opened after the run.
void LeaveSlotOneWorkedOn(Program& p);

}  // namespace ZqFictionTools
