// The event log and the scoring plays of the game in progress: one event-log entry per play step (and
// a few more for events within a step), one scoring-play entry per basket or made free throw. Sized
// once per game; appending stops at the last entry. Fields never written read as blanks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "base/fixed_text.h"

#pragma pack(push, 1)

struct EventLogEntry {
  std::uint8_t Quarter;    // the period when the entry was opened
  FixedText<6> ClockText;  // the game clock at the end of the step
  FixedText<3> TeamAbbrev;
  FixedText<12> PlayerName;
  FixedText<10> EventWord;  // the call in lower case, "Rebound", "Three/2"
  FixedText<6> ResultCode;
  FixedText<7> ScoreText;  // visitor score right-aligned in three, "-", home score
  FixedText<25> Detail;    // "R:" rebounder or "A:" assister
};

struct ScoringPlayEntry {
  std::uint8_t Scorer;
  std::uint8_t ScoringSide;
  std::uint8_t VisitorScore;
  std::uint8_t HomeScore;
  std::uint8_t Quarter;
  std::int16_t ClockTenths;  // game clock left after the play
  FixedText<1> ShotCode;
  std::uint8_t ScorerPoints;  // the scorer's game points including this score
};

#pragma pack(pop)

static_assert(std::is_trivially_copyable_v<EventLogEntry>);
static_assert(sizeof(EventLogEntry) == 70);
static_assert(offsetof(EventLogEntry, ClockText) == 1);
static_assert(offsetof(EventLogEntry, TeamAbbrev) == 7);
static_assert(offsetof(EventLogEntry, PlayerName) == 10);
static_assert(offsetof(EventLogEntry, EventWord) == 22);
static_assert(offsetof(EventLogEntry, ResultCode) == 32);
static_assert(offsetof(EventLogEntry, ScoreText) == 38);
static_assert(offsetof(EventLogEntry, Detail) == 45);
static_assert(sizeof(ScoringPlayEntry) == 9);
static_assert(offsetof(ScoringPlayEntry, ClockTenths) == 5);
static_assert(offsetof(ScoringPlayEntry, ShotCode) == 7);
static_assert(offsetof(ScoringPlayEntry, ScorerPoints) == 8);

struct GameLog {
  static constexpr int kEventLogEntries = 2000;  // entries 1..2000
  static constexpr int kScoringPlays = 250;      // entries 1..250

  std::vector<EventLogEntry> EventLog = std::vector<EventLogEntry>(kEventLogEntries + 1);
  int EventLogCount = 0;
  std::vector<ScoringPlayEntry> ScoringPlays = std::vector<ScoringPlayEntry>(kScoringPlays + 1);
  int ScoringPlayCount = 0;

  // Opens the next entry and returns it. Past the last entry the count stays and the last entry is
  // written again.
  EventLogEntry& AppendEvent() {
    if (EventLogCount < kEventLogEntries) ++EventLogCount;
    CurrentEvent() = EventLogEntry{};
    return CurrentEvent();
  }
  ScoringPlayEntry& AppendScoringPlay() {
    if (ScoringPlayCount < kScoringPlays) ++ScoringPlayCount;
    CurrentScoringPlay() = ScoringPlayEntry{};
    return CurrentScoringPlay();
  }

  // The newest entries (entry 0, never listed, when none was written).
  EventLogEntry& CurrentEvent() { return EventLog[static_cast<std::size_t>(EventLogCount)]; }
  ScoringPlayEntry& CurrentScoringPlay() { return ScoringPlays[static_cast<std::size_t>(ScoringPlayCount)]; }
};
