#include "gamescreen/setup/resume.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "base/index.h"
#include "base/numtext.h"
#include "engine/control/setup_calls.h"
#include "engine/flow/game_loop.h"
#include "engine/flow/game_tools.h"
#include "engine/flow/play_box.h"
#include "gamescreen/setup/restore.h"
#include "postgame/box_files.h"
#include "postgame/box_tools.h"
#include "postgame/unfinished_game.h"
#include "program/dashboard_requests.h"
#include "program/program.h"
#include "program/roster_place.h"
#include "storage/schedule_file.h"
#include "storage/setup_file.h"
#include "teams/team_left.h"
#include "teams/team_loader.h"

namespace ZQMAINMENU {

namespace {

using base::Ix;

// Every value of a resume file, one after the other, whatever the lines they stand on.
std::vector<std::string> FileValues(const std::string& path) {
  std::vector<std::string> values;
  for (const std::string& line : postgame::ReadTextLines(path)) {
    if (line.empty()) continue;
    for (std::string& v : ZqSaveGame::ReadResumeFields(line)) values.push_back(std::move(v));
  }
  return values;
}

// A missing companion file is created empty, and read as empty.
void CreateIfMissing(const std::string& path) {
  if (!std::filesystem::exists(path)) std::ofstream(path, std::ios::binary | std::ios::app);
}

int WholeValue(const std::string& text, int lo, int hi) {
  return static_cast<int>(std::clamp<double>(numtext::Fix(numtext::Val(text)), lo, hi));
}

// The saved game's number in the schedule when it names a game the schedule holds, else 0.
int ScheduledGameNumber(const Program& p, int number) {
  const int last = std::min(p.league.ScheduleCount, static_cast<int>(p.league.Schedule.size()) - 1);
  return number >= 1 && number <= last ? number : 0;
}

}  // namespace

void BeginResume(Program& p) {
  std::fill(p.teamSlots.TeamPlayers.begin(), p.teamSlots.TeamPlayers.end(), PlayerRecord{});
  ZQGAMECALLS::SetBoxFileName(p, "");
}

std::string CompanionFile(const std::string& chosen, const std::string& extension) {
  return chosen.substr(0, chosen.size() >= 4 ? chosen.size() - 4 : 0) + extension;
}

std::string CompletedGameMessage(const Program& p) {
  const BoxScoreRecord& box = p.session.box.BoxScores;
  const int order = box.GameMonthOrder;
  const std::string month = order >= 1 && order <= 12 ? p.phrases.MonthNames[Ix(order)] : "";
  auto name = [&p](Side side) {
    const int team = p.teamSlots.SlotTeam[side];
    return team >= 0 && Ix(team) < p.league.Teams.size() ? p.league.Teams.at(Ix(team)).City.trimmed() : "";
  };
  return "Game Already Completed:  " + month + numtext::Str(static_cast<int>(box.GameDay)) + ", " +
         name(Side::Visitor) + " @ " + name(Side::Home);
}

void ReadPlayLog(Program& p, const std::string& path, std::vector<std::string>& listLines) {
  const std::vector<std::string> values = FileValues(path);
  listLines.clear();
  if (values.empty()) return;
  GameLog& log = p.session.log;
  std::size_t next = 0;
  const int count = WholeValue(values[next++], 0, 32767);
  // The log holds 2000 entries: the entries past them are passed over.
  log.EventLogCount = std::min(count, GameLog::kEventLogEntries);
  for (int i = 1; i <= count && next < values.size(); ++i) {
    EventLogEntry* e = i <= GameLog::kEventLogEntries ? &log.EventLog[Ix(i)] : nullptr;
    for (int field = 0; field < 8 && next < values.size(); ++field) {
      const std::string& v = values[next++];
      if (e == nullptr) continue;
      switch (field) {
        case 0:
          e->Quarter = static_cast<std::uint8_t>(WholeValue(v, 0, 255));
          break;
        case 1:
          e->ClockText = v;
          break;
        case 2:
          e->ScoreText = v;
          break;
        case 3:
          e->TeamAbbrev = v;
          break;
        case 4:
          e->PlayerName = v;
          break;
        case 5:
          e->EventWord = v;
          break;
        case 6:
          e->ResultCode = v;
          break;
        default:
          e->Detail = v;
          break;
      }
    }
  }
  listLines.assign(values.begin() + static_cast<std::ptrdiff_t>(next), values.end());
}

void ReadPositionTable(Program& p, const std::string& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error || size <= 499) return;
  const std::vector<std::string> values = FileValues(path);
  std::size_t next = 0;
  for (Side side : kSides) {
    for (int player = 1; player <= 30; ++player) {
      for (int pos = 1; pos <= 5; ++pos) {
        if (next + 1 >= values.size()) return;
        ZQGAMECALLS::SetCourtSlotRecord(
            p, pos, side, RosterPlace{player},
            static_cast<std::int32_t>(
                std::clamp<double>(numtext::Fix(numtext::Val(values[next])), INT32_MIN, INT32_MAX)),
            static_cast<std::int16_t>(WholeValue(values[next + 1], -32768, 32767)));
        next += 2;
      }
    }
  }
}

