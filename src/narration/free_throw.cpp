#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "base/numtext.h"
#include "narration/field_text.h"
#include "narration/narrator_tools.h"
#include "narration/scoring_narrators.h"
#include "program/codes.h"

namespace ZQDESCRIPTIONS {

using narrate::MarkShotInAir;
using narrate::Roll;

namespace {

double Percentage(const StatLine& line) {
  const int made = line.FreeThrowsMade, tried = line.FreeThrowsAttempted;
  return tried > 0 ? static_cast<double>(made) / tried : 0.0;
}

// The current line joins the line before as "<name> <verb><object>"; the count steps back.
void FoldIntoLineBefore(Program& p, std::string_view verb, std::string_view object) {
  NarrationState& n = p.session.narration;
  pbp::BackOneLine(p);
  pbp::SetLine(p, n.BallHandlerName, " ", verb, object);
  if (n.PbpLineCount + 1 >= 0 && n.PbpLineCount + 1 <= NarrationState::kLines)
    n.PbpLines[static_cast<std::size_t>(n.PbpLineCount + 1)].clear();
}

void Approach(Program& p, const PlayerRecord& shooter) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const std::string& name = n.BallHandlerName;
  pbp::NewLine(p, name, " ", pbp::Phrase(p, 140));
  if (Roll(p, 3) == 1) {
    pbp::SetLine(p, name, " ", p.phrases.PhraseTable[140][1]);
  }
  pbp::SetJoined(p, {numtext::TrimView(pbp::CurrentLine(p))});
  const StatLine& game = shooter.Stats[kGameSet];
  const int points = game.Points();
  if (game.FreeThrowsAttempted == 0 && points > 19)
    pbp::NewLine(p, std::to_string(points), " points and his first trip to the line");
  if (Roll(p, 3) == 1 && !narrate::MoreCharsThan(pbp::CurrentLine(p), 34)) {
    // The line as it stood heads both wordings: the second reads it back from the first.
    const std::size_t headSize = pbp::CurrentLine(p).size();
    const std::string& side = n.SideName[g.OffenseSide];
    pbp::SetLine(p, pbp::CurrentLine(p), " for ", side);
    const int a = Roll(p, 2), b = Roll(p, 2);
    const std::string nickname =
        p.league.Teams.at(static_cast<std::size_t>(p.teamSlots.SlotTeam[g.OffenseSide])).Nickname.trimmed();
    if ((a == 1 || (b == 1 && g.OffenseSide == Side::Home)) && side != nickname &&
        narrate::EndsWith(nickname, "s"))
      pbp::SetLine(p, std::string_view(pbp::CurrentLine(p)).substr(0, headSize), " for the ", nickname);
  }
}

void TeammateAtTheLine(Program& p, const PlayerRecord& shooter, double season, double real) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const float r = ZQLOAD::RandomFraction(p);
  const int tried = shooter.Stats[kRealSet].FreeThrowsAttempted;
  const int d = Roll(p, 500);
  if (!(tried >= 10 && 0.45 + 0.15 * r > real && d == 1)) return;
  bool joke = false;
  const int slot = Roll(p, 5);
  const int mate = g.OnCourt[g.OffenseSide][slot];
  if (mate != g.BallHandler) {
    const StatLine& line = p.teamSlots.Player(g.OffenseSide, mate).Stats[kRealSet];
    const int made = line.FreeThrowsMade, attempts = line.FreeThrowsAttempted;
    const double mates = made / (attempts + 0.1);
    const float r2 = ZQLOAD::RandomFraction(p);
    if (season + 0.1 + 0.1 * r2 < mates && mates >= 0.701) joke = true;
  }
  if (p.session.booking.FreeThrowsTaken > 0) joke = false;
  if (joke) {
    pbp::NewLine(
        p, narrate::Trimmed(p.teamSlots.Player(g.OffenseSide, mate).LastName) + " " + pbp::Phrase(p, 140));
    pbp::NewLine(p, "he shouldn't be there");
    pbp::NewLine(p, "the refs get him off the line");
    pbp::NewLine(p, "and now ", n.BallHandlerName, " steps to the line");
  }
}

