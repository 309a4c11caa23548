#include "engine/possession/incidents.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string>

#include "engine/lineups/lineups.h"
#include "engine/possession/step_values.h"
#include "narration/field_text.h"
#include "narration/flow_narrators.h"
#include "narration/pbp_lines.h"
#include "program/codes.h"
#include "program/roster_place.h"
#include "storage/random_number.h"

namespace ZQINJURY {
namespace {

using possession::At;
using possession::OnCourtPlace;
using possession::PlayerOf;
using possession::Roll;
using possession::RollSide;

std::string Trimmed(const std::string& s) { return numtext::Trim(s); }

// The full shot clock, but not more than the game clock.
void ResetShotClock(Program& p) {
  const int full = p.league.LeagueRules.ShotClockSeconds * 10;
  p.session.game.ShotClock = full < p.session.game.GameClock ? full : p.session.game.GameClock;
}

}  // namespace

void CheckIllegalDefense(Program& p) {
  GameState& g = p.session.game;
  PossessionState& s = p.session.possession;
  const RulesRecord& rules = p.league.LeagueRules;
  const Side off = g.OffenseSide, def = g.DefenseSide;
  ++At(s.IllegalDefenseCount, def);
  pbp::ClearBuffer(p);

  // The possession up to the whistle: the ball brought up, or a pass.
  bool bringUp = false;
  const bool fullShotClock = g.ShotClock == rules.ShotClockSeconds * 10;
  const bool afterRebound =
      p.session.booking.LastSituation == Situation::OffensiveRebound && s.BackcourtFoul != 1;
  if (p.settings.QXsetup.PbpStyle == 0 && fullShotClock && !afterRebound &&
      possession::IsHalfCourtShotCall(p)) {
    const int roll = Roll(p, 2);
    if (At(g.DefenseHelp, def) != 0 || roll == 1) bringUp = true;
    // Nor after an offensive rebound passed back out.
    if (p.session.booking.LastSituation == Situation::OffensiveRebound ||
        p.session.booking.LastOffenseCall == OffenseCall::OffensiveRebound ||
        p.session.narration.ReboundKickedOut == 1)
      bringUp = false;
  }
  if (bringUp) ZQDESCRIPTIONS::NarrateBringBallUp(p);
  if (!bringUp) {
    const PlayerRecord& passer = PlayerOf(p, off, OnCourtPlace(p, off, 1));
    std::string passerName = narrate::Trimmed(passer.LastName);
    const int firstName = Roll(p, 3);  // drawn whatever his first-name flag
    if (passer.UseFirstName == 1 && firstName <= 2) passerName = narrate::Trimmed(passer.FirstName);
    const PlayerRecord& receiver = PlayerOf(p, off, OnCourtPlace(p, off, Roll(p, 4) + 1));
    p.session.narration.BallHandlerName = narrate::Trimmed(receiver.LastName);
    const std::string& to = p.session.narration.BallHandlerName;
    pbp::NewLine(p, passerName + " " + Trimmed(pbp::Phrase(p, 34)));
    if (Roll(p, 2) == 1) {
      const int r = Roll(p, 100);
      if (r <= 10) {
        pbp::NewLine(p, passerName + " to " + to);
      } else if (r <= 20) {
        pbp::NewLine(p, passerName + " dishes to " + to);
      } else if (r <= 30) {
        pbp::NewLine(p, passerName + " gives to " + to);
      } else if (r <= 50) {
        pbp::NewLine(p, passerName + " " + Trimmed(pbp::Phrase(p, 200 + Roll(p, 5))) + " " + to);
      } else {
        pbp::NewLine(p, passerName + " passes to " + to);
      }
    }
  }

  // The whistle.
  pbp::NewLine(p, pbp::Phrase(p, 85));
  pbp::SetSound(p, 2);
  pbp::SetBallSlot(p, p.session.narration.PbpLineCount + 1, 1);
  pbp::PauseLine(p);
  const std::string team = narrate::Trimmed(possession::TeamOf(p, def).City);

  if (rules.IllegalDefense == 1 && At(s.IllegalDefenseCount, def) == 1) {
    pbp::NewLine(p, "illegal defense warning issued to " + team);
    if (Roll(p, 3) == 1) pbp::SetLine(p, team + " received an illegal defense warning");
    g.Situation = Situation::DeadBallDefense;
    ResetShotClock(p);
    return;
  }

  // A technical free throw by the offense's best free-throw shooter on court.
  s.TechnicalPossessionSide = off;
  g.BallHandler = 0;
  double best = 0;
  for (int slot = 1; slot <= 5; ++slot) {
    const int place = OnCourtPlace(p, off, slot);
    if (place <= 0) continue;
    const StatLine real = PlayerOf(p, off, place).Stats[kRealSet];
    const double rating = real.FreeThrowsMade / (real.FreeThrowsAttempted + 1.0);
    if (rating > best) {
      best = rating;
      g.BallHandler = place;
    }
  }
  // Nobody on court with a free-throw rating: the first player on court shoots (never player 0).
  for (int slot = 1; slot <= 5 && g.BallHandler == 0; ++slot) g.BallHandler = OnCourtPlace(p, off, slot);
  s.TechnicalFreeThrowShooter = g.BallHandler;
  g.TechnicalFreeThrow = 1;
  ResetShotClock(p);
  g.Situation = Situation::FreeThrowWait;
  const bool two = rules.TechnicalFreeThrows == 2;
  g.OffenseCall = two ? OffenseCall::Shoot2 : OffenseCall::Shoot1;
  pbp::NewLine(p, Trimmed(pbp::Phrase(p, 246)) + " " + team);
  pbp::PauseLine(p);
  const std::string shooter = narrate::Rtrimmed(PlayerOf(p, off, g.BallHandler).ShortName);
  pbp::NewLine(p, shooter, " will shoot the technical");
  if (two) pbp::NewLine(p, shooter, " will shoot two");
  p.session.booking.FreeThrowsAwarded = 0;
  p.session.booking.FreeThrowsTaken = 0;
}

namespace {

// The best free-throw shooter of `side` on court: the highest real free throws made / (attempted + 1),
// the earlier slot on ties; the first player on court when nobody has made one (never player 0).
int BestFreeThrowShooter(const Program& p, Side side) {
  int best = 0;
  double rating = 0;
  for (int slot = 1; slot <= 5; ++slot) {
    const int place = OnCourtPlace(p, side, slot);
    if (place <= 0) continue;
    const StatLine real = PlayerOf(p, side, place).Stats[kRealSet];
    const double r = real.FreeThrowsMade / (real.FreeThrowsAttempted + 1.0);
    if (r > rating) {
      rating = r;
      best = place;
    }
  }
  for (int slot = 1; slot <= 5 && best == 0; ++slot) best = OnCourtPlace(p, side, slot);
  return best;
}

void Eject(Program& p, Side side, int place) {
  PlayerRecord& r = PlayerOf(p, side, place);
  StatLine replay = r.Stats[kReplaySet];
  ++replay.Disqualifications;
  r.Stats[kReplaySet] = replay;
  At(p.teamSlots.PlayerInactive, side, place) = 1;
  At(p.session.possession.EjectedInGame, side, place) = 1;
  p.session.possession.EjectedPlayer = place;
  p.session.possession.EjectedSide = side;
  p.session.possession.FightOnPlay = true;
}

}  // namespace

namespace {

// The pick rules of an altercation: a low sportsmanship is picked more often.
bool AltercationPick(Program& p, int sportsmanship) {
  const int a = Roll(p, 5), b = Roll(p, 10), c = Roll(p, 10);
  if (a == 1 && sportsmanship < b && sportsmanship < c) return true;
  const int d = Roll(p, 3), e = Roll(p, 5);
  if (sportsmanship < d && e == 1) return true;
  return Roll(p, 1000) == 1;
}

// The ejection of a fighter: his technical, suspension and disqualification, off the game.
void EjectFighter(Program& p, Side side, RosterPlace place, int suspension, bool everySlot) {
  PossessionState& s = p.session.possession;
  PlayerRecord& r = PlayerOf(p, side, place.Number());
  StatLine game = r.Stats[kGameSet];
  game.Technicals = static_cast<std::uint8_t>(game.Technicals + 1);
  r.Stats[kGameSet] = game;
  r.SuspensionGames = static_cast<std::uint8_t>(suspension);
  Eject(p, side, place.Number());
  ++s.FightCount;
  ++p.calibration.EjectionCount;
  if (everySlot) {
    for (int slot = 1; slot <= 5; ++slot) {
      if (OnCourtPlace(p, side, slot) == place.Number()) At(p.session.game.OnCourt, side, slot) = 0;
    }
  }
}

void FightNotes(Program& p, const std::string& name, int suspension, const char* ending) {
  std::string& notes = p.session.narration.EjectionNotes;
  notes += name + " ";
  const bool on = p.league.LeagueRules.Suspensions == 1;
  const int roll = Roll(p, 4);
  if (on && (suspension > 0 || roll == 1)) notes += "(Suspension?) ";
  notes = numtext::Trim(notes) + ending;
}

}  // namespace

void PickAltercationPlayers(Program& p) {
  PossessionState& s = p.session.possession;
  for (Side side : kSides) {
    // A pick always comes through the one-in-1000 rule; the bound only keeps a broken court from
    // looping for ever.
    for (int tries = 0; tries < 1000000; ++tries) {
      const int slot = Roll(p, 5);
      const int place = OnCourtPlace(p, side, slot);
      if (AltercationPick(p, PlayerOf(p, side, place).SportsmanshipRating)) {
        At(s.AltercationSlot, side) = slot;
        At(s.AltercationPlayer, side) = place;
        break;
      }
    }
  }
}

void CheckFight(Program& p) {
  GameState& g = p.session.game;
  PossessionState& s = p.session.possession;
  const RulesRecord& rules = p.league.LeagueRules;
  for (int line = -1; line <= NarrationState::kLines; ++line) pbp::SetBallSlot(p, line, 0);
  for (Side side : kSides) {
    int active = 0;
    for (int place = 1; place <= 30; ++place) {
      if (PlayerOf(p, side, place).TeamNumber == possession::TeamNumberOf(p, side) &&
          At(p.teamSlots.PlayerInactive, side, place) != 1) {
        ++active;
      }
    }
    if (active < 11) return;
  }
  int suspension = 0;
  if (Roll(p, 6) == 1) suspension = Roll(p, 3);
  if (Roll(p, 30) == 1) suspension = Roll(p, 5);
  if (suspension >= 1) ++suspension;
  if (rules.Suspensions != 1) suspension = 0;
  auto shortName = [&](Side side, int place) { return narrate::Trimmed(PlayerOf(p, side, place).ShortName); };
  // The punch's phrase is drawn where a line tells it, after the roll that chooses the line.
  auto punch = [&p]() -> const std::string& { return pbp::Phrase(p, 235); };

  if (Roll(p, 10) <= 4) {
    // One player comes to blows.
    const Side side = RollSide(p);
    const int place = At(s.AltercationPlayer, side);
    const std::string name = shortName(side, place);
    if (Roll(p, 10) <= 6) {
      pbp::NewLine(p, name + " looks hot!");
      if (Roll(p, 4) == 1) pbp::NewLine(p, name + " " + punch());
    } else {
      pbp::NewLine(p, name + " " + punch());
    }
    if (Roll(p, 3) == 1) pbp::NewLine(p, "he's throwing multiple punches!");
    if (Roll(p, 3) == 1) pbp::NewLine(p, "he's out of control");
    pbp::NewLine(p, name + " " + pbp::Phrase(p, 172));
    pbp::SetEvent(p, 81);
    EjectFighter(p, side, RosterPlace{place}, suspension, true);
    FightNotes(p, name, suspension, " ,");
    // The other side shoots the technical: the best free-throw shooter on court who is active, the
    // later slot on ties; the first active player on court when none has made one.
    const Side shooting = Opposite(side);
    s.TechnicalPossessionSide = shooting;
    g.BallHandler = 0;
    double best = 0;
    for (int slot = 1; slot <= 5; ++slot) {
      const int candidate = OnCourtPlace(p, shooting, slot);
      if (candidate <= 0 || At(p.teamSlots.PlayerInactive, shooting, candidate) == 1) continue;
      const StatLine real = PlayerOf(p, shooting, candidate).Stats[kRealSet];
      const double rating = real.FreeThrowsMade / (real.FreeThrowsAttempted + 1.0);
      if (rating >= best) {
        best = rating;
        g.BallHandler = candidate;
      }
    }
    for (int slot = 1; slot <= 5 && g.BallHandler == 0; ++slot) {
      const int candidate = OnCourtPlace(p, shooting, slot);
      if (candidate > 0 && At(p.teamSlots.PlayerInactive, shooting, candidate) != 1)
        g.BallHandler = candidate;
    }
    s.TechnicalFreeThrowShooter = g.BallHandler;
    g.TechnicalFreeThrow = 1;
    g.Situation = Situation::FreeThrowWait;
    g.OffenseCall = rules.TechnicalFreeThrows == 2 ? OffenseCall::Shoot2 : OffenseCall::Shoot1;
    g.OffenseSide = shooting;
    g.DefenseSide = side;
    pbp::PauseLine(p);
    pbp::NewLine(p, shortName(shooting, g.BallHandler) + " will shoot the technical");
    return;
  }

  // A brawl.
  s.AltercationSlot = {};
  s.AltercationPlayer = {};
  PickAltercationPlayers(p);
  ZQDESCRIPTIONS::NarrateExchangingWords(p);
  s.WordsExchangedCount = 0;
  std::string fightLine = numtext::Trim(pbp::Phrase(p, 169));
  if (fightLine.empty() || fightLine.back() != '!') fightLine += "!";
  pbp::NewLine(p, fightLine);
  for (Side side : kSides) {
    const int place = At(s.AltercationPlayer, side);
    const PlayerRecord& r = PlayerOf(p, side, place);
    const int roll = Roll(p, 10);
    if (roll <= 3) {
      pbp::NewLine(p, shortName(side, place) + " looks hot!");
      if (Roll(p, 4) == 1) {
        pbp::NewLine(p, narrate::Trimmed(r.LastName) + " " + punch());
        pbp::SetSound(p, 51);
      }
    } else if (roll <= 5) {
      pbp::NewLine(p, shortName(side, place) + " looks hot!");
    } else {
      pbp::NewLine(p, narrate::Trimmed(r.LastName) + " " + punch());
      pbp::SetSound(p, 51);
    }
  }
  pbp::NewLine(p, pbp::Phrase(p, 170));
  for (Side side : kSides) {
    const int place = At(s.AltercationPlayer, side);
    const std::string name = shortName(side, place);
    pbp::NewLine(p, Roll(p, 10) <= 4 ? name + " " + pbp::Phrase(p, 172) : name + " has been ejected");
    pbp::SetEvent(p, 72);
    EjectFighter(p, side, RosterPlace{place}, suspension, false);
    const int slot = At(s.AltercationSlot, side);
    if (slot >= 1 && slot <= 5) At(g.OnCourt, side, slot) = 0;
    FightNotes(p, name, suspension, ", ");
    --At(s.AvailablePlayers, side);
  }
  for (int attempt = 0; attempt < 7; ++attempt) {
    const Side side = RollSide(p);
    if (At(s.AvailablePlayers, side) < 7) continue;
    const int place = Roll(p, 30);
    const PlayerRecord& r = PlayerOf(p, side, place);
    if (r.TeamNumber != possession::TeamNumberOf(p, side) ||
        At(p.teamSlots.PlayerInactive, side, place) == 1 || At(g.PlayingTime, side, place) <= 0) {
      continue;
    }
    if (!AltercationPick(p, r.SportsmanshipRating) || Roll(p, 10) != 1) continue;
    const std::string name = shortName(side, place);
    pbp::NewLine(p, "and " + name + " " + pbp::Phrase(p, 172));
    pbp::SetEvent(p, 72);
    EjectFighter(p, side, RosterPlace{place}, suspension, true);
    FightNotes(p, name, suspension, ", ");
    --At(s.AvailablePlayers, side);
  }
}

void CheckTechnicalFoul(Program& p) {
  GameState& g = p.session.game;
  PossessionState& s = p.session.possession;
  const RulesRecord& rules = p.league.LeagueRules;
  pbp::ClearBuffer(p);
  // Called once TechnicalFoul has found the side named.
  const Side side = p.session.narration.TechnicalSide.value();
  const int place = p.session.narration.TechnicalPlayer;
  PlayerRecord& r = PlayerOf(p, side, place);
  const TeamRecord& team = possession::TeamOf(p, side);
  const char first = static_cast<char>(std::toupper(static_cast<unsigned char>(team.Coach.bytes[0])));
  const bool coach = At(s.CoachTechnicals, side) <= 1 && p.session.narration.TechnicalOnCoach == 1 &&
                     first >= 'A' && first <= 'Z';
  std::string subject;
  if (coach) {
    subject = narrate::Trimmed(team.Coach);
  } else {
    subject = narrate::Rtrimmed(r.ShortName);
    StatLine game = r.Stats[kGameSet];
    game.Technicals = static_cast<std::uint8_t>(game.Technicals + 1);
    r.Stats[kGameSet] = game;
  }
  if (Roll(p, 3) == 1) {
    pbp::NewLine(p, pbp::Phrase(p, 85));
    pbp::SetSound(p, 2);
  }
  bool complained = false;
  if (Roll(p, 4) == 1) {
    const int c = Roll(p, 10);
    pbp::NewLine(p, subject,
                 c <= 2   ? " is screaming at the ref"
                 : c <= 4 ? " must have said something the ref didn't like"
                          : " must have said something to the ref");
    complained = true;
  }
  const int r1 = Roll(p, 10);
  if (r1 <= 3) {
    const int r2 = Roll(p, 10);
    pbp::NewLine(p, r2 <= 3   ? "a technical has been called"
                    : r2 <= 6 ? "technical foul"
                    : r2 == 7 ? "the ref signals a technical"
                              : "a technical foul has been called");
    if (!complained) pbp::NewLine(p, "it's on ", subject);
  } else if (r1 == 4) {
    pbp::NewLine(p, subject, " has been called for a 'T'!");
  } else if (r1 == 5) {
    pbp::NewLine(p, subject, " has been hit with a 'T'!");
  } else if (r1 == 6) {
    pbp::NewLine(p, "technical called on ", subject, "!");
  } else {
    pbp::NewLine(p, "technical foul called on ", subject, "!");
  }
  pbp::SetEvent(p, 81);
  if (Roll(p, 10) == 1) pbp::NewLine(p, "now his teammates are holding him back");
  const int seasonTechnicals = r.Stats[kReplaySet].Technicals;
  if (seasonTechnicals >= Roll(p, 9) + 2) {
    pbp::NewLine(p, "technical number ", std::to_string(seasonTechnicals), " on ", subject);
  }
  {
    const int a = Roll(p, 20), b = Roll(p, 4), c = Roll(p, 5);
    if (a == 1 || (b == 1 && r.SportsmanshipRating < c)) {
      pbp::NewLine(p, Roll(p, 10) <= 2 ? "he earned it" : "he had that one coming");
    }
  }
  const bool suspension = !coach && seasonTechnicals >= 16 && seasonTechnicals % 2 == 0;
  auto ejectionLine = [&]() {
    pbp::NewLine(p, narrate::Rtrimmed(r.ShortName) + " has been ejected!");
    pbp::SetEvent(p, 72);
    Eject(p, side, place);
  };
  if (!coach && (rules.TechnicalCountsAsFoul == 2 || suspension)) {
    StatLine game = r.Stats[kGameSet];
    ++game.PersonalFouls;
    r.Stats[kGameSet] = game;
    ++At(s.PersonalFouls, side, place);
    if (rules.DisqualificationLevel != 0 && game.PersonalFouls >= rules.DisqualificationLevel) ejectionLine();
  }
  if (suspension) {
    if (At(p.teamSlots.PlayerInactive, side, place) != 1) ejectionLine();
    pbp::NewLine(p, "and he'll receive an automatic suspension");
    ++r.SuspensionsIncurred;
    r.SuspensionGames = 2;
  }
  if (coach) {
    ++At(s.CoachTechnicals, side);
    if (At(s.CoachTechnicals, side) >= 2) {
      pbp::NewLine(p, Roll(p, 10) <= 3 ? "and he is done for the day!" : "and he's gone!");
      pbp::SetEvent(p, 72);
    }
  }
  if (!coach && rules.TechEjections != 0 && r.Stats[kGameSet].Technicals == rules.TechEjections) {
    pbp::NewLine(p, "he'll be ejected from the game!");
    pbp::SetEvent(p, 72);
    for (int slot = 1; slot <= 5; ++slot) {
      if (OnCourtPlace(p, side, slot) == place) At(g.OnCourt, side, slot) = 0;
    }
    Eject(p, side, place);
    std::string& notes = p.session.narration.EjectionNotes;
    notes += narrate::Rtrimmed(r.ShortName) + " ";
    if (Roll(p, 3) == 1 && rules.Suspensions == 1) {
      pbp::NewLine(p, "and he's going after the ref!");
      notes += "(Suspension?) ";
      int games = Roll(p, 3) + 1;
      if (Roll(p, 10) == 1) games = Roll(p, 5);
      r.SuspensionGames = static_cast<std::uint8_t>(games);
      ++r.SuspensionsIncurred;
    }
    notes = numtext::Trim(notes) + ", ";
  }

  // The other side shoots the technical free throws and the side with the ball keeps it.
  s.TechnicalPossessionSide = g.OffenseSide;
  const Side shooting = Opposite(side);
  g.BallHandler = BestFreeThrowShooter(p, shooting);
  s.TechnicalFreeThrowShooter = g.BallHandler;
  g.TechnicalFreeThrow = 1;
  g.Situation = Situation::FreeThrowWait;
  const bool two = rules.TechnicalFreeThrows == 2;
  g.OffenseCall = two ? OffenseCall::Shoot2 : OffenseCall::Shoot1;
  g.OffenseSide = shooting;
  g.DefenseSide = side;
  pbp::PauseLine(p);
  const std::string shooter = narrate::Rtrimmed(PlayerOf(p, shooting, g.BallHandler).ShortName);
  pbp::NewLine(p, shooter, " will shoot the technical");
  if (two) pbp::NewLine(p, shooter, " will shoot two");
  p.session.booking.FreeThrowsAwarded = 0;
  p.session.booking.FreeThrowsTaken = 0;
  s.TechnicalNotes.append(" ").append(subject).append(", ");
}

void CheckPlayInjury(Program& p) {
  GameState& g = p.session.game;
  PossessionState& s = p.session.possession;
  const RulesRecord& rules = p.league.LeagueRules;
  s.InjurySide = Roll(p, 2) == 1 ? Side::Visitor : Side::Home;
  Side gate = g.OffenseSide;
  if (s.InjuryCandidateSide) {
    s.InjurySide = s.InjuryCandidateSide;
    gate = *s.InjuryCandidateSide;
  }
  // The general manager counts the active players of each team slot; a side is its team slot.
  if (p.session.lineups.ActivePlayerCount[gate] <= Roll(p, 3) + 7) return;
  const int team = possession::TeamNumberOf(p, gate);
  if (s.InjuryCandidatePlayer <= 0) {
    if (p.session.lineups.ActivePlayerCount[gate] <= Roll(p, 4) + 8) return;
    int injured = 0, available = 0;
    for (int place = 1; place <= 30; ++place) {
      const PlayerRecord& r = PlayerOf(p, gate, place);
      if (r.TeamNumber != team) continue;
      if (r.InjuryReturnMonth >= 1) ++injured;
      const bool fouledOut =
          rules.DisqualificationLevel != 0 && r.Stats[kGameSet].PersonalFouls >= rules.DisqualificationLevel;
      if (At(p.teamSlots.PlayerInactive, gate, place) == 0 && !fouledOut) ++available;
    }
    const int twoRoll = Roll(p, 2);
    const int hundred = Roll(p, 100);
    if (injured >= twoRoll + 1 && hundred <= 99) return;
    if (available < Roll(p, 3) + 8) return;
    const char type = possession::Code(possession::TeamOf(p, gate).TeamType);
    if (type == 'C' && Roll(p, 100) <= 30) return;
    if (type == 'O' && Roll(p, 100) <= 70) return;
    for (int line = -1; line <= NarrationState::kLines; ++line) pbp::SetBallSlot(p, line, 0);
  }

  // The pick: a player on court who has played more of this season than his real one.
  bool accepted = false;
  for (int attempt = 0; attempt < 10 && !accepted; ++attempt) {
    const Side pick = *s.InjurySide;  // drawn or designated above
    s.InjuredPlayer = OnCourtPlace(p, pick, Roll(p, 5));
    if (s.InjuryCandidatePlayer != 0) {
      s.InjuredPlayer = s.InjuryCandidatePlayer;
      s.InjurySide = s.InjuryCandidateSide;
      accepted = true;
      break;
    }
    const PlayerRecord& r = PlayerOf(p, pick, s.InjuredPlayer);
    const StatLine real = r.Stats[kRealSet], replay = r.Stats[kReplaySet];
    int w = static_cast<int>(ZQLOAD::RandomFraction(p) +
                             1.3 * replay.Minutes / (static_cast<int>((real.Minutes + 1) / 4.0) + 1));
    if (w < 1) w = 1;
    const bool notHandler = s.InjuredPlayer != g.BallHandler;
    const int coin = Roll(p, 2);
    const double e = possession::EraRow(p, false, std::max<int>(r.BaseYear, 1946)).GamesPerTeam;
    const TeamRecord& t = possession::TeamOf(p, pick);
    const double played = t.Wins + t.Losses;
    const double fraction = ZQLOAD::RandomFraction(p);
    const int rare = Roll(p, 1000);
    if (notHandler && ((coin == 1 && r.InjuryCheckCount < w) ||
                       (fraction * e < played && replay.Games / (played + 0.1) > real.Games / (e + 0.1)) ||
                       r.InjuryCheckCount == 0 || rare == 1)) {
      accepted = true;
    }
  }
  if (!accepted) return;
  const int place = s.InjuredPlayer;
  if (place == g.BallHandler || !s.InjurySide || place == 0) return;
  const Side side = *s.InjurySide;
  PlayerRecord& r = PlayerOf(p, side, place);
  if (r.TeamNumber != possession::TeamNumberOf(p, side) || At(g.PlayingTime, side, place) == 0) return;
  if (r.InjuryCheckCount > 10) r.InjuryCheckCount = 0;
  ++r.InjuryCheckCount;
  // Each roll is drawn whatever the count.
  const int fourth = Roll(p, 20);
  if (r.InjuryCheckCount == 4 && fourth < 20) return;
  const int later = Roll(p, 30);
  if (r.InjuryCheckCount > 4 && later < 30) return;

  // The games he owes: those he missed in reality less those missed so far.
  const int year = std::max<int>(r.BaseYear, 1946);
  const bool college = possession::IsCollege(r);
  const TeamRecord& t = possession::TeamOf(p, side);
  double season = college ? possession::EraRow(p, true, year).GamesPerTeam
                          : possession::EraRow(p, false, year).GamesPerTeam * p.dashboard.SeasonGamesFactor;
  if (possession::Code(t.Sex) == 'W') season = possession::EraRow(p, false, year).GamesPerTeam * 0.4;
  const StatLine real = r.Stats[kRealSet], replay = r.Stats[kReplaySet];
  double missedReal = season - real.Games;
  const int universal = rules.UniversalDurability;
  if (universal > 0) missedReal = season * (10 - universal) / 10.0;
  const double missedNow = t.Wins + t.Losses - replay.Games;
  double owed = missedReal - missedNow;
  if (owed < 0) owed = 0;
  int games = numtext::CLng(2.2 * owed);
  if (real.Games <= 20 + Roll(p, 30) && possession::Code(t.TeamType) != 'C') {
    games = numtext::CLng(games * (1 + 0.4 * ZQLOAD::RandomFraction(p)));
    if (real.Games <= 10 + Roll(p, 10)) games = numtext::CLng(1.5 * games);
    if ((0.8 + 0.2 * ZQLOAD::RandomFraction(p)) * real.Games <= replay.Games) {
      games = numtext::CLng(1.5 * games);
      const int few = Roll(p, 20);
      const double fresh = ZQLOAD::RandomFraction(p);  // drawn whatever the games give
      if (real.Games <= 10 + few && (0.8 + 0.2 * fresh) * real.Games <= replay.Games) {
        games = numtext::CLng(1.5 * games);
      }
    }
  }
  if (replay.Games > 20 + 50 * ZQLOAD::RandomFraction(p) && missedNow == 0 && owed >= 1) games += 3;
  if (games < 3) games = 3;
  if ((universal == 0 && r.DurabilityRating == 10 && games > 3) || (universal == 10 && games > 3)) games = 3;
  if (p.session.flags.PlayoffMode && games >= Roll(p, 3)) games = Roll(p, 3);
  if (g.CurrentMonthOrder >= 8) {
    const int cap = Roll(p, 5) + 5;
    if (games > cap) games = Roll(p, 5) + 5;
  }
  if (college) games = numtext::CLng(0.3 * games);
  if (universal == 0 && real.Games >= possession::EraRow(p, college, year).GamesPerTeam) {
    games = 0;
    if (Roll(p, 10) != 1) return;
  }
  if (games > 180) games = 180;
  s.InjuryGames = games;

  // The return date: a month past the season's last loses 12.
  const int months = games / 30;
  int month = g.CurrentMonthOrder + months;
  int day = g.CurrentDay + (games - 30 * months);
  if (day > 28) {
    ++month;
    day = 1;
  }
  if (day == 1) day = Roll(p, 3);
  if (month > 12) month -= 12;
  r.InjuryReturnMonth = static_cast<std::uint8_t>(month);
  r.InjuryReturnDay = static_cast<std::uint8_t>(day);

  std::string& notes = p.session.notes.InjuryNotes;
  const std::string name = narrate::Rtrimmed(r.LastName);
  if (games == 0) {
    notes += name + "-game ";
  } else {
    notes += name + "-" + At(p.phrases.MonthNames, month) + numtext::Str(day) + " ";
    r.InjuryQuestionable = 0;
    const int uncertain = Roll(p, 5);
    const int longRoll = Roll(p, 15), coin = Roll(p, 3);
    if (uncertain == 1 || (games >= longRoll && coin == 1)) r.InjuryQuestionable = 1;
    int code = Roll(p, 21);
    if (Roll(p, 3) == 1) {
      code = 1;
      if (Roll(p, 3) == 1) {
        code = Roll(p, 4);
        if (Roll(p, 10) == 1) code = 9 + Roll(p, 5);
      }
    }
    if (Roll(p, 10) == 1) code = 50 + Roll(p, 10);
    if (games > 20 + Roll(p, 20)) code = 79 + Roll(p, 22);
    s.InjuryCode = code;
    r.InjuryType = static_cast<std::uint8_t>(code);
    notes += "(" + At(p.settings.InjuryNames, code) + ")";
  }
  notes += ", ";
  for (int slot = 1; slot <= 5; ++slot) {
    if (OnCourtPlace(p, side, slot) == place) At(g.OnCourt, side, slot) = 0;
  }
  At(p.teamSlots.PlayerInactive, side, place) = 1;
  s.InjuryOnPlay = true;
}

}  // namespace ZQINJURY

