#include "exchange/mail/import_games.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <system_error>

#include "base/index.h"
#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "engine/control/setup_calls.h"
#include "exchange/mail/exchange_file.h"
#include "exchange/mail/imported_game_booking.h"
#include "league/transactions/all_or_nothing.h"
#include "postgame/box_tools.h"
#include "postgame/results_update.h"
#include "program/dashboard_requests.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/league_file_path.h"
#include "storage/playoff_file.h"
#include "storage/records/playoff_record.h"
#include "storage/records/schedule_record.h"
#include "storage/schedule_file.h"
#include "teams/team_loader.h"

namespace ZQIMPORTGAMES {

namespace {

using base::Ix;

std::string ImportTeamName(const Program& p, int team) {
  if (team < 0 || team >= static_cast<int>(p.league.Teams.size())) return {};
  return p.league.Teams[Ix(team)].City.trimmed();
}

std::string ImportMonthName(const Program& p, int month) {
  const int order = month >= 9 ? month - 8 : month + 4;
  if (order < 1 || order > 12) return {};
  return p.phrases.MonthNames[Ix(order)];
}

const char* ImportSideName(Side side) { return side == Side::Visitor ? "the visitors'" : "the home side's"; }

bool Playoff(const BoxScoreRecord& box) { return box.PlayoffFlag.trimmed() == "Y"; }

// The bytes of the exchange file at `path`, read through the one descriptor that is opened without
// waiting: a name that is not a regular file at that moment (a pipe put in its place would wait for ever
// for a writer) is refused, as is a file longer than the largest exchange file.
std::string ReadExchangeBytes(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) throw base::FileError("cannot open " + path);
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat info {};
  if (::fstat(fd, &info) != 0) throw base::FileError("cannot look at " + path);
  if (!S_ISREG(info.st_mode)) throw base::FileError("it is not a regular file");
  std::string bytes;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      throw base::FileError("cannot read " + path);
    }
    if (bytes.size() + static_cast<std::size_t>(got) > kLargestExchangeFile)
      throw base::FileError("too large to be valid: " + path);
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  return bytes;
}

}  // namespace

std::vector<ListedFile> ListExchangeFiles(const std::string& folder) {
  std::vector<ListedFile> out;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (!entry.is_regular_file(error)) continue;
    const std::string name = entry.path().filename().string();
    if (numtext::UCase(name).find(".ZQX") == std::string::npos) continue;
    const std::uint64_t length = entry.file_size(error);
    if (error) continue;
    // The list counts a partial last slot from half a slot.
    const auto games = static_cast<int>(std::min<std::uint64_t>(
        (2 * length + ZQEXPORTGAMES::kExchangeSlotLength) / (2 * ZQEXPORTGAMES::kExchangeSlotLength),
        std::numeric_limits<int>::max()));
    out.push_back({name, games});
  }
  std::sort(out.begin(), out.end(), [](const ListedFile& a, const ListedFile& b) { return a.Name < b.Name; });
  return out;
}

std::string RecordProblem(const Program& p, const std::vector<std::uint8_t>& bytes,
                          const BoxScoreRecord& box) {
  // Kept (d): a damaged record's team, schedule game, month, day, bracket, series and round numbers
  // would index the tables out of their range, and its counts of text lines and scoring plays its own:
  // it is refused. Kept (b): with one team on both sides the home side's save would undo the visitors'.
  const bool teamZero = box.OldTeamNumbers[1] == 0 && box.OldTeamNumbers[2] == 0 &&
                        (box.TeamNumbers[1] == 0 || box.TeamNumbers[2] == 0);
  if (!teamZero) {
    if (std::string problem = ZQBOXTOOLS::BoxProblem(p, bytes, box); !problem.empty()) return problem;
    for (Side side : kSides) {
      const int team = box.TeamNumbers[SideNumber(side)];
      if (box.OldTeamNumbers[SideNumber(side)] != 0 || team < 1 || team > kLeagueTeams ||
          team >= static_cast<int>(p.league.Teams.size()))
        return std::string(ImportSideName(side)) + " team " + std::to_string(team) +
               " is not a team of the league";
    }
    if (box.TeamNumbers[1] == box.TeamNumbers[2]) return "both sides are the same team";
  }
  if (box.GameNumber < 0 || box.GameNumber > kMaxGames)
    return "its schedule game " + std::to_string(box.GameNumber) + " is not a game of the schedule";
  if (box.GameMonth < 1 || box.GameMonth > 12 || box.GameMonthOrder < 1 || box.GameMonthOrder > 12 ||
      box.GameDay < 1 || box.GameDay > 31)
    return "its date is damaged";
  if (Playoff(box)) {
    const int series = box.SeriesIndex;
    if (box.PlayoffBracketNumber < 1 || box.PlayoffBracketNumber > 5) return "its playoff bracket is damaged";
    if (series > 15 || (series > 0 && (box.PlayoffRoundNumber < 1 || box.PlayoffRoundNumber > 4)))
      return "its playoff series is damaged";
    if (series > 0 && (box.SeriesGame < 1 || box.SeriesGame > 7)) return "its game of the series is damaged";
  }
  return "";
}

