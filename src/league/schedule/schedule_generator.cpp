#include "league/schedule/schedule_generator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "base/numtext.h"
#include "base/record_file.h"
#include "league/schedule/generator_calendar.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/random_number.h"
#include "storage/schedule_file.h"
#include "storage/team_file.h"

namespace ZQCOMPUTERSCHEDULE {

namespace {

// A placement attempt that finds no round for a division game starts again, up to this many attempts
// in the whole run; after that such a game is dropped.
constexpr int kPlacementAttempts = 500;
// The pairing ends once the pass counter reaches this, balanced or not (at most 13 passes).
constexpr int kPassLimit = 25;

// The working tables of one placement attempt.
class Placement {
 public:
  Placement() : busy_(static_cast<std::size_t>(kLeagueTeams + 1) * kRounds), pairs_(kPairCells) {}

  void clear() {
    games.clear();
    roundGames_.fill(0);
    home_.fill(0);
    away_.fill(0);
    std::fill(busy_.begin(), busy_.end(), 0);
    std::fill(pairs_.begin(), pairs_.end(), 0);
  }

  int home(int t) const { return home_[static_cast<std::size_t>(t)]; }
  int away(int t) const { return away_[static_cast<std::size_t>(t)]; }
  int pairGames(int t, int u) const { return pairs_[pairCell(t, u)]; }
  bool busy(int t, int r) const { return busy_[busyCell(t, r)] != 0; }

  // The common free round of t and u within 1..lastRound with the fewest games, the lowest round among
  // equals; 0 when they share no free round there.
  int bestRound(int t, int u, int lastRound) const {
    int best = 0;
    int lowest = 9999;
    for (int r = lastRound; r >= 1; --r) {
      if (busy(t, r) || busy(u, r)) continue;
      if (roundGames_[static_cast<std::size_t>(r)] <= lowest) {
        best = r;
        lowest = roundGames_[static_cast<std::size_t>(r)];
      }
    }
    return best;
  }

  // Rounds in 1..lastRound where neither t nor u plays.
  int freeRounds(int t, int u, int lastRound) const {
    int free = 0;
    for (int r = 1; r <= lastRound; ++r) free += (busy(t, r) || busy(u, r)) ? 0 : 1;
    return free;
  }

  void place(int h, int v, int r) {
    games.push_back({r, h, v});
    roundGames_[static_cast<std::size_t>(r)] += 1;
    busy_[busyCell(h, r)] = 1;
    busy_[busyCell(v, r)] = 1;
    home_[static_cast<std::size_t>(h)] += 1;
    away_[static_cast<std::size_t>(v)] += 1;
    pairs_[pairCell(h, v)] += 1;
    pairs_[pairCell(v, h)] += 1;
  }

  // Places home h against visitor v in their best round within 1..lastRound; a game without a common
  // free round is dropped. Returns false when it was dropped.
  bool placeInBestRound(int h, int v, int lastRound) {
    const int r = bestRound(h, v, lastRound);
    if (r == 0) return false;
    place(h, v, r);
    return true;
  }

  std::vector<PlacedGame> games;

 private:
  static constexpr std::size_t kPairCells = static_cast<std::size_t>(kLeagueTeams + 1) * (kLeagueTeams + 1);
  static std::size_t busyCell(int t, int r) {
    return static_cast<std::size_t>(t) * kRounds + static_cast<std::size_t>(r);
  }
  static std::size_t pairCell(int t, int u) {
    return static_cast<std::size_t>(t) * (kLeagueTeams + 1) + static_cast<std::size_t>(u);
  }

  std::array<int, kRounds> roundGames_{};
  std::array<int, kLeagueTeams + 1> home_{};
  std::array<int, kLeagueTeams + 1> away_{};
  std::vector<std::uint8_t> busy_;   // team 0..720 by round 0..199
  std::vector<std::uint8_t> pairs_;  // games between two teams, either way round
};

class Pairer {
 public:
  explicit Pairer(Program& p)
      : p_(p),
        G_(p.scheduleGenerator.GamesPerTeam),
        D_(p.scheduleGenerator.DivisionalGames),
        H_(p.scheduleGenerator.GamesPerTeam / 2) {}

