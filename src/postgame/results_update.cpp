// The result steps of the post-game booking: the clubs' result counters, the record books, the clubs'
// saves, the schedule entry, the results row and the leader lists of a finished game.
#include "postgame/results_update.h"

#include <cstdint>
#include <string>
#include <utility>

#include "base/index.h"
#include "base/numtext.h"
#include "base/record_file.h"
#include "engine/setup/game_choice.h"
#include "engine/setup/game_kind.h"
#include "engine/setup/post_game.h"
#include "postgame/box_files.h"
#include "postgame/box_tools.h"
#include "postgame/game_records.h"
#include "program/program.h"
#include "storage/league_file_path.h"
#include "storage/playoff_file.h"
#include "storage/record_book_file.h"
#include "storage/records/team_splits.h"
#include "storage/schedule_file.h"
#include "teams/team_loader.h"

namespace ZQGAMEDONEMODULE {
namespace {

bool LeagueGame(const Program& p) { return p.session.flags.GameType == GameType::League; }

TeamRecord& TeamOfSide(Program& p, Side side) {
  return p.league.Teams.at(static_cast<std::size_t>(p.teamSlots.SlotTeam[side]));
}

int ScoreOf(const Program& p, Side side) { return p.session.game.Score[side]; }

// The side with more points; a level score counts as the visitors'.
Side WinningSide(const Program& p) {
  return ScoreOf(p, Side::Visitor) < ScoreOf(p, Side::Home) ? Side::Home : Side::Visitor;
}

bool WentToOvertime(const Program& p) { return p.session.game.Period > p.league.LeagueRules.PeriodsPerGame; }

// Counters are bytes, the won-lost counts and streak 16-bit: a count stays at its field's top.
void Raise(std::uint8_t& counter) {
  if (counter < 255) ++counter;
}
void RaiseWins(WonLostPair& pair) { Raise(pair.Wins); }
void RaiseLosses(WonLostPair& pair) { Raise(pair.Losses); }
std::int16_t Plus(std::int16_t v, int d) { return numtext::ToInt16(static_cast<double>(v) + d); }

// A game leader text: the leader's short name, a blank and the value; blank when nobody has one.
std::string GameLeaderText(const Program& p, int (*value)(const StatLine&)) {
  const GameLeader leader = FindGameLeader(p, value);
  return leader.Player ? leader.Player->ShortName.rtrimmed() + " " + std::to_string(leader.Value) : "";
}

// An empty results row: numbers 0, texts blank.
ScheduleGameRecord EmptyRow() {
  ScheduleGameRecord r{};
  for (Side side : kSides) {
    r.Coaches[SideNumber(side)].clear();
    r.Records[SideNumber(side)].clear();
  }
  r.PlayedOn.clear();
  r.PointsLeader.clear();
  r.ReboundsLeader.clear();
  r.AssistsLeader.clear();
  r.Status.clear();
  r.BoxFile.clear();
  r.Playoff.clear();
  r.StealsLeader.clear();
  r.BlocksLeader.clear();
  r.PlayoffMark.clear();
  r.Reserved187.clear();
  return r;
}

// Whether a game the league has played names the box file `box`: a row of SCORES (as the file holds
// it), or a played schedule entry other than the current game's, which the booking has just named.
bool PlayedGameNamesBoxFile(const Program& p, const std::string& box) {
  const std::string name = numtext::UCase(box);
  const auto names = [&](const ScheduleGameRecord& r) { return numtext::UCase(r.BoxFile.trimmed()) == name; };
  const int current = p.session.flow.ScheduledGame == 1 ? p.session.game.CurrentGame : 0;
  for (int g = 1; g <= p.league.ScheduleCount && g <= kMaxGames; ++g) {
    const ScheduleGameRecord& e = p.league.Schedule[static_cast<std::size_t>(g)];
    if (g != current && e.Status.str() == "P" && names(e)) return true;
  }
  const std::string path = ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, kResultsFileName);
  const std::uint64_t length = base::FileLength(path);
  if (length == 0) return false;
  base::RecordFile scores(path, kScheduleRecordLength, p.journal.OpenJournal);
  const std::uint64_t rows = (length + kScheduleRecordLength - 1) / kScheduleRecordLength;
  for (std::uint64_t row = 1; row <= rows; ++row) {
    ScheduleGameRecord r{};
    scores.readRecord(static_cast<std::int64_t>(row), r);
    if (names(r)) return true;
  }
  return false;
}

// The next series of a bracket for the winner of series s, and the one taken when that already holds
// both teams; 0 after the bracket's final.
struct NextSeries {
  int first = 0;
  int full = 0;
};
NextSeries NextSeriesOf(int s) {
  switch (s) {
    case 1:
    case 2:
      return {9, 10};
    case 3:
    case 4:
      return {10, 9};
    case 5:
    case 6:
      return {11, 12};
    case 7:
    case 8:
      return {12, 11};
    case 9:
    case 10:
      return {13, 13};
    case 11:
    case 12:
      return {14, 14};
    case 13:
    case 14:
      return {15, 15};
    default:
      return {};
  }
}

// Puts team `w` into series t of bracket b: as its first team when that place is empty, else second.
void PlaceInSeries(PlayoffRecord& r, int b, int t, int w) {
  if (r.HomeTeams(b, t) != 0) {
    r.AwayTeams(b, t) = static_cast<std::int16_t>(w);
  } else {
    r.HomeTeams(b, t) = static_cast<std::int16_t>(w);
  }
}

// The champion w of bracket b (1 to 4) goes into the final bracket 5, by the brackets in use.
void PlaceChampion(PlayoffRecord& r, int b, int w) {
  std::array<bool, 5> inUse{};
  int n = 0;
  for (int k = 1; k <= 4; ++k) {
    for (int d = 1; d <= 16; ++d) {
      if (r.Seeds(k, d) > 0) inUse[static_cast<std::size_t>(k)] = true;
    }
    if (inUse[static_cast<std::size_t>(k)]) ++n;
  }
  const auto team = static_cast<std::int16_t>(w);
  // Place `t` of the final bracket: its first team, or its second.
  auto place = [&](bool asFirst, int t) {
    if (asFirst) {
      r.HomeTeams(5, t) = team;
    } else {
      r.AwayTeams(5, t) = team;
    }
  };
  auto first = [&](int t) { place(true, t); };
  auto second = [&](int t) { place(false, t); };
  if (n == 2) {
    if (b == 1) first(15);
    if (b == 2) place(!inUse[1], 15);
    if (b == 3) place(!inUse[1] && !inUse[2], 15);
    if (b == 4) second(15);
  } else if (n == 3) {
    // One of the two half finals holds a single champion.
    if (b == 1) first(13);
    if (b == 2) place(!inUse[1], 13);
    if (b == 3) second(14);
    if (b == 4) first(14);
  } else if (n == 4) {
    if (b == 1) first(13);
    if (b == 2) second(13);
    if (b == 3) second(14);
    if (b == 4) first(14);
  }
}

}  // namespace