std::string RosterProblem(const Program& p, const BoxScoreRecord& box) {
  for (Side side : kSides) {
    for (int place = 1; place <= 30; ++place) {
      const int id = box.PlayerIds(place, SideNumber(side));
      const PlayerRecord& r = p.teamSlots.Player(side, place);
      const bool played = box.PlayingTime(place, SideNumber(side)) != 0;
      if ((id != 0 && id != r.PlayerId) || (id == 0 && played))
        return std::string(ImportSideName(side)) + " line " + std::to_string(place) +
               " is not the player at that place of the team's roster";
    }
  }
  return "";
}

ReadFile ReadExchangeFile(const Program& p, const std::string& path) {
  ReadFile out;
  std::string bytes;
  try {
    bytes = ReadExchangeBytes(path);
  } catch (const base::FileError& e) {
    out.Problem = e.what();
    return out;
  }
  const int count = ZQEXPORTGAMES::ExchangeRecordCount(bytes.size());
  for (int n = 1; n <= count; ++n) {
    const std::size_t at = Ix(n - 1) * ZQEXPORTGAMES::kExchangeSlotLength;
    const std::size_t size = std::min(ZQEXPORTGAMES::kExchangeSlotLength, bytes.size() - at);
    const std::vector<std::uint8_t> record(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                           bytes.begin() + static_cast<std::ptrdiff_t>(at + size));
    ExchangeGame game{DecodeBoxRecord(record), ""};
    game.Problem = RecordProblem(p, record, game.Box);
    game.Box.ScoringPlayTotal = std::clamp<std::int16_t>(game.Box.ScoringPlayTotal, 0, kBoxScoringPlays);
    out.Games.push_back(std::move(game));
  }
  return out;
}

bool LoadGameTeams(Program& p, const BoxScoreRecord& box) {
  for (Side side : kSides) {
    const int team = box.TeamNumbers[SideNumber(side)];
    if (team == 0) return false;
    ZQLOADTEAM::LoadTeam(p, side, team);
  }
  return true;
}

Refusal RefuseGame(Program& p, const BoxScoreRecord& box) {
  const std::string visitor = ImportTeamName(p, box.TeamNumbers[1]);
  const std::string home = ImportTeamName(p, box.TeamNumbers[2]);
  if (Playoff(box) && box.SeriesIndex != 0) {
    ZQLOAD::LoadPlayoffs(p);
    const PlayoffRecord& record = p.sideFiles.Playoffs.at(1);
    const int bracket = box.PlayoffBracketNumber, series = box.SeriesIndex;
    if (record.AwayWins(bracket, series) + record.HomeWins(bracket, series) >= box.SeriesGame)
      return {"Unable to import! This game has already been played! Game " + std::to_string(box.SeriesGame) +
                  ": " + visitor + " @ " + home,
              ""};
  }
  const int g = box.GameNumber;
  if (g <= 0) return {};
  ZQGAMECALLS::SetCurrentGame(p, g);
  const ScheduleGameRecord& e = p.league.Schedule[Ix(g)];
  const bool sameTeams = e.Teams[1] == box.TeamNumbers[1] && e.Teams[2] == box.TeamNumbers[2];
  const std::string title = "Game Will Not Be Imported!";
  if (e.Status.str() == "P") {
    if (sameTeams)
      return {"Game Already Played:  " + ImportMonthName(p, e.Month) + numtext::Str(box.GameDay) + ", " +
                  visitor + " @ " + home,
              title};
    return {"Game Mismatch!\rMaster Schedule: " + ImportTeamName(p, e.Teams[1]) + " @ " +
                ImportTeamName(p, e.Teams[2]) + "\rImport Game: " + visitor + " @ " + home +
                "\rGame ID: " + numtext::Str(g),
            title};
  }
  if (!sameTeams)
    return {"Teams for the game to be imported do not match the schedule!\rSchedule: " +
                ImportMonthName(p, e.Month) + numtext::Str(e.Day) + ", " + ImportTeamName(p, e.Teams[1]) +
                " @ " + ImportTeamName(p, e.Teams[2]) + "\rImport: " + ImportMonthName(p, box.GameMonth) +
                numtext::Str(box.GameDay) + ", " + visitor + " @ " + home,
            title};
  return {};
}

