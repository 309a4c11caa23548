#include <string>

#include "base/numtext.h"
#include "narration/field_text.h"
#include "narration/narrator_tools.h"
#include "narration/pbp_lines.h"
#include "narration/scoring_narrators.h"
#include "narration/shot_narrators.h"
#include "program/codes.h"
#include "program/program.h"
#include "storage/random_number.h"

namespace ZQDESCRIPTIONS {
namespace {

using narrate::Roll;

const PlayerRecord& Driver(const Program& p) {
  return p.teamSlots.Player(p.session.game.OffenseSide, p.session.game.BallHandler);
}

bool Fouled(PlayResult r) { return r == PlayResult::MadeFouled || r == PlayResult::MissedFouled; }

int DriverPoints(const Program& p) { return Driver(p).Stats[kGameSet].Points(); }

void ShortForm(Program& p) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const PlayResult& r = g.PlayResult;
  const std::string& name = n.BallHandlerName;
  if (pbp::IsMadeShot(r)) {
    pbp::NewLine(p, name, " scores on a drive");
    if (r == PlayResult::MadeFouled) pbp::NewLine(p, "and he's fouled by ", n.FoulerName);
  } else {
    pbp::NewLine(p, name, " misses on a drive");
    if (r == PlayResult::Missed && p.session.possession.ShotBlocked)
      pbp::SetLine(p, n.ShotBlockerName, " blocks drive shot by ", name);
    if (r == PlayResult::MissedFouled) pbp::NewLine(p, "but he's fouled by ", n.FoulerName);
  }
}

bool DecideDunk(Program& p) {
  const PlayerRecord& driver = Driver(p);
  const int dunk = driver.DunkRating;
  const int year = driver.BaseYear;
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
    if (driver.RealInsidePct < h && year >= 1970 + i && dunk > 3 + j && dunk > 3 + k && m <= 3) yes = true;
  }
  const PlayResult& r = p.session.game.PlayResult;
  if (r == PlayResult::Missed) {
    if (Roll(p, 100) <= 95) yes = false;
  } else if (r == PlayResult::MissedFouled) {
    if (Roll(p, 100) <= 99) yes = false;
  }
  return yes;
}

// The defense's court slot of its strongest inside helper, weighed against the inside shooters.
int PickHelpDefender(Program& p) {
  const GameState& g = p.session.game;
  const Side off = g.OffenseSide, def = g.DefenseSide;
  auto inside = [&](int offensePlayer) { return g.ShotOption[off][offensePlayer] == 1 ? 10 : 0; };
  int best = 5;
  int value = p.teamSlots.Player(def, g.OnCourt[def][5]).InsideDefense + Roll(p, 5) + inside(g.BallHandler);
  for (int i = 0; i < 10; ++i) {
    const int s = Roll(p, 5);
    const int v =
        p.teamSlots.Player(def, g.OnCourt[def][s]).InsideDefense + Roll(p, 5) + inside(g.OnCourt[off][s]);
    if (v > value) {
      best = s;
      value = v;
    }
  }
  return g.OnCourt[def][best];
}

