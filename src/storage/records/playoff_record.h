// PlayoffRecord: the league's playoffs, five brackets of sixteen seeds and fifteen series each (series
// 0 receives a bracket's champion). Record 1 of the file ZqPlayoff holds the record at the start of
// its 30000-byte slot; a write keeps the rest of the slot as it was.
#pragma once

#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "base/fixed_text.h"

static_assert(std::endian::native == std::endian::little, "records are stored little-endian");

constexpr const char* kPlayoffFileName = "ZqPlayoff";
constexpr std::size_t kPlayoffRecordLength = 30000;

#pragma pack(push, 1)

// Indices: bracket b 1 to 5, seed d 1 to 16, series s 0 to 15, game g 1 to 7 (0 to 7 in the date
// tables), game side k 1 (visitors) or 2 (home side of that game), round r 0 to 5. The bracket index
// runs fastest on disk, so every table is declared with its dimensions in reverse and its 1-based
// indices shifted to 0: Seeds[d - 1][b - 1], HomeTeams[s][b - 1], LastScores[k - 1][s][b - 1],
// BoxFiles[g - 1][s][b - 1], GameMonths[g][s][b - 1]. The accessors named ...At take (b, s[, g|k])
// as the league data numbers them.
struct PlayoffRecord {
  std::int16_t Seeds[16][5];          // team number of each seed, 0 = none
  std::int16_t HomeTeams[16][5];      // team with home court, 0 = not yet known
  std::int16_t AwayTeams[16][5];      // the other team, 0 = not yet known
  std::int16_t SeriesStarted[16][5];  // > 0 in any series 1 to 15: the bracket has started
  std::uint8_t AwayWins[16][5];
  std::uint8_t HomeWins[16][5];
  std::uint8_t SpareByte;
  std::uint8_t SeriesLength[6];       // wins that decide a series, by round 0 to 5 as stored
  std::uint8_t LastScores[2][16][5];  // points of each side in the series' latest game
  std::uint8_t Reserved967[3];
  std::uint8_t SpareSeriesBytes1[16][5];
  std::uint8_t SpareSeriesBytes2[16][5];
  FixedText<20> BoxFiles[7][16][5];     // box-score file of each game
  FixedText<20> GameResults[7][16][5];  // result line of each game
  std::uint8_t LastGameMonth[16][5];
  std::uint8_t LastGameDay[16][5];
  std::uint8_t GameMonths[8][16][5];  // list positions, games 0 to 7
  std::uint8_t GameDays[8][16][5];    // list positions, games 0 to 7
  std::uint8_t ReSeed;                // 1 = re-seed between rounds
  std::uint8_t DefaultsMarker;        // 99 once the load's defaults were applied
  std::uint8_t FinalHomeSwap;         // 1 = home court of the final swapped by the user
  std::uint8_t CurrentBracket;        // 1 to 5

