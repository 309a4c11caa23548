// The play-by-play line buffer and the line operations every narrator writes through, with the naming,
// phrase and marker conventions they share.
//
// The buffer holds lines 1..50. A line past the last is dropped: the count still moves, so that a
// narrator stepping back lands where it expects, but nothing is written beyond line 50 (or before
// line 0), and the presentation shows at most 50 lines.
//
// The highest line kept (NarrationState::PbpLinesTop) covers every line written since the buffer was
// last cleared, its text and its marks (event, drive, ball event, cut-off slot), so that clearing the
// buffer clears only the lines up to it.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "base/zero_fill.h"
#include "program/play_result.h"
#include "program/program.h"
#include "storage/random_number.h"

struct PlayerRecord;

namespace pbp {

using base::ZeroTable;

// The line and per-line attribute operations that every narrator calls line after line are inline,
// below.
namespace line_detail {
inline bool InBuffer(int line) { return line >= 0 && line <= NarrationState::kLines; }
template <class A>
void Put(A& array, int index, int value) {
  if (index >= 0 && index < static_cast<int>(array.size())) {
    array[static_cast<std::size_t>(index)] = static_cast<std::int16_t>(value);
  }
}
template <class A>
int Get(const A& array, int index) {
  return index >= 0 && index < static_cast<int>(array.size()) ? array[static_cast<std::size_t>(index)] : 0;
}
// The text of a line outside the buffer.
inline const std::string kNoLine;
// Copies the first K and the last K of n bytes (K <= n <= 2K), which together are all n, every byte
// read before any is written.
template <std::size_t K>
inline void MoveEnds(char* to, const char* from, std::size_t n) {
  char head[K], tail[K];
  std::memcpy(head, from, K);
  std::memcpy(tail, from + n - K, K);
  std::memcpy(to, head, K);
  std::memcpy(to + n - K, tail, K);
}

// Copies n bytes; the two ranges may overlap. The texts a line is made of, and most whole lines (up to
// 64 bytes), are moved inline, every byte read before any is written, without a library call; longer
// ones through memmove.
inline void MoveShort(char* to, const char* from, std::size_t n) {
  if (n >= 8) {
    if (n <= 16) {
      MoveEnds<8>(to, from, n);
    } else if (n <= 32) {
      MoveEnds<16>(to, from, n);
    } else if (n <= 64) {
      MoveEnds<32>(to, from, n);
    } else {
      std::memmove(to, from, n);
    }
  } else if (n >= 4) {
    MoveEnds<4>(to, from, n);
  } else if (n > 0) {
    const char first = from[0], middle = from[n / 2], last = from[n - 1];
    to[0] = first;
    to[n / 2] = middle;
    to[n - 1] = last;
  }
}

// A mark of a line in one of the per-line tables that clearing the buffer clears up to the highest line
// kept: that line is raised to cover it.
template <class A>
void Mark(NarrationState& n, A& table, int line, int value) {
  if (line >= 0 && line < static_cast<int>(table.size())) {
    if (line > n.PbpLinesTop) n.PbpLinesTop = static_cast<std::int16_t>(line);
    table[static_cast<std::size_t>(line)] = static_cast<std::int16_t>(value);
  }
}
}  // namespace line_detail

// Clears the texts, ball slots, events, drives, ball events, cut-off slots and pass marks; the count
// and the shot-flight mark become 0.
void ClearBuffer(Program& p);
// Clears the lines' event marks alone, up to the highest line kept (above it every mark is 0 already).
void ClearEventMarks(NarrationState& n);

// The count raised by one, then that line's text is T.
void NewLine(Program& p, std::string_view text);
// The current line's text is replaced by T.
void SetLine(Program& p, std::string_view text);
// `out` becomes T, reusing its storage; T may be a view of `out` itself. Inline: most names and
// words the narration keeps are assigned this way, mostly a few bytes.
inline void AssignText(std::string& out, std::string_view text) {
  const std::size_t n = text.size();
  if (n <= out.size()) {
    // Within the text the string holds (where a view of the string itself lies): moved in place,
    // then only the length changes.
    line_detail::MoveShort(out.data(), text.data(), n);
    out.erase(n);
    return;
  }
  // Longer than the string's text, so not a view of it.
  out.clear();
  out.append(text);
}
// As SetLine and NewLine with T the parts joined: the text is put together in a fixed buffer and
// assigned once, without temporary strings. A part may be a line of the buffer itself.
void SetJoined(Program& p, std::initializer_list<std::string_view> parts);
void NewJoined(Program& p, std::initializer_list<std::string_view> parts);
template <class... Rest>
void SetLine(Program& p, std::string_view first, std::string_view second, const Rest&... rest) {
  SetJoined(p, {first, second, std::string_view(rest)...});
}
template <class... Rest>
void NewLine(Program& p, std::string_view first, std::string_view second, const Rest&... rest) {
  NewJoined(p, {first, second, std::string_view(rest)...});
}
// The current line becomes its own text trimmed of blanks at both ends, followed by T.
void Append(Program& p, std::string_view text);
// The current line gets T added to its text as it stands (no trimming).
void AppendRaw(Program& p, std::string_view text);
// The count raised by one; the new current line is left unchanged.
inline void NextLine(Program& p) {
  if (p.session.narration.PbpLineCount < 32767) ++p.session.narration.PbpLineCount;
}
// As NextLine, only when the current line's trimmed text is not empty.
void NextLineIfUsed(Program& p);
// The count lowered by one.
void BackOneLine(Program& p);
// The count back to 0; the lines keep their texts.
void RestartCount(Program& p);
// A new line "..".
void PauseLine(Program& p);

// The text of a line ("" outside 0..50) and the current line's text.
inline const std::string& Line(const Program& p, int line) {
  return line_detail::InBuffer(line) ? p.session.narration.PbpLines[static_cast<std::size_t>(line)]
                                     : line_detail::kNoLine;
}
inline const std::string& CurrentLine(const Program& p) { return Line(p, p.session.narration.PbpLineCount); }
// The lines the presentation shows: the count, lowered to 50.
int ShownLineCount(const Program& p);

// Per-line attributes of the current line (dropped outside their bounds).
inline void SetEvent(Program& p, int event) {
  NarrationState& n = p.session.narration;
  line_detail::Mark(n, n.PbpLineEvent, n.PbpLineCount, event);
}
inline void SetSound(Program& p, int sound) {
  line_detail::Put(p.session.narration.PlayStepEvent, p.session.narration.PbpLineCount, sound);
}
inline void SetSide(Program& p, Side side) {
  if (line_detail::InBuffer(p.session.narration.PbpLineCount))
    line_detail::Put(p.session.narration.PbpLineCode, p.session.narration.PbpLineCount, SideNumber(side));
}
// Marks the current line as one of neither side (side code 0).
inline void SetNoSide(Program& p) {
  if (line_detail::InBuffer(p.session.narration.PbpLineCount))
    line_detail::Put(p.session.narration.PbpLineCode, p.session.narration.PbpLineCount, 0);
}
// The ball slot of a line (lines -1..50).
inline void SetBallSlot(Program& p, int line, int slot) {
  line_detail::Put(p.session.narration.PbpLineBallSlot, line + 1, slot);
}
inline int BallSlot(const Program& p, int line) {
  return line_detail::Get(p.session.narration.PbpLineBallSlot, line + 1);
}
inline int Event(const Program& p, int line) {
  return line_detail::Get(p.session.narration.PbpLineEvent, line);
}
inline int Sound(const Program& p, int line) {
  return line_detail::Get(p.session.narration.PlayStepEvent, line);
}
inline int Side(const Program& p, int line) {
  return line_detail::Get(p.session.narration.PbpLineCode, line);
}
void SetDrive(Program& p, int line, int drive);
// The court-animation cue of the current line (ball out, violation banners, a steal by a court slot).
void SetBallEvent(Program& p, int event);
// The court slot of the defender who cuts off the drive told on the current line.
void SetCutOffSlot(Program& p, int slot);
int BallEvent(const Program& p, int line);

// The shot line: the current line gets the shooter's court slot; the first time in the step the
// following line is marked as the ball in the air (slot 6).
void MarkShotLine(Program& p, int shooterSlot);

// A phrase of the table at a freshly drawn variant. Inline: narrators pick one for nearly every line,
// and a constant slot is checked where it is written.
inline const std::string& Phrase(Program& p, int slot) {
  const int variant = std::clamp(ZQLOAD::PickPhraseVariant(p), 0, PhraseState::kVariants);
  slot = std::clamp(slot, 0, PhraseState::kSlots);
  return p.phrases.PhraseTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(variant)];
}

// The plain narration name: the right-trimmed last name.
std::string PlainName(const PlayerRecord& player);
// The name, replaced by "first last" when RandomNumber(n) = 1 and the two trimmed names together have
// fewer than 16 characters. One draw always.
std::string MaybeFullName(Program& p, const PlayerRecord& player, std::string name, int n);
// The name, replaced by the nickname for a home player (side 2) when RandomNumber(5) = 1 and the
// nickname has more than 3 characters. One draw always, whatever the side.
std::string MaybeNickname(Program& p, ::Side side, int place, std::string name);

// " (points)" appended to the current line when the game-statistics byte is 1.
void AppendGamePoints(Program& p, int points);

// Result codes of a field-goal attempt: made ("G", or "GF" with the foul) or missed ("M", "MF").
bool IsMadeShot(PlayResult result);
bool IsMissedShot(PlayResult result);

// The short style of a shot from `zone` ("inside", "outside"): "<shooter> scores from <zone>" or
// "misses from <zone>", the block of a plain miss and the foul of an and-one or a fouled miss.
void ShortShotLines(Program& p, const std::string& zone);

}  // namespace pbp
