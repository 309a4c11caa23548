#include <string>

#include "base/numtext.h"
#include "narration/field_text.h"
#include "narration/narrator_tools.h"
#include "narration/pbp_lines.h"
#include "narration/scoring_narrators.h"
#include "narration/shot_narrators.h"
#include "program/codes.h"
#include "program/program.h"
#include "program/text_field.h"
#include "storage/random_number.h"

namespace ZQDESCRIPTIONS {
namespace {

using narrate::Roll;

PlayerRecord& Shooter(Program& p) {
  return p.teamSlots.Player(p.session.game.OffenseSide, p.session.game.BallHandler);
}
int Height(const PlayerRecord& player) { return player.HeightFeet * 12 + player.HeightInches; }

// The current line becomes the ball handler's name, one blank and the line's text.
void NamePrefix(Program& p) {
  pbp::SetLine(p, p.session.narration.BallHandlerName, " ", pbp::CurrentLine(p));
}

void PointsBracket(Program& p) { pbp::AppendGamePoints(p, Shooter(p).Stats[kGameSet].Points() + 2); }

const TeamRecord& OffenseTeam(const Program& p) {
  return p.league.Teams.at(static_cast<std::size_t>(p.teamSlots.SlotTeam[p.session.game.OffenseSide]));
}

bool DecideDunk(Program& p) {
  const PlayerRecord& shooter = Shooter(p);
  NarrationState& n = p.session.narration;
  const int dunk = shooter.DunkRating;
  const int year = shooter.BaseYear;
  bool yes = false;
  {
    const int a = Roll(p, 10), b = Roll(p, 10), c = Roll(p, 10);
    if (dunk > a && dunk > b && c <= 3) yes = true;
  }
  {
    const int d = Roll(p, 30), e = Roll(p, 7), f = Roll(p, 7), g = Roll(p, 10);
    if (year >= 1970 + d && dunk > 3 + e && dunk > 3 + f && g <= 3) yes = true;
  }
  {
    const int h = Roll(p, 40), i = Roll(p, 30), j = Roll(p, 7), k = Roll(p, 7), m = Roll(p, 10);
    if (shooter.RealInsidePct < h && year >= 1970 + i && dunk > 3 + j && dunk > 3 + k && m <= 3) yes = true;
  }
  if (n.AlleyOop == 1) yes = true;
  const PlayResult& r = p.session.game.PlayResult;
  if (r == PlayResult::Missed) {
    if (Roll(p, 100) <= 90) yes = false;
  } else if (r == PlayResult::MissedFouled) {
    if (Roll(p, 100) < 95) yes = false;
  }
  const TeamRecord& team = OffenseTeam(p);
  if (engine::Letter(team.TeamType) == 'C') {
    if (Roll(p, 2) == 1) yes = false;
    if (team.SeasonYear >= 1967 && team.SeasonYear <= 1976) yes = false;
  }
  return yes;
}

// False when the narration ends inside the section (a stuck ball, basket interference).
bool DunkSection(Program& p, ShotFacts& facts) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const PlayResult& r = g.PlayResult;
  const PlayerRecord& shooter = Shooter(p);
  if (IsMadeFieldGoal(r) && n.DunkCounted == 0) {
    n.DunkCounted = 1;
    facts.dunkCounted = true;
  }
  const int move = Roll(p, 25);
  if (n.AlleyOop != 1 && move == 1 && n.InsideDefenseNarrated == 0) {
    pbp::NewLine(p, "");
    const int t = Roll(p, 10);
    if (t <= 2) {
      pbp::SetLine(p, n.SpinMoveNarrated == 1 ? "power move" : "spin move");
      n.SpinMoveNarrated = 1;
    } else if (t <= 4) {
      pbp::SetLine(p, "power move");
    } else if (t <= 6) {
      pbp::BackOneLine(p);
      NarrateSpinMove(p);
    } else {
      pbp::SetLine(p, "drop step to the basket");
    }
  }
  NarrateDunk(p);
  pbp::SetSound(p, 8);
  if (pbp::IsMissedShot(r)) {
    if (p.session.booking.ShotStuck == 1) {
      NarrateBallStuckOnRim(p);
      return false;
    }
    if (p.session.booking.BasketInterference == 1) {
      NarrateBasketInterferenceCall(p);
      facts.shotClockRefill = true;
      return false;
    }
    facts.blockWavedOff = NarrateMissedDunk(p) || facts.blockWavedOff;
    return true;
  }
  if (pbp::IsMadeShot(r)) {
    pbp::SetEvent(p, 2);
    PointsBracket(p);
  }
  const PossessionState& s = p.session.possession;
  const std::string& bdn = s.BallDefenderName;
  const int a = Roll(p, 5), b = Roll(p, 6), c = Roll(p, 5), d = Roll(p, 10);
  const int defenderInside = p.teamSlots.Player(g.DefenseSide, s.BallDefender).InsideDefense;
  if (a == 1 && r == PlayResult::Made && shooter.DunkRating >= 4 + b && (defenderInside <= 5 + c || d == 1) &&
      narrate::MoreCharsThan(bdn, 5) &&
      (g.OffenseCall == OffenseCall::Drive || g.OffenseCall == OffenseCall::Inside)) {
    const int face = Roll(p, 3);
    if (s.BallDefender > 0 && face == 1) {
      pbp::NewLine(p, Roll(p, 10) <= 3 ? "in the face of " + bdn + "!" : "he posterized " + bdn + "!");
    }
    const int e = Roll(p, 3);
    if ((g.OffenseSide == Side::Home && g.Score[g.OffenseSide] > g.Score[g.DefenseSide] + 3 + e) ||
        s.BallDefender == 0) {
      const int t = Roll(p, 10);
      pbp::NewLine(p, t <= 3   ? "and this place is going crazy!"
                      : t <= 5 ? "that brings the crowd to their feet!"
                               : "that brings them to their feet!");
      const int bump = Roll(p, 10);
      if (OffenseTeam(p).SeasonYear >= 1980 && bump == 1) {
        const int mate = g.OnCourt[g.OffenseSide][Roll(p, 5)];
        if (mate != g.BallHandler) {
          Roll(p, 10);
          pbp::NewLine(p, "and ", n.BallHandlerName, " gets a chest bump from ",
                       narrate::Trimmed(p.teamSlots.Player(g.OffenseSide, mate).LastName), "!");
        }
      }
    }
  }
  return true;
}

void PostMoveLine(Program& p, bool dunk) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const PossessionState& s = p.session.possession;
  const PlayerRecord& shooter = Shooter(p);
  const std::string& bhn = n.BallHandlerName;
  const std::string& bdn = s.BallDefenderName;
  const int height = Height(shooter);
  n.SwishShot = 0;
  {
    const int a = Roll(p, 9), b = Roll(p, 10);
    if (shooter.InsideRating > a && b <= 8) n.SwishShot = 1;
    if (Roll(p, 3) == 1) n.SwishShot = 1;
  }
  n.PostUpNarrated = 0;
  const int post = Roll(p, 3);
  const int defenderHeight = Height(p.teamSlots.Player(g.DefenseSide, s.BallDefender));
  if (g.OffenseCall == OffenseCall::Inside && n.EntryPassNarrated == 0 && n.AlleyOop != 1 && post == 1 &&
      height + 3 >= defenderHeight && n.CoverageNarrated == 0 && n.PumpFake == 0) {
    n.PostUpNarrated = 1;
    pbp::NewLine(p, numtext::RTrimView(pbp::Phrase(p, 30)), " ", bdn);
    if (narrate::MoreCharsThan(pbp::CurrentLine(p), 40)) pbp::SetLine(p, "he's posting up ", bdn);
    if (Roll(p, 3) == 1) {
      pbp::NewLine(p, pbp::Phrase(p, 106));
      if (n.InsideDefenseNarrated == 1) pbp::SetLine(p, bhn, " pump fakes");
      n.PumpFake = 1;
    }
  }
  auto shortJumper = [&] {
    pbp::SetLine(p, pbp::Phrase(p, 70));
    if (n.InsideDefenseNarrated == 1 || n.PbpLineCount == 1) NamePrefix(p);
  };
  pbp::NextLine(p);
  shortJumper();
  if (Roll(p, 2) == 1) {
    pbp::SetLine(p, bhn, " ", pbp::Phrase(p, 136));
    if (g.Assister == 0 && n.PbpLineCount >= 3) shortJumper();
  }
  const int backIn = Roll(p, 10);
  if (!dunk && n.PumpFake != 1 && g.GameClock > 300) {
    if (backIn == 1) {
      const int c = Roll(p, 5), d = Roll(p, 4);
      if (height > 77 + c && d == 1) {
        Roll(p, 10);
        pbp::SetLine(p, n.InsideDefenseNarrated == 0 ? std::string("backs in") : bhn + " backs in");
        n.InsideDefenseNarrated = 0;
        pbp::NextLine(p);
      }
      const int t = Roll(p, 10);
      if (n.InsideDefenseNarrated == 1) {
        pbp::SetLine(p, bhn, (t <= 3 ? " with a turnaround jump shot" : " with a turnaround jumper"));
      } else {
        pbp::SetLine(p, t <= 3 ? "turnaround jump shot" : "turnaround jumper");
      }
    }
  }
  {
    const int e = Roll(p, 6), f = Roll(p, 10);
    if (height >= 79 + e && n.InsideDefenseNarrated == 0 && f == 1) {
      static const char* kHooks[11] = {"",
                                       "jump hook",
                                       "tosses it up",
                                       "one handed jump hook",
                                       "throws it up",
                                       "tosses it at the hoop",
                                       "flips it up",
                                       "flips it up",
                                       "flips it up",
                                       "flips it up",
                                       "flips it up"};
      pbp::SetLine(p, kHooks[Roll(p, 10)]);
    }
  }
  if (Roll(p, 20) == 1 && n.InsideDefenseNarrated == 0 && g.OffenseCall != OffenseCall::OffensiveRebound)
    pbp::SetLine(p, pbp::Phrase(p, 67));
  {
    const int draw = Roll(p, 3);
    // The favourite shot's text is read only when it may be told.
    const std::string favorite =
        shooter.FavoriteShotType == 1 && draw == 1 ? narrate::Trimmed(shooter.FavoriteShot) : "";
    if (narrate::MoreCharsThan(favorite, 3)) {
      const int t = Roll(p, 10);
      pbp::SetLine(p, t <= 3   ? favorite
                      : t == 4 ? bhn + " with a " + favorite
                      : t == 5 ? bhn + " with the " + favorite
                               : bhn + " shoots a " + favorite);
    }
  }
  if (n.AlleyOop == 1) pbp::SetLine(p, Roll(p, 10) <= 3 ? "puts it up" : "shoots");
  bool strong = false;
  const PlayResult& r = g.PlayResult;
  if (pbp::IsMadeShot(r)) {
    strong = Roll(p, 3) == 1;
  } else if (pbp::IsMissedShot(r)) {
    strong = Roll(p, 5) == 1;
  } else {
    strong = Roll(p, 10) == 1;
  }
  {
    const int gdraw = Roll(p, 2), h = Roll(p, 6);
    if (gdraw == 1 && shooter.InsideRating < 3 + h) strong = false;
    const int i = Roll(p, 4);
    if (height <= 74 + i) strong = false;
    if (n.PostUpNarrated == 0 || n.AlleyOop == 1) strong = false;
  }
  if (strong) {
    n.SwishShot = 0;
    const int t = Roll(p, 10);
    if (t <= 3) {
      pbp::SetLine(p, bhn, " with a ", pbp::Phrase(p, 88));
    } else if (t == 4) {
      const int u = Roll(p, 10);
      if (u == 1) {
        pbp::SetLine(p, bhn, " powers to the basket");
      } else if (u <= 5) {
        pbp::SetLine(p, bhn, " ", pbp::Phrase(p, 223));
      } else {
        pbp::SetLine(p, bhn, " powers to the hoop");
      }
    } else {
      pbp::SetLine(p, pbp::Phrase(p, 88), " by ", bhn);
    }
    const int u = Roll(p, 10);
    pbp::NewLine(p, u <= 2 ? "puts it up" : u == 3 ? "up with the shot" : "shoots");
  }
}