// The shot line with its ordinal; true when an ordinal wording was told.
bool ShotLine(Program& p, const PlayerRecord& shooter, int& taken) {
  NarrationState& n = p.session.narration;
  const BookingState& b = p.session.booking;
  const std::string& name = n.BallHandlerName;
  bool ordinal = false;
  // The shooting phrase is drawn first; the line is written once, with it or with the ordinal wording
  // drawn after it.
  const std::string& shoots = pbp::Phrase(p, 141);
  pbp::NextLine(p);
  static const char* kWords[3] = {"first", "second", "third"};
  if (taken == 0) {
    const int d = Roll(p, 2);
    if (d == 1 && b.FreeThrowsAwarded > 1) {
      ordinal = true;
      if (Roll(p, 10) <= 2) {
        pbp::SetLine(p, "the first from ", name);
      } else {
        pbp::SetLine(p, name, " shoots the first");
      }
    }
  } else if (taken == 1 || taken == 2) {
    if (Roll(p, 10) <= 7) {
      ordinal = true;
      const std::string_view w = kWords[taken];
      const int x = Roll(p, 10);
      if (x <= 2) {
        pbp::SetLine(p, "the ", w, " from ", name);
      } else if (x == 3) {
        pbp::SetLine(p, name, " with the ", w);
      } else {
        pbp::SetLine(p, name, " shoots the ", w);
      }
    }
  }
  if (!ordinal) pbp::SetLine(p, name, " ", shoots);
  ++taken;
  // The full name is built only when there are underhanded shooters to look it up among; the R(3) is
  // drawn for every shooter.
  const bool underhanded = !n.UnderhandedShooters.empty() &&
                           std::find(n.UnderhandedShooters.begin(), n.UnderhandedShooters.end(),
                                     narrate::Trimmed(shooter.FirstName) + " " +
                                         narrate::Trimmed(shooter.LastName)) != n.UnderhandedShooters.end();
  const int tossDraw = Roll(p, 3);
  if (underhanded && tossDraw == 1) {
    pbp::SetLine(p, Roll(p, 10) <= 3 ? name + "  underhandeds it" : name + " tosses it up underhanded");
    if (Roll(p, 100) == 1) pbp::SetLine(p, name, "  shoots it granny style");
  }
  MarkShotInAir(p);
  pbp::SetSound(p, n.SwishShot == 1 ? 9 : 7);
  return ordinal;
}

// The result line after a make by the shot's number in the trip ("first one", "second") folded into the
// shooting line, when the trip's count matches and the draw allows it.
void FoldMade(Program& p, int shot, bool ordinal, int taken) {
  const BookingState& b = p.session.booking;
  const int d = Roll(p, 3);
  if (taken != shot || b.FreeThrowsAwarded <= 1 || ordinal || d != 1) return;
  const std::string_view w = shot == 1 ? "first" : "second";
  const std::string_view one = shot == 1 ? "first one" : w;
  const int x = Roll(p, 10);
  FoldIntoLineBefore(p,
                     x <= 3   ? "knocks down the "
                     : x <= 5 ? "drains the "
                     : x == 6 ? "gets the "
                     : x == 7 ? "makes the "
                              : "hits the ",
                     x <= 5 ? one : w);
}

void MadeResult(Program& p, const PlayerRecord& shooter, bool ordinal, int taken) {
  NarrationState& n = p.session.narration;
  if (n.SwishShot == 1) {
    pbp::SetLine(p, pbp::Phrase(p, 50));
    if (Roll(p, 10) <= 8) pbp::SetLine(p, "good");
    FoldMade(p, 1, ordinal, taken);
    FoldMade(p, 2, ordinal, taken);
  } else {
    const int x = Roll(p, 50);
    if (x == 1) {
      pbp::SetLine(p, pbp::Phrase(p, 44));
      if (Roll(p, 20) == 1) pbp::SetLine(p, pbp::Phrase(p, 29));
      if (Roll(p, 20) == 1) pbp::SetLine(p, pbp::Phrase(p, 66));
      if (Roll(p, 20) == 1 && n.BankShotAllowed == 1) {
        pbp::SetLine(p, pbp::Phrase(p, 43));
        n.BankShotUsed = 1;
      }
      pbp::NewLine(p, "and in!");
      if (Roll(p, 3) == 1) pbp::SetSound(p, 9);
    } else if (x <= 12) {
      pbp::SetLine(p, pbp::Phrase(p, 156));
      pbp::NewLine(p, pbp::Phrase(p, 45));
    } else {
      pbp::SetLine(p, x <= 18 ? "it's good" : "good");
    }
  }
  pbp::SetEvent(p, 1);
  pbp::AppendGamePoints(p, narrate::GamePoints(shooter) + 1);
}

