#include "tools/schedule_imports.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "base/index.h"
#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/league_file_path.h"
#include "storage/league_journal.h"
#include "storage/records/schedule_record.h"
#include "storage/schedule_file.h"
#include "storage/team_file.h"
#include "tools/maker_input.h"

namespace ZqMakersToolForm {
namespace {

constexpr int kCollegeTeamsMatched = 20;
constexpr int kScheduleTeamsMatched = 99;

// The league's schedule saved under the journal; false (the user told) when it fails.
bool SaveImportedSchedule(Program& p) {
  try {
    storage::LeagueJournalScope scope(p);
    ZQLOAD::SaveSchedule(p);
    scope.Commit();
  } catch (const base::FileError& e) {
    p.prompts->Message(e.what());
    return false;
  }
  return true;
}

// The save of no game that opens the import: the schedule file stays as it is and is copied to SKED.
// False (the user told) when the copy fails.
// Kept (b): the shared save writes the file anew, so a save of no game would empty the schedule and SKED.
bool CopyScheduleToSked(Program& p) {
  try {
    base::RewriteWholeFile(ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, kScheduleCopyFileName),
                           base::ReadWholeFile(ZQLOAD::ScheduleFilePath(p)));
  } catch (const base::FileError& e) {
    p.prompts->Message(e.what());
    return false;
  }
  return true;
}

}  // namespace

int ScheduleMonth(const std::string& date) {
  static const std::pair<const char*, int> kMonths[] = {{"Oct", 10}, {"Nov", 11}, {"Dec", 12}, {"Jan", 1},
                                                        {"Feb", 2},  {"Mar", 3},  {"Apr", 4}};
  const std::string month = date.size() > 4 ? date.substr(4, 3) : std::string();
  for (const auto& [name, number] : kMonths)
    if (month == name) return number;
  return 0;
}

int ScheduleTeam(const Program& p, const std::string& name) {
  const std::string read = numtext::Trim(name);
  int found = 0;
  for (int t = 1; t <= kScheduleTeamsMatched; ++t) {
    // A blank name matches every name.
    const std::string city = p.league.Teams.at(base::Ix(t)).City.trimmed();
    if (read.compare(0, city.size(), city) == 0) found = t;
  }
  return found;
}

int ImportScheduleCommand_Click(Program& p) {
  const std::optional<std::string> bytes = ReadProgramInput(p, kProScheduleFileName);
  if (!bytes) return -1;
  LeagueState& league = p.league;
  try {
    ZQLOAD::LoadSchedule(p);
  } catch (const base::FileError& e) {
    p.prompts->Message(e.what());
    return -1;
  }
  const int loaded = league.ScheduleCount;
  league.ScheduleCount = 0;
  if (!CopyScheduleToSked(p)) return -1;

  struct Game {
    std::string Date, Visitor, Home;
    int Month = 0, Day = 0, VisitorTeam = 0, HomeTeam = 0;
  };
  std::vector<Game> games(1);  // game 0 stays empty
  for (const auto& f : MakerRows(*bytes, 0, 10)) {
    if (games.size() > kMaxImportedGames) break;
    games.push_back({f[0], f[2], f[4]});
  }
  // Every game checked before the table changes.
  for (std::size_t g = 1; g < games.size(); ++g) {
    Game& game = games[g];
    game.Month = ScheduleMonth(game.Date);
    if (game.Month == 0) {
      p.prompts->Message(games[g - 1].Date + " " + numtext::Str(static_cast<int>(g)) + " " +
                         games[g - 1].Visitor);
      return kScheduleEndsProgram;
    }
    game.Day = static_cast<int>(numtext::Val(game.Date.size() > 8 ? game.Date.substr(8, 2) : ""));
    // Kept (a): a day such as 99 would be stored, and the schedule's readers index days 1..31 by it.
    if (game.Day < 1 || game.Day > 31) {
      league.ScheduleCount = loaded;
      p.prompts->Message(game.Date + ": the day is not 1 to 31, nothing was imported!");
      return -1;
    }
    for (auto [name, team] : {std::pair{&game.Visitor, &game.VisitorTeam}, {&game.Home, &game.HomeTeam}}) {
      *team = ScheduleTeam(p, *name);
      if (*team == 0) {
        p.prompts->Message(*name);
        return kScheduleEndsProgram;
      }
    }
  }

  const int count = static_cast<int>(games.size()) - 1;
  if (count == 0) return 0;  // the save of no game is made: the records stay
  for (int g = 1; g <= count; ++g) {
    ScheduleGameRecord& s = league.Schedule[base::Ix(g)];
    const Game& game = games[base::Ix(g)];
    s.Status.set("U");
    s.Coaches[1].set("C");
    s.Coaches[2].set("C");
    s.Month = static_cast<std::uint8_t>(game.Month);
    s.Day = static_cast<std::uint8_t>(game.Day);
    s.Teams[1] = static_cast<std::int16_t>(game.VisitorTeam);
    s.Teams[2] = static_cast<std::int16_t>(game.HomeTeam);
  }
  league.ScheduleCount = count;
  return SaveImportedSchedule(p) ? count : -1;
}