void ContactAndHelpLines(Program& p) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const Side off = g.OffenseSide, def = g.DefenseSide;
  const PlayResult& r = g.PlayResult;
  std::string contact = p.session.possession.BallDefenderName;
  if (Fouled(r)) {
    if (Roll(p, 10) <= 7) n.CollisionNarrated = 1;
    contact = n.FoulerName;
  } else if (Roll(p, 20) == 1) {
    n.CollisionNarrated = 1;
  }
  if (p.session.possession.ShotBlocked || n.OpenShotNarrated == 1 ||
      p.session.possession.ForceThreeCall == 1 || n.DefenderFell == 1) {
    n.CollisionNarrated = 0;
  }
  if (n.CollisionNarrated == 1) {
    const int c = Roll(p, 10);
    switch (c) {
      case 1:
        pbp::NewLine(p, "he barrelled into ", contact);
        break;
      case 2:
        pbp::NewLine(p, "he ran over ", contact);
        break;
      case 3:
        pbp::NewLine(p, contact, " blocked his path");
        break;
      case 4:
      case 6:
        pbp::NewLine(p, "he ran into ", contact);
        break;
      case 5:
        pbp::NewLine(p, "he collided with ", contact);
        break;
      default:
        pbp::NewLine(p, numtext::TrimView(pbp::Phrase(p, 200)), " ", contact);
        break;
    }
    pbp::SetSound(p, 51);
    bool flop = Roll(p, 100) == 1;
    if (!Fouled(r)) {
      if (Roll(p, 2) == 1) flop = true;
    }
    if (flop) {
      const int f = Roll(p, 10);
      if (f <= 2) {
        pbp::NewLine(p, "nice flop by ", contact);
      } else if (f == 4) {
        pbp::NewLine(p, contact, " with a little flop");
      } else if (f == 5) {
        pbp::NewLine(p, contact, " hits the floor with a bit of acting");
      } else if (f >= 6 && f <= 8) {
        pbp::NewLine(p, numtext::TrimView(pbp::Phrase(p, 232)), " ", contact);
      } else {
        pbp::NewLine(p, "looked like a flop by ", contact);
      }
    }
    if (!Fouled(r)) {
      pbp::NewLine(p, "no call");
      if (Roll(p, 4) == 1 && off == Side::Home) {
        pbp::SetLine(p, "no call?");
        if (Roll(p, 10) == 1) pbp::SetLine(p, "wow, no call?");
      }
    }
  }

  int insideCount = 0;
  for (int s = 1; s <= 5; ++s) {
    if (g.ShotOption[off][g.OnCourt[off][s]] == 1) ++insideCount;
  }
  n.DriveCutOff = 0;
  const int a = Roll(p, 3), b = Roll(p, 2), c = Roll(p, 10), d = Roll(p, 10);
  if (insideCount >= a || (insideCount >= b && c <= 7) || (insideCount >= 1 && d <= 5)) {
    if (!pbp::IsMadeShot(r)) {
      if (Roll(p, 10) <= 8) n.DriveCutOff = 1;
    } else if (Roll(p, 10) == 1) {
      n.DriveCutOff = 1;
    }
  }
  if (n.CollisionNarrated == 1 || n.WideOpenPass == 1 || n.DefenderFell == 1) n.DriveCutOff = 0;
  if (n.DriveCutOff == 1) {
    n.InsideDefenseNarrated = 1;
    const int helper = PickHelpDefender(p);
    const std::string h = pbp::PlainName(p.teamSlots.Player(def, helper));
    const int t = Roll(p, 10);
    if (t == 1) {
      pbp::NewLine(p, h, " ", pbp::Phrase(p, 118));
    } else if (t == 2) {
      pbp::NewLine(p, numtext::RTrimView(pbp::Phrase(p, 119)), " ", h);
    } else if (t <= 4) {
      pbp::NewLine(p, h, " cuts him off");
    } else {
      pbp::NewLine(p, "cut off by ", h);
    }
    const int tough = Roll(p, 2);
    const int bar = Roll(p, 2);
    if (tough == 1 && p.teamSlots.Player(def, helper).InsideDefense >= 8 + bar) {
      const int u = Roll(p, 10);
      if (u == 1) {
        pbp::NewLine(p, h, " is tough to drive on");
      } else if (u == 2) {
        pbp::NewLine(p, "it's tough to drive on ", h);
      } else if (u == 3) {
        pbp::NewLine(p, "it's not easy to drive on ", h);
      } else if (u == 4) {
        pbp::NewLine(p, "he's a presence in the middle");
      } else {
        pbp::NewLine(p, h, u == 5 ? " is strong inside" : " is tough inside");
      }
    }
  }
  const int helper = PickHelpDefender(p);
  if (n.DriveCutOff == 0 && n.CollisionNarrated == 0 && n.DefenderFell == 0 && n.WideOpenPass == 0) {
    const int first = Roll(p, 2);
    const int second = Roll(p, 6);
    if (first == 1 && p.teamSlots.Player(def, helper).InsideDefense < second &&
        p.teamSlots.Player(def, g.OnCourt[def][5]).InsideDefense < 7 &&
        p.teamSlots.Player(def, g.OnCourt[def][4]).InsideDefense < 7) {
      n.InsideDefenseNarrated = 1;
      const std::string& team = n.SideName[def];
      const int t = Roll(p, 10);
      if (t <= 2) {
        pbp::NewLine(p, team, " is easy to drive on");
      } else if (t <= 4) {
        pbp::NewLine(p, team, " has weak inside defense");
      } else if (t <= 6) {
        pbp::NewLine(p, "it's easy to drive on ", team);
      } else {
        pbp::NewLine(p, team, " is weak inside");
      }
    }
  }
}