// True when the miss was folded into the shooting line by the shot's number in the trip.
bool FoldMissed(Program& p, int shot, bool ordinal, int taken) {
  const BookingState& b = p.session.booking;
  const int d = Roll(p, 3);
  if (taken != shot || b.FreeThrowsAwarded <= 1 || ordinal || d != 1) return false;
  const std::string_view w = shot == 1 ? "first" : "second";
  const int x = Roll(p, 10);
  FoldIntoLineBefore(p,
                     x <= 2   ? "misses the "
                     : x == 3 ? "missed the "
                     : x == 4 ? "can't hit the "
                              : "missed the ",
                     w);
  return true;
}

void MissedResult(Program& p, bool ordinal, double effective, int taken) {
  NarrationState& n = p.session.narration;
  n.AirBall = 0;
  if (!p.session.possession.ForceFreeThrowMiss) {
    pbp::SetSound(p, 7);
    if (!FoldMissed(p, 1, ordinal, taken) && !FoldMissed(p, 2, ordinal, taken)) {
      const int x = Roll(p, 100);
      if (x <= 20) {
        pbp::SetLine(p, pbp::Phrase(p, 63));
        const int brick = Roll(p, 750), c = Roll(p, 10);
        if (c == 1 && effective * 1000 < brick) {
          pbp::SetLine(p, pbp::Phrase(p, 53));
          pbp::SetSound(p, 7);
          if (Roll(p, 3) == 1 && n.BankShotAllowed == 1) {
            pbp::SetLine(p, pbp::Phrase(p, 43));
            n.BankShotUsed = 1;
          }
          pbp::NewLine(p, pbp::Phrase(p, 63));
        }
      } else if (x <= 45) {
        pbp::SetLine(p, pbp::Phrase(p, 44));
        if (Roll(p, 20) == 1) pbp::SetLine(p, pbp::Phrase(p, 29));
      } else if (x <= 70) {
        pbp::SetLine(p, pbp::Phrase(p, 156));
        pbp::NewLine(p, pbp::Phrase(p, 64));
      } else if (x >= 91 && x <= 93) {
        pbp::SetLine(p, pbp::Phrase(p, 66));
        if (Roll(p, 100) == 1) pbp::NewLine(p, "hoop didn't want it");
      } else {
        pbp::SetLine(p, pbp::Phrase(p, 63));
      }
    }
  }
  if (p.session.possession.ForceFreeThrowMiss) pbp::NewLine(p, "that was intentional");
}

// True when a lane violation was called (no streak note follows).
bool LaneViolation(Program& p, int& taken) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const BookingState& b = p.session.booking;
  n.LaneViolationDefense = 0;
  n.LaneViolationOffense = 0;
  const int d = Roll(p, 200);
  if (IsShootTwoCall(g.OffenseCall) && !p.session.possession.ForceFreeThrowMiss &&
      g.TechnicalFreeThrow != 1 && d == 1 && b.FlagrantLevel == 0) {
    n.LaneViolationDefense = 1;
    if (Roll(p, 2) == 1) {
      n.LaneViolationOffense = 1;
      n.LaneViolationDefense = 0;
    }
    pbp::NewLine(p, pbp::Phrase(p, 85));
    pbp::SetSound(p, 2);
    pbp::PauseLine(p);
  }
  if (n.LaneViolationDefense != 1 && n.LaneViolationOffense != 1) return false;
  const bool offense = n.LaneViolationOffense == 1;
  const Side side = offense ? g.OffenseSide : g.DefenseSide;
  int slot = 3 + Roll(p, 2);
  if (g.OnCourt[g.OffenseSide][slot] == g.BallHandler && offense) slot = 3;
  const std::string called = narrate::Trimmed(p.teamSlots.Player(side, g.OnCourt[side][slot]).LastName);
  if (Roll(p, 10) <= 3) {
    pbp::NewLine(p, called, " is called for a lane violation");
  } else {
    pbp::NewLine(p, "a lane violation is called on ", called);
  }
  pbp::SetSide(p, side);
  if (g.PlayResult == PlayResult::FreeThrowMissed && n.LaneViolationDefense == 1) {
    pbp::NewLine(p, n.BallHandlerName, " will get another chance");
    --taken;
  }
  if (g.PlayResult == PlayResult::FreeThrowMade && n.LaneViolationOffense == 1)
    pbp::NewLine(p, "that one will be wiped away");
  return true;
}

}  // namespace

