#include "league/schedule/schedule_generator.h"

#include <algorithm>
#include <array>
#include <bit>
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
  Placement() : busy_(static_cast<std::size_t>(kLeagueTeams + 1)), pairs_(kPairCells) {}

  void clear() {
    games.clear();
    roundGames_.fill(0);
    home_.fill(0);
    away_.fill(0);
    std::fill(busy_.begin(), busy_.end(), RoundSet{});
    std::fill(pairs_.begin(), pairs_.end(), 0);
  }

  int home(int t) const { return home_[static_cast<std::size_t>(t)]; }
  int away(int t) const { return away_[static_cast<std::size_t>(t)]; }
  int pairGames(int t, int u) const { return pairs_[pairCell(t, u)]; }
  bool busy(int t, int r) const {
    const auto bit = static_cast<std::size_t>(r);
    return ((busy_[static_cast<std::size_t>(t)][bit / 64] >> (bit % 64)) & 1U) != 0;
  }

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

  // Rounds in 1..lastRound where neither t nor u plays: the rounds of 1..lastRound less those in which
  // either is busy, counted a word of rounds at a time.
  int freeRounds(int t, int u, int lastRound) const {
    if (lastRound < 1) return 0;
    const RoundSet& a = busy_[static_cast<std::size_t>(t)];
    const RoundSet& b = busy_[static_cast<std::size_t>(u)];
    int busyRounds = 0;
    for (std::size_t w = 0; w < kRoundWords; ++w) {
      const int first = static_cast<int>(w) * 64;  // the round of the word's lowest bit
      if (first > lastRound) break;
      std::uint64_t mask = ~std::uint64_t{0};
      if (first == 0) mask &= ~std::uint64_t{1};  // round 0 is not a round
      if (lastRound - first < 63) mask &= (std::uint64_t{1} << (lastRound - first + 1)) - 1;
      busyRounds += std::popcount((a[w] | b[w]) & mask);
    }
    return lastRound - busyRounds;
  }

  void place(int h, int v, int r) {
    games.push_back({r, h, v});
    roundGames_[static_cast<std::size_t>(r)] += 1;
    const auto bit = static_cast<std::size_t>(r);
    busy_[static_cast<std::size_t>(h)][bit / 64] |= std::uint64_t{1} << (bit % 64);
    busy_[static_cast<std::size_t>(v)][bit / 64] |= std::uint64_t{1} << (bit % 64);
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
  // The rounds 0..kRounds - 1 in which a team plays, a bit each.
  static constexpr std::size_t kRoundWords = (kRounds + 63) / 64;
  using RoundSet = std::array<std::uint64_t, kRoundWords>;
  static std::size_t pairCell(int t, int u) {
    return static_cast<std::size_t>(t) * (kLeagueTeams + 1) + static_cast<std::size_t>(u);
  }

  std::array<int, kRounds> roundGames_{};
  std::array<int, kLeagueTeams + 1> home_{};
  std::array<int, kLeagueTeams + 1> away_{};
  std::vector<RoundSet> busy_;       // team 0..720: the rounds it plays in
  std::vector<std::uint8_t> pairs_;  // games between two teams, either way round
};

class Pairer {
 public:
  Pairer(Program& p, const ProgressHook& progress)
      : p_(p),
        G_(p.scheduleGenerator.GamesPerTeam),
        D_(p.scheduleGenerator.DivisionalGames),
        H_(p.scheduleGenerator.GamesPerTeam / 2),
        progress_(progress) {}