namespace ZQFINDRESULT {

void NarrateInjuryOnPlay(Program& p, const std::string& name, Side side) {
  static constexpr const char* kSuffix[11] = {"",
                                              " was hurt on the play",
                                              " is down",
                                              " is injured",
                                              " is hurt",
                                              " appears to be injured",
                                              " appears to be hurt",
                                              " is in pain",
                                              " is injured",
                                              " is hurt",
                                              " is hurt"};
  pbp::NewLine(p, name + kSuffix[possession::Roll(p, 10)]);
  if (possession::Roll(p, 5) == 1) pbp::SetLine(p, name + " " + pbp::Phrase(p, 243));
  pbp::SetEvent(p, 71);
  pbp::SetSide(p, side);
}

}  // namespace ZQFINDRESULT

namespace ZQPLAYBYPLAY {
namespace {

using possession::At;
using possession::OnCourtPlace;
using possession::PlayerOf;
using possession::Roll;
using possession::RollSide;

bool NoPendingQuickFoul(const Program& p) {
  const PossessionState& s = p.session.possession;
  return At(s.QuickFoul, Side::Visitor) < 1 && At(s.QuickFoul, Side::Home) < 1 &&
         At(s.StealFoul, Side::Visitor) != 1 && At(s.StealFoul, Side::Home) != 1;
}

// What every incident check but the injury's asks first: a real play, neither an inbound nor the move
// up the court.
bool CommonConditions(const Program& p) {
  const PossessionState& s = p.session.possession;
  return s.WhatIfMode != 1 && s.InboundSpot <= 0 && p.session.flow.BackcourtPhase != 1;
}

// The situation of an ordinary possession, in which play may be stopped.
bool OpenPlay(const Program& p) {
  const Situation s = p.session.game.Situation;
  return s == Situation::Defense || s == Situation::Offense;
}

// Both lineups are chosen again at a stoppage.
void ChooseLineupsAfterStoppage(Program& p) {
  p.session.flow.LineupUpdateSide = std::nullopt;
  ZQLOADLINEUPS::SetCourtLineups(p);
}

// The step ends on a stoppage: the lines are presented and the lineups are chosen again.
void EndOnStoppage(Program& p) {
  p.presentation->ShowPlayByPlay(p);
  ChooseLineupsAfterStoppage(p);
  p.session.possession.AfterStoppage = 1;
}

// The lines of a lineup change are still in the buffer: players have just changed.
bool LineupLinesShown(const Program& p) {
  auto lineup = [](const std::string& line) { return line.rfind("Lineup", 0) == 0; };
  return lineup(pbp::Line(p, 1)) || lineup(pbp::Line(p, p.session.narration.PbpLineCount));
}

// Whether the incidents of the step's opening phase (a player hurt on the play) may come at all.
bool InjuryGateOpen(const Program& p) {
  const GameState& g = p.session.game;
  const PossessionState& s = p.session.possession;
  if (LineupLinesShown(p) || s.InboundSpot > 0 || p.session.flow.BackcourtPhase == 1) return false;
  if (!(At(s.AvailablePlayers, Side::Visitor) > 9 && At(s.AvailablePlayers, Side::Home) > 9)) return false;
  if (s.LastPlayResult == PlayResult::FreeThrowMade || s.WhatIfMode == 1 ||
      g.OffenseCall == OffenseCall::Burn)
    return false;
  return g.Situation == Situation::Defense || g.Situation == Situation::Offense;
}

// Neither the first nor the last two minutes of a regulation period.
bool InTwoMinuteWindow(const Program& p) {
  const int clock = p.session.game.GameClock;
  return clock < (p.league.LeagueRules.MinutesPerPeriod - 2) * 600 && clock >= 1200;
}

// The narration of a player hurt on the play, from the length and the kind of his injury.
void NarrateInjury(Program& p) {
  PossessionState& s = p.session.possession;
  const Side side = *s.InjurySide;
  const int games = s.InjuryGames;
  PlayerRecord& r = possession::PlayerOf(p, side, s.InjuredPlayer);
  s.PlayEventTitle = "Injury";
  r.FirstName = narrate::Trimmed(r.FirstName);
  r.LastName = narrate::Trimmed(r.LastName);
  ZQFINDRESULT::NarrateInjuryOnPlay(p, narrate::Trimmed(r.FirstName) + " " + narrate::Trimmed(r.LastName),
                                    side);
  auto line = [&](const std::string& text) {
    pbp::NewLine(p, text);
    pbp::SetSide(p, side);
  };
  {
    const int a = Roll(p, 10), b = Roll(p, 7);
    if (a == 1 && games <= b) line("he's shaken-up");
  }
  const std::string& injury = At(p.settings.InjuryNames, s.InjuryCode);
  line(s.InjuryCode == 0 ? injury : injury + " injury");
  {
    const int a = Roll(p, 2), b = Roll(p, 20);
    if (a == 1 || games >= b + 10) line("..");
  }
  if (games >= Roll(p, 30) + 10) {
    int d = Roll(p, 10);
    const char* text = d <= 2   ? "looks bad"
                       : d == 3 ? "doesn't look good"
                       : d <= 5 ? "could be serious"
                                : "looks serious";
    if (games >= Roll(p, 60) + 30) {
      d = Roll(p, 10);
      text = d <= 2   ? "looks pretty bad"
             : d == 3 ? "doesn't look good at all"
             : d <= 5 ? "looks to be a significant injury"
                      : "looks pretty serious";
    }
    line(text);
  }
  {
    int d = Roll(p, 10);
    line(d <= 2 ? "he's leaving the court" : d <= 4 ? "he's walking off the court" : "he's leaving the game");
    const int a = Roll(p, 2), b = Roll(p, 10), c = Roll(p, 30);
    if ((a == 1 && games > b + 10) || games > c + 30) {
      d = Roll(p, 10);
      pbp::SetLine(p, d <= 2   ? "he's being taken to the locker room"
                      : d <= 4 ? "he's heading to the locker room"
                               : "he's being helped from the court");
    }
  }
  if (games < Roll(p, 3) + 2) {
    line("out for the game");
    const int a = Roll(p, 3), b = Roll(p, 3);
    if (a == 1 || games > b) line("maybe more");
  } else if (games <= Roll(p, 6) + 5) {
    line("he'll miss a few games");
  } else {
    line("he'll miss quite a few games");
    {
      const int a = Roll(p, 3), b = Roll(p, 10);
      if (a == 1 && games > 14 && games < b + 20) pbp::SetLine(p, "he'll miss a few weeks");
    }
    if (Roll(p, 3) == 1 && games > 59) pbp::SetLine(p, "he'll miss a few months!");
  }
  if (Roll(p, 2) == 1 && games > 4 && games < 13) pbp::SetLine(p, "he'll miss about a week");
}

// Real minutes per game of a player: minutes / (games + 0.1).
float MinutesPerGame(const PlayerRecord& r) {
  const StatLine real = r.Stats[kRealSet];
  return static_cast<float>(real.Minutes / (real.Games + 0.1));
}

// The four tests that spare a regular from a knock, each drawing only when the one before failed; with
// `all` every test is drawn. Returns true when a test spared him.
bool Spared(Program& p, float mpg, bool all) {
  bool spared = false;
  auto test = [&](bool passes) {
    if (passes) spared = true;
    return spared && !all;
  };
  {
    const float bound = ZQLOAD::RandomFraction(p) * 30 + 15;
    const int coin = Roll(p, 2);
    if (test(mpg > bound && coin == 1)) return true;
  }
  {
    const float bound = ZQLOAD::RandomFraction(p) * 30 + 25;
    const int coin = Roll(p, 2);
    if (test(mpg > bound && coin == 1)) return true;
  }
  {
    const float bound = ZQLOAD::RandomFraction(p) * 3 + 45;
    const int roll = Roll(p, 10);
    if (test(mpg > bound && roll <= 9)) return true;
  }
  {
    const int roll = Roll(p, 10);
    test(mpg > 48 && roll <= 9);
  }
  return spared;
}

// A player shaken up on the play: he stays (the same unit is played again), or he leaves for a while.
bool ShakenUp(Program& p) {
  GameState& g = p.session.game;
  PossessionState& s = p.session.possession;
  const RulesRecord& rules = p.league.LeagueRules;
  if (rules.TemporaryInjuries == 0 || (rules.ShotClockSeconds > 0 && g.ShotClock < 80)) return false;
  auto startNarration = [&](Side side, int place) {
    PlayerRecord& r = PlayerOf(p, side, place);
    pbp::ClearBuffer(p);
    s.InjurySide = side;
    s.InjuredPlayer = place;
    ZQFINDRESULT::NarrateInjuryOnPlay(p, narrate::Trimmed(r.FirstName) + " " + narrate::Trimmed(r.LastName),
                                      side);
  };
  auto line = [&](Side side, const std::string& text) {
    pbp::NewLine(p, text);
    pbp::SetSide(p, side);
  };
  const std::array<std::string, 200>& names = p.settings.InjuryNames;

  if (Roll(p, 30) == 1) {
    const Side side = g.OffenseSide;
    const int place = OnCourtPlace(p, side, Roll(p, 5));
    if (place != 0 && !Spared(p, MinutesPerGame(PlayerOf(p, side, place)), false)) {
      startNarration(side, place);
      if (Roll(p, 10) == 1) line(side, "..");
      const int r = Roll(p, 10);
      line(side, r <= 3 ? std::string("he's shaken-up") : At(names, Roll(p, 13)) + " injury");
      if (Roll(p, 20) == 1) pbp::SetLine(p, At(names, 50 + Roll(p, 10)) + " injury");
      const int k = Roll(p, 10);
      line(side, k == 1   ? "he'll stay on the court"
                 : k == 2 ? "but he'll be okay"
                 : k == 3 ? "but he'll be fine"
                          : "but he'll remain in the game");
      if (Roll(p, 4) == 1) pbp::SetLine(p, pbp::Phrase(p, 244));
      pbp::SetSide(p, side);
      g.PlayResult = PlayResult::ShakenUp;
      p.presentation->ShowPlayByPlay(p);
      return true;
    }
  }

  // He leaves the court for a while.
  const int leaveRoll = Roll(p, 50);
  const int first = Roll(p, 2), second = Roll(p, 2);
  if (!(leaveRoll == 1 && At(s.AvailablePlayers, Side::Visitor) > 8 + first &&
        At(s.AvailablePlayers, Side::Home) > 8 + second)) {
    return false;
  }
  s.InjuryOnPlay = false;
  const Side side = RollSide(p);
  const int place = OnCourtPlace(p, side, Roll(p, 5));
  if (At(s.AvailablePlayers, side) <= 8 + Roll(p, 2)) return false;
  // Kept (e): an empty court slot would narrate a player without a name leaving hurt and mark place 0 out.
  if (place == 0) return false;
  const float mpg = MinutesPerGame(PlayerOf(p, side, place));
  // Hurt on the play while the knock is decided, and so when the play is shown (its banner, the
  // auto-play's injury pause); a test that spares him takes it back.
  s.InjuryOnPlay = true;
  if (Spared(p, mpg, true)) {
    s.InjuryOnPlay = false;
    return false;
  }
  s.InjurySide = side;
  s.InjuredPlayer = place;
  for (int slot = 1; slot <= 5; ++slot) {
    if (OnCourtPlace(p, side, slot) == place) At(g.OnCourt, side, slot) = 0;
  }
  int out = Roll(p, 25);
  if (Roll(p, 3) == 1) out += 10;
  for (int c = 5; c <= 25; c += 5) {
    const float bound = ZQLOAD::RandomFraction(p) * 20 + c;
    const int roll = Roll(p, 3);
    if (mpg < bound && roll == 1) out += 10;
  }
  if (out < 3) out = 3;
  At(s.InjuredInGame, side, place) = out;
  startNarration(side, place);
  {
    const int a = Roll(p, 10), b = Roll(p, 7);
    if (a == 1 && s.InjuryGames <= b) line(side, "he's shaken-up");
  }
  line(side, s.InjuryCode == 0 ? At(names, 0) : At(names, s.InjuryCode) + " injury");
  if (Roll(p, 5) == 1) line(side, "..");
  line(side, Roll(p, 10) <= 2 ? "he's leaving the court" : "he's leaving the game");
  if (Roll(p, 3) == 1) line(side, "..");
  const int r = Roll(p, 10);
  line(side, r <= 3 ? "he should return" : r <= 7 ? "he should be back" : "he'll return");
  {
    const int a = Roll(p, 5);
    if (a == 1 && g.Period < rules.PeriodsPerGame) pbp::SetLine(p, "he'll be back");
  }
  g.PlayResult = PlayResult::None;
  p.presentation->ShowPlayByPlay(p);
  g.Situation = Situation::TimeoutDefense;
  ChooseLineupsAfterStoppage(p);
  s.AfterStoppage = 1;
  return true;
}

// The pre-check of the in-game injury: the player most at risk of the offense's five, by the games he
// has played this season against his real one. Returns false when the injury check is skipped.
bool InjuryPreCheck(Program& p) {
  const GameState& g = p.session.game;
  PossessionState& s = p.session.possession;
  const RulesRecord& rules = p.league.LeagueRules;
  const int month = g.CurrentMonthOrder;
  if (p.session.flags.PlayoffMode && month >= 4 && month <= 6) return false;
  s.InjuryCandidateSide = std::nullopt;
  s.InjuryCandidatePlayer = 0;
  if (rules.ShotClockSeconds > 0 && g.ShotClock < 80) return false;
  const std::size_t notes = p.session.notes.InjuryNotes.size();
  for (std::size_t limit : {7u, 17u, 27u}) {
    const int roll = Roll(p, 10);
    if (notes > limit && roll <= 9) return false;
  }
  const Side off = g.OffenseSide;
  const TeamRecord& team = possession::TeamOf(p, off);
  const int played = team.Wins + team.Losses;

  // Overuse of a player picked at random.
  bool risk = false;
  {
    const int place = OnCourtPlace(p, off, Roll(p, 5));
    const PlayerRecord& r = PlayerOf(p, off, place);
    const int g1 = r.Stats[kRealSet].Games, g2 = r.Stats[kReplaySet].Games;
    if (g2 >= g1 + Roll(p, 3)) {
      if (Roll(p, 5) == 1) risk = true;
      for (int extra : {3, 7}) {
        const int a = Roll(p, 3), b = Roll(p, 3);
        if (a == 1 && g2 >= g1 + extra + b) risk = true;
      }
      if (At(g.PlayingTime, off, place) >= Roll(p, 900)) {
        {
          const int a = Roll(p, 30), b = Roll(p, 3);
          if (g1 <= 20 + a && g2 >= g1 + b) risk = true;
        }
        {
          const int a = Roll(p, 10), b = Roll(p, 3);
          if (g1 <= 10 + a && g2 >= g1 + b) risk = true;
        }
      }
    }
  }
  // A long-serving regular sitting out.
  {
    const int a = Roll(p, 35), b = Roll(p, 20);
    if (a == 1 && notes < static_cast<std::size_t>(b)) {
      for (int place = 1; place <= 30; ++place) {
        const float f = ZQLOAD::RandomFraction(p);
        const int n = Roll(p, 30);
        const PlayerRecord& r = PlayerOf(p, off, place);
        const StatLine real = r.Stats[kRealSet];
        if (r.TeamNumber != possession::TeamNumberOf(p, off) ||
            At(p.teamSlots.PlayerInactive, off, place) != 1 || real.Games < 40 + n ||
            real.Minutes / (real.Games + 1.0) <= f * 10 + 25) {
          continue;
        }
        int year = r.BaseYear;
        if (year < 1950 || year > 2050) year = 2019;
        const double share1 = real.Games / (possession::EraRow(p, false, year).GamesPerTeam + 1.0);
        const double share2 = r.Stats[kReplaySet].Games / (played + 1.0);
        const float f2 = ZQLOAD::RandomFraction(p);
        if (share1 > 0 && f2 * 0.5 + 0.5 > share2 / share1) risk = true;
      }
    }
  }
  // A quick search over the five.
  double factor = 1.0;
  const char type = possession::Code(team.TeamType);
  if (type == 'O') factor = 0.2;
  if (type == 'C') factor = 0.4;
  if (possession::Code(team.Sex) == 'W' && factor == 1.0) factor = 0.4;
  bool chosen = false;
  for (int slot = 1; slot <= 5 && !chosen; ++slot) {
    const int place = OnCourtPlace(p, off, slot);
    const PlayerRecord& r = PlayerOf(p, off, place);
    const int g1 = r.Stats[kRealSet].Games, g2 = r.Stats[kReplaySet].Games;
    const int time = At(g.PlayingTime, off, place);
    if (g1 > factor * (30 + Roll(p, 20))) continue;
    {
      const int t = Roll(p, 600);
      const float f = ZQLOAD::RandomFraction(p);
      const int extra = Roll(p, 3);
      if (time > t && g2 > (f * 0.2 + 1) * g1 + extra) chosen = true;
    }
    if (!chosen) {
      const int t = Roll(p, 120);
      const float f = ZQLOAD::RandomFraction(p);
      const int extra = Roll(p, 3);
      if (time > t && g2 > (f * 0.5 + 1) * g1 + extra) chosen = true;
    }
    if (chosen) {
      s.InjuryCandidatePlayer = place;
      s.InjuryCandidateSide = off;
    }
  }
  // A scored search by the games he owes.
  if (!chosen) {
    const int rare = Roll(p, 100);
    if (risk || rare == 1) {
      int bestScore = 0, best = 0;
      for (int slot = 1; slot <= 5; ++slot) {
        const int place = OnCourtPlace(p, off, slot);
        const PlayerRecord& r = PlayerOf(p, off, place);
        const int g1 = r.Stats[kRealSet].Games, g2 = r.Stats[kReplaySet].Games;
        const int year = std::max<int>(r.BaseYear, 1946);
        double season = possession::EraRow(p, possession::IsCollege(r), year).GamesPerTeam;
        if (possession::Code(team.Sex) == 'W') season = 0.4 * possession::EraRow(p, false, year).GamesPerTeam;
        double missedReal = season - g1;
        if (rules.UniversalDurability != 0) missedReal = season * (10 - rules.UniversalDurability) / 10.0;
        const double gap = missedReal - (played - g2);
        int score = 0;
        if (gap >= 1) {
          const int n = numtext::CLng(gap);
          score = Roll(p, n) + Roll(p, n);
        }
        const int a = Roll(p, 30);
        if (g1 < 20 + a && g1 < g2) {
          score += 1000;
          const float f = ZQLOAD::RandomFraction(p);
          if (g2 > (f * 0.2 + 1) * g1) score += 1000;
          const float f2 = ZQLOAD::RandomFraction(p);
          const int b = Roll(p, 20);
          if (g2 > (f2 * 0.2 + 1) * g1 && g1 < 10 + b) score += 1000;
        }
        if (score > bestScore) {
          bestScore = score;
          best = place;
        }
      }
      if (bestScore > 0) {
        s.InjuryCandidatePlayer = best;
        s.InjuryCandidateSide = off;
      }
    }
  }
  if (s.InjuryCandidatePlayer == g.BallHandler) {
    s.InjuryCandidatePlayer = 0;
    s.InjuryCandidateSide = std::nullopt;
  }
  return true;
}

bool PlayInjury(Program& p) {
  PossessionState& s = p.session.possession;
  s.InjuryOnPlay = false;
  if (!InjuryGateOpen(p)) return false;
  if (ShakenUp(p)) return true;
  if (!InjuryPreCheck(p)) return false;
  bool lateSeason = false;
  {
    const TeamRecord& t = possession::TeamOf(p, Side::Visitor);
    const int a = Roll(p, 50), b = Roll(p, 100);
    if (t.Wins + t.Losses >= a + 20 && b == 1) lateSeason = true;
  }
  const int rare = Roll(p, 250);
  if (!(p.league.LeagueRules.InjuryMode == 1 &&
        (rare == 1 || lateSeason || (s.InjuryCandidateSide && s.InjuryCandidatePlayer > 0)))) {
    return false;
  }
  for (Side side : kSides) {
    if (At(s.AvailablePlayers, side) <= Roll(p, 2) + 8) return false;
  }
  if (!InTwoMinuteWindow(p) || !NoPendingQuickFoul(p)) return false;
  s.InjuryOnPlay = false;
  ZQINJURY::CheckPlayInjury(p);
  if (!s.InjuryOnPlay) return false;
  NarrateInjury(p);
  p.session.game.PlayResult = PlayResult::None;
  p.presentation->ShowPlayByPlay(p);
  p.session.game.Situation = Situation::TimeoutDefense;
  ChooseLineupsAfterStoppage(p);
  s.AfterStoppage = 1;
  return true;
}

bool IllegalDefense(Program& p) {
  const GameState& g = p.session.game;
  if (p.league.LeagueRules.IllegalDefense == 0 || !CommonConditions(p)) return false;
  const int shotRoll = Roll(p, 50), clockRoll = Roll(p, 100);
  if (!(g.ShotClock >= shotRoll + 70 && g.GameClock >= clockRoll + 100)) return false;
  if (g.TechnicalFreeThrow == 1 || !NoPendingQuickFoul(p) || !OpenPlay(p)) return false;
  if (Roll(p, 150) != 1) return false;
  p.session.booking.PlaySituation = g.Situation;
  ZQINJURY::CheckIllegalDefense(p);
  p.session.possession.PlayEventTitle = "Illegal Defense";
  p.session.game.PlayResult = PlayResult::IllegalDefense;
  EndOnStoppage(p);
  return true;
}

bool Fight(Program& p) {
  GameState& g = p.session.game;
  PossessionState& s = p.session.possession;
  const RulesRecord& rules = p.league.LeagueRules;
  if (Roll(p, 100) != 1) return false;
  if (!(s.WordsExchangedCount > Roll(p, 5))) return false;
  {
    const int roll = Roll(p, 10);
    if (g.Period == 1 && roll <= 9) return false;
  }
  {
    const int a = Roll(p, 3), b = Roll(p, 10);
    if (g.Period <= a && b <= 8) return false;
  }
  {
    const int roll = Roll(p, 10);
    if (p.session.flags.PlayoffMode && roll <= 9) return false;
  }
  if (!CommonConditions(p) || !OpenPlay(p) || g.TechnicalFreeThrow == 1) return false;
  {
    const int roll = Roll(p, 10);
    if (g.Period == 1 && roll <= 8) return false;
  }
  if (!(g.GameClock < (rules.MinutesPerPeriod - 2) * 600 && NoPendingQuickFoul(p) &&
        At(s.AvailablePlayers, Side::Visitor) > 9 && At(s.AvailablePlayers, Side::Home) > 9 &&
        g.GameClock >= 600)) {
    return false;
  }
  const char t1 = possession::Code(possession::TeamOf(p, Side::Visitor).TeamType),
             t2 = possession::Code(possession::TeamOf(p, Side::Home).TeamType);
  {
    const int roll = Roll(p, 10);
    if ((t1 == 'C' || t2 == 'C') && roll <= 9) return false;
  }
  {
    const char w1 = possession::Code(possession::TeamOf(p, Side::Visitor).Sex),
               w2 = possession::Code(possession::TeamOf(p, Side::Home).Sex);
    const int roll = Roll(p, 10);
    if ((w1 == 'W' || w2 == 'W') && roll <= 9) return false;
  }
  BySide<int> lowest{10, 10};
  for (Side side : kSides) {
    for (int slot = 1; slot <= 5; ++slot) {
      const int sp = PlayerOf(p, side, OnCourtPlace(p, side, slot)).SportsmanshipRating;
      if (sp < lowest[side]) lowest[side] = sp;
    }
  }
  bool fight = false;
  for (auto [odds, bound] : {std::pair{2, 3}, std::pair{7, 6}, std::pair{15, 9}}) {
    const int a = Roll(p, odds), b = Roll(p, bound), c = Roll(p, bound);
    if (a == 1 && lowest[Side::Visitor] <= b && lowest[Side::Home] <= c) fight = true;
  }
  if (!fight) return false;
  g.Situation = Situation::TimeoutDefense;
  pbp::ClearBuffer(p);
  ZQINJURY::CheckFight(p);
  s.PlayEventTitle = "Fight!";
  s.FightOnPlay = true;
  EndOnStoppage(p);
  return true;
}

bool TechnicalFoul(Program& p) {
  GameState& g = p.session.game;
  PossessionState& s = p.session.possession;
  const bool playoffs = p.session.flags.PlayoffMode;
  const int playoffRoll = Roll(p, 6);
  if (!CommonConditions(p) || (playoffs && playoffRoll != 1) || !OpenPlay(p)) return false;
  bool call = InTwoMinuteWindow(p);
  g.TechnicalFreeThrow = 0;
  if (Roll(p, 4) == 1) {
    for (Side side : kSides) {
      for (int slot = 1; slot <= 5; ++slot) {
        const int place = OnCourtPlace(p, side, slot);
        if (place <= 0) continue;
        const int sp = PlayerOf(p, side, place).SportsmanshipRating;
        bool named = sp == 0;
        // The three tests' nine draws, in their order, each made whatever the one before found.
        const auto d = ZQLOAD::RandomWholes(p, {6, 5, 5, 5, 3, 3, 3, 2, 2});
        if (d[0] == 1 && sp < d[1] && sp < d[2]) named = true;
        if (d[3] == 1 && sp <= d[4] && sp <= d[5]) named = true;
        if (d[6] == 1 && sp <= d[7] && sp <= d[8]) named = true;
        if (named) {
          p.session.narration.TechnicalSide = side;
          p.session.narration.TechnicalPlayer = place;
        }
      }
    }
  }
  const std::optional<Side> technicalSide = p.session.narration.TechnicalSide;
  const int place = p.session.narration.TechnicalPlayer;
  if (!technicalSide || place == 0 || At(s.AvailablePlayers, *technicalSide) <= 9) return false;
  const Side side = *technicalSide;
  bool onCourt = false;
  for (int slot = 1; slot <= 5; ++slot) {
    if (OnCourtPlace(p, side, slot) == place) onCourt = true;
  }
  if (!onCourt) call = false;
  if (Roll(p, 100) <= 90) call = false;
  const PlayerRecord& r = PlayerOf(p, side, place);
  const StatLine replay = r.Stats[kReplaySet];
  const int technicals = replay.Technicals;
  if (technicals >= 3) {
    const double u = ZQLOAD::RandomFraction(p);
    const int recent = Roll(p, 10);
    const double quota = (r.BaseYear >= 2000 + recent ? 0.15 + 0.1 * u : 0.25 + 0.2 * u) * replay.Games;
    const int roll = Roll(p, 10);
    if (quota < technicals && roll <= 7) call = false;
  }
  if (r.BaseYear >= 2000 + Roll(p, 10) && technicals >= 10) {
    if (Roll(p, 2) == 1) call = false;
    const int a = Roll(p, 10), b = Roll(p, 10);
    if (technicals >= a + 15 && b <= 8) call = false;
  }
  {
    const char type = possession::Code(possession::TeamOf(p, side).TeamType);
    const int roll = Roll(p, 100);
    if ((type == 'C' || type == 'O') && roll <= 95) call = false;
  }
  if (call) {
    const int a = Roll(p, 10), b = Roll(p, 10), c = Roll(p, 10);
    const int sp = r.SportsmanshipRating;
    if (sp >= a || sp >= b || sp >= c) call = false;
    if (Roll(p, 50) == 1) call = true;
  }
  {
    const int roll = Roll(p, 10);
    if (playoffs && roll <= 9) call = false;
  }
  if (!call) return false;
  g.Situation = Situation::TimeoutDefense;
  ZQINJURY::CheckTechnicalFoul(p);
  s.PlayEventTitle = "Technical!";
  EndOnStoppage(p);
  p.session.narration.TechnicalPlayer = 0;
  return true;
}

bool Delay(Program& p) {
  GameState& g = p.session.game;
  PossessionState& s = p.session.possession;
  if (!CommonConditions(p) || !OpenPlay(p)) return false;
  s.ScoreboardOut = 0;
  s.LightsOut = 0;
  if (Roll(p, 3500) != 1) return false;
  pbp::NewLine(p, "we have a delay");
  const int k = Roll(p, 10);
  if (k <= 6) {
    const int d = Roll(p, 10);
    const char* what = d == 1   ? "a disturbance in the stands"
                       : d == 2 ? "a problem at the scorers table"
                       : d == 3 ? "a problem with a hoop"
                       : d == 4 ? "soda on the court"
                                : "water on the court";
    pbp::NewLine(p, what);
    if (Roll(p, 100) == 1)
      pbp::SetLine(p, Roll(p, 10) == 1 ? "a streaker on the court" : "an idiot on the court");
  } else if (k <= 8) {
    s.ScoreboardOut = 1;
    s.LightsOut = 1;
    pbp::PauseLine(p);
    pbp::NewLine(p, "the power is out");
  } else {
    s.ScoreboardOut = 1;
    pbp::PauseLine(p);
    pbp::NewLine(p, "the scoreboard is off");
  }
  pbp::PauseLine(p);
  for (int i = 0; i < 4; ++i) {
    const int roll = Roll(p, 3);
    if (roll == 1 || s.ScoreboardOut == 1 || s.LightsOut == 1) pbp::PauseLine(p);
  }
  pbp::NewLine(p, "we're ready to go!");
  p.presentation->ShowPlayByPlay(p);
  for (Side side : kSides) {
    for (int place = 1; place <= 30; ++place) {
      At(p.session.flow.StintCourtTime, side, place) = 0;
      At(g.Energy, side, place) = 100;
    }
  }
  g.Situation = Situation::TimeoutDefense;
  ChooseLineupsAfterStoppage(p);
  s.AfterStoppage = 1;
  return true;
}

}  // namespace

// Each check asks its own conditions in its own order, so that the rolls made before a condition that
// ends it are made whatever the situation: an inbound or a free throw draws the fight's first roll and
// the technical's playoff roll as well.
bool CheckIncidents(Program& p) {
  if (PlayInjury(p)) return true;
  if (IllegalDefense(p)) return true;
  if (Fight(p)) return true;
  if (TechnicalFoul(p)) return true;
  return Delay(p);
}

}  // namespace ZQPLAYBYPLAY
