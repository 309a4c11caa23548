// The fixture league for the game set-up tests: a program folder of its own (the set-up writes the
// settings file), month names, a recording presentation, and the preferences window and game screen
// replaced by hooks that record each showing and may act as the user would.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/paths.h"
#include "base/scripted_prompts.h"
#include "program/program.h"
#include "storage/builtin_phrases.h"
#include "storage/records/schedule_record.h"
#include "storage/schedule_file.h"
#include "support/fixture_league.h"
#include "support/recording_presentation.h"

namespace setup_league {

struct ScheduledGame {
  int visitor, home, month, day;
  const char* status = "U";
  int neutral = 0;
};

class SetupTest : public fixture_league::FixtureLeagueTest {
 protected:
  SetupTest() : screen(testsupport::Record(p)) {
    const std::string program = base::JoinPath(root.path(), "Program");
    std::filesystem::create_directories(program);
    p.folders.ProgramFolder = program;  // the era table is loaded already
    ZQLOAD::FillMonthNames(p.phrases);
    p.rng.seed(11);
    // The user calls every play of the sides he coaches.
    for (int period = 1; period <= 5; ++period) {
      for (int band = 1; band <= 3; ++band) p.settings.QXsetup.PlayCallPercent(period, band) = 10;
    }
    p.gameStart.ShowGamePreferences = [this](Program& q) {
      shown.push_back("preferences");
      if (onPreferences) onPreferences(q);
    };
    p.gameStart.ShowGameScreen = [this](Program& q) {
      shown.push_back("game screen");
      screen.screenVisible = true;
      if (onGameScreen) onGameScreen(q);
      screen.screenVisible = false;
    };
  }

  base::ScriptedPrompts& prompts() { return static_cast<base::ScriptedPrompts&>(*p.prompts); }

  // Writes the schedule file with `games` and reads it back.
  void WriteSchedule(const std::vector<ScheduledGame>& games, int seasonYear = fixture_league::kSeason) {
    p.league.ScheduleCount = static_cast<int>(games.size());
    p.league.SeasonYear = static_cast<std::int16_t>(seasonYear);
    for (std::size_t i = 0; i < games.size(); ++i) {
      ScheduleGameRecord& e = p.league.Schedule[i + 1];
      e = ScheduleGameRecord{};
      e.Teams[1] = static_cast<std::int16_t>(games[i].visitor);
      e.Teams[2] = static_cast<std::int16_t>(games[i].home);
      e.Month = static_cast<std::uint8_t>(games[i].month);
      e.Day = static_cast<std::uint8_t>(games[i].day);
      e.SeasonYear = static_cast<std::int16_t>(seasonYear);
      e.Coaches[1] = "H";
      e.Coaches[2] = "H";
      e.Status = games[i].status;
      e.Neutral = static_cast<std::uint8_t>(games[i].neutral);
    }
    ZQLOAD::SaveSchedule(p);
    ZQLOAD::ReadSchedule(p);
  }

  testsupport::RecordingPresentation& screen;
  // The windows shown through the hooks, in order: "preferences", "game screen".
  std::vector<std::string> shown;
  std::function<void(Program&)> onPreferences, onGameScreen;
};

}  // namespace setup_league
