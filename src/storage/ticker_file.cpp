#include "storage/ticker_file.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/numtext.h"
#include "base/record_file.h"
#include "program/program.h"
#include "storage/league_file_path.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"
#include "storage/records/ticker_record.h"

namespace ZQLOAD {
namespace {

// Room kept for the entries of a game in fast mode, so that keeping them allocates once.
constexpr std::size_t kTickerEntriesKeptAhead = 512;

// The team of a game side, or none when the slot holds no valid team number.
const TeamRecord* SideTeam(const Program& p, Side side) {
  const int number = p.teamSlots.SlotTeam[side];
  if (number < 0 || static_cast<std::size_t>(number) >= p.league.Teams.size()) return nullptr;
  return &p.league.Teams[static_cast<std::size_t>(number)];
}

// The text of an entry, joined in place from its parts: a fixed buffer, long enough that the field's
// 30 characters never miss one of the text.
class TickerText {
 public:
  TickerText& operator<<(std::string_view part) {
    const std::size_t n = std::min(part.size(), sizeof bytes_ - size_);
    std::memcpy(bytes_ + size_, part.data(), n);
    size_ += n;
    return *this;
  }
  TickerText& operator<<(int value) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return *this << std::string_view(digits, static_cast<std::size_t>(end - digits));
  }
  // A field's trimmed() text: plain ASCII goes in as its stored bytes (a zero byte read as a blank),
  // other text through the conversion.
  template <std::size_t N>
  TickerText& operator<<(const FixedText<N>& field) {
    std::size_t begin = 0, end = N;
    auto blank = [](char c) { return c == ' ' || c == '\0'; };
    while (end > 0 && blank(field.bytes[end - 1])) --end;
    while (begin < end && blank(field.bytes[begin])) ++begin;
    for (std::size_t i = begin; i < end; ++i) {
      if (static_cast<unsigned char>(field.bytes[i]) >= 0x80)
        return *this << std::string_view(field.trimmed());
    }
    for (std::size_t i = begin; i < end && size_ < sizeof bytes_; ++i)
      bytes_[size_++] = field.bytes[i] == '\0' ? ' ' : field.bytes[i];
    return *this;
  }
  void clear() { size_ = 0; }
  std::string_view view() const { return {bytes_, size_}; }