void ShotLine(Program& p) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const PlayResult& r = g.PlayResult;
  const std::string& bhn = n.BallHandlerName;
  const PlayerRecord& driver = Driver(p);
  pbp::NextLine(p);
  if (n.DriveCutOff == 0) {
    n.PlainShotLine = 1;
    pbp::SetLine(p, pbp::Phrase(p, 47));
    if (Roll(p, 3) == 1 || n.InsideDefenseNarrated == 1 || n.DefenderFell == 1 || n.CollisionNarrated == 1) {
      pbp::SetLine(p, bhn, " ", pbp::Phrase(p, 138));
    }
    if (Roll(p, 50) == 1 && n.CollisionNarrated != 1) {
      pbp::SetLine(p, pbp::Phrase(p, 67));
      n.PlainShotLine = 0;
    }
    if (Roll(p, 3) == 1 && n.DefenderFell != 1) pbp::SetLine(p, pbp::Phrase(p, 108), "!");
    const int layup = Roll(p, 3);
    if (layup == 1 || p.session.possession.ShotBlocked) NarrateLayup(p);
    const int runner = Roll(p, 20);
    const int height = Roll(p, 9);
    if (runner == 1 && n.CollisionNarrated != 1 && n.DefenderFell != 1 &&
        driver.HeightFeet * 12 + driver.HeightInches < 72 + height) {
      n.RunnerShot = 1;
      if (n.InsideDefenseNarrated == 1) {
        pbp::SetLine(p, bhn, " shoots the runner");
      } else {
        pbp::SetLine(p, "shoots the runner");
      }
      n.PlainShotLine = 0;
    }
    const std::string favorite = narrate::Trimmed(driver.FavoriteShot);
    const int favoriteDraw = Roll(p, 3);
    if (driver.FavoriteShotType == 4 && narrate::MoreCharsThan(favorite, 3)) {
      if (favoriteDraw == 1 && n.DefenderFell != 1) {
        const int t = Roll(p, 10);
        pbp::SetLine(p, t <= 3   ? favorite
                        : t == 4 ? bhn + " with a " + favorite
                        : t == 5 ? bhn + " with the " + favorite
                                 : bhn + " shoots a " + favorite);
      }
    }
    if (pbp::IsMadeShot(r)) {
      if (Roll(p, 3) < 3) {
        pbp::SetLine(p, pbp::Phrase(p, 47));
        n.PlainShotLine = 1;
      }
      const int named = Roll(p, 10);
      if (named == 1 || n.InsideDefenseNarrated == 1 || n.DefenderFell == 1 || n.CollisionNarrated == 1 ||
          n.PbpLineCount == 1) {
        pbp::SetLine(p, bhn, " ", pbp::Phrase(p, 138));
        n.PlainShotLine = 1;
      }
      if (n.DefenderFell == 1 || n.WideOpenPass == 1) {
        if (Roll(p, 10) <= 3) {
          pbp::SetLine(p, "easy layup for ", bhn);
        } else {
          pbp::SetLine(p, bhn, " with the easy layup");
        }
      }
    }
  } else {
    const int t = Roll(p, 10);
    switch (t) {
      case 1:
        pbp::SetLine(p, bhn, " with the short jumper");
        break;
      case 2:
        pbp::SetLine(p, bhn, " shoots");
        break;
      case 3:
        pbp::SetLine(p, bhn, " puts it up");
        break;
      case 4:
        pbp::SetLine(p, bhn, " shoots a short jumper");
        break;
      case 5:
        pbp::SetLine(p, bhn, " settles for a short jumper");
        break;
      case 6:
      case 7:
        pbp::SetLine(p, bhn, " pulls up and shoots");
        n.PullUpShot = 1;
        break;
      default:
        pbp::SetLine(p, bhn, " with the short jump shot");
        break;
    }
    if (Roll(p, 10) == 1) pbp::SetLine(p, bhn, " ", pbp::Phrase(p, 224));
  }
  if (n.ShotFlightMarked != 1) {
    n.ShotFlightMarked = 1;
    pbp::SetBallSlot(p, n.PbpLineCount + 1, 6);
  }
  if (Roll(p, 3) == 1) pbp::SetSound(p, 3);
  if (Roll(p, 2) == 1) pbp::SetSound(p, 6);

  const std::string& defenderName = p.session.possession.BallDefenderName;
  if (r == PlayResult::Made || r == PlayResult::Missed) {
    if (Roll(p, 20) == 1) {
      if (r == PlayResult::Missed && p.session.possession.ShotBlocked) {
        const std::string& blocker = n.ShotBlockerName;
        n.BlockNarrated = 1;
        pbp::NewLine(p, numtext::RTrimView(pbp::Phrase(p, 4)), " ", blocker, "!");
        n.BlockSwatted = 1;
        if (Roll(p, 10) == 1) {
          pbp::SetLine(p, blocker, " got a piece of it!");
          n.BlockSwatted = 0;
        }
        if (Roll(p, 10) == 1) {
          pbp::SetLine(p, blocker, " with the rejection!");
          n.BlockSwatted = 1;
        }
        if (Roll(p, 10) == 1) {
          pbp::SetLine(p, blocker, " got a finger on it!");
          n.BlockSwatted = 0;
        }
        if (p.settings.QXsetup.GameStatsInPbp == 1) {
          const int blocks =
              p.teamSlots.Player(g.DefenseSide, g.ShotBlocker).Stats[kGameSet].BlockedShots + 1;
          pbp::Append(p, " (" + std::to_string(blocks) + ")");
        }
        pbp::SetEvent(p, 22);
      }
      const int t = Roll(p, 10);
      if (t <= 3) {
        pbp::NewLine(p, bhn, " ", pbp::Phrase(p, 164));
      } else if (t == 4) {
        pbp::NewLine(p, bhn, " goes down");
      } else if (t == 5) {
        pbp::NewLine(p, bhn, " goes down hard");
      } else if (t == 6) {
        pbp::NewLine(p, bhn, " hits the floor hard");
      } else {
        pbp::NewLine(p, (p.session.possession.ShotBlocked ? bhn : defenderName), " ", pbp::Phrase(p, 164));
      }
      n.PlayerKnockedDown = 1;
      const int c = Roll(p, 10);
      pbp::NewLine(p, c == 1   ? std::string("no call")
                      : c <= 3 ? std::string("no foul called")
                               : pbp::Phrase(p, 163));
      n.ReactionToCall = 1;
    }
  } else {
    if (Roll(p, 3) == 1 && n.CollisionNarrated != 1) {
      pbp::NewLine(p, bhn, " ", pbp::Phrase(p, 164));
      if (Roll(p, 10) == 1) pbp::SetLine(p, defenderName, " ", pbp::Phrase(p, 164));
      n.PlayerKnockedDown = 1;
    }
  }
}

