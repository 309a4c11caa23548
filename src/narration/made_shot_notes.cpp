#include <cstdlib>
#include <span>
#include <string>

#include "base/numtext.h"
#include "narration/field_text.h"
#include "narration/narrator_tools.h"
#include "narration/player_names.h"
#include "narration/scoring_narrators.h"
#include "program/codes.h"

namespace ZQDESCRIPTIONS {

using narrate::Roll;
using narrate::StartsWith;

namespace {

TeamRecord& SideTeam(Program& p, Side side) {
  return p.league.Teams.at(static_cast<std::size_t>(p.teamSlots.SlotTeam[side]));
}

std::int16_t& NoteTold(Program& p, Side side, int player) {
  return p.session.narration.LastGameNoteTold[side][static_cast<std::size_t>(player)];
}

// Season points per game of the real season.
double SeasonPointsPerGame(const PlayerRecord& player) {
  const StatLine& real = player.Stats[kRealSet];
  const int games = real.Games;
  return real.Points() / (games + 0.1);
}

void HomeCrowd(Program& p) {
  const GameState& g = p.session.game;
  const int a = Roll(p, 3), b = Roll(p, 5), c = Roll(p, 2);
  const int made = narrate::Shooter(p).Stats[kGameSet].ThreesMade;
  const Side off = g.OffenseSide, def = g.DefenseSide;
  if (!p.session.possession.NeutralCourt && off == Side::Home && g.PlayResult == PlayResult::Made3 &&
      made >= a + 1 && made >= g.Period && g.Score[off] + 3 >= g.Score[def] &&
      std::abs(g.Score[Side::Visitor] - g.Score[Side::Home]) < b + 10 && c == 1) {
    pbp::NewLine(p, narrate::Trimmed(SideTeam(p, Side::Home).ArenaName), " is on its feet!");
  }
}

void FirstBasket(Program& p) {
  const StatLine& game = narrate::Shooter(p).Stats[kGameSet];
  const int made = game.FieldGoalsMade, tried = game.FieldGoalsAttempted;
  if (made == 0 && tried >= 7) {
    const int c = Roll(p, 10);
    pbp::NewLine(p, p.session.narration.BallHandlerName,
                 (c <= 3 ? " finally gets one to go (" : " finally made a shot ("), "1/",
                 std::to_string(tried + 1), ")");
  }
}

void ShootersThrees(Program& p) {
  const StatLine& game = narrate::Shooter(p).Stats[kGameSet];
  const int n = game.ThreesMade + 1;
  const int tried = game.ThreesAttempted;
  const int a = Roll(p, 5);
  if (n >= a + 3) pbp::NewLine(p, std::to_string(n), " threes for ", p.session.narration.BallHandlerName);
  if (n == 1 && tried > 4) pbp::NewLine(p, p.session.narration.BallHandlerName, " finally hit one");
}

void SidesThrees(Program& p) {
  const GameState& g = p.session.game;
  const Side off = g.OffenseSide;
  const int team = p.teamSlots.SlotTeam[off];
  int made = 1, tried = 1;
  // The side's roster places 1..30 lie together among the team players: found once.
  const std::span<const PlayerRecord> roster(&p.teamSlots.Player(off, 1), 30);
  for (const PlayerRecord& rec : roster) {
    if (rec.TeamNumber != team) continue;
    const StatLine& line = rec.Stats[kGameSet];
    made += line.ThreesMade;
    tried += line.ThreesAttempted;
  }
  const double ratio = static_cast<double>(made) / tried;
  bool due = false;
  const double f = ZQLOAD::RandomFraction(p);
  if (ratio > 0.4 + 0.1 * f) due = true;
  const int a = Roll(p, 5);
  if (ratio > 0.4 && made >= a + 5) due = true;
  if (made <= 3 || tried <= 5) due = false;
  if (ratio < 0.2 && tried > 15) due = true;
  if (p.session.narration.BuzzerNarrated == 1) due = false;
  const int b = Roll(p, 3);
  if (due && b == 1) {
    const int c = Roll(p, 10);
    pbp::NewLine(p, p.session.narration.SideName[off], " is", numtext::Str(made), " for", numtext::Str(tried),
                 (c <= 3   ? " on three attempts"
                  : c <= 5 ? " on three's"
                  : c <= 7 ? " from downtown"
                           : " from three"));
  }
}

void ShootersLastGame(Program& p) {
  const GameState& g = p.session.game;
  const PlayerRecord& shooter = narrate::Shooter(p);
  const double ppg = SeasonPointsPerGame(shooter);
  const int last = shooter.LastGamePoints;
  const int periods = p.league.LeagueRules.PeriodsPerGame;
  if (NoteTold(p, g.OffenseSide, g.BallHandler) == 0 && last > 9 && g.Period <= periods / 2.0 &&
      last >= ppg + 5 && last >= 1.3 * ppg) {
    NoteTold(p, g.OffenseSide, g.BallHandler) = 1;
    const std::string o = narrate::Trimmed(shooter.LastGameOpponent);
    const std::string l = numtext::Str(last);
    const int c = Roll(p, 10);
    if (c <= 2) {
      pbp::NewLine(p, "he scored", l, " against ", o, " last game");
    } else {
      pbp::NewLine(p,
                   c == 4   ? "he netted"
                   : c == 5 ? "he tallied"
                            : "he scored",
                   l, c <= 5 ? " last game versus " : " last game against ", o);
    }
    const int d = Roll(p, 3);
    if (last > 29 && d == 1) {
      const int e = Roll(p, 10);
      pbp::SetLine(p, (e <= 3 ? "he scorched " : "he torched "), o, " for", l, " last game");
    }
  }
}

void PointsThisPeriod(Program& p) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const PlayerRecord& shooter = narrate::Shooter(p);
  const int periods = p.league.LeagueRules.PeriodsPerGame;
  const int slot = p.session.booking.StatPeriod >= 1 && p.session.booking.StatPeriod <= 5
                       ? p.session.booking.StatPeriod
                       : 5;
  const int points = shooter.PeriodPoints(slot, kGameSet);
  if (g.Period <= periods && points >= 10 && points > 0.5 * SeasonPointsPerGame(shooter)) {
    const std::string t = std::to_string(points + (IsMadeThree(g.PlayResult) ? 3 : 2));
    const std::string_view w = periods == 2 ? "half" : "quarter";
    n.PeriodPointsNarrated = 1;
    const int c = Roll(p, 10);
    if (c <= 3) {
      pbp::NewLine(p, n.BallHandlerName, " with ", t, " points this ", w, "!");
    } else {
      pbp::NewLine(p, t, " points this ", w, " for ", n.BallHandlerName, "!");
    }
  }
}

void PassersLastGame(Program& p) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  if (!g.ShotAssisted || g.Assister < 1 || g.Assister > 30) return;
  if (NoteTold(p, g.OffenseSide, g.Assister) != 0) return;
  const PlayerRecord& passer = p.teamSlots.Player(g.OffenseSide, g.Assister);
  // A surname cut by its field is told in full.
  n.AssisterName = narrate::CompletedSurname(p, narrate::LastNameR(p, g.OffenseSide, g.Assister));
  const int a = Roll(p, 3);
  if (passer.UseFirstName == 1 && a <= 2) n.AssisterName = narrate::FirstName(p, g.OffenseSide, g.Assister);
  const StatLine& real = passer.Stats[kRealSet];
  const int realAssists = real.Assists, realGames = real.Games;
  const double apg = realAssists / (realGames + 0.1);
  const int last = passer.LastGameAssists;
  const int now = passer.Stats[kGameSet].Assists;
  const int b = Roll(p, 5);
  const int c = Roll(p, 3);
  if (now >= b && last > apg + 2 + c) {
    NoteTold(p, g.OffenseSide, g.Assister) = 1;
    const std::string o = narrate::Trimmed(passer.LastGameOpponent);
    const std::string l = numtext::Str(last);
    const int d = Roll(p, 10);
    pbp::NewLine(p, n.AssisterName,
                 d <= 3   ? " dished out"
                 : d <= 5 ? " recorded"
                          : " had",
                 l, d <= 3 ? " last game against " : " assists last game against ", o);
  }
}