void LayupLine(Program& p) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const PlayerRecord& shooter = Shooter(p);
  const std::string& bhn = n.BallHandlerName;
  n.PlainShotLine = 1;
  n.SwishShot = 0;
  pbp::NewLine(p, pbp::Phrase(p, 47));
  if (n.InsideDefenseNarrated == 1 || n.PbpLineCount == 1) NamePrefix(p);
  if (Roll(p, 4) == 1) {
    pbp::SetLine(p, bhn, " ", pbp::Phrase(p, 138));
    if (g.Assister == 0 && n.PbpLineCount >= 3) {
      pbp::SetLine(p, pbp::Phrase(p, 47));
      if (n.InsideDefenseNarrated == 1) NamePrefix(p);
    }
  }
  const int layup = Roll(p, 3);
  if (p.session.possession.ShotBlocked || layup == 1) NarrateLayup(p);
  const PlayResult& r = g.PlayResult;
  bool strong = false;
  if (pbp::IsMadeShot(r)) {
    strong = Roll(p, 3) == 1;
  } else if (pbp::IsMissedShot(r)) {
    strong = Roll(p, 8) == 1;
  } else {
    strong = Roll(p, 25) == 1;
  }
  const int j = Roll(p, 5);
  if (Height(shooter) < 75 + j || n.AlleyOop == 1 || n.InsideDefenseNarrated == 0) strong = false;
  if (strong) pbp::SetLine(p, pbp::Phrase(p, 88));
}