  std::int16_t& SeedsAt(int b, int d) {
    assert(b >= 1 && b <= 5 && d >= 1 && d <= 16);
    return Seeds[d - 1][b - 1];
  }
  std::int16_t SeedsAt(int b, int d) const {
    assert(b >= 1 && b <= 5 && d >= 1 && d <= 16);
    return Seeds[d - 1][b - 1];
  }
  std::int16_t& HomeTeamsAt(int b, int s) { return HomeTeams[CheckedSeries(s)][CheckedBracket(b) - 1]; }
  std::int16_t HomeTeamsAt(int b, int s) const { return HomeTeams[CheckedSeries(s)][CheckedBracket(b) - 1]; }
  std::int16_t& AwayTeamsAt(int b, int s) { return AwayTeams[CheckedSeries(s)][CheckedBracket(b) - 1]; }
  std::int16_t AwayTeamsAt(int b, int s) const { return AwayTeams[CheckedSeries(s)][CheckedBracket(b) - 1]; }
  std::int16_t& SeriesStartedAt(int b, int s) {
    return SeriesStarted[CheckedSeries(s)][CheckedBracket(b) - 1];
  }
  std::int16_t SeriesStartedAt(int b, int s) const {
    return SeriesStarted[CheckedSeries(s)][CheckedBracket(b) - 1];
  }
  std::uint8_t& AwayWinsAt(int b, int s) { return AwayWins[CheckedSeries(s)][CheckedBracket(b) - 1]; }
  std::uint8_t AwayWinsAt(int b, int s) const { return AwayWins[CheckedSeries(s)][CheckedBracket(b) - 1]; }
  std::uint8_t& HomeWinsAt(int b, int s) { return HomeWins[CheckedSeries(s)][CheckedBracket(b) - 1]; }
  std::uint8_t HomeWinsAt(int b, int s) const { return HomeWins[CheckedSeries(s)][CheckedBracket(b) - 1]; }
  std::uint8_t& LastScoresAt(int b, int s, int k) {
    assert(k >= 1 && k <= 2);
    return LastScores[k - 1][CheckedSeries(s)][CheckedBracket(b) - 1];
  }
  std::uint8_t LastScoresAt(int b, int s, int k) const {
    assert(k >= 1 && k <= 2);
    return LastScores[k - 1][CheckedSeries(s)][CheckedBracket(b) - 1];
  }
  std::uint8_t& SpareSeriesBytes1At(int b, int s) {
    return SpareSeriesBytes1[CheckedSeries(s)][CheckedBracket(b) - 1];
  }
  std::uint8_t& SpareSeriesBytes2At(int b, int s) {
    return SpareSeriesBytes2[CheckedSeries(s)][CheckedBracket(b) - 1];
  }
  std::uint8_t SpareSeriesBytes1At(int b, int s) const {
    return SpareSeriesBytes1[CheckedSeries(s)][CheckedBracket(b) - 1];
  }
  std::uint8_t SpareSeriesBytes2At(int b, int s) const {
    return SpareSeriesBytes2[CheckedSeries(s)][CheckedBracket(b) - 1];
  }
  FixedText<20>& BoxFilesAt(int b, int s, int g) {
    assert(g >= 1 && g <= 7);
    return BoxFiles[g - 1][CheckedSeries(s)][CheckedBracket(b) - 1];
  }
  const FixedText<20>& BoxFilesAt(int b, int s, int g) const {
    assert(g >= 1 && g <= 7);
    return BoxFiles[g - 1][CheckedSeries(s)][CheckedBracket(b) - 1];
  }
  FixedText<20>& GameResultsAt(int b, int s, int g) {
    assert(g >= 1 && g <= 7);
    return GameResults[g - 1][CheckedSeries(s)][CheckedBracket(b) - 1];
  }
  const FixedText<20>& GameResultsAt(int b, int s, int g) const {
    assert(g >= 1 && g <= 7);
    return GameResults[g - 1][CheckedSeries(s)][CheckedBracket(b) - 1];
  }
  std::uint8_t& LastGameMonthAt(int b, int s) {
    return LastGameMonth[CheckedSeries(s)][CheckedBracket(b) - 1];
  }
  std::uint8_t LastGameMonthAt(int b, int s) const {
    return LastGameMonth[CheckedSeries(s)][CheckedBracket(b) - 1];
  }
  std::uint8_t& LastGameDayAt(int b, int s) { return LastGameDay[CheckedSeries(s)][CheckedBracket(b) - 1]; }
  std::uint8_t LastGameDayAt(int b, int s) const {
    return LastGameDay[CheckedSeries(s)][CheckedBracket(b) - 1];
  }
  std::uint8_t& GameMonthsAt(int b, int s, int g) {
    assert(g >= 0 && g <= 7);
    return GameMonths[g][CheckedSeries(s)][CheckedBracket(b) - 1];
  }
  std::uint8_t GameMonthsAt(int b, int s, int g) const {
    assert(g >= 0 && g <= 7);
    return GameMonths[g][CheckedSeries(s)][CheckedBracket(b) - 1];
  }
  std::uint8_t& GameDaysAt(int b, int s, int g) {
    assert(g >= 0 && g <= 7);
    return GameDays[g][CheckedSeries(s)][CheckedBracket(b) - 1];
  }
  std::uint8_t GameDaysAt(int b, int s, int g) const {
    assert(g >= 0 && g <= 7);
    return GameDays[g][CheckedSeries(s)][CheckedBracket(b) - 1];
  }

 private:
  static int CheckedBracket(int b) {
    assert(b >= 1 && b <= 5);
    return b;
  }
  static int CheckedSeries(int s) {
    assert(s >= 0 && s <= 15);
    return s;
  }
};

#pragma pack(pop)

static_assert(sizeof(PlayoffRecord) == 24974);
static_assert(std::is_trivially_copyable_v<PlayoffRecord> && std::is_standard_layout_v<PlayoffRecord>);
static_assert(offsetof(PlayoffRecord, Seeds) == 0);
static_assert(offsetof(PlayoffRecord, HomeTeams) == 160);
static_assert(offsetof(PlayoffRecord, AwayTeams) == 320);
static_assert(offsetof(PlayoffRecord, SeriesStarted) == 480);
static_assert(offsetof(PlayoffRecord, AwayWins) == 640);
static_assert(offsetof(PlayoffRecord, HomeWins) == 720);
static_assert(offsetof(PlayoffRecord, SpareByte) == 800);
static_assert(offsetof(PlayoffRecord, SeriesLength) == 801);
static_assert(offsetof(PlayoffRecord, LastScores) == 807);
static_assert(offsetof(PlayoffRecord, Reserved967) == 967);
static_assert(offsetof(PlayoffRecord, SpareSeriesBytes1) == 970);
static_assert(offsetof(PlayoffRecord, SpareSeriesBytes2) == 1050);
static_assert(offsetof(PlayoffRecord, BoxFiles) == 1130);
static_assert(offsetof(PlayoffRecord, GameResults) == 12330);
static_assert(offsetof(PlayoffRecord, LastGameMonth) == 23530);
static_assert(offsetof(PlayoffRecord, LastGameDay) == 23610);
static_assert(offsetof(PlayoffRecord, GameMonths) == 23690);
static_assert(offsetof(PlayoffRecord, GameDays) == 24330);
static_assert(offsetof(PlayoffRecord, ReSeed) == 24970);
static_assert(offsetof(PlayoffRecord, DefaultsMarker) == 24971);
static_assert(offsetof(PlayoffRecord, FinalHomeSwap) == 24972);
static_assert(offsetof(PlayoffRecord, CurrentBracket) == 24973);