// False when the shot stuck on the rim or was called for basket interference: those narrations end
// the drive.
bool ResultLines(Program& p, ShotFacts& facts) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const PlayResult& r = g.PlayResult;
  const std::string& bhn = n.BallHandlerName;
  const std::string& bdn = p.session.possession.BallDefenderName;
  const PlayerRecord& defender = p.teamSlots.Player(g.DefenseSide, p.session.possession.BallDefender);
  pbp::NextLine(p);
  if (!pbp::IsMadeShot(r)) {
    if (p.session.booking.ShotStuck == 1) {
      NarrateBallStuckOnRim(p);
      return false;
    }
    if (p.session.booking.BasketInterference == 1) {
      NarrateBasketInterferenceCall(p);
      facts.shotClockRefill = true;
      return false;
    }
    if (!p.session.possession.ShotBlocked) {
      const int t = Roll(p, 10);
      if (t <= 3) {
        pbp::SetLine(p, pbp::Phrase(p, 44));
      } else if (t <= 7) {
        pbp::SetLine(p, p.phrases.MissPhrases[static_cast<std::size_t>(Roll(p, 10))]);
      } else {
        pbp::SetLine(p, pbp::Phrase(p, 63));
      }
      if (Roll(p, 1000) == 1 && n.PlainShotLine != 1) {
        pbp::SetLine(p, pbp::Phrase(p, 38));
        n.AirBall = 1;
        const int tired = Roll(p, 59);
        if (g.Energy[g.OffenseSide][g.BallHandler] <= 20 + tired) pbp::NewLine(p, pbp::Phrase(p, 154));
      }
      const int blown = Roll(p, 3);
      if (blown == 1 && r == PlayResult::Missed && n.DriveCutOff == 0 && n.PlainShotLine == 1) {
        pbp::BackOneLine(p);
        pbp::SetLine(p, bhn, " ", pbp::Phrase(p, 120));
      }
      if (n.RunnerShot == 1) pbp::SetLine(p, p.phrases.MissPhrases[static_cast<std::size_t>(Roll(p, 10))]);
    } else {
      facts.blockWavedOff = NarrateBlockedShot(p) || facts.blockWavedOff;
    }
    if (r == PlayResult::Missed && !(p.session.possession.ShotBlocked && !facts.blockWavedOff)) {
      const int first = Roll(p, 5);
      const int second = Roll(p, 4);
      if (first == 1 && defender.ManDefense >= 6 + second) {
        const int t = Roll(p, 7);
        if (t == 1) {
          pbp::NewLine(p, bdn, " with the good defense");
        } else if (t == 2) {
          pbp::NewLine(p, "strong defense by ", bdn);
        } else if (t == 3) {
          pbp::NewLine(p, "tough defense by ", bdn);
        } else if (t == 4) {
          pbp::NewLine(p, bdn, " with the strong defense");
        } else if (t == 5) {
          pbp::NewLine(p, bdn, " with the tough defense");
        } else {
          pbp::NewLine(p, "nice defense by ", bdn);
        }
      }
    }
    return true;
  }
  const int merged = Roll(p, 10);
  if (n.DefenderFell == 1 && n.PlainShotLine == 1 && merged <= 8) {
    pbp::BackOneLine(p);
  } else {
    const int t = Roll(p, 100);
    if (t <= 2) {
      n.ShotBlockerName = pbp::PlainName(p.teamSlots.Player(g.DefenseSide, g.OnCourt[g.DefenseSide][5]));
      pbp::SetLine(p, "tipped by ", n.ShotBlockerName);
      if (Roll(p, 3) == 1) pbp::SetLine(p, numtext::RTrimView(pbp::Phrase(p, 4)), " ", n.ShotBlockerName);
      if (r == PlayResult::MadeFouled) {
        pbp::NewLine(p, "but it went in!");
        pbp::SetEvent(p, 2);
      } else if (Roll(p, 4) == 1) {
        pbp::NewLine(p, "but it went in!");
      } else {
        pbp::NextLine(p);
        NarrateGoaltending(p);
        n.GoaltendingNarrated = 1;
      }
    } else if (t == 3) {
      pbp::SetLine(p, pbp::Phrase(p, 156));
      pbp::NewLine(p, pbp::Phrase(p, 45));
    } else if (t <= 29) {
      pbp::SetLine(p, pbp::Phrase(p, 157));
    } else if (t <= 55) {
      pbp::SetLine(p, pbp::Phrase(p, 43));
      pbp::NewLine(p, pbp::Phrase(p, 45));
    } else {
      pbp::SetLine(p, pbp::Phrase(p, 46));
      if (n.PlainShotLine == 1) pbp::SetLine(p, "good");
      const int pulled = Roll(p, 2);
      if (n.PullUpShot == 1 && pulled == 1 && r == PlayResult::Made) {
        pbp::BackOneLine(p);
        const int u = Roll(p, 10);
        pbp::SetLine(p, bhn,
                     (u <= 2   ? " pulls up and nails it"
                      : u <= 4 ? " pulls up and drains it"
                               : " pulls up and hits"));
        if (Roll(p, 10) == 1) pbp::SetLine(p, bhn, " ", pbp::Phrase(p, 225));
      }
    }
  }
  const std::string& line = pbp::CurrentLine(p);
  if ((line.empty() || line.back() != ')') && p.settings.QXsetup.GameStatsInPbp == 1) {
    pbp::Append(p, " (" + std::to_string(DriverPoints(p) + 2) + ")");
  }
  pbp::SetEvent(p, 2);
  const int joke = Roll(p, 500);
  const int rating = Roll(p, 4);
  if (joke == 1 && r == PlayResult::Made && defender.ManDefense < rating && n.DefenderFell == 0) {
    pbp::NewLine(p, narrate::Rtrimmed(defender.LastName), " could be defensive..");
    pbp::NewLine(p, "player of the year..");
    pbp::NewLine(p, "if everyone else dies!");
  }
  return true;
}

