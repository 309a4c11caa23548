#include "engine/booking/result_booking.h"

#include <optional>
#include <string>
#include <string_view>

#include "base/numtext.h"
#include "engine/booking/milestones.h"
#include "engine/booking/result_narration.h"
#include "engine/coach/find_fouler.h"
#include "engine/coach/find_tools.h"
#include "engine/flow/clock.h"
#include "narration/ball_movement_narrators.h"
#include "narration/crowd_reactions.h"
#include "narration/flow_narrators.h"
#include "narration/pbp_lines.h"
#include "narration/possession_flow_narrators.h"
#include "narration/scoring_narrators.h"
#include "program/codes.h"
#include "program/program.h"
#include "program/roster_place.h"
#include "program/text_field.h"
#include "storage/random_number.h"

namespace booking {
namespace {

// A bound on the redraws of a fouled or recovering player, used only when no court player can be drawn.
constexpr int kMaxRedraws = 10000;

std::string Ordinal(const Program& p, int n) {
  return n >= 0 && n < static_cast<int>(p.phrases.OrdinalWords.size())
             ? p.phrases.OrdinalWords[static_cast<std::size_t>(n)]
             : std::to_string(n);
}

// A player of `side` drawn by court slot and weighted by real rebounds; `slotDraw` gives the slot of
// each try, redrawn until a player on court is accepted.
template <class SlotDraw>
int DrawWeightedPlayer(Program& p, Side side, int& slot, SlotDraw&& slotDraw) {
  auto weightOf = [&](int player) {
    return player > 0 ? p.teamSlots.Player(side, player).Stats[kRealSet].Rebounds + 1 : 0;
  };
  bool drawable = false;
  for (int s = 1; s <= 5; ++s) drawable = drawable || weightOf(p.session.game.OnCourt[side][s]) >= 1;
  // (a) with no court player of weight 1 or more no draw ever accepts: the redraws stop at the bound.
  for (int tries = 0; drawable || tries < kMaxRedraws; ++tries) {
    int s = slotDraw();
    int player = (s >= 1 && s <= 5) ? p.session.game.OnCourt[side][s] : 0;
    int weight = weightOf(player);
    int draw = Roll(p, 1200);
    if (draw <= weight && player > 0) {
      slot = s;
      return player;
    }
  }
  return 0;
}

}  // namespace

void NewFoulCountLine(Program& p, int draw, std::string_view ord, int count, std::string_view name,
                      const int (&forms)[11]) {
  switch (forms[draw]) {
    case 1:
      return pbp::NewLine(p, "that's the ", ord, " for ", name);
    case 2:
      return pbp::NewLine(p, name, " draws his ", ord, " personal");
    case 3:
      return pbp::NewLine(p, ord, " personal");
    case 4:
      return pbp::NewLine(p, name, " with his ", ord, " personal");
    case 5:
      return pbp::NewLine(p, "his ", ord);
    case 6:
      return pbp::NewLine(p, "number", numtext::Str(count), " for ", name);
    case 7:
      return pbp::NewLine(p, ord, " for ", name);
    default:
      return pbp::NewLine(p, "his ", ord, " personal");
  }
}

int FullShotClock(const Program& p) { return p.league.LeagueRules.ShotClockSeconds * 10; }

void CountMilestone(Program& p, RosterPlace player, Side side, int value, int drawBound, const char* words) {
  if (p.session.booking.MilestonePlayer != 0) return;
  int draw = Roll(p, drawBound);
  if (value == 5 || (draw == 1 && value > 5)) {
    ZQPLAYBYPLAY::SetMilestone(p, player.Number(), side).append(std::to_string(value)).append(words);
  }
}

Flow BookSteal(Program& p) {
  GameState& g = p.session.game;
  BookingState& b = p.session.booking;
  const Side off = g.OffenseSide, def = g.DefenseSide;
  ZQFINDTOOLS::FindStealer(p);
  ApplySteal(p, ZQDESCRIPTIONS::NarrateSteal(p));
  if (ZqSoundEffects::CrowdReactionsOn(p)) ZqSoundEffects::SetCrowdForTurnover(p);
  // A stealer from an empty court slot is player 0: his steal and its milestone draw are made all the
  // same; only the period counter tests him.
  const bool stealer = g.Stealer >= 1 && g.Stealer <= 30;
  ++GameLine(p, def, g.Stealer).Steals;
  ++GameLine(p, off, g.BallHandler).Turnovers;
  ++b.SideTurnovers[off];
  CountMilestone(p, RosterPlace{g.Stealer}, def, GameLine(p, def, g.Stealer).Steals, 3, " Steals");
  CountMilestone(p, RosterPlace{g.BallHandler}, off, GameLine(p, off, g.BallHandler).Turnovers, 4,
                 " Turnovers");
  if (stealer) ++b.PeriodSteals[def][g.Stealer];
  if (g.BallHandler > 0) ++b.PeriodTurnovers[off][g.BallHandler];
  g.ShotClock = FullShotClock(p);
  if (PeriodUsedUp(p.session.game)) return Flow::Ended;
  g.OffenseCall = OffenseCall::None;
  return Flow::Continue;
}

Flow BookTurnover(Program& p) {
  GameState& g = p.session.game;
  ApplyTurnover(p, ZQDESCRIPTIONS::NarrateTurnover(p));
  if (ZqSoundEffects::CrowdReactionsOn(p)) ZqSoundEffects::SetCrowdForTurnover(p);
  const Side off = g.OffenseSide;
  ++GameLine(p, off, g.BallHandler).Turnovers;
  ++p.session.booking.SideTurnovers[off];
  ++p.session.booking.PeriodTurnovers[off][g.BallHandler];
  if (PeriodUsedUp(p.session.game)) return Flow::Ended;
  g.OffenseCall = OffenseCall::None;
  return Flow::Continue;
}

Flow BookOffensiveFoul(Program& p) {
  GameState& g = p.session.game;
  BookingState& b = p.session.booking;
  NarrationState& n = p.session.narration;
  const RulesRecord& rules = p.league.LeagueRules;
  p.session.possession.InboundSpot = 4;
  ApplyOffensiveFoul(p, ZQDESCRIPTIONS::NarrateOffensiveFoul(p));
  g.Fouler = g.BallHandler;
  const Side foulerSide = g.OffenseSide;
  g.FoulerSide = foulerSide;
  StatLine& line = GameLine(p, foulerSide, g.Fouler);
  const std::string ord = Ordinal(p, line.PersonalFouls + 1);
  if (p.session.possession.EjectedInGame[foulerSide][g.Fouler] != 1) {
    n.FoulerName = n.BallHandlerName;
    static constexpr int kForms[11] = {0, 1, 8, 3, 4, 8, 5, 6, 7, 8, 8};
    int draw = Roll(p, 10);
    NewFoulCountLine(p, draw, ord, line.PersonalFouls + 1, n.FoulerName, kForms);
  }
  const Side side = g.OffenseSide;
  if (rules.OffensiveFoulTeamFoul == 1) ++p.session.possession.PersonalFouls[side][0];
  ++line.Turnovers;
  ++b.SideTurnovers[side];
  ++b.PeriodTurnovers[side][g.BallHandler];
  ChargePersonalFoul(p, side, g.BallHandler);
  g.OffenseSide = g.DefenseSide;
  g.DefenseSide = Opposite(g.OffenseSide);
  g.OffenseCall = OffenseCall::None;
  if (rules.OffensiveFoulTeamFoul != 1) return Flow::Continue;

  const int teamFouls = p.session.possession.PersonalFouls[foulerSide][0];
  if (teamFouls < rules.TeamFoulLimits[1] && rules.OffensiveFoulOneShot == 1) {
    g.PlayResult = PlayResult::Foul1;
  } else if (teamFouls >= rules.TeamFoulLimits[1] && rules.OffensiveFoulOnePlusOne == 1) {
    g.PlayResult = PlayResult::Foul1And1;
  } else {
    return Flow::Continue;
  }
  int slot = 0;
  const int offenderSlot = p.session.possession.BallHandlerSlot;
  int shooter = DrawWeightedPlayer(p, g.OffenseSide, slot, [&] {
    int s = Roll(p, 5);
    int d = Roll(p, 10);
    if (d <= 9 && g.FoulAwayFromBall != 1 && offenderSlot >= 1 && offenderSlot <= 5) {
      s = p.session.coach.ActiveMatchups[g.DefenseSide][offenderSlot];
    }
    return s;
  });
  g.BallHandler = shooter;
  p.session.possession.BallHandlerSlot = slot;
  const std::string name = shooter > 0 ? pbp::PlainName(p.teamSlots.Player(g.OffenseSide, shooter)) : "";
  if (g.PlayResult == PlayResult::Foul1) {
    b.FreeThrowsAwarded = 1;
    b.FreeThrowsTaken = 0;
    pbp::NewLine(p, name, " ", pbp::Phrase(p, 59));
    if (Roll(p, 2) == 1) pbp::SetLine(p, name, " will shoot one");
  } else {
    b.FreeThrowsAwarded = 2;
    b.FreeThrowsTaken = 0;
    pbp::NewLine(p, name, " ", pbp::Phrase(p, 61));
  }
  pbp::SetSide(p, g.OffenseSide);
  return Flow::Continue;
}

}  // namespace booking

