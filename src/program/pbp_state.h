// The play-by-play presentation: the box of lines on the game screen, the line being presented, the
// replay store, the spoken calls waiting after a play, the handshake with the internet peer, and the
// film loaded for viewing with the older film layout.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "base/field_array.h"
#include "base/fixed_text.h"

static_assert(std::endian::native == std::endian::little, "records are stored little-endian");

// Slot length of a film file in the older layout; a record fills the first 959 bytes of its slot.
constexpr std::size_t kOldFilmRecordLength = 1000;
constexpr int kOldFilmLinesPerRecord = 20;

#pragma pack(push, 1)

// One play of a film in the older layout (20 lines of 45 characters). Only read, never written.
struct FilmPlayRecordOld {
  FieldArray<FixedText<15>, 1, 2> TeamNames;
  std::uint8_t PlayPeriod;
  std::int16_t PlayClock;  // tenths of a second left in the period
  FieldArray<std::uint8_t, 1, 2> PlayScores;
  std::uint8_t LineCount;
  FieldArray<FixedText<45>, 1, kOldFilmLinesPerRecord> Lines;
  std::uint8_t CaptureMarker;
  FieldArray<std::uint8_t, 1, kOldFilmLinesPerRecord> LineCodes;
  std::int16_t RecordVersion;
};

#pragma pack(pop)

static_assert(std::is_trivially_copyable_v<FilmPlayRecordOld>);
static_assert(sizeof(FilmPlayRecordOld) == 959);
static_assert(offsetof(FilmPlayRecordOld, PlayPeriod) == 30);
static_assert(offsetof(FilmPlayRecordOld, PlayClock) == 31);
static_assert(offsetof(FilmPlayRecordOld, PlayScores) == 33);
static_assert(offsetof(FilmPlayRecordOld, LineCount) == 35);
static_assert(offsetof(FilmPlayRecordOld, Lines) == 36);
static_assert(offsetof(FilmPlayRecordOld, CaptureMarker) == 936);
static_assert(offsetof(FilmPlayRecordOld, LineCodes) == 937);
static_assert(offsetof(FilmPlayRecordOld, RecordVersion) == 957);

// One line of the play-by-play box with its result icon, as the game screen draws it. Positions and
// heights are twips inside the box.
struct PbpBoxLabel {
  bool Visible = false;
  std::string Caption;  // plain text
  std::string ToolTip;  // plain text
  std::int32_t ForeColor = 0;
  std::int32_t BackColor = 16777215;
  bool Bold = true;
  int FontSize = 9;
  int Top = 0;
  int Height = 0;
  // The result icon beside the line; its top and height are set when the box is laid out.
  int IconTop = 0;
  int IconHeight = 0;
  bool IconVisible = false;
  std::string IconCaption;
  std::int32_t IconForeColor = 0;
  std::int32_t IconBackColor = 0;
};

struct PbpState {
  static std::array<PbpBoxLabel, 51> DesignedBox() {
    std::array<PbpBoxLabel, 51> box{};
    for (std::size_t k = 0; k < box.size(); ++k) {
      box[k].Height = 255;
      box[k].Top = 30 + static_cast<int>(k) * 248;
    }
    return box;
  }

  static constexpr int kBoxLabels = 50;      // labels 0..50
  static constexpr int kReplayPlays = 1000;  // replay store: plays 1..1000
  static constexpr int kReplayLines = 50;    // lines 1..50 of a stored play

  // The line being presented, 1..PbpLineCount (ShowLineIndex); the animation routines read it.
  int PbpLineIndex = 0;
  // 1 = line 1..50 morphs the markers to new set-up spots (the tip animation's hook); 0 = not. The
  // jump ball marks its toss line; game preparation and each pass of the main loop empty it. (The game
  // flow calls it PbpLineTipAnimation.)
  std::array<std::int16_t, kBoxLabels + 1> PbpLineMorph{};
  // 1 = the play is shown without the scoreboard picture, or without the court picture: the rules never
  // set it (no possession step's Part does), and the presentation reads it as 0.
  int HideScoreboardDuringPlay = 0;
  int HideCourtDuringPlay = 0;  // the rules never set it either
  // The box: labels 0..50 and the highest label index that fits inside it (recomputed every play). The
  // labels start where the window places them before any layout: a line of the default font each.
  std::array<PbpBoxLabel, kBoxLabels + 1> Box = DesignedBox();
  int FitLimit = 13;
  // Every caption written into the box during the game, first to last (the game screen's play list);
  // a row of 100 "-" follows each watched play.
  std::vector<std::string> ReplayList;

  // The replay store of the watched plays: ReplayLines[play][line], plays 1..ReplayPlayCount. Grows as
  // plays are stored; a game that presents more than kReplayPlays plays keeps its first ones.
  std::vector<std::array<std::string, kReplayLines + 1>> ReplayLines;
  int ReplayPlayCount = 0;

  // The spoken calls the narration prepares while a play is booked, spoken and emptied after its
  // lines. (The miscellaneous call is the narration's PossessionCallText, the substitution call the
  // lineups' SubstitutionCallText.)
  std::string ScoreCallText;
  std::string FoulCallText;
  std::string PeriodEndCallText;
  int SpeechFlags = 0;     // 1 speak asynchronously, 2 purge what is queued first
  int SkipStatPanels = 0;  // 1 while the refresh before the spoken calls leaves the side panels alone

  // The full-court result banner of the last play; empty caption = none shown.
  std::string BannerCaption;
  std::int32_t BannerBackColor = 0;
  std::int32_t BannerForeColor = 0;

  // The internet handshake of the host: the client's receipt and the end of its viewing.
  int NetPbpReceived = 0;
  int NetPbpViewed = 0;

  // The film loaded for viewing: 2017 = it is in the game film table (FilmPlays), any other value = in
  // FilmPlaysOld, entries 1..FilmPlayCount (elements 0..1500).
  int FilmVersion = 0;
  std::vector<FilmPlayRecordOld> FilmPlaysOld;
};
