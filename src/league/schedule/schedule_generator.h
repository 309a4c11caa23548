// The computer schedule generator: a whole league schedule from the games per team and the divisional
// games per rival (p.scheduleGenerator). The teams are paired into rounds of games, in passes until
// every team plays as often at home as away; the finishing stage (generator_calendar.h) dates the
// rounds, shuffles teams and rounds, fills the schedule table and, unless a new league is being built,
// saves it and reports the outcome.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct Program;

namespace ZQCOMPUTERSCHEDULE {

// Rounds are numbered from 1; no game is placed past round GamesPerTeam + kRoundsPastSeason (at most
// 108), the last round of the season's calendar.
inline constexpr int kRounds = 200;
inline constexpr int kRoundsPastSeason = 10;

// One game placed by the pairing: all games of one round share a date, and no team plays twice in one.
struct PlacedGame {
  int Round = 0;
  int Home = 0;
  int Away = 0;
};

// What the pairing hands to the finishing stage.
struct Pairing {
  std::vector<PlacedGame> Games;
  int TeamCount = 0;            // teams in use among 1..720
  int ActiveDivisions = 0;      // divisions holding a team in use
  int UnbalancedAllowance = 0;  // 2 when the divisions differ in size or there is only one, else 0
  int ExtraPairingNeeded = 0;   // 1 when the last fill phase found a team short of home games
  int Passes = 0;               // passes run, each one more dot on the window's caption
};

// The message that refuses the generator's inputs, "" when they are fine: at least two teams in use, an
// even number of games from 10 to 98, and zero or an even number of divisional games up to 20.
std::string InputProblem(const Program& p);

// Told the pass (1 to at most 13) as each pass starts, for the window's caption ("Please Wait.." and a
// dot per pass), and 0 once the schedule is saved, just before the closing message, when the caption
// becomes empty. The run is one computation: it does not yield to the event loop.
using ProgressHook = std::function<void(int pass)>;

// Pairs the teams of the league into games (the inputs must have passed InputProblem). Refills the
// division tables of p.league from the teams. Draws through ZQLOAD::RandomNumber only.
Pairing PairTeams(Program& p, const ProgressHook& progress = {});

// The start of the season as the window's lists select it.
struct GeneratorStart {
  int MonthPosition = 1;  // 0 = September .. 11 = August (the season order of the month names)
  int DayPosition = 29;   // 0 = day 1 .. 30 = day 31
};

enum class GeneratorOutcome {
  Rejected,   // an input was refused with its message; nothing changed
  Quiet,      // a new league is being built: the games are in the table only, nothing shown
  Completed,  // the schedule was saved and read back, and the closing message shown
};

struct GeneratorRun {
  GeneratorOutcome Outcome = GeneratorOutcome::Rejected;
  // The window's caption after the run: "Please Wait.." and a dot per pass while the run is quiet;
  // empty after a completed run; unchanged (empty here) when the inputs were refused.
  std::string Caption;
};

// The generator as the Generate button and the new-league window run it: the input checks, the pairing
// and the finishing stage. Quiet while p.fiction.NewLeagueBatch (a new league is being built).
GeneratorRun COMPUTERGENERATESCHEDULE(Program& p, GeneratorStart start = {},
                                      const ProgressHook& progress = {});

// The number a text box of the generator window holds: the leading number of its text (0 when there is
// none), rounded to a whole number with halves to the even one, and kept within the 16-bit range.
std::int16_t BoxNumber(const std::string& text);

// The Generate button: after the user confirms, the two boxes become the games per team and the
// divisional games, and the generator runs. Nothing changes on No (nullopt).
std::optional<GeneratorRun> GenerateClicked(Program& p, const std::string& gameText,
                                            const std::string& divisionText, GeneratorStart start,
                                            const ProgressHook& progress = {});

// The Cancel button: the schedule table as it stands is written to the schedule file.
void CancelClicked(Program& p);

}  // namespace ZQCOMPUTERSCHEDULE