int NarrateFreeThrow(Program& p) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const BookingState& b = p.session.booking;
  const PlayerRecord& shooter = narrate::Shooter(p);
  const bool intentional = p.session.possession.ForceFreeThrowMiss;
  const double season = Percentage(shooter.Stats[kReplaySet]);
  if (g.PlayResult == PlayResult::FreeThrowMade) {
    n.SwishShot = 0;
    const int a = Roll(p, static_cast<int>(std::floor(season * 1000)));
    const int c = Roll(p, 600);
    const int e = Roll(p, 4);
    if (a > 300 + c && e < 4) n.SwishShot = 1;
    if (Roll(p, 2) == 1) n.SwishShot = 1;
    if (intentional) n.SwishShot = 0;
  }
  pbp::SetSide(p, g.OffenseSide);
  for (int j = 1; j <= 5; ++j) {
    if (g.OnCourt[g.OffenseSide][j] == g.BallHandler) pbp::SetBallSlot(p, 2, j);
  }
  if (p.settings.QXsetup.PbpStyle != 0) {
    pbp::NextLine(p);
    MarkShotInAir(p);
    pbp::SetSound(p, 7);
    if (g.PlayResult == PlayResult::FreeThrowMissed) {
      pbp::SetLine(p, n.BallHandlerName, " misses the free throw");
    } else if (g.PlayResult == PlayResult::FreeThrowMade) {
      pbp::SetLine(p, n.BallHandlerName, " makes the free throw");
      if (n.SwishShot == 1) pbp::SetSound(p, 9);
    }
    return b.FreeThrowsTaken;  // the short style counts no attempt
  }
  const double real = Percentage(shooter.Stats[kRealSet]);
  {
    const int a = Roll(p, 2);
    if (a == 1 && b.FreeThrowsAwarded > 1 && b.FreeThrowsTaken == 0) {
      Approach(p, shooter);
    } else {
      TeammateAtTheLine(p, shooter, season, real);
    }
  }
  {
    const int a = Roll(p, 3), c = Roll(p, 20);
    if (a == 1 && b.FreeThrowsTaken == 0 && shooter.Stats[kReplaySet].FreeThrowsAttempted > 10 + c) {
      std::string text = numtext::Trim(numtext::Format(season, "#.000"));
      while (numtext::CharCount(text) < 4) text += "0";
      const int x = Roll(p, 10);
      pbp::NewLine(p, x == 2 ? "" : "shooting ", text, x <= 2 ? " from the line" : " on the season");
    }
  }
  int taken = b.FreeThrowsTaken;
  const bool ordinal = ShotLine(p, shooter, taken);

  const StatLine& real1 = shooter.Stats[kRealSet];
  const int realMade = real1.FreeThrowsMade, realTried = real1.FreeThrowsAttempted;
  double effective = static_cast<double>(realMade) / (realTried + 1);
  const double energy = g.Energy[g.OffenseSide][g.BallHandler];
  if (energy <= 79) effective -= 80 - energy;
  bool result = true;
  const int hard = Roll(p, 10);  // drawn on every attempt, missed on purpose or not
  if (intentional && hard <= 9) {
    pbp::NewLine(p, Roll(p, 10) <= 2 ? "hard off the rim" : "hard off the front of the rim");
    result = false;
  }
  if (result) {
    effective = std::max(effective, 0.0);
    pbp::NextLine(p);
    if (g.PlayResult == PlayResult::FreeThrowMade) {
      MadeResult(p, shooter, ordinal, taken);
    } else if (g.PlayResult == PlayResult::FreeThrowMissed) {
      MissedResult(p, ordinal, effective, taken);
    }
  }
  if (LaneViolation(p, taken)) return taken;
  const int streak = shooter.FreeThrowStreak;
  const int d = Roll(p, 10);
  const StatLine& game = shooter.Stats[kGameSet];
  if (streak > 10 + d && game.FreeThrowsAttempted == game.FreeThrowsMade) {
    const std::string s = std::to_string(streak);
    const std::string& name = n.BallHandlerName;
    const int x = Roll(p, 10);
    if (x <= 2) {
      pbp::NewLine(p, s, x == 1 ? " straight for " : " in a row for ", name);
    } else if (x <= 4) {
      pbp::NewLine(p, "he's made ", s, x == 3 ? " straight" : " in a row");
    } else {
      pbp::NewLine(p, "that's ", s, " straight for ", name);
    }
  }
  return taken;
}

}  // namespace ZQDESCRIPTIONS