namespace {

// The results row of the game: its number the count of SCORES's rows (a tail of half a row or more
// counted) plus 1, its date, played-on text, overtime, teams, scores, records and totals from the box
// record; its other fields as the results in memory hold them. The box record follows as the box file
// of that row.
void WriteResultsRowAndBox(Program& p, const BoxScoreRecord& box) {
  const int row = ZQLOAD::ResultsRowCount(ZQLOAD::ResultsFileLength(p)) + 1;
  const std::string boxFile = ZQGAMEDONEMODULE::BoxFileNameFor(row);
  ScheduleGameRecord r = row <= kMaxGames ? p.league.Results[Ix(row)] : ScheduleGameRecord{};
  r.Day = box.GameDay;
  r.Month = box.GameMonth;
  r.SeasonYear = box.GameYear;
  r.PlayedOn = numtext::Left(box.SaveDate.str(), 12);
  r.Overtime = box.OvertimeFlag;
  // The record's side totals in its order (field-goal attempts, makes, three-point attempts, makes,
  // free-throw attempts, makes, rebounds, assists, turnovers, steals, blocks, fouls) to the row's.
  constexpr std::array<int, 12> kRowTotal{GameStat::FieldGoalsAttempted,
                                          GameStat::FieldGoalsMade,
                                          GameStat::ThreesAttempted,
                                          GameStat::ThreesMade,
                                          GameStat::FreeThrowsAttempted,
                                          GameStat::FreeThrowsMade,
                                          GameStat::Rebounds,
                                          GameStat::Assists,
                                          GameStat::Turnovers,
                                          GameStat::Steals,
                                          GameStat::BlockedShots,
                                          GameStat::PersonalFouls};
  for (int s = 1; s <= 2; ++s) {
    r.Teams[s] = box.TeamNumbers[s];
    r.Scores[s] = box.FinalScore[s];
    r.Records[s] = numtext::Left(box.RecordText[s].str(), 7);
    for (int k = 0; k <= 11; ++k) r.GameStats(s, kRowTotal[Ix(k)]) = box.SideTotals[k][s];
  }
  r.BoxFile = boxFile;
  base::RecordFile(ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, kResultsFileName), kScheduleRecordLength,
                   p.journal.OpenJournal)
      .writeRecord(row, r);
  p.league.ResultCount = row;
  if (row <= kMaxGames) p.league.Results[Ix(row)] = r;
  ZQGAMECALLS::SetBoxFileName(p, boxFile);
  const std::vector<std::uint8_t> bytes = EncodeBoxRecord(box);
  base::RecordFile(ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, boxFile), kBoxRecordLength,
                   p.journal.OpenJournal)
      .write(1, bytes.data(), bytes.size());
}

}  // namespace

