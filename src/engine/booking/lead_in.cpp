#include <string>

#include "base/numtext.h"
#include "engine/booking/play_phases.h"
#include "engine/booking/result_booking.h"
#include "engine/booking/result_narration.h"
#include "narration/flow_narrators.h"
#include "narration/pbp_lines.h"
#include "narration/possession_flow_narrators.h"
#include "narration/starting_lineups.h"
#include "program/codes.h"
#include "program/program.h"
#include "program/text_field.h"

namespace booking {

int AssistChance(Program& p) {
  GameState& g = p.session.game;
  const PlayerRecord& handler = p.teamSlots.Player(g.OffenseSide, g.BallHandler);
  int year = handler.BaseYear;
  if (year < 1946) year = 1946;
  if (year > 2050) year = 2013;
  const EraSeasons& era = engine::Letter(handler.PlayerType) == 'C' ? p.era.EraCollege : p.era.EraPro;
  const EraYearRecord& row = era.at(year);
  const float assists = row.Ast;
  const float made = row.FGM;
  int chance = made > 0 ? numtext::CInt(assists / made * 100.0) : 0;
  chance = numtext::CInt(chance - (handler.PassingRating - chance / 14.5));
  chance += g.OffenseCall == OffenseCall::Fastbreak ? 22 : -3;

  // A correction toward a random court player's real assist rate.
  const int slot = Roll(p, 5);
  const int player = g.OnCourt[g.OffenseSide][slot];
  if (p.session.flags.GameType != GameType::Exhibition && player > 0) {
    const PlayerRecord& record = p.teamSlots.Player(g.OffenseSide, player);
    const StatLine& real = record.Stats[kRealSet];
    const StatLine& replay = record.Stats[kReplaySet];
    if (replay.Minutes > 100) {
      const double r1 = real.Assists / (real.Minutes + 1.0);
      const double r2 = replay.Assists / (replay.Minutes + 1.0);
      if (r1 > 0 && replay.Assists > 10) {
        const double q = r2 / r1;
        if (q >= 1.1) {
          chance -= 10;
        } else if (q >= 1.01) {
          chance -= 5;
        } else if (q > 0.99) {
        } else if (q > 0.89) {
          chance += 5;
        } else {
          chance += 10;
        }
      }
    }
  }
  return chance;
}

void LeadIn(Program& p) {
  GameState& g = p.session.game;
  BookingState& b = p.session.booking;
  NarrationState& n = p.session.narration;
  const RulesRecord& rules = p.league.LeagueRules;
  const Side off = g.OffenseSide, def = g.DefenseSide;
  TallyFastbreak(p);

  if (g.OffenseCall == OffenseCall::Fastbreak) {
    n.DefenseGetsBack = Roll(p, 10) == 1 ? 1 : 0;
    const PlayResult& r = g.PlayResult;
    if (r == PlayResult::Made3 || r == PlayResult::Missed3) {
      n.DefenseGetsBack = 1;
    } else if (r == PlayResult::Missed) {
      if (Roll(p, 5) == 1) n.DefenseGetsBack = 1;
    } else if (r == PlayResult::Turnover) {
      if (Roll(p, 3) == 1) n.DefenseGetsBack = 1;
    }
  }

  if (p.settings.QXsetup.PbpStartingLineups != 0 && g.Period > 1 && g.FirstPlayOfPeriod == 1) {
    ZQGAMETOOLS::NarrateStartingLineups(p);
  }

  if (!n.PendingEntryLine.empty()) {
    pbp::NewLine(p, n.PendingEntryLine, "..");
    pbp::SetSide(p, def);
  }
  n.PendingEntryLine.clear();

  NameBallHandler(p);

  // The press.
  const bool lateTimeout = p.session.flow.AdvanceAfterTimeout == 1 &&
                           (g.Period == 2 || g.Period >= rules.PeriodsPerGame) && g.GameClock <= 1200;
  if (!lateTimeout && IsHalfCourtCall(g.OffenseCall)) {
    const int full = FullShotClock(p);
    const int pressure = Roll(p, 4);
    bool press = g.DefensePressure[def] >= pressure;
    const int early = Roll(p, 50);
    if (g.ShotClock < full - early - 30) press = false;
    if (rules.ShotClockSeconds > 0 && g.ShotClock < full) press = false;
    if (p.session.playCall.CustomPlayActive == 1 || g.Situation == Situation::OffensiveRebound ||
        b.LastSituation == Situation::OffensiveRebound || p.session.playCall.PassCalled == 1) {
      press = false;
    }
    if (press) ZQDESCRIPTIONS::NarratePressDefense(p);
  }
  if (g.OffenseCall == OffenseCall::Fastbreak) ZQDESCRIPTIONS::NarrateFastbreakStart(p);

  // The assisted-shot decision.
  g.ShotAssisted = false;
  const int chance = AssistChance(p);
  if (Roll(p, 100) <= chance) g.ShotAssisted = true;

  if (g.Score[Side::Visitor] + g.Score[Side::Home] >= Roll(p, 30))
    ApplyGameFlow(p, ZQDESCRIPTIONS::NarrateGameFlow(p));

  if (g.OffenseCall != OffenseCall::OffensiveRebound && g.Situation != Situation::OffensiveRebound &&
      b.LastSituation != Situation::OffensiveRebound && b.AfterTurnover != 1) {
    const bool longStyle = p.settings.QXsetup.PbpStyle == 0;
    if (longStyle && g.ShotClock == FullShotClock(p) && IsHalfCourtCall(g.OffenseCall)) {
      bool bringUp = g.DefenseHelp[def] != 0 || g.GuardBringsBallUp == 1;
      if (Roll(p, 3) == 1) bringUp = true;
      if (n.ReboundKickedOut == 1 || p.session.playCall.PassCalled == 1 || n.PossessionContinues == 1)
        bringUp = false;
      if (bringUp) ZQDESCRIPTIONS::NarrateBringBallUp(p);
    }
    if (longStyle) {
      const int setUp = Roll(p, 15);
      if (setUp == 1 && g.GuardBringsBallUp != 1 && n.ReboundKickedOut != 1 && n.BringUpLine == 0 &&
          IsHalfCourtCall(g.OffenseCall)) {
        std::string name = n.SideName[off];
        if (Roll(p, 5) == 1) name = pbp::PlainName(p.teamSlots.Player(off, g.OnCourt[off][1]));
        pbp::NewLine(p, name, " ", pbp::Phrase(p, 128));
        if (Roll(p, 3) == 1) pbp::SetLine(p, name, " ", pbp::Phrase(p, 128));
        n.SetUpLine = p.session.narration.PbpLineCount;
        if (p.session.possession.LastShot[off] == 1 && g.ShotClock > 150)
          pbp::NewLine(p, pbp::Phrase(p, 166));
      }
    }
  }
  n.PossessionContinues = 0;  // the step after a kick-out has told no bring-up
}

}  // namespace booking