void CommonEnd(Program& p) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  if (!IsMadeFieldGoal(g.PlayResult)) n.SwishShot = 0;
  if (n.ShotFlightMarked != 1) {
    n.ShotFlightMarked = 1;
    pbp::SetBallSlot(p, n.PbpLineCount + 1, 6);
  }
  NarrateToughShot(p);
  if (g.GameClock - g.PlayTimeUsed < 1) NarrateBuzzerBeater(p, g.BallHandler);
  pbp::NextLine(p);
}

// False when the narration ends in this section.
bool ResultLines(Program& p, ShotFacts& facts) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const PossessionState& s = p.session.possession;
  const PlayResult& r = g.PlayResult;
  const std::string& bhn = n.BallHandlerName;
  const std::string& bdn = s.BallDefenderName;
  const Side def = g.DefenseSide;
  auto lastName = [&](int slot) {
    return narrate::Trimmed(p.teamSlots.Player(def, g.OnCourt[def][slot]).LastName);
  };
  if (pbp::IsMadeShot(r)) {
    const int t = Roll(p, 100);
    if (t != 1) {
      NarrateMadeShotFinish(p);
      if (n.GoaltendingCalled == 1) return false;
    } else {
      n.ShotBlockerName = lastName(5);
      pbp::SetLine(p, "tipped by ", n.ShotBlockerName);
      if (r == PlayResult::Made) {
        const int u = Roll(p, 100);
        if (u == 1) {
          pbp::SetLine(p, "off the rim");
          int slot = 3 + Roll(p, 2);
          if (Roll(p, 4) == 1) slot = 2 + Roll(p, 3);
          pbp::NewLine(p, "rebounded by ", lastName(slot));
          pbp::SetSide(p, def);
          pbp::NewLine(p, "but he knocked it in!");
          PointsBracket(p);
          pbp::SetSide(p, g.OffenseSide);
          pbp::NewLine(p, bhn, " will take it!");
        } else if (u <= 20) {
          pbp::NewLine(p, "but it went in!");
          PointsBracket(p);
        } else {
          pbp::NextLine(p);
          NarrateGoaltending(p);
          PointsBracket(p);
          n.GoaltendingNarrated = 1;
        }
      } else {
        pbp::NewLine(p, "but it went in!");
        PointsBracket(p);
        pbp::SetEvent(p, 2);
      }
    }
  } else if (pbp::IsMissedShot(r)) {
    if (p.session.booking.ShotStuck == 1) {
      NarrateBallStuckOnRim(p);
      return false;
    }
    if (p.session.booking.BasketInterference == 1) {
      NarrateBasketInterferenceCall(p);
      facts.shotClockRefill = true;
      return false;
    }
    if (s.ShotBlocked) {
      facts.blockWavedOff = NarrateBlockedShot(p) || facts.blockWavedOff;
    } else {
      const int t = Roll(p, 10);
      if (t == 1) {
        pbp::SetLine(p, pbp::Phrase(p, 44));
        if (Roll(p, 50) == 1) pbp::SetLine(p, pbp::Phrase(p, 29));
      } else if (t <= 3) {
        const int entry = ZQLOAD::PickPhraseVariant(p);
        pbp::SetLine(p, p.phrases.MissPhrases[static_cast<std::size_t>(entry)]);
      } else if (t == 4) {
        pbp::SetLine(p, pbp::Phrase(p, 156));
        pbp::NewLine(p, pbp::Phrase(p, 64));
      } else if (t == 5) {
        pbp::SetLine(p, pbp::Phrase(p, 66));
      } else if (t == 6) {
        pbp::SetLine(p, pbp::Phrase(p, 43));
        pbp::NewLine(p, p.phrases.MissPhrases[static_cast<std::size_t>(Roll(p, 10))]);
      } else {
        pbp::SetLine(p, pbp::Phrase(p, 63));
      }
      const int a = Roll(p, 5), b = Roll(p, 10);
      if (Shooter(p).InsideRating < a && b == 1) pbp::SetLine(p, pbp::Phrase(p, 53));
      if (Roll(p, 1000) == 1) {
        pbp::SetLine(p, pbp::Phrase(p, 38));
        n.AirBall = 1;
      }
      if (r != PlayResult::MissedFouled) {
        const int c = Roll(p, 5), d = Roll(p, 4);
        if (c == 1 && p.teamSlots.Player(def, s.BallDefender).InsideDefense >= 6 + d) {
          const int t2 = Roll(p, 10);
          if (t2 == 1 || t2 == 4 || t2 == 5) {
            pbp::NewLine(p, bdn,
                         t2 == 1   ? " with the good defense"
                         : t2 == 4 ? " with the strong defense"
                                   : " with the tough defense");
          } else if (t2 <= 7) {
            pbp::NewLine(p,
                         t2 == 2   ? "strong defense by "
                         : t2 == 3 ? "tough defense by "
                                   : "nice defense by ",
                         bdn);
          } else {
            pbp::NewLine(p, bdn, " ", pbp::Phrase(p, 229));
          }
        }
      }
    }
  }
  const int e = Roll(p, 5), f = Roll(p, 20);
  if (r == PlayResult::Missed && Shooter(p).SportsmanshipRating <= e && f == 1) {
    pbp::NextLine(p);
    NarrateBeggingForCall(p);
  }
  return true;
}