int GamePoints(const StatLine& l) { return l.Points(); }
int GameRebounds(const StatLine& l) { return l.Rebounds; }
int GameAssists(const StatLine& l) { return l.Assists; }
int GameSteals(const StatLine& l) { return l.Steals; }
int GameBlocks(const StatLine& l) { return l.BlockedShots; }

GameLeader FindGameLeader(const Program& p, int (*value)(const StatLine&)) {
  GameLeader leader;
  for (Side side : kSides) {
    for (int place = 1; place <= 30; ++place) {
      const PlayerRecord& player = p.teamSlots.Player(side, place);
      const StatLine line = player.Stats[kGameSet];
      const int v = value(line);
      if (v > leader.Value) leader = {&player, v};
    }
  }
  return leader;
}

std::string ScheduleRecordText(int wins, int losses) {
  return numtext::Right("    " + numtext::Str(wins), 3) + "-" +
         numtext::Left(std::to_string(losses) + "   ", 3);
}

std::string ResultRecordText(int wins, int losses) {
  return numtext::LTrim(numtext::Str(wins)) + "-" + numtext::LTrim(numtext::Str(losses));
}

std::string BoxFileNameFor(int row) { return "BOX" + std::to_string(row) + ".BOX"; }

int ScoresRowCount(const Program& p) { return ZQLOAD::ResultsRowCount(ZQLOAD::ResultsFileLength(p)); }

void CaptureRotationAtStart(Program& p) { setup::TakeRotationsAtStart(p); }