namespace booking {
namespace {

// The quarter line of a big scoring period ("G", "G3F", "GF").
void QuarterLine(Program& p, bool plainTwo) {
  if (p.league.LeagueRules.PeriodsPerGame != 4 || p.session.narration.PeriodPointsNarrated != 0) return;
  const GameState& g = p.session.game;
  const int points = p.session.booking.PeriodPoints[g.OffenseSide][g.BallHandler];
  const int a = Roll(p, plainTwo ? 3 : 2);
  const int b = Roll(p, plainTwo ? 4 : 3);
  const int c = Roll(p, 2);
  const std::string n = std::to_string(points);
  if (points >= 14 + a && (b == 1 || (c == 1 && points <= 17)) &&
      numtext::Left(pbp::CurrentLine(p), 2) != n) {
    pbp::NewLine(p, n, " point quarter for ", p.session.narration.BallHandlerName, "!");
  }
}

void BookAssist(Program& p, bool skipScorer) {
  GameState& g = p.session.game;
  BookingState& b = p.session.booking;
  if (!g.ShotAssisted || g.Assister < 1) return;
  const Side off = g.OffenseSide;
  ++GameLine(p, off, g.Assister).Assists;
  ZQPLAYBYPLAY::BuildAssistsMilestoneLine(p);
  ++b.PeriodAssists[off][g.Assister];
  for (int j = 1; j <= 5; ++j) {
    const int player = g.OnCourt[off][j];
    if (skipScorer && player == g.BallHandler) continue;
    ++p.teamSlots.Player(off, player).AssistShareBase;
    ++b.GameOnCourtAssisted[off][player];
  }
}

// The scoring play that this step opened for a made three records the basket the booking gives when a
// toe on the line makes it two: a two-point basket (one from outside; a fastbreak or put-back keeps its
// kind) and the scorer's points one fewer. A step's own entry has neither score nor clock yet.
void CountScoringPlayAsTwo(Program& p) {
  GameLog& log = p.session.log;
  if (log.ScoringPlayCount <= 0) return;
  ScoringPlayEntry& play = log.CurrentScoringPlay();
  if (play.VisitorScore != 0 || play.HomeScore != 0 || play.ClockTenths != 0) return;
  char& code = play.ShotCode.bytes[0];
  if (code == '3') code = 'O';
  if (code == '+') code = 'B';
  if (code == '-') code = 'R';
  if (play.ScorerPoints > 0) --play.ScorerPoints;
}

// The shot-type counters took the shot as a three of the step's situation before the booking; a toe on
// the line makes it a two of the same kind (a fastbreak or a put-back keeps its kind, any other three
// is a two from outside), so that the shot types still add up to the scorer's field goals and threes.
void CountShotTypeAsTwo(Program& p) {
  const GameState& g = p.session.game;
  PlayerRecord& r = p.teamSlots.Player(g.OffenseSide, g.BallHandler);
  auto move = [](auto& threes, auto& twos) {
    for (const int set : {kReplaySet, kGameSet}) {
      threes[set] -= 1;
      twos[set] += 1;
    }
  };
  if (g.Situation == Situation::Fastbreak) {
    move(r.FastbreakThreeAttempts, r.FastbreakAttempts);
    move(r.FastbreakThreeMade, r.FastbreakMade);
  } else if (g.Situation == Situation::OffensiveRebound) {
    move(r.PutbackThreeAttempts, r.PutbackAttempts);
    move(r.PutbackThreeMade, r.PutbackMade);
  } else {
    move(r.PlayThreeAttempts, r.OutsideAttempts);
    move(r.PlayThreeMade, r.OutsideMade);
  }
}

void BookAndOneFoul(Program& p) {
  GameState& g = p.session.game;
  if (!g.FoulerSide) return;
  ChargePersonalFoul(p, *g.FoulerSide, g.Fouler);
  ++p.session.possession.PersonalFouls[*g.FoulerSide][0];
}

}  // namespace

Flow BookMadeFieldGoal(Program& p) {
  GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const PlayResult result = g.PlayResult;
  const bool three = result == PlayResult::Made3 || result == PlayResult::Made3Fouled;
  int points = three ? 3 : 2;
  bool reduced = false;
  if (result == PlayResult::Made3) {
    // A toe on the line: the three counts two.
    const int toe = Roll(p, 200);
    if (toe == 1 && n.DeepThreeCalled != 1) {
      g.PlayResult = PlayResult::Made;
      points = 2;
      reduced = true;
      CountScoringPlayAsTwo(p);
      CountShotTypeAsTwo(p);
      const int r = Roll(p, 10);
      pbp::NewLine(p, r <= 3   ? "but his toe was on the line"
                      : r <= 5 ? "but he had a toe on the line"
                      : r == 6 ? "but he had a sneaker on the line"
                               : "but his foot was on the line");
      const int s = Roll(p, 10);
      pbp::NewLine(p, s <= 3   ? "they'll only give him 2"
                      : s <= 6 ? "just a 2 pointer"
                      : s <= 8 ? "just a two"
                               : "take a point away");
      pbp::SetEvent(p, 2);
    }
  }
  BookPoints(p, points);
  StatLine& line = GameLine(p, g.OffenseSide, g.BallHandler);
  ++line.FieldGoalsAttempted;
  ++line.FieldGoalsMade;
  if (points == 3) {
    ++line.ThreesAttempted;
    ++line.ThreesMade;
  }
  FindScorerSlot(p.session);
  BookScorerPoints(p, points);
  if (result == PlayResult::Made3Fouled) {
    QuarterLine(p, false);
    BookAssist(p, false);
    BookAndOneFoul(p);
  } else if (result == PlayResult::MadeFouled) {
    BookAssist(p, true);
    BookAndOneFoul(p);
    QuarterLine(p, false);
  } else if (result == PlayResult::Made) {
    QuarterLine(p, true);
    BookAssist(p, false);
    if (n.GoaltendingCalled == 1) {
      g.Situation = Situation::DeadBallDefense;
      p.session.possession.InboundSpot = 4;
      g.ShotClock = FullShotClock(p);
    }
  } else {
    BookAssist(p, false);
    EventLogEntry& entry = p.session.log.CurrentEvent();
    engine::SetText(entry.ResultCode, PlayResultText(g));
    ZQclock::SetScoreText(entry.ScoreText, g.Score[Side::Visitor], g.Score[Side::Home]);
    if (reduced) engine::SetAscii(entry.EventWord, "Three/2");
  }
  g.OffenseCall = OffenseCall::None;
  if ((result == PlayResult::Made || result == PlayResult::Made3) && PeriodUsedUp(p.session.game))
    return Flow::Ended;
  return Flow::Continue;
}

namespace {

// After the last technical free throw the ball goes to the side the incident named: the side that had
// it after a technical, the shooting side after a fight.
void TechnicalPossession(Program& p) {
  GameState& g = p.session.game;
  const std::optional<Side> side = p.session.possession.TechnicalPossessionSide;
  pbp::NewLine(p, (side ? p.session.narration.SideName[*side] : ""), " will get the ball");
  g.Situation = Situation::Offense;
  g.OffenseCall = OffenseCall::None;
  if (side) {
    g.OffenseSide = *side;
    g.DefenseSide = Opposite(*side);
  }
}

}  // namespace

Flow BookMadeFreeThrow(Program& p) {
  GameState& g = p.session.game;
  BookingState& b = p.session.booking;
  if (p.session.narration.LaneViolationOffense == 1) return Flow::Continue;
  StatLine& line = GameLine(p, g.OffenseSide, g.BallHandler);
  ++line.FreeThrowsAttempted;
  ++line.FreeThrowsMade;
  FindScorerSlot(p.session);
  BookScorerPoints(p, 1);
  if (g.OffenseCall != OffenseCall::Shoot1 && b.MilestonePlayer == 0) {
    const int made = line.FreeThrowsMade, tried = line.FreeThrowsAttempted;
    const int r = Roll(p, 3);
    if ((made == 8 || (r == 1 && made > 8)) && static_cast<double>(made) / tried >= 0.9) {
      ZQPLAYBYPLAY::SetMilestone(p, g.BallHandler, g.OffenseSide)
          .append(std::to_string(made))
          .append("-")
          .append(std::to_string(tried))
          .append(" From The Line");
    }
  }
  BookPoints(p, 1);
  if (PeriodUsedUp(p.session.game)) return Flow::Ended;
  if (g.OffenseCall == OffenseCall::Shoot1 && g.TechnicalFreeThrow == 1) {
    TechnicalPossession(p);
    p.session.possession.InboundSpot = 2;
  }
  return Flow::Continue;
}

Flow BookMissedFreeThrow(Program& p) {
  GameState& g = p.session.game;
  if (p.session.narration.LaneViolationDefense == 1) return Flow::Continue;
  ++GameLine(p, g.OffenseSide, g.BallHandler).FreeThrowsAttempted;
  if (g.OffenseCall != OffenseCall::Shoot1 && g.OffenseCall != OffenseCall::Shoot1And1) return Flow::Continue;
  if (PeriodUsedUp(p.session.game)) return Flow::Ended;
  if (g.TechnicalFreeThrow == 1) {
    TechnicalPossession(p);
    return Flow::Continue;
  }
  g.PlayResult = PlayResult::Rebound;
  ZQFINDTOOLS::FindRebounder(p);
  if (g.Rebounder > 0 && g.ReboundSide) BookRebound(p);
  if (p.session.coach.TeamRebound == 1) {
    const Side defense = g.DefenseSide;
    ++p.session.booking.TeamRebounds[defense];
    p.session.possession.InboundSpot = 4;
  }
  ApplyRebound(p, ZQDESCRIPTIONS::NarrateRebound(p));
  // An offensive rebounder may pass it back out (the rebound narration may have changed ReboundSide).
  if (p.session.coach.TeamRebound == 0 && g.ReboundSide == g.OffenseSide)
    if (ZQDESCRIPTIONS::NarrateKickOutPass(p)) ApplyKickOutPass(p);
  return Flow::Continue;
}

Flow BookNonShootingFoul(Program& p) {
  GameState& g = p.session.game;
  BookAndOneFoul(p);
  if (g.PlayResult != PlayResult::Foul0) g.ShotClock = FullShotClock(p);
  return PeriodUsedUp(p.session.game) ? Flow::Ended : Flow::Continue;
}

Flow BookFouledMiss(Program& p) {
  GameState& g = p.session.game;
  if (g.FoulerSide) ChargePersonalFoul(p, *g.FoulerSide, g.Fouler);
  ++p.session.possession.PersonalFouls[g.DefenseSide][0];
  g.OffenseCall = OffenseCall::None;
  return Flow::Continue;
}

}  // namespace booking

