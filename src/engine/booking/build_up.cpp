#include <cstdlib>
#include <string>

#include "base/numtext.h"
#include "engine/booking/milestones.h"
#include "engine/booking/play_phases.h"
#include "engine/booking/result_booking.h"
#include "engine/booking/result_narration.h"
#include "engine/coach/find_fouler.h"
#include "engine/coach/find_tools.h"
#include "engine/possession/find_result.h"
#include "narration/ball_movement_narrators.h"
#include "narration/field_text.h"
#include "narration/flow_narrators.h"
#include "narration/pbp_lines.h"
#include "narration/player_names.h"
#include "narration/possession_flow_narrators.h"
#include "narration/shot_locations.h"
#include "program/coach_draws.h"
#include "program/codes.h"
#include "program/program.h"
#include "storage/random_number.h"

namespace booking {
namespace {

// Kept (a): a search for a receiver, repeated until one is accepted, would never end with the other
// court slots empty; it gives up after this many tries.
constexpr int kMaxRedraws = 10000;

bool IsFoulResult(PlayResult r) {
  return codes::OneOf(r, PlayResult::Foul0, PlayResult::Foul1, PlayResult::Foul2, PlayResult::Foul1And1,
                      PlayResult::Foul3For2);
}

void ClearAssistAwayFoul(Program& p) {
  if (!p.session.game.ShotAssisted) p.session.game.FoulAwayFromBall = 0;
}

}  // namespace

void BuildUp(Program& p) {
  GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const RulesRecord& rules = p.league.LeagueRules;
  const Side off = g.OffenseSide, def = g.DefenseSide;

  if (g.OffenseCall == OffenseCall::Fastbreak && g.FastbreakNoAssist == 1) g.ShotAssisted = false;
  if (g.OffenseCall == OffenseCall::OffensiveRebound) g.ShotAssisted = false;
  if (g.GameClock < 15) g.ShotAssisted = false;
  if (g.SetPlayPass == 1) g.ShotAssisted = true;
  if (g.PlayNowPass == 1) g.ShotAssisted = true;
  ClearAssistAwayFoul(p);
  if (g.Situation == Situation::FreeThrowShoot || g.Situation == Situation::FreeThrowWait) return;
  // A ball handler the defence's call forced to give the ball up passed it to the shooter.
  if (p.session.playCall.ForcedPassOut == 1) g.ShotAssisted = true;
  ClearAssistAwayFoul(p);
  if (g.GuardBringsBallUp == 0 && g.ShotAssisted) {
    ZQFINDTOOLS::FindPasser(p);
    if (p.session.possession.BackcourtFoul == 0)
      ApplyBallDefender(p, ZQDESCRIPTIONS::NarratePassToShooter(p));
  }
  // An unassisted shooter is told with the ball, unless the play's foul is a backcourt foul (the foul
  // narration tells the ball handler in the backcourt).
  if (g.GuardBringsBallUp == 0 && !g.ShotAssisted && p.session.possession.BackcourtFoul == 0) {
    const ZQDESCRIPTIONS::ShooterWithBallFacts told = ZQDESCRIPTIONS::NarrateShooterWithBall(p);
    ApplyBallDefender(p, told.defender);
    if (told.putback) g.OffenseCall = OffenseCall::OffensiveRebound;
  }

  if (g.PlayResult == PlayResult::ForcedTimeout) {
    ForcedTimeoutLines(p);
    return;
  }

  const int full = FullShotClock(p);
  if (p.session.possession.LastShot[off] == 1 && g.GameClock > 100 && n.NoLastShotLine != 1 &&
      g.GameClock < 0.3 * full && g.Situation == Situation::Offense) {
    if (g.Score[def] >= g.Score[off] || g.Period < rules.PeriodsPerGame) {
      pbp::NewLine(p, pbp::Phrase(p, 150));
      pbp::SetBallSlot(p, n.PbpLineCount + 1, 1);
    }
  }

  // The shot clock winding down.
  const int winding = Roll(p, 50);
  if (g.Situation == Situation::Offense && g.ShotClock < g.GameClock && g.ShotClock < 20 + winding) {
    const int often = Roll(p, 3);
    const int low = Roll(p, 10);
    if (g.ShotClock < 11 + low || often < 3) ZQDESCRIPTIONS::NarrateShotClockWindingDown(p);
  }

  const int tense = Roll(p, 2);
  const int margin = Roll(p, 3);
  if (tense == 1 && std::abs(g.Score[Side::Visitor] - g.Score[Side::Home]) <= margin &&
      g.Period == rules.PeriodsPerGame && g.GameClock > 50 && g.GameClock < 600) {
    pbp::NewLine(p, pbp::Phrase(p, 124));
  }

  // A fumbled ball and its recovery.
  const int fumble = Roll(p, 100);
  if (fumble == 1 && g.OffenseCall != OffenseCall::OffensiveRebound &&
      (rules.ShotClockSeconds == 0 || g.ShotClock > 50) && n.AlleyOop != 1) {
    const int onMake = Roll(p, 3);
    if (!IsMadeFieldGoal(g.PlayResult) || onMake == 1) {
      pbp::NextLine(p);
      ZQDESCRIPTIONS::NarrateLooseBall(p);
      pbp::NextLine(p);
      ZQDESCRIPTIONS::NarrateBallRecovered(p);
    }
  }

  if (g.OffenseCall == OffenseCall::Drive) ZQDESCRIPTIONS::NarrateDrive(p);
  if (g.OffenseCall == OffenseCall::Drive && g.PlayResult == PlayResult::Pass) DriveKickOut(p);
  CountShotType(p);
  HeldBallLines(p);
}

void DriveKickOut(Program& p) {
  GameState& g = p.session.game;
  PossessionState& s = p.session.possession;
  NarrationState& n = p.session.narration;
  const Side off = g.OffenseSide;
  s.ShotBlocked = false;
  g.ShotBlocker = 0;
  const int driver = g.BallHandler;
  const int driverSlot = s.BallHandlerSlot;

  int slot = 0, receiver = 0;
  for (int tries = 0; tries < kMaxRedraws && receiver == 0; ++tries) {
    int j = Roll(p, 4);
    if (j == driverSlot) j = 5;
    const int candidate = g.OnCourt[off][j];
    if (candidate == 0) continue;
    const int a = Roll(p, 100);
    const int b = Roll(p, 100);
    if (p.teamSlots.Player(off, candidate).OffenseRating >= a || b == 1) {
      slot = j;
      receiver = candidate;
    }
  }
  for (int j = 1; j <= 5 && receiver == 0; ++j) {
    if (j != driverSlot && g.OnCourt[off][j] > 0) {
      slot = j;
      receiver = g.OnCourt[off][j];
    }
  }
  if (receiver == 0) return;  // nobody to pass to: the drive's own result stands

  g.Assister = driver;
  g.ShotAssisted = true;
  s.BallHandlerSlot = slot;
  g.BallHandler = receiver;
  const PlayerRecord& player = p.teamSlots.Player(off, receiver);
  // A player known by one name is called by it.
  const std::string& first = narrate::FirstName(p, off, receiver);
  n.BallHandlerName = coach::IsSingleName(p, first) ? first : narrate::LastName(p, off, receiver);
  const int firstName = Roll(p, 3);
  if (player.UseFirstName == 1 && firstName <= 2) n.BallHandlerName = narrate::FirstName(p, off, receiver);

  const int option = g.ShotOption[off][receiver];
  if (option == 1) g.OffenseCall = OffenseCall::Inside;
  if (option == 2) g.OffenseCall = OffenseCall::Outside;
  if (option == 3) g.OffenseCall = OffenseCall::Three;
  ZqSetOpenStatus::SetShotLocationPhrases(p);

  pbp::NewLine(p, "");
  const int r = Roll(p, 10);
  std::string_view pass;  // a view into the phrase tables, which a play does not change
  if (r == 1) {
    pass = p.phrases.PassPhrases[static_cast<std::size_t>(Roll(p, 20))];
  } else if (r <= 4) {
    pass = numtext::RTrimView(pbp::Phrase(p, 183 + Roll(p, 3)));
  } else if (r <= 6) {
    pass = numtext::RTrimView(pbp::Phrase(p, 200 + Roll(p, 4)));
  } else {
    pass = numtext::RTrimView(pbp::Phrase(p, 1));
  }
  pbp::SetLine(p, pass, " ", n.BallHandlerName, " ",
               n.ShotLocationPhrase[off][static_cast<std::size_t>(receiver)]);

  const StatLine& real = player.Stats[kRealSet];
  double lose =
      real.Turnovers / (0.9 * real.FreeThrowsAttempted + real.FieldGoalsAttempted + real.Turnovers + 1);
  if (Roll(p, 3) == 1) lose *= 7.0 / (p.teamSlots.Player(off, driver).PassingRating + 1);
  if (Roll(p, 1000) <= lose * 1000) {
    g.PlayResult = PlayResult::Turnover;
    return;
  }

  // The receiver's shot, drawn on his own make chance against the defence of this play.
  ZQFINDRESULT::CalculateDefenseFactors(p);
  if (option == 3) {
    g.PlayResult = PlayResult::Missed3;
    ZQFINDRESULT::CalculateThreePointChance(p);
    if (Roll(p, 1000) <= s.ThreePointChance) g.PlayResult = PlayResult::Made3;
  } else {
    g.PlayResult = PlayResult::Missed;
    ZQFINDRESULT::CalculateTwoPointChance(p);
    if (Roll(p, 1000) <= s.TwoPointChance) g.PlayResult = PlayResult::Made;
  }
  const float fouled = static_cast<float>(0.9 * real.FreeThrowsAttempted / (real.FieldGoalsAttempted + 1));
  if (g.PlayResult == PlayResult::Made3) {
    if (Roll(p, 100) <= 1) g.PlayResult = PlayResult::Made3Fouled;
  } else if (g.PlayResult == PlayResult::Made) {
    if (Roll(p, 100) <= 7) g.PlayResult = PlayResult::MadeFouled;
  } else if (g.PlayResult == PlayResult::Missed) {
    if (fouled >= ZQLOAD::RandomFraction(p)) g.PlayResult = PlayResult::MissedFouled;
  } else if (fouled >= 2.5 * ZQLOAD::RandomFraction(p)) {  // 2.5 times the fraction, in double
    g.PlayResult = PlayResult::Missed3Fouled;
  }

  if (IsMadeFieldGoal(g.PlayResult)) {
    ScoringPlayEntry& play = p.session.log.AppendScoringPlay();
    play.ClockTenths = 0;
    play.Quarter = static_cast<std::uint8_t>(g.Period);
    play.ScoringSide = static_cast<std::uint8_t>(off);
    play.Scorer = static_cast<std::uint8_t>(receiver);
    play.ShotCode.bytes[0] = IsMadeThree(g.PlayResult) ? '3' : OffenseCallLetter(g.OffenseCall);
    const bool three = IsMadeThree(g.PlayResult);
    play.ScorerPoints = static_cast<std::uint8_t>(GamePoints(p, off, receiver) + (three ? 3 : 2));
  }
  const PlayResult& r2 = g.PlayResult;
  if (r2 == PlayResult::MissedFouled || r2 == PlayResult::MadeFouled || r2 == PlayResult::Missed3Fouled ||
      r2 == PlayResult::Made3Fouled) {
    ZQFINDTOOLS::FindFouler(p, g.DefenseSide);
  }
}

void CountShotType(Program& p) {
  GameState& g = p.session.game;
  const Side off = g.OffenseSide;
  const PlayResult& r = g.PlayResult;
  const OffenseCall call = g.OffenseCall;
  if (call == OffenseCall::Fastbreak) {
    if (r == PlayResult::Made3 || r == PlayResult::Made3Fouled) p.session.booking.FastbreakPoints[off] += 3;
    if (r == PlayResult::Made || r == PlayResult::MadeFouled) p.session.booking.FastbreakPoints[off] += 2;
  }
  ZQPLAYBYPLAY::UpdateShootingStreak(p);
  PlayerRecord& player = p.teamSlots.Player(off, g.BallHandler);
  auto both = [](auto&& pair) {
    pair[kReplaySet] += 1;
    pair[kGameSet] += 1;
  };
  auto twoPair = [&](bool made) {
    if (call == OffenseCall::Inside) both(made ? player.InsideMade : player.InsideAttempts);
    if (call == OffenseCall::Outside) both(made ? player.OutsideMade : player.OutsideAttempts);
    if (call == OffenseCall::OffensiveRebound) both(made ? player.PutbackMade : player.PutbackAttempts);
    if (call == OffenseCall::Drive) both(made ? player.DriveMade : player.DriveAttempts);
    if (call == OffenseCall::Fastbreak) both(made ? player.FastbreakMade : player.FastbreakAttempts);
  };
  auto threePair = [&](bool made) {
    if (g.Situation == Situation::Fastbreak) {
      both(made ? player.FastbreakThreeMade : player.FastbreakThreeAttempts);
    } else if (g.Situation == Situation::OffensiveRebound) {
      both(made ? player.PutbackThreeMade : player.PutbackThreeAttempts);
    } else {
      both(made ? player.PlayThreeMade : player.PlayThreeAttempts);
    }
  };
  if (r == PlayResult::Made || r == PlayResult::MadeFouled || r == PlayResult::Missed) twoPair(false);
  if (r == PlayResult::Made3 || r == PlayResult::Made3Fouled || r == PlayResult::Missed3) threePair(false);
  if (r == PlayResult::Made || r == PlayResult::MadeFouled) twoPair(true);
  if (r == PlayResult::Made3 || r == PlayResult::Made3Fouled) threePair(true);
}

void HeldBallLines(Program& p) {
  GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const int periods = p.league.LeagueRules.PeriodsPerGame;
  if (g.OffenseCall != OffenseCall::HoldBall) return;
  pbp::NextLine(p);
  ZQDESCRIPTIONS::NarrateKillingClock(p);
  pbp::PauseLine(p);
  if (!IsFoulResult(g.PlayResult)) {
    if (g.Period >= periods) n.LateHoldBall = 1;
  } else {
    const int r = Roll(p, 10);
    if (r <= 4) {
      pbp::NewLine(p, n.FoulerName, r <= 3 ? " fouled him" : " grabbed him");
    } else {
      pbp::NewLine(p, "he's fouled by ", n.FoulerName);
    }
    if (g.FoulAwayFromBall == 1) {
      const int s = Roll(p, 10);
      if (s <= 3) {
        pbp::SetLine(p, n.FoulerName, " fouled ", n.BallHandlerName);
      } else {
        pbp::SetLine(p, n.BallHandlerName, " is fouled by ", n.FoulerName);
      }
    }
  }
  if (g.PlayResult != PlayResult::NoShot && g.PlayResult != PlayResult::HoldBall) return;
  if (p.session.possession.QuickFoul[g.DefenseSide] > 0 ||
      p.session.possession.StealFoul[g.DefenseSide] > 1) {
    pbp::NextLine(p);
    ZQDESCRIPTIONS::NarrateCannotFoul(p);
  }
  if (g.PlayTimeUsed >= g.GameClock) {
    g.PeriodClockOut = 1;
    // The held ball used up the period: auto-play's hold and Join see its end, as after the horn.
    n.PeriodEnded = 1;
    std::string text;
    if (g.Period < periods) {
      if (g.Period == 1) text = periods == 2 ? "end of the first half" : "end of the 1st quarter";
      if (g.Period == 2) text = periods == 4 ? "the end of the first half" : "end of the 2nd quarter";
      if (g.Period == 3) text = "end of the 3rd quarter";
    } else {
      text = g.Score[Side::Visitor] == g.Score[Side::Home] ? "Overtime" : "Game Over";
      g.FinalHorn = 1;
    }
    if (!text.empty()) pbp::NewLine(p, text);
  }
}

void ForcedTimeoutLines(Program& p) {
  GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const int r = Roll(p, 10);
  if (r <= 2) {
    pbp::NewLine(p, n.SideName[g.DefenseSide], " ", pbp::Phrase(p, 86));
  } else if (r == 3) {
    pbp::NewLine(p, "he's trapped");
  } else {
    pbp::NewLine(p, pbp::Phrase(p, 31));
  }
  if (Roll(p, 5) == 1) {
    // A fumble: the loose ball (or the slot-56 phrase in its place), a scramble now and then, and the
    // ball handler getting it back.
    pbp::NextLine(p);
    ZQDESCRIPTIONS::NarrateLooseBall(p);
    if (Roll(p, 5) == 1) pbp::SetLine(p, pbp::Phrase(p, 56));
    if (Roll(p, 5) == 1) {
      pbp::NextLine(p);
      ZQDESCRIPTIONS::NarrateFloorScramble(p);
    }
    pbp::NextLine(p);
    ZQDESCRIPTIONS::NarrateBallRecovered(p);
  }
  const int t = Roll(p, 10);
  if (t <= 3) {
    pbp::NewLine(p, n.BallHandlerName, " calls time");
  } else if (t <= 5) {
    pbp::NewLine(p, n.BallHandlerName, " is trying to call a time out");
    pbp::NewLine(p, "and gets the time out");
  } else {
    pbp::NewLine(p, n.BallHandlerName, " has to call a time out");
  }
}

}  // namespace booking
