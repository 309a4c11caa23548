#include "exchange/mail/import_games.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <limits>
#include <system_error>

#include "base/index.h"
#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "engine/control/exchange_calls.h"
#include "engine/control/setup_calls.h"
#include "exchange/mail/exchange_file.h"
#include "postgame/box_tools.h"
#include "postgame/process_finished_game.h"
#include "program/dashboard_requests.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/playoff_file.h"
#include "storage/records/playoff_record.h"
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

// The round of playoff series 1 to 15.
int SeriesRound(int series) {
  if (series <= 8) return 1;
  if (series <= 12) return 2;
  if (series <= 14) return 3;
  return 4;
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

std::int16_t Add16(std::int16_t field, int add) {
  return static_cast<std::int16_t>(std::clamp(static_cast<int>(field) + add, -32768, 32767));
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
  if (std::string problem = ZQBOXTOOLS::BoxProblem(p, bytes, box); !problem.empty()) return problem;
  if (box.GameType.str() != "L") return "it is not a league game";
  for (Side side : kSides) {
    const int team = box.TeamNumbers[SideNumber(side)];
    if (box.OldTeamNumbers[SideNumber(side)] != 0 || team < 1 || team > kLeagueTeams ||
        team >= static_cast<int>(p.league.Teams.size()) || p.league.Teams[Ix(team)].InUse != 1)
      return std::string(ImportSideName(side)) + " team " + std::to_string(team) +
             " is not a team of the league";
  }
  if (box.TeamNumbers[1] == box.TeamNumbers[2]) return "both sides are the same team";
  const bool scheduled = box.ScheduledFlag.trimmed() == "Y";
  if (box.GameNumber < 0 || (scheduled && box.GameNumber == 0) ||
      box.GameNumber > std::min(p.league.ScheduleCount, kMaxGames))
    return "its schedule game " + std::to_string(box.GameNumber) + " is not a game of the schedule";
  const int month = box.GameMonth, order = month >= 9 ? month - 8 : month + 4;
  if (month < 1 || month > 12 || box.GameMonthOrder != order || box.GameDay < 1 || box.GameDay > 31)
    return "its date is damaged";
  if (Playoff(box)) {
    const int series = box.SeriesIndex;
    if (box.PlayoffBracketNumber < 1 || box.PlayoffBracketNumber > 5) return "its playoff bracket is damaged";
    if (series > 15 || (series > 0 && box.PlayoffRoundNumber != SeriesRound(series)))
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
  // A file too short for one record holds no game: it is refused, not taken for an exchange of none.
  if (count == 0) {
    out.Problem = bytes.empty() ? "it is empty" : "it is too short to hold a game";
    return out;
  }
  for (int n = 1; n <= count; ++n) {
    const std::size_t at = Ix(n - 1) * ZQEXPORTGAMES::kExchangeSlotLength;
    const std::size_t size = std::min(ZQEXPORTGAMES::kExchangeSlotLength, bytes.size() - at);
    const std::vector<std::uint8_t> record(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                           bytes.begin() + static_cast<std::ptrdiff_t>(at + size));
    BoxScoreRecord box = DecodeBoxRecord(record);
    if (std::string problem = RecordProblem(p, record, box); !problem.empty()) {
      out.Games.clear();
      out.Problem = "game " + std::to_string(n) + ": " + problem;
      return out;
    }
    box.ScoringPlayTotal = std::clamp<std::int16_t>(box.ScoringPlayTotal, 0, kBoxScoringPlays);
    out.Games.push_back(std::move(box));
  }
  return out;
}

void LoadGameTeams(Program& p, const BoxScoreRecord& box) {
  for (Side side : kSides) ZQLOADTEAM::LoadTeam(p, side, box.TeamNumbers[SideNumber(side)]);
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
              "", true};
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
              title, true};
    return {"Game Mismatch!\rMaster Schedule: " + ImportTeamName(p, e.Teams[1]) + " @ " +
                ImportTeamName(p, e.Teams[2]) + "\rImport Game: " + visitor + " @ " + home +
                "\rGame ID: " + numtext::Str(g),
            title, false};
  }
  if (!sameTeams)
    return {"Teams for the game to be imported do not match the schedule!\rSchedule: " +
                ImportMonthName(p, e.Month) + numtext::Str(e.Day) + ", " + ImportTeamName(p, e.Teams[1]) +
                " @ " + ImportTeamName(p, e.Teams[2]) + "\rImport: " + ImportMonthName(p, box.GameMonth) +
                numtext::Str(box.GameDay) + ", " + visitor + " @ " + home,
            title, false};
  return {};
}

