// The fixture league for the auto-play driver's tests: schedule games written in memory, the schedule
// file read back, a window that records what the driver asks of it, and a presentation that runs a
// handler of the now-playing frame nested inside a running game, as a hold does.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "league/autoplay/autoplay_run.h"
#include "league/autoplay/autoplay_step.h"
#include "program/program.h"
#include "storage/records/game_plan_record.h"
#include "storage/records/player_record.h"
#include "storage/records/schedule_record.h"
#include "storage/records/team_record.h"
#include "storage/schedule_file.h"
#include "storage/team_file.h"
#include "support/fixture_league.h"
#include "support/thirty_team_league.h"

namespace autoplay_league {

// The window's requests, by name, in order.
class RecordingWindow : public AutoPlayWindow {
 public:
  explicit RecordingWindow(std::vector<std::string>& calls) : calls_(calls) {}
  void DisplaySked(Program&) override { calls_.push_back("DisplaySked"); }
  void DisplayStandings(Program&) override { calls_.push_back("DisplayStandings"); }
  void ShowGameNowPlaying(Program&, int) override { calls_.push_back("ShowGameNowPlaying"); }
  void HideWindow(Program&) override { calls_.push_back("HideWindow"); }

 private:
  std::vector<std::string>& calls_;
};

// A presentation that calls `onPlay` after each play of a game, as the now-playing frame's check does
// in fast mode.
class PlayHook : public GamePresentation {
 public:
  explicit PlayHook(std::function<void(Program&)> onPlay) : onPlay_(std::move(onPlay)) {}
  void ShowPlayByPlay(Program& p) override { onPlay_(p); }
  void RefreshGameScreen(Program&) override {}
  void PlaceCourtMarkers(Program&) override {}
  void PlayCrowdSound(Program&, int) override {}
  void SpeakText(Program&, std::string_view) override {}
  void SendUpdate(Program&) override {}
  void HideReplayFrame(Program&) override {}

 private:
  std::function<void(Program&)> onPlay_;
};

using fixture_league::kThirtyTeams;
using fixture_league::WriteThirtyTeamLeague;

struct GameSpec {
  int visitor, home, month, day;
  const char* coaches = "CC";
  const char* status = "U";
};

class AutoPlayTest : public fixture_league::FixtureLeagueTest {
 protected:
  AutoPlayTest() {
    p.autoplay.Window = std::make_unique<RecordingWindow>(windowCalls);
    p.rng.seed(7);
  }

  // The schedule on disk and in memory: the games in order. The file leaves out deleted games; the
  // table in memory keeps them, as after a save.
  void schedule(const std::vector<GameSpec>& games) {
    auto fill = [&] {
      p.league.ScheduleCount = static_cast<int>(games.size());
      p.league.SeasonYear = fixture_league::kSeason;
      for (std::size_t i = 0; i < games.size(); ++i) {
        ScheduleGameRecord& e = p.league.Schedule[i + 1];
        e = ScheduleGameRecord{};
        e.Teams[1] = static_cast<std::int16_t>(games[i].visitor);
        e.Teams[2] = static_cast<std::int16_t>(games[i].home);
        e.Month = static_cast<std::uint8_t>(games[i].month);
        e.Day = static_cast<std::uint8_t>(games[i].day);
        e.SeasonYear = fixture_league::kSeason;
        e.Coaches[1] = std::string(1, games[i].coaches[0]);
        e.Coaches[2] = std::string(1, games[i].coaches[1]);
        e.Status = games[i].status;
      }
    };
    fill();
    ZQLOAD::SaveSchedule(p);
    ZQLOAD::ReadSchedule(p);  // the August and September flags
    fill();
  }

  // The status of each game in memory, as one text ("PNU...").
  std::string statuses() const {
    std::string s;
    for (int g = 1; g <= p.league.ScheduleCount; ++g)
      s += p.league.Schedule[static_cast<std::size_t>(g)].Status.str();
    return s;
  }
  // The statuses of the schedule file, read by another program.
  std::string statusesOnDisk() const {
    Program q;
    q.folders = p.folders;
    q.league.LeagueRules = p.league.LeagueRules;
    ZQLOAD::LoadAllTeams(q);
    ZQLOAD::ReadSchedule(q);
    std::string s;
    for (int g = 1; g <= q.league.ScheduleCount; ++g)
      s += q.league.Schedule[static_cast<std::size_t>(g)].Status.str();
    return s;
  }

  // The poll timer ticks until a tick starts no step; returns the number of steps it started.
  int runOn() {
    int steps = 0;
    while (ZQAUTOPLAY::Timer1_Timer(p)) ++steps;
    return steps;
  }

  std::vector<std::string> messages() const {
    std::vector<std::string> out;
    for (const auto& shown : static_cast<const base::ScriptedPrompts&>(*p.prompts).shown)
      out.push_back(shown.text);
    return out;
  }

  void showDay(int month, int day) {
    p.autoplay.ShownMonth = month;
    p.autoplay.ShownDay = day;
  }

  std::vector<std::string> windowCalls;
};

}  // namespace autoplay_league