void ClosingSteps(Program& p, bool dunk, ShotFacts& facts) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const PlayResult& r = g.PlayResult;
  PlayerRecord& shooter = Shooter(p);
  if (dunk && IsMadeFieldGoal(r)) {
    if (Roll(p, 3) == 1 && n.AlleyOop == 1) {
      pbp::NewLine(p, pbp::Phrase(p, 127));
      if (Roll(p, 20) == 1 && g.OffenseSide == Side::Home) {
        pbp::SetLine(p, narrate::Trimmed(shooter.FirstName), " ", narrate::Trimmed(shooter.LastName), "!");
      }
    }
    if (Roll(p, 10000) == 1 && Height(shooter) >= 80) {
      for (const char* line : {"he shattered the backboard!!!", "there will be a short delay", "..", "..",
                               "it's fixed and everyone is rested"}) {
        pbp::NewLine(p, line);
      }
      facts.backboardRest = true;
    }
  }
  {
    const PlayResult& result = p.session.game.PlayResult;
    if (result == PlayResult::MissedFouled || result == PlayResult::Missed3Fouled ||
        result == PlayResult::MadeFouled || result == PlayResult::Made3Fouled)
      facts.defender.Add(NarrateShootingFoul(p));
  }
  if ((r == PlayResult::Made || r == PlayResult::MadeFouled || r == PlayResult::Made3Fouled ||
       r == PlayResult::Made3) &&
      g.ShotAssisted && g.Assister > 0 && !n.AssisterName.empty()) {
    const PlayerRecord& passer = p.teamSlots.Player(g.OffenseSide, g.Assister);
    const StatLine& line = passer.Stats[kGameSet];
    if (line.Assists + 1 == 10) {
      n.AssisterName = narrate::Trimmed(passer.LastName);
      const int first = Roll(p, 3);
      if (passer.UseFirstName == 1 && first <= 2) n.AssisterName = narrate::Trimmed(passer.FirstName);
      int count = 1;
      if (line.Rebounds >= 10) ++count;
      if (line.Steals >= 10) ++count;
      if (line.BlockedShots >= 10) ++count;
      if (line.Points() >= 10) ++count;
      if (count == 2) pbp::NewLine(p, numtext::RTrimView(pbp::Phrase(p, 103)), " ", n.AssisterName);
      if (count == 3) pbp::NewLine(p, "a triple-double for ", n.AssisterName);
    }
  }
  const int a = Roll(p, 10), b = Roll(p, 4), c = Roll(p, 4);
  if (a == 1 && dunk && IsMadeFieldGoal(r) && g.OffenseSide == Side::Home && shooter.DunkRating >= 3 + b &&
      shooter.Age >= 32 + c) {
    pbp::NewLine(p, "the old man can still throw it down!");
  }
  if (r == PlayResult::MissedFouled || r == PlayResult::Missed3Fouled || r == PlayResult::MadeFouled ||
      r == PlayResult::Made3Fouled)
    n.ReactionToCall = 1;
  if (Roll(p, 75) == 1) n.ReactionToCall = 1;
  if (n.ReactionToCall == 1) NarrateReactionToCall(p);
}

}  // namespace

