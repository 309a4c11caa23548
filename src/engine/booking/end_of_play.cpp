#include <string>

#include "base/numtext.h"
#include "engine/booking/game_statistics.h"
#include "engine/booking/milestones.h"
#include "engine/booking/play_phases.h"
#include "engine/booking/result_booking.h"
#include "engine/coach/find_tools.h"
#include "engine/flow/clock.h"
#include "engine/possession/run_play.h"
#include "narration/crowd_reactions.h"
#include "narration/field_text.h"
#include "narration/pbp_lines.h"
#include "narration/player_names.h"
#include "program/codes.h"
#include "program/program.h"
#include "program/text_field.h"

namespace booking {
namespace {

// The newest scoring play, still open, gets the clock and the scores after the play; the step's
// event-log entry gets the score text.
void CompleteScoringPlay(Program& p) {
  GameState& g = p.session.game;
  GameLog& log = p.session.log;
  if (log.ScoringPlayCount > 0) {
    ScoringPlayEntry& play = log.CurrentScoringPlay();
    const std::int16_t clock = play.ClockTenths;
    if (play.VisitorScore == 0 && play.HomeScore == 0 && clock == 0) {
      play.ClockTenths = static_cast<std::int16_t>(g.GameClock - g.PlayTimeUsed);
      play.VisitorScore = static_cast<std::uint8_t>(g.Score[Side::Visitor]);
      play.HomeScore = static_cast<std::uint8_t>(g.Score[Side::Home]);
    }
  }
  ZQclock::SetScoreText(log.CurrentEvent().ScoreText, g.Score[Side::Visitor], g.Score[Side::Home]);
}

const std::string& TrimmedLastName(Program& p, Side side, int player) {
  return narrate::LastName(p, side, player);
}

void MissedTip(Program& p, const std::string& name) {
  GameState& g = p.session.game;
  BookingState& b = p.session.booking;
  const Side off = g.OffenseSide;
  g.PlayResult = PlayResult::Missed;
  g.BallHandler = g.Rebounder;
  ZQPLAYBYPLAY::UpdateShootingStreak(p);
  PlayerRecord& tipper = p.teamSlots.Player(off, g.Rebounder);
  tipper.PutbackAttempts[kReplaySet] += 1;
  tipper.PutbackAttempts[kGameSet] += 1;
  ++tipper.Stats[kGameSet].FieldGoalsAttempted;
  pbp::SetLine(p, "tipped by ", name);
  pbp::SetSide(p, off);
  const int m = Roll(p, 10);
  pbp::NewLine(p, m == 1 ? "missed it" : m == 2 ? "missed" : m == 3 ? "off the rim" : "no good");
  pbp::SetSide(p, off);
  if (Roll(p, 20) == 1) pbp::NewLine(p, pbp::Phrase(p, 33));

  const Side side = b.PlayDefenseSide;
  g.ReboundSide = side;
  g.NoReboundFollows = false;
  const int k = Roll(p, 10);
  int slot = 4;
  if (k <= 4) {
    slot = Roll(p, 5);
  } else if (k <= 7) {
    slot = 2 + Roll(p, 3);
  } else if (k <= 9) {
    slot = 3 + Roll(p, 2);
  }
  g.Rebounder = g.OnCourt[side][slot];
  g.PlayResult = PlayResult::Rebound;
  const std::string rebounder = TrimmedLastName(p, side, g.Rebounder);
  const int q = Roll(p, 10);
  if (q == 1) {
    pbp::NewLine(p, rebounder, " ", pbp::Phrase(p, 7));
  } else if (q <= 3) {
    pbp::NewLine(p, numtext::RTrimView(pbp::Phrase(p, 6)), " ", rebounder);
  } else if (q <= 5) {
    pbp::NewLine(p, rebounder, " with the rebound");
  } else {
    pbp::NewLine(p, "rebounded by ", rebounder);
  }
  pbp::SetEvent(p, 33);
  pbp::SetSide(p, side);
  if (g.Rebounder >= 1) BookRebound(p);
  if (p.settings.QXsetup.GameStatsInPbp == 1 && g.Rebounder > 0) {
    const int rebounds = GameLine(p, side, g.Rebounder).Rebounds;
    pbp::Append(p, " (" + std::to_string(rebounds) + ")");
  }
  g.OffenseSide = side;
  p.session.coach.TeamRebound = 0;
  p.session.possession.ReboundState = 0;
  g.Situation = Situation::Offense;
  b.TipReboundTaken = 1;
}

void MadeTip(Program& p, const std::string& name) {
  GameState& g = p.session.game;
  const Side off = g.OffenseSide;
  g.PlayResult = PlayResult::Made;
  g.BallHandler = g.Rebounder;
  ZQPLAYBYPLAY::UpdateShootingStreak(p);
  // A tip-in counts its score and run only: no lead change, tie or plus-minus.
  BookScore(p, 2);
  PlayerRecord& tipper = p.teamSlots.Player(off, g.Rebounder);
  tipper.PutbackAttempts[kReplaySet] += 1;
  tipper.PutbackMade[kReplaySet] += 1;
  tipper.PutbackAttempts[kGameSet] += 1;
  tipper.PutbackMade[kGameSet] += 1;
  StatLine& line = tipper.Stats[kGameSet];
  ++line.FieldGoalsAttempted;
  ++line.FieldGoalsMade;
  FindScorerSlot(p.session);
  BookScorerPoints(p, 2);

  ScoringPlayEntry& play = p.session.log.AppendScoringPlay();
  play.ClockTenths = 0;
  play.Quarter = static_cast<std::uint8_t>(g.Period);
  play.ScoringSide = static_cast<std::uint8_t>(off);
  play.Scorer = static_cast<std::uint8_t>(g.Rebounder);
  play.ShotCode = "R";
  play.ScorerPoints = static_cast<std::uint8_t>(line.Points());

  const int t = Roll(p, 10);
  if (t <= 2) {
    const int m = Roll(p, 10);
    if (m <= 3) {
      pbp::SetLine(p, name, " with the tip");
    } else {
      pbp::SetLine(p, "tipped by ", name);
    }
    pbp::SetEvent(p, 33);
    pbp::SetSide(p, off);
    pbp::NewLine(p, "good");
  } else if (t == 3) {
    pbp::SetLine(p, name, " tapped it in");
  } else {
    pbp::SetLine(p, name, " ", numtext::TrimView(pbp::Phrase(p, 42)));
  }
  pbp::AppendGamePoints(p, line.Points());
  pbp::SetEvent(p, 2);
  pbp::SetSide(p, off);
  BookRun(p, 2);
}

}  // namespace

void TipIn(Program& p) {
  GameState& g = p.session.game;
  const BookingState& b = p.session.booking;
  const PossessionState& s = p.session.possession;
  const bool ownThree =
      g.BallHandler == g.Rebounder && (g.OffenseCall == OffenseCall::Three ||
                                       (g.OffenseCall == OffenseCall::Fastbreak && s.FastbreakThree == 1));
  if (ownThree || g.PlayResult != PlayResult::Rebound || g.GameClock <= 10 || s.ShotBlocked ||
      g.ReboundSide != b.PlayOffenseSide || g.Rebounder <= 0 ||
      p.session.narration.ReboundLineIndex != p.session.narration.PbpLineCount ||
      p.session.coach.TeamRebound != 0 || s.ReboundState != 1) {
    return;
  }
  if (Roll(p, 6) != 1) return;
  const std::string name = TrimmedLastName(p, b.PlayOffenseSide, g.Rebounder);
  if (Roll(p, 10) <= 5) {
    MissedTip(p, name);
  } else {
    MadeTip(p, name);
  }
  CompleteScoringPlay(p);
}

void FumbledRebound(Program& p) {
  GameState& g = p.session.game;
  BookingState& b = p.session.booking;
  const int draw = Roll(p, 50);
  if (!(draw == 1 && g.PlayResult == PlayResult::Rebound && p.session.coach.TeamRebound == 0 &&
        g.ReboundSide && g.GameClock > 10 && p.session.narration.ReboundKickedOut != 1)) {
    return;
  }
  g.OffenseCall = OffenseCall::None;
  g.PlayResult = PlayResult::Turnover;
  if (Roll(p, 100) <= 55) g.PlayResult = PlayResult::Steal;
  const Side side = *g.ReboundSide;
  ++GameLine(p, side, g.Rebounder).Turnovers;
  ++b.SideTurnovers[side];
  if (g.Rebounder > 0) ++b.PeriodTurnovers[side][g.Rebounder];

  EventLogEntry& entry = p.session.log.AppendEvent();
  engine::SetText(entry.ClockText, ZQPLAYBYPLAY::FormatEventClock(p));
  entry.Quarter = static_cast<std::uint8_t>(g.Period);
  engine::SetAscii(entry.EventWord, "Rebound");
  engine::SetText(entry.TeamAbbrev,
                  narrate::Rtrimmed(
                      p.league.Teams.at(static_cast<std::size_t>(p.teamSlots.SlotTeam[side])).Abbreviation));
  if (g.BallHandler > 0)
    p.session.narration.BallHandlerName = pbp::PlainName(p.teamSlots.Player(side, g.Rebounder));
  engine::SetText(entry.PlayerName, p.session.narration.BallHandlerName);
  engine::SetText(entry.ResultCode, PlayResultText(g));
  ZQclock::SetScoreText(entry.ScoreText, g.Score[Side::Visitor], g.Score[Side::Home]);

  g.OffenseSide = side;
  g.DefenseSide = Opposite(side);
  if (g.OffenseSide == b.PlayDefenseSide) b.AfterTurnover = 1;
  if (g.PlayResult == PlayResult::Steal) {
    ZQFINDTOOLS::FindStealer(p);
    const std::string& stealer = p.session.narration.StealerName;
    if (g.Stealer >= 1 && g.Stealer <= 30) {
      ++GameLine(p, g.DefenseSide, g.Stealer).Steals;
      ++b.PeriodSteals[g.DefenseSide][g.Stealer];
    }
    pbp::NewLine(p, numtext::TrimView(pbp::Phrase(p, 2)), " ", stealer);
    if (Roll(p, 4) == 1) pbp::SetLine(p, stealer, " ", pbp::Phrase(p, 3));
    if (Roll(p, 6) == 1) pbp::SetLine(p, stealer, " ", pbp::Phrase(p, 57));
    pbp::SetSide(p, g.DefenseSide);
    if (ZqSoundEffects::CrowdReactionsOn(p)) ZqSoundEffects::SetCrowdForTurnover(p);
    pbp::SetEvent(p, 21);
    if (p.settings.QXsetup.GameStatsInPbp == 1 && g.Stealer >= 1 && g.Stealer <= 30) {
      pbp::Append(p, " (" + std::to_string(GameLine(p, g.DefenseSide, g.Stealer).Steals) + ")");
    }
  } else {
    const int n = Roll(p, 10);
    pbp::NewLine(p, n <= 2 ? "he threw it away" : n == 3 ? "he lost it out of bounds" : "he traveled");
    pbp::SetBallEvent(p, n <= 3 ? 90 : 91);
    pbp::SetEvent(p, 23);
    pbp::SetSide(p, g.OffenseSide);
  }
}

void GameDecidedSaying(Program& p) {
  GameState& g = p.session.game;
  BookingState& b = p.session.booking;
  const int draw = Roll(p, 10);
  if (b.GameDecidedSaid != 0 || draw != 1 || g.GameClock >= 600) return;
  const int lead = g.Score[Side::Home] - g.Score[g.DefenseSide];
  const bool decided = (lead > 10 && g.GameClock < 450) || (lead > 15 && g.GameClock < 750) ||
                       (lead > 20 && g.GameClock < 1200) || (lead > 25 && g.GameClock < 1450);
  const int cancel = Roll(p, 3);  // drawn whether or not the game is decided
  if (!decided || cancel <= 2) return;
  if (g.Period != p.league.LeagueRules.PeriodsPerGame) return;
  b.GameDecidedSaid = 1;
  const int n = Roll(p, 10);
  if (n == 1) {
    for (const char* line :
         {"this one is in the refrigerator", "the door's closed", "the light's out", "the egg's are cooling",
          "the butter's getting hard", "and the jello's jiggling"}) {
      pbp::NewLine(p, line);
    }
  } else if (n == 2) {
    pbp::NewLine(p, "put this one in the books");
  } else if (n == 3) {
    pbp::NewLine(p, "turn out the lights");
    pbp::NewLine(p, "the party is over");
  } else {
    pbp::NewLine(p, "this one's in the bank..");
    pbp::NewLine(p, "and collecting interest");
  }
}

void ClosePlay(Program& p) {
  GameState& g = p.session.game;
  p.session.booking.LastSituation = g.Situation;
  if (g.Situation != Situation::OffensiveRebound && g.Situation != Situation::Fastbreak) return;
  // Nobody comes back on an offensive-rebound call; otherwise only a player still hurt is looked at.
  if (g.OffenseCall == OffenseCall::OffensiveRebound) return;
  for (Side side : kSides) {
    // Most steps find every count at 0 (the counts ORed together, several at a time): the side's places
    // are looked at one by one only when one is not.
    const auto& injured = p.session.possession.InjuredInGame[side];
    int counts = 0;
    for (int player = 1; player <= 30; ++player) counts |= injured[player];
    if (counts == 0) continue;
    for (int player = 1; player <= 30; ++player) {
      int& hurt = p.session.possession.InjuredInGame[side][player];
      if (hurt <= 0) continue;
      const PlayerRecord& record = p.teamSlots.Player(side, player);
      if (record.TeamNumber == p.teamSlots.SlotTeam[side]) {
        --hurt;
        if (hurt == 0) {
          const std::string name =
              narrate::Trimmed(record.FirstName) + " " + narrate::Trimmed(record.LastName);
          const int r = Roll(p, 10);
          pbp::NewLine(p, name,
                       (r <= 3   ? " is ready to play"
                        : r <= 5 ? " is available"
                                 : " is ready to return"));
          pbp::SetSide(p, side);
        }
      }
    }
  }
}

}  // namespace booking