void ResumeChosenGame(Program& p) {
  const std::string chosen = p.session.possession.BoxFileName;
  p.session.notes.InjuryNotes.clear();
  ZQGAMECALLS::ClearTechnicalNotes(p);
  p.session.narration.EjectionNotes.clear();
  ZQLOAD::LoadScores(p);
  ZQLOAD::LoadSchedule(p);
  if (chosen.empty()) return;

  // A fresh game, marked as resumed; the box load restores what the saved record holds.
  ZQGAMETOOLS::NewGameSession(p);
  const GameState& g = p.session.game;
  GameStartState& start = p.gameStart;
  p.gameStart.ResumedGame = true;
  ZQGAMECALLS::BeginResumedGame(p, chosen);
  ZQGAMETOOLS::SetupGame(p);
  auto end = [&p] {
    ZQGAMECALLS::SetGameInProgress(p, false);
    dashboard::RequestRefresh(p);
  };
  // A missing or damaged record is reported by the box load.
  if (!ZQBOXTOOLS::LoadBoxScore(p)) return end();
  for (Side side : kSides) {
    ZQLOADTEAM::LeaveCurrentTeam(p, p.teamSlots.SlotTeam[side]);
    ZQLOADTEAM::LoadTeam(p, side, p.teamSlots.SlotTeam[side]);
  }
  if (!ZQBOXTOOLS::LoadBoxScore(p)) return end();
  // A league game the schedule shows as played is not played again. A saved game number that names no
  // game of the schedule leaves the game unscheduled.
  const int game = ScheduledGameNumber(p, p.session.box.BoxScores.GameNumber);
  if (game == 0) {
    ZQGAMECALLS::SetCurrentGame(p, 0);
    ZQGAMECALLS::SetScheduledGame(p, 0);
  }
  if (game > 0 && p.league.Schedule[Ix(game)].Status.trimmed() == "P") {
    p.prompts->MessageStop(CompletedGameMessage(p), "Game Already Completed!");
    ZQGAMECALLS::SetGameInProgress(p, false);
    return;
  }
  const std::string log = postgame::LeagueFile(p, CompanionFile(chosen, ".Ha2"));
  CreateIfMissing(log);
  std::vector<std::string> listLines;
  ReadPlayLog(p, log, listLines);
  p.presentation->SetPlayByPlayListLines(p, listLines);
  const std::string table = postgame::LeagueFile(p, CompanionFile(chosen, ".Ha3"));
  CreateIfMissing(table);
  ReadPositionTable(p, table);
  RestoreSavedGameState(p);
  // The resumed game is watched by its coaches: the setting to watch computer games is off from now on.
  p.settings.QXsetup.WatchComputerGames = 0;
  ZQLOAD::SaveSetup(p);
  if (start.ShowGamePreferences) start.ShowGamePreferences(p);
  if (!g.GameOver) {
    ZQGAMECALLS::SetGameUnderway(p, false);
    start.GameScreenToWholeScreen = true;
    p.presentation->RefreshGameScreen(p);
    ZQGAMECALLS::SetGameUnderway(p, true);
    ZQSETPLAYBOX::RunGameLoop(p);
    ZQGAMETOOLS::ColorPlayButtons(p.session);
    start.GameScreenShown = 1;
    if (!g.GameOver) {
      start.WatchedGame = 1;
      if (start.ShowGameScreen) start.ShowGameScreen(p);
    } else {
      start.GameScreenShown = 0;
    }
  }
  end();
}

}  // namespace ZQMAINMENU