void BookWinnerAndLoser(Program& p) {
  if (!LeagueGame(p)) return;
  setup::SetWinnerAndLoser(p, WinningSide(p));
  const GameState& g = p.session.game;
  const auto winTeam = static_cast<std::size_t>(p.teamSlots.SlotTeam[g.WinSide]);
  const auto loseTeam = static_cast<std::size_t>(p.teamSlots.SlotTeam[g.LoseSide]);
  BookResult(p, g.WinSide,
             {WentToOvertime(p), p.session.possession.NeutralCourt,
              p.league.TeamDivision.at(winTeam) == p.league.TeamDivision.at(loseTeam)});
}

void BookResult(Program& p, Side winSide, const ResultSplits& splits) {
  const Side loseSide = Opposite(winSide);
  TeamRecord& w = TeamOfSide(p, winSide);
  TeamRecord& l = TeamOfSide(p, loseSide);
  const int winScore = ScoreOf(p, winSide), loseScore = ScoreOf(p, loseSide);

  if (splits.Overtime) {
    RaiseWins(w.SplitRecords[kOvertimeSplit]);
    RaiseLosses(l.SplitRecords[kOvertimeSplit]);
  }
  const int winHalf = p.session.flow.HalftimeScore[winSide];
  const int loseHalf = p.session.flow.HalftimeScore[loseSide];
  if (winHalf > loseHalf) {
    RaiseWins(w.SplitRecords[kLeadingAtHalfSplit]);
    RaiseLosses(l.SplitRecords[kTrailingAtHalfSplit]);
  } else if (winHalf < loseHalf) {
    RaiseWins(w.SplitRecords[kTrailingAtHalfSplit]);
    RaiseLosses(l.SplitRecords[kLeadingAtHalfSplit]);
  }
  if (winScore > 99) {
    RaiseWins(w.SplitRecords[k100Split]);
    RaiseLosses(l.SplitRecords[kOpp100Split]);
  }
  if (loseScore > 99) {
    RaiseWins(w.SplitRecords[kOpp100Split]);
    RaiseLosses(l.SplitRecords[k100Split]);
  }
  const int margin = winScore - loseScore;
  if (margin <= 3) {
    RaiseWins(w.SplitRecords[kCloseSplit]);
    RaiseLosses(l.SplitRecords[kCloseSplit]);
  }
  if (margin > 9) {
    RaiseWins(w.SplitRecords[kWideSplit]);
    RaiseLosses(l.SplitRecords[kWideSplit]);
  }
  // The opponents' records before this game; a .500 team counts as .500 or better.
  RaiseWins(w.SplitRecords[l.Wins < l.Losses ? kVs500MinusSplit : kVs500PlusSplit]);
  RaiseLosses(l.SplitRecords[w.Wins < w.Losses ? kVs500MinusSplit : kVs500PlusSplit]);

  w.Wins = Plus(w.Wins, 1);
  l.Losses = Plus(l.Losses, 1);

  for (Side side : kSides) {
    TeamRecord& t = TeamOfSide(p, side);
    for (int k = 10; k >= 2; --k) t.LastTen[k] = t.LastTen[k - 1];
    t.LastTen[1] = side == winSide ? "W" : "L";
  }
  if (splits.Neutral) {
    Raise(w.NeutralWins);
    Raise(l.NeutralLosses);
  }
  w.Streak = w.Streak < 0 ? std::int16_t{1} : Plus(w.Streak, 1);
  l.Streak = l.Streak > 0 ? std::int16_t{-1} : Plus(l.Streak, -1);
  if (!splits.Neutral) {
    if (winSide == Side::Visitor) {
      Raise(l.HomeLosses);
    } else {
      Raise(w.HomeWins);
    }
  }
  if (splits.SameDivision) {
    Raise(l.DivisionLosses);
    Raise(w.DivisionWins);
  }
  const auto winTeam = static_cast<std::size_t>(p.teamSlots.SlotTeam[winSide]);
  const auto loseTeam = static_cast<std::size_t>(p.teamSlots.SlotTeam[loseSide]);
  if (p.league.TeamConference.at(winTeam) == p.league.TeamConference.at(loseTeam)) {
    Raise(l.ConferenceLosses);
    Raise(w.ConferenceWins);
  }
}

