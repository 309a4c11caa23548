#include "league/schedule/generator_calendar.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "base/numtext.h"
#include "base/record_file.h"
#include "base/rollback_journal.h"
#include "league/transactions/all_or_nothing.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/random_number.h"
#include "storage/schedule_file.h"

namespace ZQCOMPUTERSCHEDULE {

namespace {

// Team pairs of one division that exchange their games, and round pairs that exchange their dates.
constexpr int kTeamExchanges = 1000;
constexpr int kRoundExchanges = 10000;

// February counts 28 days in every season.
int MonthLength(int month) {
  switch (month) {
    case 2:
      return 28;
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    default:
      return 31;
  }
}

// Two teams of one division, both in use, exchange their whole lists of games.
void ExchangeTeams(Program& p, std::vector<PlacedGame>& games) {
  const auto& division = p.league.TeamDivision;
  for (int i = 1; i <= kTeamExchanges; ++i) {
    const int a = ZQLOAD::RandomWhole(p, kLeagueTeams);
    int b = 0;
    // Every team number 1..720 has a division of 20 numbers, so a match comes soon.
    do {
      b = ZQLOAD::RandomWhole(p, kLeagueTeams);
    } while (division[static_cast<std::size_t>(b)] != division[static_cast<std::size_t>(a)]);
    const auto& teams = p.league.Teams;
    if (teams[static_cast<std::size_t>(a)].InUse != 1 || teams[static_cast<std::size_t>(b)].InUse != 1)
      continue;
    auto swap = [&](int& t) {
      if (t == a) {
        t = b;
      } else if (t == b) {
        t = a;
      }
    };
    for (PlacedGame& g : games) {
      swap(g.Home);
      swap(g.Away);
    }
  }
}

// Rounds 1..G - 1 exchange their games; the rounds from G on keep theirs at the end of the season.
void ExchangeRounds(Program& p, std::vector<PlacedGame>& games, int gamesPerTeam) {
  const auto last = static_cast<std::int16_t>(gamesPerTeam - 1);
  for (int i = 1; i <= kRoundExchanges; ++i) {
    const int a = ZQLOAD::RandomWhole(p, last);
    const int b = ZQLOAD::RandomWhole(p, last);
    for (PlacedGame& g : games) {
      if (g.Round == a) {
        g.Round = b;
      } else if (g.Round == b) {
        g.Round = a;
      }
    }
  }
}

}  // namespace

std::vector<RoundDate> RoundCalendar(GeneratorStart start, int gamesPerTeam) {
  std::vector<RoundDate> rounds(static_cast<std::size_t>(gamesPerTeam + kRoundsPastSeason + 1));
  RoundDate date;
  date.Month = start.MonthPosition + 9;
  if (date.Month > 12) date.Month -= 12;
  date.Day = std::min(start.DayPosition + 1, MonthLength(date.Month));
  const int step = gamesPerTeam < 50 ? 3 : 2;
  rounds[1] = date;
  for (std::size_t r = 2; r < rounds.size(); ++r) {
    for (int i = 0; i < step; ++i) {
      date.Day += 1;
      if (date.Day > MonthLength(date.Month)) {
        date.Day = 1;
        date.Month = date.Month == 12 ? 1 : date.Month + 1;
      }
    }
    rounds[r] = date;
  }
  return rounds;
}

std::string ClosingMessage(const Pairing& pairing, int gamesPerTeam) {
  std::string text = "Schedule complete!";
  const int missing = pairing.TeamCount * gamesPerTeam / 2 - static_cast<int>(pairing.Games.size());
  if (missing > 0) text = "Schedule Missing" + numtext::Str(missing) + " Games!";
  if (pairing.ExtraPairingNeeded == 1 && pairing.ActiveDivisions >= 2)
    text += "\rAdditional divisional games were added to the schedule.";
  if (pairing.UnbalancedAllowance >= 1) text += "\rUnbalanced League.";
  return text;
}

GeneratorRun FinishSchedule(Program& p, Pairing& pairing, GeneratorStart start,
                            const ProgressHook& progress) {
  const int gamesPerTeam = p.scheduleGenerator.GamesPerTeam;
  GeneratorRun run;
  run.Caption = "Please Wait.." + std::string(static_cast<std::size_t>(pairing.Passes), '.');

  // Rare: many large divisions with many division games. The table holds kMaxGames games.
  const int count = static_cast<int>(pairing.Games.size());
  if (count > kMaxGames) {
    const std::string text = "The schedule would hold" + numtext::Str(count) + " games, more than the" +
                             numtext::Str(kMaxGames) + " a schedule can hold!";
    p.prompts->Message(text, text);
    run.Outcome = GeneratorOutcome::Rejected;
    return run;
  }

  const std::vector<RoundDate> calendar = RoundCalendar(start, gamesPerTeam);
  ExchangeTeams(p, pairing.Games);
  ExchangeRounds(p, pairing.Games, gamesPerTeam);

  auto& schedule = p.league.Schedule;
  std::fill(schedule.begin(), schedule.end(), ScheduleGameRecord{});
  for (int g = 1; g <= count; ++g) {
    const PlacedGame& placed = pairing.Games[static_cast<std::size_t>(g - 1)];
    const RoundDate& date = calendar.at(static_cast<std::size_t>(placed.Round));
    ScheduleGameRecord& game = schedule[static_cast<std::size_t>(g)];
    game.Coaches[1].set("C");
    game.Coaches[2].set("C");
    game.Month = static_cast<std::uint8_t>(date.Month);
    game.Day = static_cast<std::uint8_t>(date.Day);
    game.Teams.set(1, static_cast<std::int16_t>(placed.Away));
    game.Teams.set(2, static_cast<std::int16_t>(placed.Home));
    game.Status.set("U");
    game.Scores.set(1, 0);
    game.Scores.set(2, 0);
    for (FixedText<20>* leader : {&game.PointsLeader, &game.ReboundsLeader, &game.AssistsLeader,
                                  &game.StealsLeader, &game.BlocksLeader})
      leader->clear();
    game.Records[1].clear();
    game.Records[2].clear();
    game.BoxFile.clear();
  }
  p.league.ScheduleCount = count;

  if (p.fiction.NewLeagueBatch) {
    run.Outcome = GeneratorOutcome::Quiet;
    return run;
  }

  // The save rewrites the whole file, so no game of the old schedule survives behind the new ones. It
  // writes the schedule file and its copy SKED under the league journal: both or neither.
  const std::optional<std::string> failure =
      ZqTransactions::WriteAllOrNothing(p, "The schedule could not be saved", "the schedule",
                                        [&p](base::RollbackJournal&) { ZQLOAD::SaveSchedule(p); });
  if (failure) {
    p.prompts->Message(*failure, "Schedule");
  } else {
    try {
      ZQLOAD::LoadSchedule(p);
    } catch (const base::FileError& e) {
      p.prompts->Message(std::string("The schedule could not be read back: ") + e.what(), "Schedule");
    }
  }
  const std::string text = ClosingMessage(pairing, gamesPerTeam);
  run.Caption.clear();
  if (progress) progress(0);  // the caption is empty while the message shows
  p.prompts->Message(text, text);
  run.Outcome = GeneratorOutcome::Completed;
  return run;
}

}  // namespace ZQCOMPUTERSCHEDULE