  // Into the entry's field: plain ASCII is the same in both encodings and goes in as it is, cut or
  // padded with blanks; other text is converted by the field.
  void storeIn(FixedText<30>& field) const {
    if (std::all_of(bytes_, bytes_ + size_, [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
      const std::size_t n = std::min(size_, sizeof field.bytes);
      std::memcpy(field.bytes, bytes_, n);
      std::memset(field.bytes + n, ' ', sizeof field.bytes - n);
    } else {
      field.set(view());
    }
  }

 private:
  char bytes_[160];
  std::size_t size_ = 0;
};

void StreakLine(TickerText& text, const TeamRecord& team, int games, const char* kind) {
  text.clear();
  text << team.Abbreviation.str() << " - " << games << kind;
}

// The line about the game: the top scorer's line, replaced early in a quiet first period by a team's
// streak. Sets the top scorer's side and place (none and 31 when nobody has scored).
void GameLine(const Program& p, std::optional<Side>& best, int& place, TickerText& text) {
  int bestPoints = 0;
  best.reset();
  place = 31;
  for (Side s : kSides) {
    // The side's places 1 to 30 lie one after another.
    const PlayerRecord* const places = &p.teamSlots.Player(s, 1);
    const int team = p.teamSlots.SlotTeam[s];
    for (int i = 1; i <= 30; ++i) {
      const PlayerRecord& player = places[i - 1];
      if (player.TeamNumber != team) continue;
      const int points = player.Stats[kGameSet].Points();
      if (points > bestPoints) {
        bestPoints = points;
        best = s;
        place = i;
      }
    }
  }

  const GameState& g = p.session.game;
  text.clear();
  if (best) {
    const PlayerRecord& player = p.teamSlots.Player(*best, place);
    const StatLine& line = player.Stats[kGameSet];
    const auto notable = [&g](int count) { return count > 5 * g.Period || count >= 10; };
    const TeamRecord* team = SideTeam(p, *best);
    text << player.ShortName << "(";
    if (team) text << team->Abbreviation;
    text << ") " << bestPoints << " Pts";
    if (notable(line.Rebounds)) text << ", " << line.Rebounds << " Reb";
    if (notable(line.Assists)) text << ", " << line.Assists << " Ast";
  }

  if (bestPoints <= 7 && g.Period == 1 && g.GameClock > 3600) {
    // Each test that holds replaces the text, so the home side's streak wins over the visitor's.
    for (Side s : kSides) {
      const TeamRecord* team = SideTeam(p, s);
      if (!team) continue;
      if (team->Streak >= 5) StreakLine(text, *team, team->Streak, " Game Win Streak");
      if (team->Streak <= -5) StreakLine(text, *team, -team->Streak, " Game Losing Streak");
    }
  }
}

}  // namespace

TickerTopScorer WriteTickerEntry(Program& p) {
  const GameState& g = p.session.game;
  TickerRecord entry{};
  // Values that do not fit a field are kept at the field's nearest limit.
  entry.Number = numtext::ToByte(p.sideFiles.TickerCounter);
  entry.MonthOrder = numtext::ToByte(g.CurrentMonthOrder);
  entry.Day = numtext::ToByte(g.CurrentDay);
  entry.Period = numtext::ToByte(g.Period);
  entry.Clock = numtext::ToInt16(g.GameClock);
  entry.Final = g.GameOver ? 1 : 0;
  for (Side s : kSides) {
    entry.Teams[SideNumber(s)] = p.teamSlots.SlotTeam[s];
    entry.Scores[SideNumber(s)] = g.Score[s];
  }

  TickerTopScorer scorer;
  TickerText text;
  GameLine(p, scorer.side, scorer.place, text);
  text.storeIn(entry.Text);

  std::vector<TickerRecord>& pending = p.sideFiles.PendingTickerEntries;
  if (pending.capacity() == 0) pending.reserve(kTickerEntriesKeptAhead);
  pending.push_back(entry);
  if (p.session.game.FastMode != 1) WritePendingTickerEntries(p);

  p.sideFiles.TickerCounter = numtext::ToInt16(p.sideFiles.TickerCounter + 1.0);
  return scorer;
}

void WritePendingTickerEntries(Program& p) {
  std::vector<TickerRecord>& pending = p.sideFiles.PendingTickerEntries;
  if (pending.empty()) return;
  base::RecordFile file(LeagueFilePath(p.folders.LeagueFolder, kTickerFileName), kTickerRecordLength,
                        p.journal.OpenJournal);
  // The last entry ends 5 bytes short of its slot, so rounding the length to whole slots finds it. The
  // entries go to the slots that follow, in one write (the unused bytes of a slot are zeros).
  const std::uint64_t length = file.length();
  const auto first = static_cast<std::int64_t>((length + kTickerRecordLength / 2) / kTickerRecordLength) + 1;
  std::string bytes((pending.size() - 1) * kTickerRecordLength + sizeof(TickerRecord), '\0');
  for (std::size_t i = 0; i < pending.size(); ++i)
    std::memcpy(bytes.data() + i * kTickerRecordLength, &pending[i], sizeof(TickerRecord));
  file.write(first, bytes.data(), bytes.size());
  pending.clear();
}

// The team slot left current when nobody has scored.
constexpr TeamSlot kNoScorerSlot{3};

void LeaveTopScorerSlot(Program& p, const TickerTopScorer& scorer) {
  p.teamSlots.SlotIndex = scorer.side ? TeamSlot{*scorer.side} : kNoScorerSlot;
}

int AppendTickerEntry(Program& p) {
  const TickerTopScorer scorer = WriteTickerEntry(p);
  LeaveTopScorerSlot(p, scorer);
  return scorer.place;
}

}  // namespace ZQLOAD