bool BookGame(Program& p, BoxScoreRecord& box, int place,
              const std::function<void(const std::string&)>& caption) {
  // What the booking changes in memory, put back when it fails: the two teams with their players, the
  // results, the game's schedule entry and, for a playoff game, the playoff record.
  const std::vector<PlayerRecord> players(p.teamSlots.TeamPlayers.begin() + TeamSlots::kPlacesPerSlot,
                                          p.teamSlots.TeamPlayers.begin() + 3 * TeamSlots::kPlacesPerSlot);
  const int visitor = box.TeamNumbers[1], home = box.TeamNumbers[2];
  const TeamRecord visitorRecord = p.league.Teams.at(Ix(visitor)), homeRecord = p.league.Teams.at(Ix(home));
  const int results = p.league.ResultCount;
  const int row = std::min(ZQLOAD::ResultsRowCount(ZQLOAD::ResultsFileLength(p)) + 1, kMaxGames);
  const ScheduleGameRecord resultRow = p.league.Results.at(Ix(row));
  const ScheduleGameRecord entry = p.league.Schedule.at(Ix(box.GameNumber));
  std::unique_ptr<PlayoffRecord> playoffs;
  if (Playoff(box)) playoffs = std::make_unique<PlayoffRecord>(p.sideFiles.Playoffs.at(1));
  const std::optional<std::string> failure = ZqTransactions::WriteAllOrNothing(
      p, "The game could not be imported", "the game", [&](base::RollbackJournal&) {
        WriteResultsRowAndBox(p, box);
        if (caption) caption("Importing game:" + std::to_string(place));
        UpdateTeamAndPlayerData(p, box);
        ZQLOADTEAM::SaveTeams(p, {{Side::Visitor, visitor}, {Side::Home, home}});
        BookScheduleAndPlayoffs(p, box);
      });
  if (!failure) return true;
  std::copy(players.begin(), players.end(), p.teamSlots.TeamPlayers.begin() + TeamSlots::kPlacesPerSlot);
  p.league.Teams.at(Ix(visitor)) = visitorRecord;
  p.league.Teams.at(Ix(home)) = homeRecord;
  p.league.ResultCount = results;
  p.league.Results.at(Ix(row)) = resultRow;
  p.league.Schedule.at(Ix(box.GameNumber)) = entry;
  if (playoffs) p.sideFiles.Playoffs.at(1) = *playoffs;
  p.prompts->Message(*failure, "Import Games");
  return false;
}

void BeginImport(Program& p, const std::string& folder, const std::vector<std::string>& marked,
                 const std::function<void(const std::string&)>& caption) {
  p.sideFiles.RecordsFolder = p.folders.LeagueFolder;
  ZQLOAD::LoadSchedule(p);
  const std::string none = "There are no games marked for import!";
  if (marked.empty()) {
    p.prompts->Message(none, none);
    return;
  }
  for (const std::string& name : marked) {
    const std::string path =
        base::IsBareFileName(name) ? base::ExistingPath(base::JoinPath(folder, name)) : std::string();
    if (path.empty()) continue;
    ReadFile file = ReadExchangeFile(p, path);
    if (!file.Problem.empty()) {
      p.prompts->Message("The file " + name + " cannot be imported: " + file.Problem +
                             ". It is kept, and none of its games is imported.",
                         "Import Games");
      continue;
    }
    // A file whose game could not be booked is kept, so that the game can be imported again; every
    // other marked file is deleted, whether its games were imported, refused or passed over.
    bool bookingFailed = false;
    for (std::size_t n = 0; n < file.Games.size(); ++n) {
      BoxScoreRecord& box = file.Games[n].Box;
      const std::string game = "Game " + std::to_string(n + 1) + " of the file " + name;
      if (!file.Games[n].Problem.empty()) {
        p.prompts->Message(game + " cannot be imported: " + file.Games[n].Problem + ".",
                           "Game Will Not Be Imported!");
        continue;
      }
      const Refusal refusal = RefuseGame(p, box);
      if (!refusal.Text.empty()) {
        p.prompts->MessageStop(refusal.Text, refusal.Title);
        continue;
      }
      // A game with a team numbered 0 ends its file: the games after it are passed over.
      if (!LoadGameTeams(p, box)) break;
      // Each line's figures go to the player at its roster place: a line of another player is refused.
      if (std::string problem = RosterProblem(p, box); !problem.empty()) {
        p.prompts->Message(game + " cannot be imported: " + problem + ".", "Game Will Not Be Imported!");
        continue;
      }
      if (!BookGame(p, box, static_cast<int>(n + 1), caption)) bookingFailed = true;
    }
    if (!bookingFailed) {
      std::error_code ignored;
      std::filesystem::remove(path, ignored);
    }
  }
  ZQLOAD::LoadScores(p);
  p.prompts->Message("Import Complete!", "Import Complete!");
  dashboard::RequestRefresh(p);
}

}  // namespace ZQIMPORTGAMES