ShotFacts NarrateInsideShot(Program& p) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  pbp::SetBallSlot(p, n.PbpLineCount - 1, p.session.possession.BallHandlerSlot);
  if (p.settings.QXsetup.PbpStyle > 0) {
    pbp::ShortShotLines(p, "inside");
    return {};
  }
  const PlayResult& r = g.PlayResult;
  n.PumpFake = 0;
  if (r == PlayResult::MissedFouled || r == PlayResult::MadeFouled) {
    if (Roll(p, 3) == 1) n.PumpFake = 1;
  } else if (Roll(p, 20) == 1) {
    n.PumpFake = 1;
  }
  if (n.AlleyOop == 1) n.PumpFake = 0;
  {
    const int a = Roll(p, 250), b = Roll(p, 20);
    if (g.OffenseCall == OffenseCall::Inside && n.PbpLineCount >= 2 &&
        (a == 1 || (r == PlayResult::Turnover && b == 1)) && n.AlleyOop == 0 && g.ShotClock > 20) {
      NarrateSpinMove(p);
    }
  }
  if (n.PumpFake == 1) {
    pbp::NewLine(p, pbp::Phrase(p, 106));
    if (n.PbpLineCount == 1) pbp::SetLine(p, n.BallHandlerName, " pump fakes");
    if (Roll(p, 50) == 1) {
      const int t = Roll(p, 10);
      pbp::NewLine(p, t == 1 ? "double pumps" : t == 2 ? "head fakes again" : "pumps again");
    }
    if (n.InsideDefenseNarrated == 1) NamePrefix(p);
  }
  {
    const int a = Roll(p, 10), b = Roll(p, 50);
    if (a == 1 && r != PlayResult::Turnover && (n.PumpFake == 1 || b == 1) && n.AlleyOop != 1 &&
        n.InsideDefenseNarrated == 0) {
      pbp::NewLine(p, "shuffles his feet");
      if (Roll(p, 5) == 1) pbp::SetLine(p, "up and down");
      if (Roll(p, 5) == 1) pbp::SetLine(p, pbp::Phrase(p, 72));
      pbp::NewLine(p, "no call");
      if (Roll(p, 10) == 1) pbp::NewLine(p, "shuffles again, no call!");
    }
  }
  ShotFacts facts;
  const bool dunk = DecideDunk(p);
  facts.dunk = dunk;
  bool goOn = true;
  if (dunk) {
    goOn = DunkSection(p, facts);
  } else {
    if (Roll(p, 10) <= 8) {
      PostMoveLine(p, dunk);
    } else {
      LayupLine(p);
    }
    CommonEnd(p);
    goOn = ResultLines(p, facts);
  }
  if (goOn) ClosingSteps(p, dunk, facts);
  return facts;
}

}  // namespace ZQDESCRIPTIONS