void UpdateRecordBooks(Program& p) {
  if (!LeagueGame(p)) return;
  auto book = [&p] {
    ZQLOAD::LoadedRecordBook loaded = ZQLOAD::LoadRecordBookForChanges(p);
    RecordBookCells entered = CheckGameRecordRows(p);
    // A book the game left as it was read is not written again when the file already holds every row:
    // writing it would change no byte. Otherwise only the rows the game changed are written: the rows
    // it entered records into are the only ones that can differ from the bytes just loaded.
    ZQLOAD::SaveRecordBookChanges(p, std::move(loaded), std::move(entered));
  };
  p.sideFiles.RecordsFolder = p.folders.LeagueFolder;
  book();
  if (p.league.LeagueRules.AllTimeRecords == 1) {
    // The all-time book lies in the data root.
    p.sideFiles.RecordsFolder = p.folders.DataRoot;
    book();
  }
}

void RestoreRotationsAndSaveTeams(Program& p) {
  if (!LeagueGame(p)) return;
  // Without the rotations taken at this game's set-up there is nothing to put back: the players keep
  // theirs. The copy serves one game only.
  if (p.session.game.RotationAtStartTaken) {
    setup::ForgetRotationsAtStart(p);
    for (Side side : kSides) {
      for (int place = 1; place <= 30; ++place) {
        PlayerRecord& player = p.teamSlots.Player(side, place);
        const auto& rotation = p.session.game.RotationAtStart[side][place];
        for (int period = 1; period <= 5; ++period) {
          for (int slot = 1; slot <= 20; ++slot)
            player.Rotation(period, slot) =
                rotation[static_cast<std::size_t>(period)][static_cast<std::size_t>(slot)];
        }
      }
    }
  }
  ZQLOADTEAM::SaveTeams(p, {{Side::Visitor, p.teamSlots.SlotTeam[Side::Visitor]},
                            {Side::Home, p.teamSlots.SlotTeam[Side::Home]}});
}

bool ScheduleUpdateUnmarksGames(const Program& p) {
  return p.session.game.Controllers[Side::Visitor] == Controller::Human ||
         p.session.game.Controllers[Side::Home] == Controller::Human ||
         p.settings.QXsetup.WatchComputerGames == 1;
}

void UpdateScheduleEntry(Program& p) {
  if (p.session.flow.ScheduledGame != 1) return;
  UpdateScheduleEntry(p, ScoresRowCount(p));
}

void UpdateScheduleEntry(Program& p, int resultRows) {
  if (p.session.flow.ScheduledGame != 1) return;
  const int game = p.session.game.CurrentGame;
  if (game < 1 || game > p.league.ScheduleCount || game > kMaxGames) return;
  ScheduleGameRecord& e = p.league.Schedule[static_cast<std::size_t>(game)];
  e.Status = "P";
  for (Side side : kSides)
    e.Coaches[SideNumber(side)] = std::string(1, ControllerCode(p.session.game.Controllers[side]));
  if (WentToOvertime(p)) e.Overtime = 1;
  for (Side side : kSides) e.Scores[SideNumber(side)] = p.session.game.Score[side];

  e.PointsLeader = GameLeaderText(p, GamePoints);
  e.ReboundsLeader = GameLeaderText(p, GameRebounds);
  e.AssistsLeader = GameLeaderText(p, GameAssists);
  e.StealsLeader = GameLeaderText(p, GameSteals);
  e.BlocksLeader = GameLeaderText(p, GameBlocks);

  for (Side side : kSides) {
    const TeamRecord& t = TeamOfSide(p, side);
    e.Records[SideNumber(side)] = ScheduleRecordText(t.Wins, t.Losses);
  }
  e.Playoff = p.session.flags.PlayoffMode ? "Y" : "N";
  setup::NameBoxFile(p, BoxFileNameFor(resultRows + 1));
  e.BoxFile = p.session.possession.BoxFileName;

  if (ScheduleUpdateUnmarksGames(p)) {
    for (int i = 1; i <= p.league.ScheduleCount && i <= kMaxGames; ++i) {
      ScheduleGameRecord& other = p.league.Schedule[static_cast<std::size_t>(i)];
      if (other.Status.str() == "N") other.Status = "U";
    }
    setup::ClearGamesMarked(p);
  }
  ZQLOAD::SaveSchedule(p);
}

void WriteResultsRow(Program& p, const ResultTotals& totals) {
  if (!LeagueGame(p)) return;
  WriteResultsRow(p, totals, ScoresRowCount(p));
}