void RunEnded(Program& p) {
  const GameState& g = p.session.game;
  const Side def = g.DefenseSide;
  const int run = p.session.booking.RunPoints;
  const int a = Roll(p, 2), b = Roll(p, 4);
  if (p.session.booking.RunSide == def && (run > 9 || a == 1) && run >= b + 6 &&
      (g.GameClock > 1200 || g.Period < p.league.LeagueRules.PeriodsPerGame)) {
    const std::string& side = p.session.narration.SideName[def];
    const std::string pts = std::to_string(run);
    const int c = Roll(p, 10);
    if (c <= 3) {
      pbp::NewLine(p, "ends a ", pts, "-0 streak for ", side);
    } else if (c <= 5) {
      pbp::NewLine(p, "ends a ", side, " run");
    } else {
      pbp::NewLine(p, "ends a ", pts, "-0 run by ", side);
    }
    const int d = Roll(p, 2), e = Roll(p, 3);
    if (d == 1 && def == Side::Home && run >= e + 9) {
      const std::string& home = p.session.narration.SideName[Side::Home];
      const int f = Roll(p, 10);
      if (f <= 2) {
        pbp::NewLine(p, "quiets the ", home, " crowd a bit");
      } else {
        pbp::NewLine(p, "finally silencing the ", home, " crowd");
      }
    }
  }
}