void BookPlayFigures(Program& p, BoxScoreRecord& box) {
  for (Side side : kSides) {
    TeamRecord& club = p.league.Teams.at(Ix(p.teamSlots.SlotTeam[side]));
    club.Possessions[2] = Add16(club.Possessions[2], box.PressCounterA[SideNumber(side)]);
    club.OpponentPossessions[2] = Add16(club.OpponentPossessions[2], box.PressCounterB[SideNumber(side)]);
    for (int kind = 0; kind <= 10; ++kind)
      club.OffensePlayCounts[kind] =
          Add16(club.OffensePlayCounts[kind], box.PlayTypeTable(SideNumber(side), kind));
    for (int v = 0; v <= 4; ++v) {
      club.DefenseHelpCounts[v] = Add16(club.DefenseHelpCounts[v], box.PlayTableA(SideNumber(side), v));
      club.DefensePressureCounts[v] =
          Add16(club.DefensePressureCounts[v], box.PlayTableB(SideNumber(side), v));
      club.DefenseTypeCounts[v] = Add16(club.DefenseTypeCounts[v], box.PlayTableC(SideNumber(side), v));
    }
    for (int option = 1; option <= 3; ++option) {
      for (int rating = 0; rating <= 10; ++rating) {
        for (int level = 1; level <= 6; ++level)
          club.CoverageCounts(option, rating, level) =
              Add16(club.CoverageCounts(option, rating, level),
                    box.PlayGridTable[level](SideNumber(side), option, rating));
      }
    }
    for (int place = 1; place <= 30; ++place) {
      PlayerRecord& r = p.teamSlots.Player(side, place);
      for (int j = 0; j <= 15; ++j) {
        auto& counter = ZQBOXTOOLS::ShotTypeCounter(r, j);
        counter[kReplaySet] = Add16(counter[kReplaySet], box.ShotTypeCounts[j](place, SideNumber(side)));
      }
      const auto limit = [](int v, int bound) {
        return static_cast<std::int16_t>(std::clamp(v, -bound, bound));
      };
      auto counters = {&BoxScoreFront::PlayerCounterA, &BoxScoreFront::PlayerCounterB,
                       &BoxScoreFront::PlayerCounterC, &BoxScoreFront::PlayerCounterD};
      int c = 0;
      for (auto field : counters) {
        ++c;
        auto& table = box.*field;
        const std::int16_t game = limit(table(place, SideNumber(side)), 2000);
        table(place, SideNumber(side)) = game;
        if (c == 2) r.SignedTallies(kReplaySet, c) = limit(r.SignedTallies(kReplaySet, c), 20000);
        r.SignedTallies(kReplaySet, c) = Add16(r.SignedTallies(kReplaySet, c), game);
      }
      r.CourtPoints = Add16(r.CourtPoints, box.PlusMinusValues(place, SideNumber(side)));
      if (box.GamesOutMarker == kBoxMarker) r.SuspensionGames = box.GamesOutCounts(place, SideNumber(side));
      StatLine season = r.Stats[kReplaySet];
      season.GameMvps = numtext::ToByte(season.GameMvps + StatLine(r.Stats[kGameSet]).GameMvps);
      r.Stats[kReplaySet] = season;
    }
  }
}

bool BookImportedGame(Program& p, const BoxScoreRecord& received) {
  ZQBOXTOOLS::ClearForNewGame(p);
  BoxState& boxState = p.session.box;
  boxState.BoxScores = received;
  boxState.KeepGameState = boxState.BoxStatsOnly = false;
  p.gameStart.ResumedGame = false;
  ZQGAMECALLS::SetGameInProgress(p, false);
  ZQGAMECALLS::SetScheduledGame(p, 0);
  // The game's own ticker number is no concern of this league's ticker.
  const auto ticker = p.sideFiles.TickerCounter;
  ZQBOXTOOLS::RestoreBoxGame(p);
  p.sideFiles.TickerCounter = ticker;
  BoxScoreRecord& box = boxState.BoxScores;
  // The players' game figures that the record carries.
  for (Side side : kSides) {
    for (int place = 1; place <= 30; ++place) {
      PlayerRecord& r = p.teamSlots.Player(side, place);
      r.Stats[kGameSet] = box.GameLines(place, SideNumber(side));
      for (int j = 0; j <= 15; ++j)
        ZQBOXTOOLS::ShotTypeCounter(r, j)[kGameSet] = box.ShotTypeCounts[j](place, SideNumber(side));
      r.FlagrantPoints[kGameSet] = box.FlagrantValues(place, SideNumber(side));
      r.SignedTallies(kGameSet, 1) = box.PlayerCounterA(place, SideNumber(side));
      r.SignedTallies(kGameSet, 2) = box.PlayerCounterB(place, SideNumber(side));
      r.SignedTallies(kGameSet, 3) = box.PlayerCounterC(place, SideNumber(side));
      r.SignedTallies(kGameSet, 4) = box.PlayerCounterD(place, SideNumber(side));
    }
  }
  if (p.session.flags.PlayoffMode) {
    ZQLOAD::LoadPlayoffs(p);
    p.sideFiles.PlayoffGame = box.PlayoffBracketNumber;
  }
  ZQGAMECALLS::MarkImportedGameFinished(p);
  PostgameState& facts = p.session.postgame;
  facts.ImportedGame = true;
  facts.ImportedPlayedOn = numtext::Left(box.SaveDate.rtrimmed(), 12);
  facts.ImportedOvertime = box.OvertimeFlag == 1;

  // The booking's own steps change the teams and players in memory: kept to put back on a failure.
  const std::vector<PlayerRecord> players(p.teamSlots.TeamPlayers.begin() + TeamSlots::kPlacesPerSlot,
                                          p.teamSlots.TeamPlayers.begin() + 3 * TeamSlots::kPlacesPerSlot);
  const TeamRecord visitor = p.league.Teams.at(Ix(p.teamSlots.SlotTeam[Side::Visitor]));
  const TeamRecord home = p.league.Teams.at(Ix(p.teamSlots.SlotTeam[Side::Home]));
  BookPlayFigures(p, box);
  const bool booked = ZQGAMEDONEMODULE::ProcessFinishedGame(p);
  facts.ImportedGame = false;
  if (!booked) {
    std::copy(players.begin(), players.end(), p.teamSlots.TeamPlayers.begin() + TeamSlots::kPlacesPerSlot);
    p.league.Teams.at(Ix(p.teamSlots.SlotTeam[Side::Visitor])) = visitor;
    p.league.Teams.at(Ix(p.teamSlots.SlotTeam[Side::Home])) = home;
  }
  ZQGAMECALLS::SetGameOver(p, false);
  return booked;
}