namespace booking {

Flow BookMissedShot(Program& p) {
  GameState& g = p.session.game;
  BookingState& b = p.session.booking;
  const RulesRecord& rules = p.league.LeagueRules;
  const bool three = g.PlayResult == PlayResult::Missed3;
  StatLine& shooter = GameLine(p, g.OffenseSide, g.BallHandler);
  if (three) ++shooter.ThreesAttempted;
  ++shooter.FieldGoalsAttempted;
  if (PeriodUsedUp(p.session.game)) return Flow::Ended;

  g.PlayResult = PlayResult::Rebound;
  // The rebound search decides Rebounder and ReboundSide, and turns a stuck ball or basket
  // interference into its result.
  ZQFINDTOOLS::FindRebounder(p);

  // A cold shooter's line.
  if (b.MilestonePlayer == 0) {
    const int attempts = three ? shooter.ThreesAttempted : shooter.FieldGoalsAttempted;
    const int made = three ? shooter.ThreesMade : shooter.FieldGoalsMade;
    b.MilestoneCount = static_cast<std::int16_t>(attempts);
    const float u = ZQLOAD::RandomFraction(p);
    const int r = Roll(p, 3);
    const int k = Roll(p, three ? 2 : 3);
    if (u * 0.1 + 0.1 > static_cast<double>(made) / attempts && attempts >= k + (three ? 4 : 5) && r == 1) {
      ZQPLAYBYPLAY::SetMilestone(p, g.BallHandler, g.OffenseSide)
          .append(std::to_string(made))
          .append("-")
          .append(std::to_string(attempts))
          .append(three ? " From Three" : " From The Floor");
    }
  }

  // A loose ball, about 7 misses in 100 outside the last two minutes of a period.
  int chance = 7;
  if (g.GameClock < 1200 || p.session.possession.QuickFoul[Side::Visitor] == 1 ||
      p.session.possession.QuickFoul[Side::Home] == 1 || p.session.possession.StealFoul[Side::Visitor] == 1 ||
      p.session.possession.StealFoul[Side::Home] == 1) {
    chance = 0;
  }
  if (p.session.coach.TeamRebound == 1) {
    chance = 0;
    p.session.possession.InboundSpot = 4;
  }
  if (Roll(p, 100) <= chance && g.Rebounder > 0) {
    g.PlayResult = PlayResult::LooseOffense;
    if (Roll(p, 3) == 1) g.PlayResult = PlayResult::LooseDefense;
  }

  const PlayResult outcome = g.PlayResult;
  if (outcome == PlayResult::OffenseBasketInterference) {
    g.Situation = Situation::DeadBallDefense;
    p.session.possession.InboundSpot = 4;
    g.ShotClock = FullShotClock(p);
    g.OffenseSide = g.DefenseSide;
    g.DefenseSide = Opposite(g.OffenseSide);
  } else if (outcome == PlayResult::ShotStuck) {
    g.Situation = Situation::JumpBall1;
    if (rules.JumpBallRule == 0) {
      pbp::NewLine(p, "we'll have a jump ball");
    } else if (rules.JumpBallRule == 1) {
      g.Situation = Situation::DeadBallDefense;
      p.session.possession.InboundSpot = three ? 2 : 3;
      g.OffenseSide = g.NextPeriodDefenseSide.value_or(g.DefenseSide);
      g.DefenseSide = Opposite(g.OffenseSide);
      g.NextPeriodDefenseSide = g.DefenseSide;
      const int r = Roll(p, 10);
      pbp::NewLine(p, p.session.narration.SideName[g.OffenseSide],
                   (r <= 3 ? " will get possession" : " ball"));
      pbp::SetSide(p, g.OffenseSide);
      g.ShotClock = FullShotClock(p);
    }
  } else if (outcome == PlayResult::Rebound) {
    if (g.Rebounder >= 1 && g.ReboundSide) BookRebound(p);
    if (p.session.coach.TeamRebound == 1 && g.ReboundSide) {
      ++b.TeamRebounds[*g.ReboundSide];
      p.session.possession.InboundSpot = 4;
    }
    // The shot clock starts again after a rebound where the league resets it.
    if (rules.ReboundReset != 0) g.ShotClock = rules.ReboundReset * 10;
  } else if (outcome == PlayResult::LooseOffense) {
    // The ball goes to the defense: a team turnover of the side that shot, charged to no player.
    ++b.SideTurnovers[b.PlayOffenseSide];
    ++b.TeamTurnovers[b.PlayOffenseSide];
    if (g.ReboundSide == g.DefenseSide && g.Rebounder >= 1) BookRebound(p);
    p.session.possession.InboundSpot = 4;
    const Side lost = g.OffenseSide;
    g.FoulerSide = lost;
    ZQFINDTOOLS::FindFouler(p, lost);
    const int r = Roll(p, 3);
    if (g.ReboundSide == g.OffenseSide && r < 3 && g.Rebounder > 0) g.Fouler = g.Rebounder;
    if (g.Fouler > 0) p.session.narration.FoulerName = pbp::PlainName(p.teamSlots.Player(lost, g.Fouler));
    g.OffenseSide = g.DefenseSide;
    g.DefenseSide = Opposite(g.OffenseSide);
  } else if (outcome == PlayResult::LooseDefense) {
    if (g.ReboundSide == g.OffenseSide && g.Rebounder >= 1) BookRebound(p);
    p.session.possession.InboundSpot = 2;
    const Side fouling = g.DefenseSide;
    g.FoulerSide = fouling;
    ZQFINDTOOLS::FindFouler(p, fouling);
    const int r = Roll(p, 3);
    if (g.ReboundSide == g.DefenseSide && r < 3 && g.Rebounder > 0) g.Fouler = g.Rebounder;
    if (g.Fouler > 0) p.session.narration.FoulerName = pbp::PlainName(p.teamSlots.Player(fouling, g.Fouler));
  }

  // The player who ends up with the ball, weighted by rebounding.
  int slot = 0;
  const Side side = g.OffenseSide;
  const int handler = DrawWeightedPlayer(p, side, slot, [&] { return Roll(p, 5); });
  if (handler > 0) g.BallHandler = handler;
  ApplyRebound(p, ZQDESCRIPTIONS::NarrateRebound(p));
  // An offensive rebounder may pass it back out (the rebound narration may have changed ReboundSide).
  if (!IsLooseBallFoul(outcome) && p.session.coach.TeamRebound == 0 && g.ReboundSide == g.OffenseSide) {
    if (ZQDESCRIPTIONS::NarrateKickOutPass(p)) ApplyKickOutPass(p);
  }
  if (outcome == PlayResult::LooseOffense || outcome == PlayResult::LooseDefense) BookLooseBallFoul(p, three);
  g.OffenseCall = OffenseCall::None;
  return Flow::Continue;
}

void BookLooseBallFoul(Program& p, bool missedThree) {
  GameState& g = p.session.game;
  BookingState& b = p.session.booking;
  const RulesRecord& rules = p.league.LeagueRules;
  if (!g.FoulerSide) return;
  const Side foulerSide = *g.FoulerSide;
  StatLine& line = GameLine(p, foulerSide, g.Fouler);
  const int count = line.PersonalFouls + 1;
  // After a missed two a fouler marked ejected gets no foul-count line; after a missed three he does.
  if (missedThree || p.session.possession.EjectedInGame[foulerSide][g.Fouler] != 1) {
    b.FoulCountOrdinal = Ordinal(p, count);
    static constexpr int kForms[11] = {0, 1, 2, 3, 4, 8, 5, 6, 7, 8, 8};
    const int draw = Roll(p, 10);
    NewFoulCountLine(p, draw, b.FoulCountOrdinal, count, p.session.narration.FoulerName, kForms);
  }
  ChargePersonalFoul(p, foulerSide, g.Fouler);

  int teamFouls = p.session.possession.PersonalFouls[foulerSide][0];
  if (g.Period > rules.PeriodsPerGame && rules.PeriodsPerGame >= 3) teamFouls += 2;
  int code = -1;
  if (teamFouls >= rules.TeamFoulLimits[3]) {
    code = rules.FoulPenalty[3];
  } else if (teamFouls >= rules.TeamFoulLimits[2]) {
    code = rules.FoulPenalty[2];
  } else if (teamFouls >= rules.TeamFoulLimits[1]) {
    code = rules.FoulPenalty[1];
  } else if (rules.OneShotPrePenalty == 1) {
    code = 1;
  }
  if (code == 1) g.PlayResult = PlayResult::Foul1;
  if (code == 2) g.PlayResult = PlayResult::Foul1And1;
  if (code == 3) g.PlayResult = PlayResult::Foul2;

  const std::string fouled =
      g.BallHandler > 0 ? pbp::PlainName(p.teamSlots.Player(g.OffenseSide, g.BallHandler)) : "";
  if (code == 3) {
    b.FreeThrowsAwarded = 2;
    b.FreeThrowsTaken = 0;
    pbp::NewLine(p, fouled, " ", pbp::Phrase(p, 58));
    if (Roll(p, 2) == 1) pbp::SetLine(p, fouled, " will shoot two");
  } else if (code == 2) {
    // The one-and-one leaves the award and the attempt count as they were.
    pbp::NewLine(p, fouled, " ", pbp::Phrase(p, 61));
  } else if (code == 1) {
    b.FreeThrowsAwarded = 1;
    b.FreeThrowsTaken = 0;
    pbp::NewLine(p, fouled, " ", pbp::Phrase(p, 59));
    if (Roll(p, 2) == 1) pbp::SetLine(p, fouled, " will shoot one");
    pbp::SetSide(p, g.OffenseSide);
  }
  ++p.session.possession.PersonalFouls[foulerSide][0];
}

Flow BookResult(Program& p) {
  GameState& g = p.session.game;
  const PlayResult& r = g.PlayResult;
  // A shot, a turnover or a steal ends a burn of the clock.
  if (IsMadeFieldGoal(r) || IsMissedFieldGoal(r) ||
      codes::OneOf(r, PlayResult::Steal, PlayResult::Turnover, PlayResult::OffensiveFoul,
                   PlayResult::ShotClock) ||
      (r == PlayResult::OutOfBounds && p.session.booking.OutOfBoundsShotClockReset == 1)) {
    p.session.flow.BurnCalled = 0;
  }
  if (r == PlayResult::HoldBall) {
    g.Situation = Situation::Offense;
    return Flow::Continue;
  }
  if (r == PlayResult::OutOfBounds || r == PlayResult::NoShot || r == PlayResult::ShotClock)
    return PeriodUsedUp(p.session.game) ? Flow::Ended : Flow::Continue;
  if (r == PlayResult::Foul0 || r == PlayResult::Foul1 || r == PlayResult::Foul2 ||
      r == PlayResult::Foul1And1 || r == PlayResult::Foul3For2)
    return BookNonShootingFoul(p);
  if (r == PlayResult::FreeThrowMade) return BookMadeFreeThrow(p);
  if (r == PlayResult::FreeThrowMissed) return BookMissedFreeThrow(p);
  if (r == PlayResult::MissedFouled || r == PlayResult::Missed3Fouled) return BookFouledMiss(p);
  if (r == PlayResult::MadeFouled || r == PlayResult::Made3Fouled || r == PlayResult::Made ||
      r == PlayResult::Made3)
    return BookMadeFieldGoal(p);
  if (r == PlayResult::Missed || r == PlayResult::Missed3) return BookMissedShot(p);
  if (r == PlayResult::Steal) return BookSteal(p);
  if (r == PlayResult::Turnover) return BookTurnover(p);
  if (r == PlayResult::OffensiveFoul) return BookOffensiveFoul(p);
  return Flow::Continue;
}

}  // namespace booking
