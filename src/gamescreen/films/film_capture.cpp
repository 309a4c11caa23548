#include "gamescreen/films/film_capture.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "base/index.h"
#include "base/numtext.h"
#include "program/program.h"

namespace ZQshowPBP {

namespace {

using base::Ix;

// The capture runs at every play of a fast game, whose possession step allocates nothing: texts are
// copied into the record's fields without building strings on the way.

// A stored text field into another, cut or padded with blanks (a byte never written reads as a blank).
template <std::size_t N, std::size_t M>
void CopyField(FixedText<N>& to, const FixedText<M>& from) {
  for (std::size_t i = 0; i < N; ++i) to.bytes[i] = i < M && from.bytes[i] != '\0' ? from.bytes[i] : ' ';
}

// A narration line into a line field, trimmed; the narration's plain ASCII is stored as it is, any
// other text through the field's conversion.
template <std::size_t N>
void SetLine(FixedText<N>& field, std::string_view line) {
  const std::string_view text = numtext::TrimView(line);
  const bool ascii =
      std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (!ascii) {
    field.set(text);
    return;
  }
  const std::size_t n = std::min(text.size(), N);
  if (n > 0) std::memcpy(field.bytes, text.data(), n);
  std::memset(field.bytes + n, ' ', N - n);
}

// The next record of the film: the count stops at 500, so that once the film holds 500 records each
// further record overwrites record 500. Only the fields of the capture are written: the version word,
// and the last ten lines of a play's second record, keep what the entry held.
FilmPlayRecord& NextRecord(Program& p) {
  PostgameState& pg = p.session.postgame;
  pg.FilmPlayCount = std::min(std::max(pg.FilmPlayCount, 0) + 1, PostgameState::kFilmPlays);
  // The whole table at the first capture, so that later plays allocate nothing.
  if (pg.FilmPlays.size() < Ix(pg.FilmPlayCount + 1)) pg.FilmPlays.resize(Ix(PostgameState::kFilmPlays + 1));
  FilmPlayRecord& r = pg.FilmPlays[Ix(pg.FilmPlayCount)];
  const GameState& g = p.session.game;
  for (Side side : kSides) {
    const int team = p.teamSlots.SlotTeam[side];
    const bool known = team >= 1 && Ix(team) < p.league.Teams.size();
    const int n = SideNumber(side);
    if (known)
      CopyField(r.TeamNames[n], p.league.Teams[Ix(team)].City);
    else
      r.TeamNames[n].clear();
    r.PlayScores[n] = numtext::ToByte(std::clamp<int>(g.Score[side], 0, 255));
  }
  r.PlayClock = numtext::ToInt16(g.GameClock);
  r.PlayPeriod = numtext::ToByte(std::clamp<int>(g.Period, 0, 255));
  r.Marker = kFilmMarker;
  return r;
}

void FillLines(const NarrationState& n, FilmPlayRecord& r, int first, int last) {
  for (int line = first; line <= last; ++line) {
    SetLine(r.Lines[line - first + 1], n.PbpLines[Ix(line)]);
    r.LineCodes[line - first + 1] = numtext::ToByte(std::clamp<int>(n.PbpLineCode[Ix(line)], 0, 255));
  }
}

}  // namespace

void CaptureFilmPlay(Program& p) {
  const NarrationState& n = p.session.narration;
  const int count = std::clamp<int>(n.PbpLineCount, 0, NarrationState::kLines);
  FilmPlayRecord& first = NextRecord(p);
  first.LineCount = numtext::ToByte(count);
  FillLines(n, first, 1, kFilmLinesPerRecord);
  if (count > kFilmLinesPerRecord) {
    FilmPlayRecord& second = NextRecord(p);
    second.LineCount = numtext::ToByte(count - kFilmLinesPerRecord);
    FillLines(n, second, kFilmLinesPerRecord + 1, NarrationState::kLines);
  }
}

void StoreReplay(Program& p) {
  PbpState& pbp = p.pbp;
  if (pbp.ReplayPlayCount >= PbpState::kReplayPlays) return;
  ++pbp.ReplayPlayCount;
  if (pbp.ReplayLines.size() < Ix(pbp.ReplayPlayCount + 1))
    pbp.ReplayLines.resize(Ix(pbp.ReplayPlayCount + 1));
  auto& lines = pbp.ReplayLines[Ix(pbp.ReplayPlayCount)];
  const NarrationState& n = p.session.narration;
  const int count = std::clamp<int>(n.PbpLineCount, 0, PbpState::kReplayLines);
  for (int line = 1; line <= count; ++line) lines[Ix(line)] = n.PbpLines[Ix(line)];
}

}  // namespace ZQshowPBP
