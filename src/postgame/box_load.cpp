// The box load: a box file read back into the box record and, by mode, into the game state.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include "base/paths.h"
#include "base/record_file.h"
#include "base/rollback_journal.h"
#include "engine/control/setup_calls.h"
#include "engine/setup/box_game.h"
#include "postgame/box_files.h"
#include "postgame/box_tools.h"
#include "postgame/season_statistics.h"
#include "program/program.h"
#include "program/roster_place.h"

namespace ZQBOXTOOLS {

using postgame::Ix;

namespace {

// A team number from the file outside the team table becomes 0 (no team).
int Team(int v) { return v >= 0 && v < kTeamNumbers ? v : 0; }

// The first record's bytes of a box file (at most one slot). A file that cannot be opened or read (a
// folder of that name, a read error) is a base::FileError naming it and saying why.
// A box file whose writes an open journal holds back (a day's games) reads as the journal holds it.
std::vector<std::uint8_t> ReadBoxBytes(const std::string& path) {
  std::vector<std::uint8_t> bytes(kBoxRecordLength);
  std::size_t got = 0;
  if (base::RollbackJournal::PendingRead(path, 0, bytes.data(), bytes.size(), got)) {
    bytes.resize(got);
    return bytes;
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw base::FileError("cannot open " + path + ": " + std::strerror(errno));
  while (got < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int error = errno;
      ::close(fd);
      throw base::FileError("cannot read " + path + ": " + std::strerror(error));
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  bytes.resize(got);
  return bytes;
}

// Whether the box file is there, as a regular file or held back by an open journal, and its length.
bool BoxFileLength(const std::string& path, std::uint64_t& length) {
  if (base::RollbackJournal::PendingLength(path, length)) return true;
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  length = static_cast<std::uint64_t>(info.st_size);
  return true;
}

// Creates the empty file at `path`, as opening a missing box file does.
void CreateEmptyFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) throw base::FileError("cannot create " + path + ": " + std::strerror(errno));
  ::close(fd);
}

// A 16-bit count stored at `at`.
int CountAt(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return static_cast<std::int16_t>(bytes[at] | (bytes[at + 1] << 8));
}

const char* SideName(Side side) { return side == Side::Visitor ? "the visitors'" : "the home side's"; }

}  // namespace

// Why a box file's bytes, decoded as `box`, fail the checks the record's layout allows ("" when they
// pass), as every box save writes the record: whole (the record's bytes with both controller codes
// within their 6 characters), two team numbers of the league's team table, the counts of text lines and
// scoring plays within their tables, and each side's points by period coming to no more than its final
// score. The points by period add up to the final score in a game played from the tip within the ten
// periods the table holds; a game past them, or one started from a chosen score, holds fewer, so only
// "no more" is sound.
std::string BoxProblem(const Program& p, const std::vector<std::uint8_t>& bytes, const BoxScoreRecord& box) {
  if (bytes.empty()) return "it is empty";
  const std::size_t front = sizeof(BoxScoreFront);
  if (bytes.size() < front + 2) return "it is cut short";
  const int first = CountAt(bytes, front);
  if (first < 0 || first > kBoxControllerChars) return "its controller codes are damaged";
  const std::size_t secondAt = front + 2 + static_cast<std::size_t>(first);
  if (bytes.size() < secondAt + 2) return "it is cut short";
  const int second = CountAt(bytes, secondAt);
  if (second < 0 || first + second > kBoxControllerChars) return "its controller codes are damaged";
  const std::size_t whole = secondAt + 2 + static_cast<std::size_t>(second) + sizeof(BoxScoreBack);
  if (bytes.size() < whole) {
    return "it is cut short (" + std::to_string(bytes.size()) + " of its " + std::to_string(whole) +
           " bytes)";
  }
  for (Side side : kSides) {
    const int team = box.OldTeamNumbers[SideNumber(side)] != 0 ? box.OldTeamNumbers[SideNumber(side)]
                                                               : box.TeamNumbers[SideNumber(side)];
    if (team < 1 || team >= static_cast<int>(p.league.Teams.size()))
      return std::string(SideName(side)) + " team number " + std::to_string(team) +
             " is not a team of the league";
  }
  if (box.TextLineCount > kBoxTextLines) return "its count of text lines is damaged";
  if (box.ScoringMarker == kBoxMarker &&
      (box.ScoringPlayTotal < 0 || box.ScoringPlayTotal > kBoxScoringPlays))
    return "its count of scoring plays is damaged";
  for (Side side : kSides) {
    int sum = 0;
    for (int period = 1; period <= 10; ++period) sum += box.PeriodScoreTable(period, SideNumber(side));
    // A final score above 255 is stored as 255: its periods may then hold more.
    if (box.FinalScore[SideNumber(side)] < 255 && sum > box.FinalScore[SideNumber(side)]) {
      return std::string(SideName(side)) + " points by period (" + std::to_string(sum) +
             ") come to more than its final score (" + std::to_string(box.FinalScore[SideNumber(side)]) + ")";
    }
  }
  return "";
}

bool BoxFileTakesGame(const Program& p, const std::string& name) {
  const std::string path = postgame::LeagueFile(p, name);
  // The path is matched already: a missing file is not searched for again, nor looked at where the
  // journal knows that it is missing.
  if (p.journal.OpenJournal && p.journal.OpenJournal->KnownMissing(path)) return true;
  std::uint64_t length = 0;
  if (!BoxFileLength(path, length) || length == 0) return true;
  const std::vector<std::uint8_t> bytes = ReadBoxBytes(path);
  const BoxScoreRecord box = DecodeBoxRecord(bytes);
  if (!BoxProblem(p, bytes, box).empty()) return false;
  const GameState& g = p.session.game;
  const int gameNumber = p.session.flow.ScheduledGame == 1 ? g.CurrentGame : 0;
  for (Side side : kSides) {
    const int team = box.OldTeamNumbers[SideNumber(side)] != 0 ? box.OldTeamNumbers[SideNumber(side)]
                                                               : box.TeamNumbers[SideNumber(side)];
    if (team != p.teamSlots.SlotTeam[side]) return false;
  }
  return box.GameDay == g.CurrentDay && box.GameMonthOrder == g.CurrentMonthOrder &&
         box.GameYear == g.CurrentYear && box.GameNumber == gameNumber;
}

bool ReadBoxRecord(const Program& p, const std::string& name, BoxScoreRecord& out) {
  if (!base::IsBareFileName(name)) return false;
  try {
    const std::string path = postgame::LeagueFile(p, name);
    if (std::uint64_t held = 0; !base::RollbackJournal::PendingLength(path, held) && !base::PathExists(path))
      return false;
    const std::vector<std::uint8_t> bytes = ReadBoxBytes(path);
    BoxScoreRecord read = DecodeBoxRecord(bytes);
    if (!BoxProblem(p, bytes, read).empty()) return false;
    read.ScoringPlayTotal = std::clamp<std::int16_t>(read.ScoringPlayTotal, 0, kBoxScoringPlays);
    out = std::move(read);
    return true;
  } catch (const base::FileError&) {
    return false;
  }
}

void LoadPlayerOnCourtFigures(Program& p, const BoxScoreRecord& box, Side side, int player) {
  PlayerRecord& r = p.teamSlots.Player(side, player);
  r.OpponentFieldGoalsAttempted[kGameSet] = box.ShotsDefended(player, SideNumber(side));
  r.OpponentFieldGoalsMade[kGameSet] = box.ShotsAllowed(player, SideNumber(side));
  setup::SetOnCourtFigures(p, box, side, player);
}

namespace {

// Kept (a): an addition past its field's range would raise an overflow and leave the view half
// restored; the sum stays at the field's largest (or smallest) value.
template <class T>
T Added(T field, int add) {
  const int low = std::numeric_limits<T>::min(), high = std::numeric_limits<T>::max();
  return static_cast<T>(std::clamp(static_cast<int>(field) + add, low, high));
}

// Step 18 for one player: his game line added to his replay line, the further counters' season values
// raised, and his on-court figures of the game set; a player with 6000 replay minutes or more is skipped.
void MergePlayerGame(Program& p, const BoxScoreRecord& box, Side side, int player) {
  PlayerRecord& r = p.teamSlots.Player(side, player);
  StatLine season = r.Stats[kReplaySet];
  if (season.Minutes >= 6000) return;
  const StatLine line = box.GameLines(player, SideNumber(side));
  season.Games = Added(season.Games, line.Games);
  season.GamesStarted = Added(season.GamesStarted, line.GamesStarted);
  ZQGAMEDONEMODULE::AddCountingItems(season, line);
  season.Disqualifications = Added(season.Disqualifications, line.Disqualifications);
  season.Minutes = Added(season.Minutes, line.Minutes);
  season.Dunks = Added(season.Dunks, line.Dunks);
  if (box.LineExtraMarker == kBoxMarker)
    season.Flagrant2Fouls = Added(season.Flagrant2Fouls, line.Flagrant2Fouls);
  r.Stats[kReplaySet] = season;
  const std::int16_t counters[5] = {
      0, box.PlayerCounterA(player, SideNumber(side)), box.PlayerCounterB(player, SideNumber(side)),
      box.PlayerCounterC(player, SideNumber(side)), box.PlayerCounterD(player, SideNumber(side))};
  for (int c = 1; c <= 4; ++c) {
    if (c == 3 && r.SignedTallies(kReplaySet, c) > 25000) r.SignedTallies(kReplaySet, c) = 25000;
    r.SignedTallies(kReplaySet, c) = Added<std::int16_t>(r.SignedTallies(kReplaySet, c), counters[c]);
  }
  LoadPlayerOnCourtFigures(p, box, side, player);
}

}  // namespace

bool LoadBoxScore(Program& p) {
  const PossessionState& ps = p.session.possession;

  // 1. The record. Opening creates a missing file empty; the bytes past the file's end read as zeros, so
  // that an empty file keeps every marker off and restores zeros.
  std::vector<std::uint8_t> bytes;
  try {
    const std::string path = postgame::LeagueFile(p, ps.BoxFileName);
    if (std::uint64_t held = 0; !base::RollbackJournal::PendingLength(path, held) && !base::PathExists(path))
      CreateEmptyFile(path);
    bytes = ReadBoxBytes(path);
  } catch (const base::FileError& e) {
    // Kept (a): a name that cannot be opened or read (a folder of that name, a read error, a name that
    // is not one of the league folder) would raise an error that ends the program.
    p.prompts->Message(
        "The box score file " + ps.BoxFileName + " cannot be read (" + e.what() + "). It cannot be shown.",
        "Box Score");
    return false;
  }
  bytes.resize(kBoxRecordLength, 0);
  BoxScoreRecord read = DecodeBoxRecord(bytes);
  // Kept (a): a count of text lines or scoring plays above its table would have the readers index past
  // it; each is held within its table.
  read.TextLineCount = std::min<int>(read.TextLineCount, kBoxTextLines);
  read.ScoringPlayTotal = std::clamp<std::int16_t>(read.ScoringPlayTotal, 0, kBoxScoringPlays);
  p.session.box.BoxScores = std::move(read);
  RestoreBoxGame(p);
  return true;
}

void RestoreBoxGame(Program& p) {
  TeamSlots& slots = p.teamSlots;
  const BoxScoreRecord& box = p.session.box.BoxScores;

  // 2. The scoring plays of a game viewed while none is in progress; a resumed game (already in progress)
  // starts with none.
  if (box.ScoringMarker == kBoxMarker && !p.session.flags.GameInProgress) {
    p.session.log.ScoringPlayCount = box.ScoringPlayTotal;
    for (int j = 1; j <= box.ScoringPlayTotal; ++j)
      p.session.log.ScoringPlays[Ix(j)] = box.ScoringPlayList[j];
  } else {
    p.session.log.ScoringPlayCount = 0;
  }
  // 3.
  if (p.session.box.KeepGameState || p.session.box.BoxStatsOnly) return;

  // 4 to 16: the notes and ticker, then the game's state, then what each side's teams and players keep.
  p.sideFiles.TickerCounter = box.TickerNumber;
  p.session.notes.InjuryNotes = box.InjuryText.rtrimmed();
  p.session.narration.EjectionNotes = box.EjectionText.rtrimmed();
  p.session.narration.FlagrantNotes = box.FlagrantText.rtrimmed();
  setup::RestoreGameFromBox(p, box);
  for (Side side : kSides) p.session.box.BenchPoints[side] = box.BenchPointsBySide[SideNumber(side)];
  for (Side side : kSides) {
    // A record of the first layout names its teams in OldTeamNumbers, which replace its TeamNumbers in
    // the record held, for the viewers that read the teams there.
    const int n = SideNumber(side);
    if (box.OldTeamNumbers[n] != 0) p.session.box.BoxScores.TeamNumbers[n] = box.OldTeamNumbers[n];
    const int team = Team(box.TeamNumbers[n]);
    slots.SlotTeam[side] = static_cast<std::int16_t>(team);
    TeamRecord& club = p.league.Teams.at(Ix(team));
    club.Possessions[3] = box.PressCounterA[SideNumber(side)];
    club.OpponentPossessions[3] = box.PressCounterB[SideNumber(side)];
    for (int player = 1; player <= 30; ++player) {
      const std::size_t pl = Ix(player);
      PlayerRecord& r = slots.Player(side, player);
      r.InjuryReturnMonth = box.InjuryReturnMonth(player, SideNumber(side));
      r.InjuryReturnDay = box.InjuryReturnDay(player, SideNumber(side));
      slots.PlayerInactive[side][pl] = box.InactiveFlags(player, SideNumber(side));
      for (int period = 1; period <= 5; ++period) {
        r.PeriodPoints(period, kGameSet) = box.PlayerPeriodPoints(player, SideNumber(side), period);
      }
    }
  }
  // 17.
  if (p.gameStart.ResumedGame) return;

  // 18. The game merged into the players the slots hold, in memory only.
  for (Side side : kSides) {
    for (int player = 1; player <= 30; ++player) MergePlayerGame(p, box, side, player);
  }
  // 19. Time and points by court position.
  const bool positions = box.PositionDataMarker == kBoxMarker;
  for (Side side : kSides) {
    for (int player = 1; player <= 30; ++player) {
      for (int pos = 1; pos <= 5; ++pos) {
        ZQGAMECALLS::SetCourtSlotRecord(
            p, pos, side, RosterPlace{player},
            positions ? box.PositionTime(player, SideNumber(side), pos) : 0,
            positions ? box.PositionPointsTable(player, SideNumber(side), pos) : 0);
      }
    }
  }
}

}  // namespace ZQBOXTOOLS