int CollegeConferenceScheduleImportCommand_Click(Program& p) {
  const std::string folder =
      base::ExistingPath(base::JoinPath(p.folders.SeasonsFolder, kCollegeScheduleSeason));
  std::string bytes;
  try {
    // The college season's schedule file bears the league's schedule file name.
    const std::string name = base::LastComponent(ZQLOAD::ScheduleFilePath(p));
    const std::string path =
        folder.empty() ? std::string() : base::ExistingPath(base::JoinPath(folder, name));
    if (path.empty()) throw base::FileError("the college season's schedule is missing");
    bytes = base::ReadWholeFile(path);
  } catch (const base::FileError&) {
    p.prompts->Message(std::string(kCollegeScheduleSeason) + ": the schedule cannot be read!");
    return -1;
  }
  const std::vector<TeamRecord> colleges = ZQLOAD::ReadFolderTeams(folder);
  auto collegeName = [&](int team) {
    return team >= 1 && team <= kLeagueTeams && base::Ix(team) < colleges.size()
               ? colleges[base::Ix(team)].City.trimmed()
               : std::string();
  };
  auto leagueTeam = [&](const std::string& name) {
    int found = 0;
    for (int t = 1; t <= kCollegeTeamsMatched; ++t) {
      if (p.league.Teams.at(base::Ix(t)).City.trimmed() == name) found = t;
    }
    return found;
  };

  const auto records =
      static_cast<std::size_t>(std::floor(static_cast<double>(bytes.size()) / kScheduleRecordLength + 0.75));
  std::vector<ScheduleGameRecord> games;
  for (std::size_t n = 0; n < records && games.size() < static_cast<std::size_t>(kMaxGames); ++n) {
    ScheduleGameRecord game{};
    const std::size_t at = n * kScheduleRecordLength;
    std::memcpy(&game, bytes.data() + at, std::min(sizeof game, bytes.size() - at));
    for (Side side : kSides) {
      if (game.OldTeams[SideNumber(side)] != 0) {
        game.Teams[SideNumber(side)] = game.OldTeams[SideNumber(side)];
        game.OldTeams[SideNumber(side)] = 0;
      }
    }
    const int visitor = leagueTeam(collegeName(game.Teams[1]));
    if (visitor == 0) continue;
    const int home = leagueTeam(collegeName(game.Teams[2]));
    if (home == 0) continue;
    game.Teams[1] = static_cast<std::int16_t>(visitor);
    game.Teams[2] = static_cast<std::int16_t>(home);
    games.push_back(game);
  }

  LeagueState& league = p.league;
  const int count = static_cast<int>(games.size());
  for (int g = 1; g <= count; ++g) league.Schedule[base::Ix(g)] = games[base::Ix(g - 1)];
  league.ScheduleCount = count;
  p.prompts->Message(numtext::Str(count) + " Games!");
  return SaveImportedSchedule(p) ? count : -1;
}

}  // namespace ZqMakersToolForm