  Pairing run() {
    Pairing out;
    ZQLOAD::ComputeTeamTables(p_);
    for (int t = 1; t <= kLeagueTeams; ++t) out.TeamCount += inUse(t) ? 1 : 0;
    out.ActiveDivisions = p_.league.ActiveDivisionCount;
    activeDivisions_ = out.ActiveDivisions;

    int passCounter = 0;
    for (;;) {
      // Pass start.
      out.Passes += 1;
      passCounter += 1;
      ZQLOAD::ComputeTeamTables(p_);
      U_ = unbalancedAllowance();

      do {
        placementAttempts_ += 1;
        work_.clear();
      } while (!divisionGames());

      S_ = 0;
      if (activeDivisions_ > 1) {
        crossDivisionPairs();
        crossDivisionSingles();
      }
      if (activeDivisions_ == 1) S_ = 6;
      if (activeDivisions_ <= 1 || passCounter > 10) fillGames();

      if (passCounter >= kPassLimit || balanced()) break;
      passCounter += 1;
    }
    out.UnbalancedAllowance = U_;
    out.ExtraPairingNeeded = extraPairingNeeded_;
    out.Games = std::move(work_.games);
    return out;
  }

 private:
  bool inUse(int t) const { return p_.league.Teams[static_cast<std::size_t>(t)].InUse == 1; }
  int division(int t) const { return p_.league.TeamDivision[static_cast<std::size_t>(t)]; }
  int draw(int n) { return ZQLOAD::RandomWhole(p_, static_cast<std::int16_t>(n)); }

  int unbalancedAllowance() const {
    const auto& L = p_.league;
    if (activeDivisions_ == 1) return 2;
    for (int d = 1; d <= kDivisions - 1; ++d) {
      if (L.DivisionActive[d] != 1) continue;
      for (int e = d + 1; e <= kDivisions; ++e)
        if (L.DivisionActive[e] == 1 && L.DivisionTeamCount[d] != L.DivisionTeamCount[e]) return 2;
    }
    return 0;
  }

  // The opponent of t among the candidates, in their order: fewest earlier meetings first, a draw of
  // 1..9 between equals, the later candidate on an exact tie; the last candidate when none has enough
  // free rounds in common with t. 0 when no candidate qualifies.
  template <typename Candidates>
  int chooseOpponent(int t, const Candidates& candidates, int countedRounds, int threshold) {
    int choice = 0;
    int bestScore = 0;
    candidates([&](int u) {
      const int free = work_.freeRounds(t, u, countedRounds);
      int score = 0;
      if (free >= threshold) score = 1000000 - 100 * work_.pairGames(t, u) + draw(9);
      if (score >= bestScore) {
        bestScore = score;
        choice = u;
      }
    });
    return choice;
  }

  // Each pair of division rivals meets D times, D / 2 at each home. False when a game found no round
  // while another placement attempt is still allowed: the attempt starts again.
  bool divisionGames() {
    for (int k = 1; k <= D_ / 2; ++k) {
      for (int t = 1; t <= kLeagueTeams; ++t) {
        if (!inUse(t)) continue;
        for (int u = 1; u <= kLeagueTeams; ++u) {
          if (u == t || !inUse(u) || division(u) != division(t)) continue;
          const int r = work_.bestRound(t, u, G_ + 1 + U_);
          if (r == 0) {
            if (placementAttempts_ < kPlacementAttempts) return false;
            continue;
          }
          work_.place(t, u, r);
        }
      }
    }
    return true;
  }

  // Teams of different divisions meet in pairs of games, one at each home.
  void crossDivisionPairs() {
    auto open = [&](int t) { return work_.home(t) < H_ && work_.away(t) < H_; };
    for (int sweep = 1; sweep <= G_; ++sweep) {
      const bool downward = draw(2) == 1;
      for (int i = 1; i <= kLeagueTeams; ++i) {
        const int t = downward ? kLeagueTeams + 1 - i : i;
        if (!inUse(t) || !open(t)) continue;
        const bool candidatesDownward = draw(2) == 1;
        auto candidates = [&](auto&& visit) {
          for (int j = 1; j <= kLeagueTeams; ++j) {
            const int u = candidatesDownward ? kLeagueTeams + 1 - j : j;
            if (u != t && inUse(u) && division(u) != division(t) && open(u)) visit(u);
          }
        };
        const int u = chooseOpponent(t, candidates, G_ + 3 * U_, 2);
        if (u == 0) continue;
        work_.placeInBestRound(t, u, G_ + U_);
        work_.placeInBestRound(u, t, G_ + U_);
      }
    }
  }

