#include "engine/booking/milestones.h"

#include <optional>
#include <string>

#include "engine/booking/game_statistics.h"
#include "program/codes.h"
#include "program/program.h"
#include "program/roster_place.h"

namespace ZQPLAYBYPLAY {
namespace {

std::string N(int v) { return std::to_string(v); }

// The rebounds or assists milestone: count, then at exactly 10 the other figure and the points.
void CountMilestone(Program& p, RosterPlace player, Side side, bool rebounds) {
  if (p.session.booking.MilestonePlayer != 0 || player.Number() < 1) return;
  const StatLine& line = booking::GameLine(p, side, player.Number());
  const int count = rebounds ? line.Rebounds : line.Assists;
  p.session.booking.MilestoneCount = static_cast<std::int16_t>(count);
  if (count < 10 || count > 50 || count % 5 != 0) return;
  std::string& text = SetMilestone(p, player.Number(), side);
  if (count == 10 && line.Points() >= 10) text.append(N(line.Points())).append(" Points, ");
  text.append(N(count)).append(rebounds ? " Rebounds" : " Assists");
  const int other = rebounds ? line.Assists : line.Rebounds;
  if (count == 10 && other > 9)
    text.append(", ").append(N(other)).append(rebounds ? " Assists" : " Rebounds");
}

}  // namespace

std::string& SetMilestone(Program& p, int player, Side side) {
  p.session.booking.MilestonePlayer = static_cast<std::int16_t>(player);
  p.session.booking.MilestoneSide = side;
  p.session.booking.MilestoneLine.clear();
  return p.session.booking.MilestoneLine;
}

void BuildPointsMilestoneLine(Program& p) {
  GameState& g = p.session.game;
  BookingState& b = p.session.booking;
  const StatLine& line = booking::GameLine(p, g.OffenseSide, g.BallHandler);
  const bool three = IsMadeThree(g.PlayResult);
  b.MilestonePrevious = static_cast<std::int16_t>(line.Points());
  b.MilestoneCount = static_cast<std::int16_t>(b.MilestonePrevious + 2 + (three ? 1 : 0));
  for (int m = 30 - 10 * b.FirstHalfFlag; m <= 110; m += 10) {
    if (b.MilestonePrevious < m && m <= b.MilestoneCount) {
      // The points and the big figures, then on a second row the shooting.
      std::string& text = SetMilestone(p, g.BallHandler, g.OffenseSide);
      text.append(N(b.MilestoneCount)).append(" Points");
      if (line.Assists > 9) text.append(", ").append(N(line.Assists)).append(" Assists");
      if (line.Rebounds > 9) text.append(", ").append(N(line.Rebounds)).append(" Rebounds");
      const int t = three ? 1 : 0;
      text.append("\rFG: ")
          .append(N(line.FieldGoalsMade + 1))
          .append("-")
          .append(N(line.FieldGoalsAttempted + 1));
      if (line.ThreesAttempted + t >= 1)
        text.append("  3PT: ").append(N(line.ThreesMade + t)).append("-").append(N(line.ThreesAttempted + t));
      if (line.FreeThrowsAttempted > 0)
        text.append("  FT: ").append(N(line.FreeThrowsMade)).append("-").append(N(line.FreeThrowsAttempted));
      break;
    }
  }
}

void BuildReboundsMilestoneLine(Program& p) {
  // A rebound that no side took has no milestone.
  if (const std::optional<Side> side = p.session.game.ReboundSide)
    CountMilestone(p, RosterPlace{p.session.game.Rebounder}, *side, true);
}

void BuildAssistsMilestoneLine(Program& p) {
  CountMilestone(p, RosterPlace{p.session.game.Assister}, p.session.game.OffenseSide, false);
}

void UpdateShootingStreak(Program& p) {
  GameState& g = p.session.game;
  PlayerRecord& player = p.teamSlots.Player(g.OffenseSide, g.BallHandler);
  auto& streak = p.session.booking.ShootingStreak[g.OffenseSide][g.BallHandler];
  const PlayResult& r = g.PlayResult;
  std::int16_t run = player.FieldGoalStreak;
  if (r == PlayResult::Made || r == PlayResult::MadeFouled || r == PlayResult::Made3 ||
      r == PlayResult::Made3Fouled) {
    if (run < 0) {
      run = 1;
      streak = 1;
    } else {
      ++run;
      ++streak;
    }
  } else if (r == PlayResult::Missed || r == PlayResult::Missed3) {
    if (run > 0) {
      run = -1;
      streak = -1;
    } else {
      --run;
      --streak;
    }
  }
  player.FieldGoalStreak = run;
  if (player.LongFieldGoalStreak < run) player.LongFieldGoalStreak = run;
}

}  // namespace ZQPLAYBYPLAY