  Pairing run() {
    Pairing out;
    ZQLOAD::ComputeTeamTables(p_);
    // The teams in use, ascending: every sweep takes its teams and candidates from this list, in the
    // order (or the reverse order) of the team numbers, so that a league of few teams does not walk all
    // 720 numbers for each of them.
    for (int t = 1; t <= kLeagueTeams; ++t)
      if (inUse(t)) teams_.push_back(t);
    out.TeamCount = static_cast<int>(teams_.size());
    out.ActiveDivisions = p_.league.ActiveDivisionCount;
    activeDivisions_ = out.ActiveDivisions;

    int passCounter = 0;
    for (;;) {
      // Pass start.
      out.Passes += 1;
      passCounter += 1;
      ZQLOAD::ComputeTeamTables(p_);
      U_ = unbalancedAllowance();
      const bool fill = activeDivisions_ <= 1 || passCounter > 10;
      if (progress_) progress_(out.Passes);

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
      if (fill) fillGames();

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
      for (const int t : teams_) {
        for (const int u : teams_) {
          if (u == t || division(u) != division(t)) continue;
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
    const int n = static_cast<int>(teams_.size());
    for (int sweep = 1; sweep <= G_; ++sweep) {
      const bool downward = draw(2) == 1;
      for (int i = 0; i < n; ++i) {
        const int t = teams_[static_cast<std::size_t>(downward ? n - 1 - i : i)];
        if (!open(t)) continue;
        const bool candidatesDownward = draw(2) == 1;
        auto candidates = [&](auto&& visit) {
          for (int j = 0; j < n; ++j) {
            const int u = teams_[static_cast<std::size_t>(candidatesDownward ? n - 1 - j : j)];
            if (u != t && division(u) != division(t) && open(u)) visit(u);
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
        for (const int t : teams_) {
          if (work_.home(t) >= H_) continue;
          auto candidates = [&](auto&& visit) {
            for (const int u : teams_)
              if (u != t && division(u) != division(t) && work_.away(u) < H_) visit(u);
          };
          const int u = chooseOpponent(t, candidates, G_ + S_ + 2 + 2 * U_, 1);
          if (u != 0) work_.placeInBestRound(t, u, G_ + S_ + U_);
        }
      }
    }
    S_ = 8;
  }

  // Fill games for teams still short of home games, against any team short of away games, each in the
  // emptiest common free round within G + S + U (at most G + 10, as S is 6 or 8 and U 0 or 2); a game
  // without one is dropped.
  void fillGames() {
    extraPairingNeeded_ = 0;
    for (const int t : teams_)
      if (work_.home(t) < H_) extraPairingNeeded_ = 1;
    if (extraPairingNeeded_ == 0) return;
    for (int sweep = 1; sweep <= G_; ++sweep) {
      for (const int t : teams_) {
        if (work_.home(t) >= H_) continue;
        auto candidates = [&](auto&& visit) {
          for (const int u : teams_)
            if (u != t && work_.away(u) < H_) visit(u);
        };
        const int u = chooseOpponent(t, candidates, G_ + S_ + 2 + U_, 1);
        if (u != 0) work_.placeInBestRound(t, u, G_ + S_ + U_);
      }
    }
  }

  bool balanced() const {
    for (const int t : teams_)
      if (work_.home(t) != work_.away(t)) return false;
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
  std::vector<int> teams_;  // the teams in use, ascending
  Placement work_;
  const ProgressHook& progress_;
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

Pairing PairTeams(Program& p, const ProgressHook& progress) { return Pairer(p, progress).run(); }

GeneratorRun COMPUTERGENERATESCHEDULE(Program& p, GeneratorStart start, const ProgressHook& progress) {
  if (const std::string problem = InputProblem(p); !problem.empty()) {
    p.prompts->Message(problem, problem);
    return {};
  }
  Pairing pairing = PairTeams(p, progress);
  return FinishSchedule(p, pairing, start, progress);
}

std::int16_t BoxNumber(const std::string& text) {
  const double value = numtext::RoundHalfEven(numtext::Val(text));
  if (std::isnan(value)) return 0;
  return static_cast<std::int16_t>(std::clamp(value, -32768.0, 32767.0));
}

std::optional<GeneratorRun> GenerateClicked(Program& p, const std::string& gameText,
                                            const std::string& divisionText, GeneratorStart start,
                                            const ProgressHook& progress) {
  const std::string question = "Overwrite Existing Schedule?";
  if (!p.prompts->AskYesNoStop(question, question)) return std::nullopt;
  p.scheduleGenerator.GamesPerTeam = BoxNumber(gameText);
  p.scheduleGenerator.DivisionalGames = BoxNumber(divisionText);
  return COMPUTERGENERATESCHEDULE(p, start, progress);
}

void CancelClicked(Program& p) {
  try {
    ZQLOAD::SaveSchedule(p);
  } catch (const base::FileError& e) {
    p.prompts->Message(std::string("The schedule could not be saved: ") + e.what(), "Schedule");
  }
}

}  // namespace ZQCOMPUTERSCHEDULE