void DunkSection(Program& p, ShotFacts& facts) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const PlayResult& r = g.PlayResult;
  const PlayerRecord& driver = Driver(p);
  if (IsMadeFieldGoal(r) && n.DunkCounted == 0) {
    n.DunkCounted = 1;
    facts.dunkCounted = true;
  }
  NarrateDunk(p);
  pbp::SetSound(p, 8);
  if (pbp::IsMadeShot(r)) {
    pbp::AppendGamePoints(p, DriverPoints(p) + 2);
    pbp::SetEvent(p, 2);
  }
  const int a = Roll(p, 10), b = Roll(p, 3), c = Roll(p, 9), d = Roll(p, 20);
  const PossessionState& s = p.session.possession;
  const std::string& bdn = s.BallDefenderName;
  if (a == 1 && n.DefenderFell != 1 && r == PlayResult::Made && driver.DunkRating >= 7 + b &&
      s.BallDefender > 0 &&
      (p.teamSlots.Player(g.DefenseSide, s.BallDefender).InsideDefense <= c || d == 1) &&
      narrate::MoreCharsThan(bdn, 5)) {
    pbp::NewLine(p, Roll(p, 10) <= 3 ? "in the face of " + bdn + "!" : "he posterized " + bdn + "!");
    const int e = Roll(p, 10), f = Roll(p, 3);
    if (g.OffenseSide == Side::Home && g.Score[g.OffenseSide] > g.Score[g.DefenseSide] + 3 + e && f == 1) {
      pbp::NewLine(p,
                   Roll(p, 10) <= 3 ? "and this place is going crazy!" : "that brings them to their feet!");
    }
  }
  if (IsMissedFieldGoal(r)) facts.blockWavedOff = NarrateMissedDunk(p) || facts.blockWavedOff;
}

}  // namespace

ShotFacts NarrateDriveShot(Program& p) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  ShotFacts facts;
  if (p.settings.QXsetup.PbpStyle != 0) {
    ShortForm(p);
    return facts;
  }
  const bool dunk = DecideDunk(p);
  facts.dunk = dunk;
  if (!dunk) {
    // A drive told to the rim: no foul of the play is away from the ball.
    facts.foulAtTheShot = true;
    ContactAndHelpLines(p);
    ShotLine(p);
    if (!ResultLines(p, facts)) return facts;
  } else {
    DunkSection(p, facts);
  }
  {
    const PlayResult& result = p.session.game.PlayResult;
    if (result == PlayResult::MissedFouled || result == PlayResult::Missed3Fouled ||
        result == PlayResult::MadeFouled || result == PlayResult::Made3Fouled)
      facts.defender.Add(NarrateShootingFoul(p));
  }
  if (Fouled(g.PlayResult)) n.ReactionToCall = 1;
  if (Roll(p, 50) == 1) n.ReactionToCall = 1;
  if (n.ReactionToCall == 1) NarrateReactionToCall(p, g.FoulAwayFromBall == 1 && !facts.foulAtTheShot);
  return facts;
}

}  // namespace ZQDESCRIPTIONS