void SeasonHigh(Program& p) {
  const GameState& g = p.session.game;
  const PlayerRecord& shooter = narrate::Shooter(p);
  const int high = shooter.PointsHigh[2];
  const int games = shooter.Stats[kReplaySet].Games;
  const int a = Roll(p, 10);
  if (high >= a + 10 && games > 4) {
    const int before = narrate::GamePoints(shooter);
    const int after = before + (g.PlayResult == PlayResult::Made3 ? 3 : 2);
    if (after > high && before < high) {
      const std::string t = std::to_string(after);
      const int c = Roll(p, 10);
      if (c <= 3) {
        pbp::NewLine(p, t, " points a season high for ", p.session.narration.BallHandlerName);
      } else {
        pbp::NewLine(p, "season high ", t, " for ", p.session.narration.BallHandlerName);
      }
    }
  }
}

void DroughtEnded(Program& p) {
  const GameState& g = p.session.game;
  const int x = p.session.booking.DroughtTimeBefore[g.OffenseSide];
  bool due = false;
  const int a = Roll(p, 900), b = Roll(p, 2);
  if (b == 1 && x >= a + 1500) due = true;
  const int c = Roll(p, 1800);
  if (x >= c + 2400) due = true;
  if (due && p.session.narration.DroughtLineTold != 1) {
    const int s = static_cast<int>(x / 10.0 + 0.49);
    const int m = s / 60;
    const int rest = s - 60 * m;
    const std::string mm = std::to_string(m), ss = std::to_string(rest);  // "m:ss"
    const std::string_view zero = rest <= 9 ? "0" : "";
    const std::string team = narrate::Trimmed(SideTeam(p, g.OffenseSide).City);
    const int d = Roll(p, 10);
    if (d <= 2) {
      pbp::NewLine(p, "snaps a ", mm, ":", zero, ss, " scoreless run for ", team);
    } else {
      pbp::NewLine(p, "ends a ", mm, ":", zero, ss, " drought for ", team);
    }
  }
}

}  // namespace

void NarrateMadeShotNotes(Program& p) {
  const PlayResult& r = p.session.game.PlayResult;
  const bool three = p.session.game.OffenseCall == OffenseCall::Three;
  HomeCrowd(p);
  FirstBasket(p);
  if (three) ShootersThrees(p);
  if (three) SidesThrees(p);
  if (r == PlayResult::MadeFouled || r == PlayResult::Made3Fouled) return;
  ShootersLastGame(p);
  PointsThisPeriod(p);
  PassersLastGame(p);
  RunEnded(p);
  SeasonHigh(p);
  DroughtEnded(p);
}

}  // namespace ZQDESCRIPTIONS