  // Single games against other divisions, in ever wider round windows.
  void crossDivisionSingles() {
    for (S_ = 1; S_ <= 8; ++S_) {
      for (int sweep = 1; sweep <= G_; ++sweep) {
        for (int t = 1; t <= kLeagueTeams; ++t) {
          if (!inUse(t) || work_.home(t) >= H_) continue;
          auto candidates = [&](auto&& visit) {
            for (int u = 1; u <= kLeagueTeams; ++u)
              if (u != t && inUse(u) && division(u) != division(t) && work_.away(u) < H_) visit(u);
          };
          const int u = chooseOpponent(t, candidates, G_ + S_ + 2 + 2 * U_, 1);
          if (u != 0) work_.placeInBestRound(t, u, G_ + S_ + U_);
        }
      }
    }
    S_ = 8;
  }

  // Fill games for teams still short of home games, against any team short of away games.
  void fillGames() {
    extraPairingNeeded_ = 0;
    for (int t = 1; t <= kLeagueTeams; ++t)
      if (inUse(t) && work_.home(t) < H_) extraPairingNeeded_ = 1;
    if (extraPairingNeeded_ == 0) return;
    for (int sweep = 1; sweep <= G_; ++sweep) {
      for (int t = 1; t <= kLeagueTeams; ++t) {
        if (!inUse(t) || work_.home(t) >= H_) continue;
        auto candidates = [&](auto&& visit) {
          for (int u = 1; u <= kLeagueTeams; ++u)
            if (u != t && inUse(u) && work_.away(u) < H_) visit(u);
        };
        const int u = chooseOpponent(t, candidates, G_ + S_ + 2 + U_, 1);
        if (u != 0) work_.placeInBestRound(t, u, G_ + S_ + U_);
      }
    }
  }

  bool balanced() const {
    for (int t = 1; t <= kLeagueTeams; ++t)
      if (inUse(t) && work_.home(t) != work_.away(t)) return false;
    return true;
  }

  Program& p_;
  const int G_;
  const int D_;
  const int H_;
  int U_ = 0;
  int S_ = 0;
  int activeDivisions_ = 0;
  int placementAttempts_ = 0;
  int extraPairingNeeded_ = 0;
  Placement work_;
};

}  // namespace

std::string InputProblem(const Program& p) {
  int teams = 0;
  for (int t = 1; t <= kLeagueTeams; ++t)
    teams += p.league.Teams[static_cast<std::size_t>(t)].InUse == 1 ? 1 : 0;
  const int g = p.scheduleGenerator.GamesPerTeam;
  const int d = p.scheduleGenerator.DivisionalGames;
  if (teams < 2) return "A minimum of two teams is required to create a schedule!";
  if (g < 10 || g > 98 || g % 2 != 0) return "Schedules must be an even number of games between 10 and 98.";
  if (d < 0 || d > 20 || d % 2 != 0)
    return "Divisional games must be zero or an even number between 2 and 20 games.";
  return "";
}

Pairing PairTeams(Program& p) { return Pairer(p).run(); }

GeneratorRun COMPUTERGENERATESCHEDULE(Program& p, GeneratorStart start) {
  if (const std::string problem = InputProblem(p); !problem.empty()) {
    p.prompts->Message(problem, problem);
    return {};
  }
  Pairing pairing = PairTeams(p);
  return FinishSchedule(p, pairing, start);
}

std::int16_t BoxNumber(const std::string& text) {
  const double value = numtext::RoundHalfEven(numtext::Val(text));
  if (std::isnan(value)) return 0;
  return static_cast<std::int16_t>(std::clamp(value, -32768.0, 32767.0));
}

std::optional<GeneratorRun> GenerateClicked(Program& p, const std::string& gameText,
                                            const std::string& divisionText, GeneratorStart start) {
  const std::string question = "Overwrite Existing Schedule?";
  if (!p.prompts->AskYesNo(question, question)) return std::nullopt;
  p.scheduleGenerator.GamesPerTeam = BoxNumber(gameText);
  p.scheduleGenerator.DivisionalGames = BoxNumber(divisionText);
  return COMPUTERGENERATESCHEDULE(p, start);
}

void CancelClicked(Program& p) {
  try {
    ZQLOAD::SaveSchedule(p);
  } catch (const base::FileError& e) {
    p.prompts->Message(std::string("The schedule could not be saved: ") + e.what(), "Schedule");
  }
}

}  // namespace ZQCOMPUTERSCHEDULE
