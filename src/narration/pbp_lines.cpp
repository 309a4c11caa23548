#include "narration/pbp_lines.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "base/numtext.h"
#include "narration/field_text.h"
#include "program/codes.h"
#include "program/program.h"
#include "storage/random_number.h"

namespace pbp {
namespace {

constexpr int kLines = NarrationState::kLines;

using line_detail::Get;
using line_detail::InBuffer;
using line_detail::MoveShort;
using line_detail::Put;

// The line to write; the highest line written is kept so that clearing the buffer clears only up to it.
std::string* LineAt(Program& p, int line) {
  if (!InBuffer(line)) return nullptr;
  NarrationState& n = p.session.narration;
  if (line > n.PbpLinesTop) n.PbpLinesTop = static_cast<std::int16_t>(line);
  return &n.PbpLines[static_cast<std::size_t>(line)];
}

// Before the current line moves down, the highest line kept covers it (a line may have been written
// there by someone else).
void KeepTop(NarrationState& n) {
  if (n.PbpLineCount > n.PbpLinesTop) n.PbpLinesTop = n.PbpLineCount;
}

void Raise(Program& p) { NextLine(p); }

// Zeroes the entries 0..top of a per-line table: the few lines a play uses in one or two stores, the
// whole table when the lines reach far down.
template <std::size_t N>
[[gnu::always_inline]] inline void ZeroLines(std::array<std::int16_t, N>& table, int top) {
  static_assert(N >= 32);
  if (top < 8) {
    base::ZeroBytes<16>(table.data());
  } else if (top < 16) {
    base::ZeroBytes<32>(table.data());
  } else if (top < 32) {
    base::ZeroBytes<64>(table.data());
  } else {
    ZeroTable(table);
  }
}

}  // namespace

void ClearBuffer(Program& p) {
  NarrationState& n = p.session.narration;
  // Lines above the highest written one and the current one are empty already, and carry no marks.
  KeepTop(n);
  const int top = n.PbpLinesTop;
  const int lastText = std::min(top, kLines);
  for (int line = 0; line <= lastText; ++line) n.PbpLines[static_cast<std::size_t>(line)].clear();
  ZeroLines(n.PbpLineEvent, top);
  ZeroLines(n.PbpLineDrive, top);
  ZeroLines(n.PbpLineAnimCue, top);
  ZeroLines(n.PbpLineCutOffSlot, top);
  ZeroLines(n.PbpLinePassMark, top);
  n.PbpLinesTop = 0;
  // Ball slots are written a line or two ahead and from the network peer's play: cleared whole.
  ZeroTable(n.PbpLineBallSlot);
  n.PbpLineCount = 0;
  n.ShotFlightMarked = 0;
}

void ClearEventMarks(NarrationState& n) { ZeroLines(n.PbpLineEvent, n.PbpLinesTop); }

void NewLine(Program& p, std::string_view text) {
  Raise(p);
  SetLine(p, text);
}

void SetLine(Program& p, std::string_view text) {
  if (std::string* line = LineAt(p, p.session.narration.PbpLineCount)) AssignText(*line, text);
}

void Append(Program& p, std::string_view text) {
  if (std::string* line = LineAt(p, p.session.narration.PbpLineCount)) {
    std::size_t first = line->find_first_not_of(' ');
    if (first == std::string::npos) {
      line->clear();
    } else {
      line->erase(line->find_last_not_of(' ') + 1);
      line->erase(0, first);
    }
    line->append(text);
  }
}

void SetJoined(Program& p, std::initializer_list<std::string_view> parts) {
  std::string* line = LineAt(p, p.session.narration.PbpLineCount);
  if (line == nullptr) return;
  // The parts are copied out before the line is written, so a part may be a view of the line itself.
  char buffer[256];
  std::size_t total = 0;
  for (std::string_view part : parts) {
    if (part.size() > sizeof buffer - total) {
      std::string text;
      for (std::string_view each : parts) text.append(each);
      line->assign(text);
      return;
    }
    MoveShort(buffer + total, part.data(), part.size());
    total += part.size();
  }
  line->clear();
  line->append(buffer, total);
}

void NewJoined(Program& p, std::initializer_list<std::string_view> parts) {
  Raise(p);
  SetJoined(p, parts);
}

void AppendRaw(Program& p, std::string_view text) {
  if (std::string* line = LineAt(p, p.session.narration.PbpLineCount)) line->append(text);
}

void NextLineIfUsed(Program& p) {
  if (!numtext::TrimView(CurrentLine(p)).empty()) Raise(p);
}

void BackOneLine(Program& p) {
  KeepTop(p.session.narration);
  if (p.session.narration.PbpLineCount > -32768) --p.session.narration.PbpLineCount;
}

void RestartCount(Program& p) {
  KeepTop(p.session.narration);
  p.session.narration.PbpLineCount = 0;
}

void PauseLine(Program& p) { NewLine(p, ".."); }

int ShownLineCount(const Program& p) { return std::clamp<int>(p.session.narration.PbpLineCount, 0, kLines); }

void SetDrive(Program& p, int line, int drive) {
  NarrationState& n = p.session.narration;
  line_detail::Mark(n, n.PbpLineDrive, line, drive);
}
void SetBallEvent(Program& p, int event) {
  NarrationState& n = p.session.narration;
  line_detail::Mark(n, n.PbpLineAnimCue, n.PbpLineCount, event);
}
void SetCutOffSlot(Program& p, int slot) {
  NarrationState& n = p.session.narration;
  line_detail::Mark(n, n.PbpLineCutOffSlot, n.PbpLineCount, slot);
}
int BallEvent(const Program& p, int line) { return Get(p.session.narration.PbpLineAnimCue, line); }

void MarkShotLine(Program& p, int shooterSlot) {
  SetBallSlot(p, p.session.narration.PbpLineCount, shooterSlot);
  if (p.session.narration.ShotFlightMarked != 1) {
    p.session.narration.ShotFlightMarked = 1;
    SetBallSlot(p, p.session.narration.PbpLineCount + 1, 6);
  }
}

std::string PlainName(const PlayerRecord& player) { return narrate::Rtrimmed(player.LastName); }

std::string MaybeFullName(Program& p, const PlayerRecord& player, std::string name, int n) {
  int draw = ZQLOAD::RandomWhole(p, static_cast<std::int16_t>(n));
  if (draw != 1) return name;  // the names are read only for the full name
  std::string first = narrate::Trimmed(player.FirstName);
  std::string last = narrate::Trimmed(player.LastName);
  if (numtext::CharCount(first) + numtext::CharCount(last) < 16) name = first + " " + last;
  return name;
}

std::string MaybeNickname(Program& p, ::Side side, int place, std::string name) {
  int draw = ZQLOAD::RandomWhole(p, 5);
  if (side == ::Side::Home && draw == 1 && place >= 0 && place < TeamSlots::kPlacesPerSlot) {
    const std::string& nickname = p.teamSlots.PlayerNicknames[::Side::Home][static_cast<std::size_t>(place)];
    if (numtext::CharCount(nickname) > 3) name = nickname;
  }
  return name;
}

void AppendGamePoints(Program& p, int points) {
  if (p.settings.QXsetup.GameStatsInPbp == 1) Append(p, " (" + std::to_string(points) + ")");
}

bool IsMadeShot(PlayResult result) { return result == PlayResult::Made || result == PlayResult::MadeFouled; }
bool IsMissedShot(PlayResult result) {
  return result == PlayResult::Missed || result == PlayResult::MissedFouled;
}

void ShortShotLines(Program& p, const std::string& zone) {
  const NarrationState& n = p.session.narration;
  const PlayResult& r = p.session.game.PlayResult;
  const std::string& bhn = n.BallHandlerName;
  NextLine(p);
  if (IsMadeShot(r)) {
    SetLine(p, bhn + " scores from " + zone);
    if (r == PlayResult::MadeFouled) NewLine(p, "and he's fouled by " + n.FoulerName);
  } else if (IsMissedShot(r)) {
    SetLine(p, bhn + " misses from " + zone);
    if (r == PlayResult::Missed && p.session.possession.ShotBlocked)
      SetLine(p, n.ShotBlockerName + " blocks " + zone + " shot by " + bhn);
    if (r == PlayResult::MissedFouled) NewLine(p, "but he's fouled by " + n.FoulerName);
  }
}

}  // namespace pbp
