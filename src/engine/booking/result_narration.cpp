#include "engine/booking/result_narration.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "base/numtext.h"
#include "engine/booking/play_phases.h"
#include "engine/booking/result_booking.h"
#include "engine/coach/find_tools.h"
#include "narration/crowd_reactions.h"
#include "narration/field_text.h"
#include "narration/flow_narrators.h"
#include "narration/narrator_calls.h"
#include "narration/pbp_lines.h"
#include "narration/scoring_narrators.h"
#include "narration/shot_narrators.h"
#include "program/codes.h"
#include "program/program.h"
#include "storage/random_number.h"

namespace booking {
namespace {

bool NonShootingFoul(PlayResult r) {
  return codes::OneOf(r, PlayResult::Foul0, PlayResult::Foul1, PlayResult::Foul2, PlayResult::Foul1And1,
                      PlayResult::Foul3For2);
}

TeamRecord& SideTeam(Program& p, Side side) {
  return p.league.Teams.at(static_cast<std::size_t>(p.teamSlots.SlotTeam[side]));
}

std::string Ordinal(const Program& p, int n) {
  return n >= 0 && n < static_cast<int>(p.phrases.OrdinalWords.size())
             ? p.phrases.OrdinalWords[static_cast<std::size_t>(n)]
             : std::to_string(n);
}

// The free-throw line of the shooter: "<name> will shoot <n>" for a draw up to 4, else the phrase.
void NewShootsLine(Program& p, std::string_view name, int draw, std::string_view plain, int phrase) {
  if (draw <= 4) {
    pbp::NewLine(p, name, plain);
  } else {
    pbp::NewLine(p, name, " ", pbp::Phrase(p, phrase));
  }
}

}  // namespace

void ApplyOutOfBounds(Program& p, const ZQDESCRIPTIONS::OutOfBoundsFacts& f) {
  GameState& g = p.session.game;
  BookingState& b = p.session.booking;
  const Side lost = g.OffenseSide;
  g.OffenseSide = f.offenseSide;
  g.DefenseSide = Opposite(f.offenseSide);
  b.OutOfBoundsShotClockReset = f.changed ? 1 : 0;
  if (f.changed) {
    g.ShotClock = 10 * p.league.LeagueRules.ShotClockSeconds;
    if (g.BallHandler >= 1 && g.BallHandler <= 30) {
      ++p.teamSlots.Player(lost, g.BallHandler).Stats[kGameSet].Turnovers;
      ++b.PeriodTurnovers[lost][g.BallHandler];
    }
    ++b.SideTurnovers[lost];
  }
  p.session.possession.InboundSpot = f.inboundSpot;
}

void ApplyBallDefender(Program& p, const ZQDESCRIPTIONS::BallDefenderFacts& f) {
  PossessionState& s = p.session.possession;
  if (f.ballDefender) s.BallDefender = *f.ballDefender;
  if (f.ballDefenderName) pbp::AssignText(s.BallDefenderName, *f.ballDefenderName);
}

void ApplyShotFacts(Program& p, const ZQDESCRIPTIONS::ShotFacts& f) {
  GameState& g = p.session.game;
  ApplyBallDefender(p, f.defender);
  if (f.dunk) p.session.booking.DunkShot = *f.dunk;
  if (f.backboardRest) {
    for (Side side : kSides) {
      for (int player = 1; player <= 30; ++player) {
        if (p.teamSlots.Player(side, player).TeamNumber == p.teamSlots.SlotTeam[side]) {
          p.session.flow.StintBenchTime[side][player] += 6000;
          g.Energy[side][player] = 100;
        }
      }
    }
  }
  if (f.shotClockRefill) g.ShotClock = 10 * p.league.LeagueRules.ShotClockSeconds;
  if (f.foulAtTheShot) g.FoulAwayFromBall = 0;
  if (f.blockWavedOff) {
    p.session.possession.ShotBlocked = false;
    g.ShotBlocker = 0;
  }
  if (f.dunkCounted) {
    PlayerRecord& shooter = p.teamSlots.Player(g.OffenseSide, g.BallHandler);
    for (int set : {kReplaySet, kGameSet}) {
      StatLine& line = shooter.Stats[set];
      if (line.Dunks < 32767) ++line.Dunks;
    }
  }
}

void ApplyKickOutPass(Program& p) {
  p.session.booking.BackcourtStart = 0;
  p.session.booking.OffensiveRebound = 1;
}

void ApplyTieUp(Program& p, const ZQDESCRIPTIONS::TieUpFacts& f) {
  if (f.ballHandler != 0) {
    p.session.game.BallHandler = f.ballHandler;
    p.session.possession.BallHandlerSlot = f.ballHandlerSlot;
  }
  p.session.flow.JumpBallPlayer = f.jumpers;
}

void ApplyDelayRest(Program& p, int rest) {
  for (Side side : kSides) {
    for (int place = 1; place <= 30; ++place) {
      if (p.teamSlots.Player(side, place).TeamNumber != p.teamSlots.SlotTeam[side]) continue;
      std::int32_t& court = p.session.flow.StintCourtTime[side][place];
      court = std::max<std::int32_t>(court - rest, 0);
      if (court == 0) p.session.flow.StintBenchTime[side][place] += rest;
    }
  }
}

void ChargeDoubleFoul(Program& p) {
  for (Side side : kSides) {
    const int player = p.session.possession.DoubleFoulPlayers[side];
    if (player < 0 || player > 31) continue;
    ++p.session.possession.PersonalFouls[side][0];
    StatLine& game = p.teamSlots.Player(side, player).Stats[kGameSet];
    ++game.PersonalFouls;
    p.session.booking.FoulCountOrdinal = Ordinal(p, game.PersonalFouls);
  }
}

void ApplyGameFlow(Program& p, const ZQDESCRIPTIONS::GameFlowFacts& f) {
  if (f.scoreMargin) p.session.coach.ScoreMargin = *f.scoreMargin;
}

void TellInbound(Program& p) {
  GameState& g = p.session.game;
  PossessionState& s = p.session.possession;
  if (s.InbounderSlot >= 1 && s.InbounderSlot <= 5) g.BallHandler = g.OnCourt[g.OffenseSide][s.InbounderSlot];
  ZQDESCRIPTIONS::NarrateInbound(p);
  if (g.PlayResult == PlayResult::InSteal) {
    ZQFINDTOOLS::FindStealer(p);
    ZQDESCRIPTIONS::NarrateStolenInbound(p);
  }
  s.InboundSpot = 0;
}

void TellMoveUp(Program& p) {
  ZQDESCRIPTIONS::NarrateMoveUp(p);
  if (p.session.game.PlayResult == PlayResult::MoveUpSteal) {
    ZQFINDTOOLS::FindStealer(p);
    ZQDESCRIPTIONS::NarrateStolenMoveUp(p);
  }
}

void ApplyTurnover(Program& p, const ZQDESCRIPTIONS::TurnoverFacts& f) {
  p.session.possession.InboundSpot = f.inboundSpot;
  if (f.assistCleared) p.session.game.ShotAssisted = false;
}

void ApplyOffensiveFoul(Program& p, const ZQDESCRIPTIONS::OffensiveFoulFacts& f) {
  if (!f.screener) return;
  p.session.booking.PlayBallHandler = static_cast<std::int16_t>(p.session.game.BallHandler);
  p.session.game.BallHandler = *f.screener;
}

void ApplySteal(Program& p, const ZQDESCRIPTIONS::StealFacts& f) {
  if (f.ballDefenderSlot) p.session.coach.BallDefenderSlot = *f.ballDefenderSlot;
}

void ApplyRebound(Program& p, ZQDESCRIPTIONS::ReboundFacts f) {
  p.session.game.ReboundSide = f.reboundSide;
  p.session.coach.RebounderName = std::move(f.rebounderName);
}

void CountPossession(Program& p) {
  TeamRecord& offense = SideTeam(p, p.session.game.OffenseSide);
  TeamRecord& defense = SideTeam(p, p.session.game.DefenseSide);
  offense.Possessions[kReplaySet] += 1;
  offense.Possessions[kGameSet] += 1;
  defense.OpponentPossessions[kReplaySet] += 1;
  defense.OpponentPossessions[kGameSet] += 1;
}

void NarrateResult(Program& p) {
  GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const Side off = g.OffenseSide, def = g.DefenseSide;
  const PlayResult& r = g.PlayResult;

  if (codes::OneOf(r, PlayResult::OffensiveFoul, PlayResult::NoShot, PlayResult::OutOfBounds,
                   PlayResult::Made, PlayResult::MadeFouled, PlayResult::Missed, PlayResult::MissedFouled,
                   PlayResult::Made3Fouled, PlayResult::Missed3, PlayResult::Made3, PlayResult::Missed3Fouled,
                   PlayResult::Turnover, PlayResult::HoldBall, PlayResult::ShotClock, PlayResult::Steal,
                   PlayResult::Foul2)) {
    if (r == PlayResult::ShotClock) {
      ++p.session.booking.SideTurnovers[off];
      ++p.session.booking.TeamTurnovers[off];
    }
    CountPossession(p);
  }
  if (r == PlayResult::OutOfBounds) ApplyOutOfBounds(p, ZQDESCRIPTIONS::NarrateOutOfBounds(p));
  if (r == PlayResult::ShotClock) ZQDESCRIPTIONS::NarrateShotClockViolation(p);
  if (r == PlayResult::NoShot) {
    pbp::NextLine(p);
    ZQDESCRIPTIONS::NarrateNoShotAtHorn(p);
  }

  // A shot staged and then waved off for a foul before it.
  const OffenseCall call = g.OffenseCall;
  if (call == OffenseCall::Inside || call == OffenseCall::Outside || call == OffenseCall::Three) {
    const int staged = Roll(p, 7);
    if (staged == 1 && p.session.possession.QuickFoul[def] == 0 && NonShootingFoul(r)) {
      // The shot is told as if taken (a three by the three-point narration); its last line then says
      // it goes in or misses.
      if (call == OffenseCall::Inside) ApplyShotFacts(p, ZQDESCRIPTIONS::NarrateInsideShot(p));
      if (call == OffenseCall::Outside) ApplyShotFacts(p, ZQDESCRIPTIONS::NarrateOutsideShot(p));
      if (call == OffenseCall::Three) ApplyShotFacts(p, ZQDESCRIPTIONS::NarrateThreePointShot(p));
      pbp::SetLine(p, pbp::Phrase(p, 46));
      pbp::SetEvent(p, call == OffenseCall::Three ? 3 : 2);
      n.WavedOffShotGood = 1;
      if (Roll(p, 2) == 1) {
        pbp::SetLine(p, pbp::Phrase(p, 44));
        pbp::SetEvent(p, 0);
        n.WavedOffShotGood = 0;
      }
      n.ShotWavedOff = 1;
    }
  }

  if (r == PlayResult::Delay) {
    g.Situation = Situation::DeadBallDefense;
    ApplyDelayRest(p, ZQDESCRIPTIONS::NarrateDelay(p));
  } else if (r == PlayResult::DoubleFoul) {
    g.ShotClock = FullShotClock(p);
    g.Situation = Situation::DeadBallDefense;
    ZQDESCRIPTIONS::NarrateDoubleFoul(p);
    ChargeDoubleFoul(p);
  } else if (r == PlayResult::Made || r == PlayResult::MadeFouled || r == PlayResult::Missed ||
             r == PlayResult::MissedFouled) {
    if (call == OffenseCall::Inside) ApplyShotFacts(p, ZQDESCRIPTIONS::NarrateInsideShot(p));
    if (call == OffenseCall::Outside) ApplyShotFacts(p, ZQDESCRIPTIONS::NarrateOutsideShot(p));
    if (call == OffenseCall::Drive) ApplyShotFacts(p, ZQDESCRIPTIONS::NarrateDriveShot(p));
    if (call == OffenseCall::Fastbreak) ApplyShotFacts(p, ZQDESCRIPTIONS::NarrateFastbreakShot(p));
    if (call == OffenseCall::OffensiveRebound) {
      g.ShotAssisted = false;  // a putback is never assisted
      ApplyShotFacts(p, ZQDESCRIPTIONS::NarrateOffensiveReboundShot(p));
    }
  } else if (codes::OneOf(r, PlayResult::Made3, PlayResult::Made3Fouled, PlayResult::Missed3,
                          PlayResult::Missed3Fouled)) {
    ApplyShotFacts(p, ZQDESCRIPTIONS::NarrateThreePointShot(p));
  } else if (r == PlayResult::FreeThrowMade || r == PlayResult::FreeThrowMissed) {
    p.session.booking.FreeThrowsTaken = ZQDESCRIPTIONS::NarrateFreeThrow(p);
  } else if (NonShootingFoul(r) && n.ShotWavedOff == 1) {
    const int a = Roll(p, 10);
    pbp::NewLine(p, a <= 3   ? "the shot is being waved off"
                    : a <= 5 ? "but the shot is being waved off"
                             : "they are waving the shot off");
    const int b = Roll(p, 10);
    if (b <= 3) {
      pbp::NewLine(p, n.FoulerName, " was called for a foul");
    } else if (b <= 5) {
      pbp::NewLine(p, n.FoulerName, " was called for a foul before the shot");
    } else {
      pbp::NewLine(p, "a foul was called on ", n.FoulerName);
    }
  } else if (NonShootingFoul(r)) {
    ApplyBallDefender(p, ZQDESCRIPTIONS::NarrateNonShootingFoul(p));
  }
  if (NonShootingFoul(r) && ZqSoundEffects::CrowdReactionsOn(p)) ZqSoundEffects::SetCrowdForFoul(p);
  // The spoken score and the crowd's reaction to the shot.
  if (PlayResultText(g).starts_with("G") && g.FastMode == 0) ZqSoundSpeech::ComposeScoreCall(p);
  if (codes::OneOf(r, PlayResult::Made, PlayResult::MadeFouled, PlayResult::Missed, PlayResult::MissedFouled,
                   PlayResult::Made3Fouled, PlayResult::Missed3, PlayResult::Made3, PlayResult::Missed3Fouled,
                   PlayResult::FreeThrowMissed, PlayResult::FreeThrowMade) &&
      ZqSoundEffects::CrowdReactionsOn(p)) {
    ZqSoundEffects::SetCrowdForShotResult(p);
  }
  if ((r == PlayResult::Made || r == PlayResult::MadeFouled) && g.ShotAssisted && n.ShooterHasBall == 1)
    ZQDESCRIPTIONS::NarrateAssist(p);

  n.ReactionToCall = 0;
  if (g.FastMode == 1) {
    int draw = 0;
    if (codes::OneOf(r, PlayResult::Foul0, PlayResult::Foul1, PlayResult::Foul2, PlayResult::Foul3For2,
                     PlayResult::OffensiveFoul, PlayResult::MissedFouled, PlayResult::MadeFouled,
                     PlayResult::Made3Fouled)) {
      draw = Roll(p, 2);
    } else if (r == PlayResult::Turnover) {
      draw = Roll(p, 30);
    } else {
      draw = Roll(p, 250);
    }
    if (draw == 1) {
      n.ReactionToCall = 1;
      ZQDESCRIPTIONS::NarrateReactionToCall(p);
    }
  }
}

void GradeFlagrantFoul(Program& p) {
  GameState& g = p.session.game;
  BookingState& b = p.session.booking;
  NarrationState& n = p.session.narration;
  const RulesRecord& rules = p.league.LeagueRules;
  n.ShortFoulCountLine = 0;
  b.FlagrantLevel = 0;
  if (rules.FlagrantFouls != 1 || n.HardFoul != 1 || g.Fouler <= 0) return;
  const Side def = g.DefenseSide;
  PlayerRecord& fouler = p.teamSlots.Player(def, g.Fouler);
  const StatLine& real = fouler.Stats[kRealSet];
  const PlayResult& r = g.PlayResult;
  if (r == PlayResult::MissedFouled || r == PlayResult::Foul0 || r == PlayResult::Foul1 ||
      r == PlayResult::Foul2) {
    const double rate = real.PersonalFouls / (real.Minutes + 0.001) * 48;
    if (Roll(p, 300) == 1) b.FlagrantLevel = 1;
    const double u = ZQLOAD::RandomFraction(p);
    const int sports = Roll(p, 8);
    const int ten = Roll(p, 10);
    if (ten == 1 && (rate > 12 * u || fouler.SportsmanshipRating <= sports)) b.FlagrantLevel = 1;
    const int upgrade = Roll(p, 3);
    if (b.FlagrantLevel == 1 && upgrade == 1) {
      const double v = ZQLOAD::RandomFraction(p);
      const int sports2 = Roll(p, 10);
      if (rate > 8 * v || fouler.SportsmanshipRating <= sports2) b.FlagrantLevel = 2;
    }
  }
  if (Roll(p, 10) <= 5) b.FlagrantLevel = 0;
  const int margin = Roll(p, 5);
  const int late = Roll(p, 10);
  if (late == 1 && g.Period >= rules.PeriodsPerGame && g.GameClock < 1800 &&
      std::abs(g.Score[Side::Visitor] - g.Score[Side::Home]) < 5 + margin) {
    b.FlagrantLevel = 0;
  }
  // Any hard foul may be reviewed, one on a shot as well, which is never graded and so is ruled a
  // common foul.
  if (rules.ReplayReviews == 1) {
    const int a = Roll(p, 5), c = Roll(p, 10), d = Roll(p, 10);
    const bool review = a == 1 || (b.FlagrantLevel == 1 && c <= 7) || (b.FlagrantLevel == 2 && d <= 9);
    if (review) ZQDESCRIPTIONS::NarrateFlagrantFoul(p);
  }
  if (b.FlagrantLevel <= 0) return;
  n.ShortFoulCountLine = 0;
  if (n.FlagrantAnnounced != 1) {
    pbp::NewLine(p, n.FoulerName, " is called for a flagrant ", (b.FlagrantLevel == 1 ? "1!" : "2!"));
  }
  fouler.FlagrantPoints[kGameSet] += 1;
  n.FlagrantNotes += narrate::Trimmed(fouler.LastName) + ", ";
  StatLine& game = fouler.Stats[kGameSet];
  if (b.FlagrantLevel == 2) ++game.Flagrant2Fouls;
  const int flagrants = fouler.FlagrantPoints[kGameSet];
  // Only a second flagrant of the game or a flagrant 2 ejects.
  if (flagrants > 1 || b.FlagrantLevel == 2) {
    ++game.Ejections;
    pbp::NewLine(p, "he'll be ejected!");
    n.EjectionNotes += numtext::Trim(narrate::Rtrimmed(fouler.LastName)) + ", ";
    for (int slot = 1; slot <= 5; ++slot) {
      if (g.OnCourt[def][slot] == g.Fouler) g.OnCourt[def][slot] = 0;
    }
    p.teamSlots.PlayerInactive[def][static_cast<std::size_t>(g.Fouler)] = 1;
    p.session.possession.EjectedInGame[def][g.Fouler] = 1;
  }
}

void FoulCountAndAward(Program& p) {
  GameState& g = p.session.game;
  BookingState& b = p.session.booking;
  NarrationState& n = p.session.narration;
  const RulesRecord& rules = p.league.LeagueRules;
  if (p.settings.QXsetup.PbpStyle != 0) {
    StreakLines(p, false);
    return;
  }
  const PlayResult& r = g.PlayResult;
  const bool foul = NonShootingFoul(r) || codes::OneOf(r, PlayResult::MissedFouled, PlayResult::MadeFouled,
                                                       PlayResult::Made3Fouled, PlayResult::Missed3Fouled);
  bool award = false;
  if (foul && g.FoulerSide) {
    const Side foulerSide = *g.FoulerSide;
    std::string teamCall;  // the team's foul count when it is announced
    const int fouls = GameLine(p, foulerSide, g.Fouler).PersonalFouls;
    b.FoulCountOrdinal = Ordinal(p, fouls + 1);
    if (pbp::Sound(p, n.PbpLineCount) == 2 || p.session.possession.QuickFoul[g.DefenseSide] == 1 ||
        codes::Is(numtext::Left(pbp::CurrentLine(p), 2), "..") || n.FoulOnShotNarrated == 1) {
      n.ShortFoulCountLine = 1;
    }
    if (p.session.possession.EjectedInGame[foulerSide][g.Fouler] != 1) {
      if (codes::Is(numtext::TrimView(pbp::CurrentLine(p)), ".."))
        pbp::NewLine(p, n.FoulerName, " fouled ", n.BallHandlerName);
      const std::string& o = b.FoulCountOrdinal;
      const std::string& f = n.FoulerName;
      if (n.ShortFoulCountLine == 1) {
        pbp::NewLine(p, o, " personal for ", f);
      } else {
        const int d = Roll(p, 10);
        static constexpr int kForms[11] = {0, 1, 2, 3, 8, 5, 6, 7, 4, 4, 4};
        NewFoulCountLine(p, d, o, fouls + 1, f, kForms);
      }
      const int teamFouls = p.session.possession.PersonalFouls[foulerSide][0];
      std::string team = Ordinal(p, teamFouls + 1);
      if (n.FoulWhistleMarked != 1) pbp::SetEvent(p, 11);
      if (rules.TeamFoulLimits[1] < teamFouls + 1) team.clear();
      teamCall = team;
      if (!team.empty()) {
        if (n.FoulOnShotNarrated == 0) {
          if (Roll(p, 2) == 1) {
            pbp::SetLine(p, o, " personal, ", team, " team foul");
          } else {
            pbp::NewLine(p, team, " team foul");
          }
        } else {
          pbp::NewLine(p, team, " team foul");
        }
      }
      if (rules.DisqualificationLevel != 0 && fouls + 1 == rules.DisqualificationLevel) {
        pbp::NewLine(p, pbp::Phrase(p, 54));
        pbp::SetEvent(p, 73);
      }
    }
    if (g.FastMode == 0) ZqSoundSpeech::ComposeFoulCall(p, teamCall);
  }
  if (foul) {
    const std::string& name = n.BallHandlerName;
    const int defenseFouls = p.session.possession.PersonalFouls[g.DefenseSide][0];
    if (r == PlayResult::MissedFouled || r == PlayResult::Foul2) {
      b.FreeThrowsAwarded = 2;
      const int d = Roll(p, 10);
      NewShootsLine(p, name, d, " will shoot two", 58);
      if (rules.ThreeToMakeTwo == 1 && r == PlayResult::MissedFouled &&
          defenseFouls >= rules.TeamFoulLimits[1]) {
        pbp::SetLine(p, name, " ", pbp::Phrase(p, 62));
      }
    } else if (r == PlayResult::MadeFouled || r == PlayResult::Made3Fouled || r == PlayResult::Foul1) {
      b.FreeThrowsAwarded = 1;
      const int d = Roll(p, 10);
      NewShootsLine(p, name, d, " will shoot one", 59);
      if (r == PlayResult::MadeFouled && rules.TwoToMakeOne == 1 && defenseFouls >= rules.TeamFoulLimits[1]) {
        pbp::SetLine(p, name, " will get two to make one");
      }
    } else if (r == PlayResult::Missed3Fouled) {
      b.FreeThrowsAwarded = 3;
      const int d = Roll(p, 10);
      NewShootsLine(p, name, d, " will shoot three", 60);
    } else if (r == PlayResult::Foul1And1) {
      // A one-and-one trip holds up to two shots.
      b.FreeThrowsAwarded = 2;
      pbp::NewLine(p, name, " ", pbp::Phrase(p, 61));
    } else if (r == PlayResult::Foul3For2) {
      // Three shots to make two.
      b.FreeThrowsAwarded = 3;
      pbp::NewLine(p, name, " ", pbp::Phrase(p, 62));
    }
    if (r != PlayResult::Foul0) {
      b.FreeThrowsTaken = 0;
      award = true;
    }
  }
  if (b.FlagrantLevel >= 1) {
    b.FreeThrowsAwarded = 2;
    b.FreeThrowsTaken = 0;
    pbp::SetLine(p, n.BallHandlerName, " ", pbp::Phrase(p, 58));
    const std::string& sideName = n.SideName[g.OffenseSide];
    pbp::NewLine(p, "and ", sideName, " will receive possesion");
    if (Roll(p, 4) == 1) {
      pbp::SetLine(p, "and the ", narrate::Trimmed(SideTeam(p, g.OffenseSide).Nickname),
                   " will receive possesion");
    }
    // A flagrant 1 that does not eject marks the fouler too, so that his later fouls get no foul-count
    // line.
    if (g.Fouler >= 1 && g.Fouler <= 30) p.session.possession.EjectedInGame[g.DefenseSide][g.Fouler] = 1;
  }
  StreakLines(p, award);
}

void StreakLines(Program& p, bool freeThrowRecord) {
  GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const StatLine& line = GameLine(p, g.OffenseSide, g.BallHandler);
  if (freeThrowRecord) {
    const int a = Roll(p, 3);
    const int b = Roll(p, 2);
    const int c = Roll(p, 5);
    const int tried = line.FreeThrowsAttempted, made = line.FreeThrowsMade;
    if (tried >= 5 + c || (b == 1 && tried >= 4 + a)) {
      pbp::NewLine(p, "he's", numtext::Str(made), " of", numtext::Str(tried), " from the line today");
      const int perfect = Roll(p, 2);
      if (tried == made && perfect == 1) {
        const int d = Roll(p, 10);
        if (d <= 4) {
          pbp::SetLine(p, "he's made all", numtext::Str(made), " of his attempts today");
        } else {
          pbp::SetLine(p, "he's a perfect", numtext::Str(made), " for", numtext::Str(tried), " today");
        }
      }
    }
  }
  const int streak = p.session.booking.ShootingStreak[g.OffenseSide][g.BallHandler];
  const PlayResult& r = g.PlayResult;
  if (r == PlayResult::Missed || r == PlayResult::Missed3) {
    const int draw = Roll(p, 3);
    if (streak < -4 && draw == 1 && g.GameClock > 300) {
      const std::string count = std::to_string(-streak);
      const int d = Roll(p, 10);
      pbp::NewLine(p, n.BallHandlerName, " has missed ", count, (d == 2 ? " in a row" : " straight"));
      if (-streak >= 10) pbp::Append(p, "!");
    }
  } else if (r == PlayResult::Made || r == PlayResult::Made3) {
    if (streak > 4 && g.GameClock > 300) {
      const std::string count = std::to_string(streak);
      const int d = Roll(p, 10);
      pbp::NewLine(p, n.BallHandlerName, (d == 1 ? " has made " : " has hit "), count,
                   (d == 2 ? " in a row" : " straight"));
      if (streak >= 10) pbp::Append(p, "!");
    }
  }
}

}  // namespace booking