void WriteResultsRow(Program& p, const ResultTotals& totals, int resultRows) {
  if (!LeagueGame(p)) return;
  const int row = resultRows + 1;
  ScheduleGameRecord r = EmptyRow();
  r.Month = static_cast<std::uint8_t>(GameCalendarMonth(p));
  r.Day = static_cast<std::uint8_t>(p.session.game.CurrentDay);
  r.PlayedOn = postgame::ComputerDateText();
  r.Overtime = WentToOvertime(p) ? 1 : 0;
  r.Playoff = p.session.flags.PlayoffMode ? "Y" : "N";
  for (Side side : kSides) {
    const int n = SideNumber(side);  // the row's index of the side
    const TeamRecord& t = TeamOfSide(p, side);
    const std::string record = ResultRecordText(t.Wins, t.Losses);
    r.Records[n] = record;
    setup::SetSideRecordText(p, side, record);  // the box record copies it
    r.Teams[n] = p.teamSlots.SlotTeam[side];
    r.Scores[n] = p.session.game.Score[side];
    for (int k = 1; k <= 12; ++k) {
      const int v = totals[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)];
      r.GameStats(n, k) = static_cast<std::uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
    }
  }
  // Kept (b): a SCORES cut short names a played game's box file for this row; that box would be lost.
  // A box that no played game names (another season's, which an installation keeps) is written over.
  const std::string box = BoxFileNameFor(row);
  if (!ZQBOXTOOLS::BoxFileTakesGame(p, box) && PlayedGameNamesBoxFile(p, box)) {
    throw base::FileError(
        "the box file \"" + ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, box) +
        "\" is there already and does not hold this game: the box score of a game the league "
        "has played is never written over");
  }
  setup::NameBoxFile(p, box);
  r.BoxFile = box;
  {
    base::RecordFile scores(ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, kResultsFileName),
                            kScheduleRecordLength, p.journal.OpenJournal);
    scores.writeRecord(row, r);
  }
  p.league.ResultCount = row;
  if (row <= kMaxGames) p.league.Results[static_cast<std::size_t>(row)] = r;
}

void UpdateLeaderLists(Program& p) {
  if (!LeagueGame(p)) return;
  UpdateLeagueLeaders(p);
  UpdateTopPerformances(p);
}

void UpdatePlayoffRecord(Program& p) {
  const int b = p.sideFiles.PlayoffGame;
  const int s = p.session.game.PlayoffSeries;
  if (!p.session.flags.PlayoffMode || s <= 0 || b > 5) return;
  // Kept (a): a bracket below 1 or a series past 15 would index outside the record's tables.
  if (b < 1 || s > 15) return;
  PlayoffRecord& r = p.sideFiles.Playoffs.at(1);
  const int w = p.teamSlots.SlotTeam[WinningSide(p)];
  for (Side side : kSides) r.LastScores(b, s, SideNumber(side)) = numtext::ToByte(ScoreOf(p, side));

  const int round = p.session.game.PlayoffRound;
  const int needed = round >= 0 && round <= 5 ? r.SeriesLength[round] : -1;
  int champion = 0;
  if (w == r.AwayTeams(b, s)) {
    Raise(r.AwayWins(b, s));
    if (r.AwayWins(b, s) == needed) champion = r.AwayTeams(b, s);
  } else if (w == r.HomeTeams(b, s)) {
    Raise(r.HomeWins(b, s));
    if (r.HomeWins(b, s) == needed) champion = r.HomeTeams(b, s);
  }
  const int game = r.HomeWins(b, s) + r.AwayWins(b, s);
  const std::string text = numtext::Trim(TeamOfSide(p, Side::Visitor).Abbreviation.str()) +
                           numtext::Str(ScoreOf(p, Side::Visitor)) + " " +
                           numtext::Trim(TeamOfSide(p, Side::Home).Abbreviation.str()) +
                           numtext::Str(ScoreOf(p, Side::Home));
  // A series has seven games at most: later games keep their score and wins but no result line.
  if (game > 0 && game <= 7) {
    r.GameResults(b, s, game) = text;
    r.BoxFiles(b, s, game) = p.session.possession.BoxFileName;
  }
  if (champion > 0) {
    const NextSeries next = NextSeriesOf(s);
    if (next.first > 0) {
      int t = next.first;
      if (r.HomeTeams(b, t) >= 1 && r.AwayTeams(b, t) >= 1) t = next.full;
      PlaceInSeries(r, b, t, w);
    } else if (b <= 4) {
      PlaceChampion(r, b, w);
    }
  }
  ZQLOAD::SavePlayoffs(p);
}

}  // namespace ZQGAMEDONEMODULE