namespace {

// The closing message of an import that kept a file or did not find one, each list in the order marked.
std::string ImportSummary(int imported, const std::vector<std::string>& kept,
                          const std::vector<std::string>& missing) {
  const auto joined = [](const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names) out += (out.empty() ? "" : ", ") + name;
    return out;
  };
  std::string text = imported == 0   ? "No game was imported."
                     : imported == 1 ? "1 game was imported."
                                     : std::to_string(imported) + " games were imported.";
  if (kept.size() == 1)
    text += " The file " + kept[0] + " was kept, as not all of its games are in the league.";
  if (kept.size() > 1)
    text += " These files were kept, as not all of their games are in the league: " + joined(kept) + ".";
  if (!missing.empty()) text += " Not found: " + joined(missing) + ".";
  return text;
}

}  // namespace

void BeginImport(Program& p, const std::string& folder, const std::vector<std::string>& marked,
                 const std::function<void(const std::string&)>& caption) {
  const std::string none = "There are no games marked for import!";
  if (marked.empty()) {
    p.prompts->Message(none, none);
    return;
  }
  p.sideFiles.RecordsFolder = p.folders.LeagueFolder;
  ZQLOAD::LoadSchedule(p);
  int imported = 0;
  std::vector<std::string> kept, missing;
  for (const std::string& name : marked) {
    const std::string path =
        base::IsBareFileName(name) ? base::ExistingPath(base::JoinPath(folder, name)) : std::string();
    if (path.empty()) {
      missing.push_back(name);
      continue;
    }
    ReadFile file = ReadExchangeFile(p, path);
    // Every game is checked against its teams' rosters before the first is booked.
    for (std::size_t n = 0; file.Problem.empty() && n < file.Games.size(); ++n) {
      LoadGameTeams(p, file.Games[n]);
      if (std::string problem = RosterProblem(p, file.Games[n]); !problem.empty())
        file.Problem = "game " + std::to_string(n + 1) + ": " + problem;
    }
    if (!file.Problem.empty()) {
      p.prompts->Message("The file " + name + " cannot be imported: " + file.Problem +
                             ". It is kept, and none of its games is imported.",
                         "Import Games");
      kept.push_back(name);
      continue;
    }
    bool allIn = true;
    for (std::size_t n = 0; n < file.Games.size(); ++n) {
      const BoxScoreRecord& box = file.Games[n];
      const Refusal refusal = RefuseGame(p, box);
      if (!refusal.Text.empty()) {
        p.prompts->Message(refusal.Text, refusal.Title);
        allIn = allIn && refusal.AlreadyIn;
        continue;
      }
      if (caption) caption("Importing game:" + std::to_string(n + 1));
      LoadGameTeams(p, box);
      if (BookImportedGame(p, box)) {
        ++imported;
      } else {
        allIn = false;
      }
    }
    if (allIn) {
      std::error_code ignored;
      std::filesystem::remove(path, ignored);
    } else {
      kept.push_back(name);
    }
  }
  ZQLOAD::LoadScores(p);
  if (kept.empty() && missing.empty()) {
    p.prompts->Message("Import Complete!", "Import Complete!");
  } else {
    p.prompts->Message(ImportSummary(imported, kept, missing), "Import Games");
  }
  dashboard::RequestRefresh(p);
}

}  // namespace ZQIMPORTGAMES
