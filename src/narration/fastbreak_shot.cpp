#include <string>

#include "base/numtext.h"
#include "narration/field_text.h"
#include "narration/narrator_tools.h"
#include "narration/pbp_lines.h"
#include "narration/scoring_narrators.h"
#include "narration/shot_narrators.h"
#include "program/coach_draws.h"
#include "program/codes.h"
#include "program/program.h"
#include "storage/random_number.h"

namespace ZQDESCRIPTIONS {
namespace {

using narrate::Roll;

const StatLine& GameLineOf(Program& p, Side side, int player) {
  return p.teamSlots.Player(side, player).Stats[kGameSet];
}

// The layup rewrite of the current line: one draw; a layup line when it is 1 or the shot is blocked.
void LayupCheck(Program& p) {
  const int draw = Roll(p, 3);
  if (draw == 1 || p.session.possession.ShotBlocked) NarrateLayup(p);
}

void MarkDrive(Program& p) { pbp::SetDrive(p, p.session.narration.PbpLineCount, 1); }

void PointsMarks(Program& p) {
  pbp::AppendGamePoints(p,
                        GameLineOf(p, p.session.game.OffenseSide, p.session.game.BallHandler).Points() + 2);
  pbp::SetEvent(p, 2);
}

void ShortStyle(Program& p) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const std::string& name = n.BallHandlerName;
  pbp::NextLine(p);
  const PlayResult& r = g.PlayResult;
  if (r == PlayResult::Made || r == PlayResult::MadeFouled) {
    pbp::SetLine(p, name, " scores on a fastbreak");
    if (r == PlayResult::MadeFouled) pbp::NewLine(p, "and he's fouled by ", n.FoulerName);
  } else if (r == PlayResult::Missed) {
    pbp::SetLine(p, name, " misses on a fastbreak");
    if (p.session.possession.ShotBlocked)
      pbp::SetLine(p, n.ShotBlockerName, " blocks fastbreak shot by ", name);
  } else if (r == PlayResult::MissedFouled) {
    pbp::SetLine(p, name, " misses on a fastbreak");
    pbp::NewLine(p, "but he's fouled by ", n.FoulerName);
  }
}

void TwoPointShotLine(Program& p) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const PlayerRecord& shooter = p.teamSlots.Player(g.OffenseSide, g.BallHandler);
  const std::string name = pbp::MaybeFullName(p, shooter, n.BallHandlerName, 15);
  pbp::NextLine(p);
  if (n.AlleyOop == 1) {
    pbp::SetLine(p, Roll(p, 10) <= 3 ? "puts it up" : "shoots");
    return;
  }
  auto driveToLayup = [&](int drivePhrase, const std::string& prefix) {
    n.PlainShotLine = 1;
    MarkDrive(p);
    pbp::SetLine(p, prefix, pbp::Phrase(p, drivePhrase));
    pbp::NextLine(p);
    pbp::SetLine(p, pbp::Phrase(p, 47));
    LayupCheck(p);
  };
  const int r = Roll(p, 10);
  if (r == 1) {
    pbp::SetLine(p, name, " ", pbp::Phrase(p, 9));
    pbp::NewLine(p, pbp::Phrase(p, 142));
    MarkDrive(p);
    if (Roll(p, 10) == 1) pbp::SetLine(p, pbp::Phrase(p, 67));
    const int runner = Roll(p, 20);
    const int height = Roll(p, 9);
    if (runner == 1 && shooter.HeightFeet * 12 + shooter.HeightInches < 72 + height) {
      n.RunnerShot = 1;
      pbp::SetLine(p, "shoots the runner");
    }
  } else if (r == 2) {
    driveToLayup(142, "");
  } else if (r == 3) {
    driveToLayup(40, "");
  } else if (r <= 9) {
    const int a = Roll(p, 10), b = Roll(p, 10), c = Roll(p, 3);
    if (n.AlleyOop == 0 && a <= 8 && (c == 1 || shooter.OutsideRating >= b)) {
      const int t = Roll(p, 10);
      pbp::SetLine(p, t == 1 ? "the jumper" : t == 2 ? "jump shot" : "pull-up jumper");
      n.PullUpShot = 1;
    } else {
      driveToLayup(142, name + " ");
    }
  } else {
    pbp::SetLine(p, pbp::Phrase(p, 84));
  }
  if (g.PlayResult == PlayResult::Made || g.PlayResult == PlayResult::MadeFouled) {
    if (Roll(p, 4) < 4) {
      pbp::SetLine(p, pbp::Phrase(p, 47));
      LayupCheck(p);
      n.PlainShotLine = 1;
    }
  }
  if (Roll(p, 3) == 1) pbp::SetSound(p, 3);
  if (Roll(p, 2) == 1) pbp::SetSound(p, 6);
}

void ResultLine(Program& p, ShotFacts& facts) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  pbp::NextLine(p);
  const PlayResult& result = g.PlayResult;
  if (result == PlayResult::Made || result == PlayResult::MadeFouled) {
    const int r = Roll(p, 100);
    if (r == 1) {
      n.ShotBlockerName = pbp::PlainName(p.teamSlots.Player(g.DefenseSide, g.OnCourt[g.DefenseSide][5]));
      pbp::SetLine(p, "tipped by ", n.ShotBlockerName);
      if (Roll(p, 3) == 1) pbp::SetLine(p, numtext::RTrimView(pbp::Phrase(p, 4)), " ", n.ShotBlockerName);
      if (result != PlayResult::Made) {
        pbp::NewLine(p, "but it went in!");
      } else if (Roll(p, 4) == 1) {
        pbp::NewLine(p, "but it went in!");
      } else {
        pbp::NextLine(p);
        NarrateGoaltending(p);
        n.GoaltendingNarrated = 1;
      }
    } else if (r == 2) {
      pbp::SetLine(p, pbp::Phrase(p, 156));
      pbp::NextLine(p);
      pbp::SetLine(p, pbp::Phrase(p, 45));
    } else if (r <= 29) {
      pbp::SetLine(p, pbp::Phrase(p, 157));
    } else if (r <= 55) {
      pbp::SetLine(p, pbp::Phrase(p, 43));
      pbp::NextLine(p);
      pbp::SetLine(p, pbp::Phrase(p, 45));
    } else {
      pbp::SetLine(p, pbp::Phrase(p, 46));
      if (n.PlainShotLine == 1) pbp::SetLine(p, "good");
      const int pulled = Roll(p, 2);
      if (n.PullUpShot == 1 && pulled == 1 && result == PlayResult::Made) {
        pbp::BackOneLine(p);
        const int t = Roll(p, 10);
        pbp::SetLine(p, n.BallHandlerName,
                     (t <= 2   ? " pulls up and nails it"
                      : t <= 4 ? " pulls up and drains it"
                               : " pulls up and hits"));
      }
    }
    PointsMarks(p);
  } else {
    if (p.session.possession.ShotBlocked) {
      facts.blockWavedOff = NarrateBlockedShot(p) || facts.blockWavedOff;
    } else {
      const int r = Roll(p, 10);
      if (r <= 3) {
        pbp::SetLine(p, pbp::Phrase(p, 44));
      } else if (r <= 7) {
        pbp::SetLine(p, p.phrases.MissPhrases[static_cast<std::size_t>(Roll(p, 10))]);
      } else {
        pbp::SetLine(p, pbp::Phrase(p, 63));
      }
      if (Roll(p, 1000) == 1 && n.PlainShotLine != 1) {
        pbp::SetLine(p, pbp::Phrase(p, 38));
        n.AirBall = 1;
      }
    }
  }
}

void Ending(Program& p, ShotFacts& facts) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const PlayResult& r = g.PlayResult;
  {
    const PlayResult& result = p.session.game.PlayResult;
    if (result == PlayResult::MissedFouled || result == PlayResult::Missed3Fouled ||
        result == PlayResult::MadeFouled || result == PlayResult::Made3Fouled)
      facts.defender.Add(NarrateShootingFoul(p));
  }
  if ((r == PlayResult::Made || r == PlayResult::MadeFouled) && g.ShotAssisted && g.Assister >= 1 &&
      !n.AssisterName.empty()) {
    const PlayerRecord& passer = p.teamSlots.Player(g.OffenseSide, g.Assister);
    const StatLine& line = passer.Stats[kGameSet];
    if (line.Assists == 9) {
      n.AssisterName = narrate::Rtrimmed(passer.LastName);
      const int first = Roll(p, 3);
      if (passer.UseFirstName == 1 && first <= 2) n.AssisterName = narrate::Trimmed(passer.FirstName);
      int count = 1;
      if (line.Rebounds > 9) ++count;
      if (line.Steals > 9) ++count;
      if (line.BlockedShots > 9) ++count;
      if (line.Points() > 9) ++count;
      if (count == 2) pbp::NewLine(p, numtext::RTrimView(pbp::Phrase(p, 103)), " ", n.AssisterName);
      if (count == 3) pbp::NewLine(p, "a triple-double for ", n.AssisterName);
    }
  }
  if (r == PlayResult::MissedFouled || r == PlayResult::MadeFouled) n.ReactionToCall = 1;
  if (Roll(p, 50) == 1 && n.FastbreakBreakaway == 0) n.ReactionToCall = 1;
  if (n.ReactionToCall == 1) NarrateReactionToCall(p);
}

}  // namespace

ShotFacts NarrateFastbreakShot(Program& p) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const PossessionState& s = p.session.possession;
  ShotFacts facts;
  if (p.settings.QXsetup.PbpStyle != 0) {
    ShortStyle(p);
    return facts;
  }
  const PlayResult& r = g.PlayResult;
  const PlayerRecord& shooter = p.teamSlots.Player(g.OffenseSide, g.BallHandler);
  pbp::MarkShotLine(p, s.BallHandlerSlot);

  n.FastbreakBreakaway = 0;
  if (Roll(p, 10) == 1 && r == PlayResult::Made) n.FastbreakBreakaway = 1;
  if (r == PlayResult::Made && s.FastbreakDefenders < s.FastbreakAttackers) {
    if (Roll(p, 5) < 5) n.FastbreakBreakaway = 1;
  }
  const int alone = Roll(p, 20);
  if (alone < 20 && g.FastbreakNoAssist == 1 && r == PlayResult::Made) n.FastbreakBreakaway = 1;
  const int rare = Roll(p, 1000);
  if (rare == 1 && r == PlayResult::Missed) n.FastbreakBreakaway = 1;
  if (s.ShotBlocked) n.FastbreakBreakaway = 0;
  if (shooter.FastbreakRating < Roll(p, 4) + 2) n.FastbreakBreakaway = 0;
  if (s.FastbreakThree == 1) n.FastbreakBreakaway = 0;

  bool dunk = false;
  const int dunkRating = shooter.DunkRating;
  {
    const int a = Roll(p, 10), b = Roll(p, 10), c = Roll(p, 10);
    if (dunkRating > a && dunkRating > b && c <= 3) dunk = true;
  }
  {
    const int a = Roll(p, 3), b = Roll(p, 3);
    if (n.FastbreakBreakaway == 1 && dunkRating > a + 7 && b == 1) dunk = true;
  }
  if (s.FastbreakThree == 1) dunk = false;
  if (n.AlleyOop == 1) dunk = true;
  {
    const int a = Roll(p, 10), b = Roll(p, 10);
    if (n.WideOpenPass == 1 && dunkRating >= a && b <= 9) dunk = true;
  }
  {
    const int a = Roll(p, 8), b = Roll(p, 3);
    if (n.WideOpenPass == 1 && dunkRating >= a + 8 && b <= 2) dunk = true;
  }
  if (r == PlayResult::Missed) {
    if (Roll(p, 100) <= 95) dunk = false;
  } else if (r == PlayResult::MissedFouled) {
    if (Roll(p, 2) == 1) dunk = false;
  }

  facts.dunk = dunk;
  if (dunk) {
    if (IsMadeFieldGoal(r) && n.DunkCounted == 0) {
      n.DunkCounted = 1;
      facts.dunkCounted = true;
    }
    n.LobNarrated = 0;
    if (n.AlleyOop == 1) {
      const int a = Roll(p, 2), b = Roll(p, 5), c = Roll(p, 2), d = Roll(p, 4);
      if ((a == 1 && dunkRating >= b + 3) || (c == 1 && dunkRating >= d + 6)) {
        n.LobNarrated = 1;
        pbp::BackOneLine(p);
        const PlayerRecord& passer = p.teamSlots.Player(g.OffenseSide, g.Assister);
        n.AssisterName = narrate::Rtrimmed(passer.LastName);
        const int first = Roll(p, 3);
        if (passer.UseFirstName == 1 && first <= 2) n.AssisterName = narrate::Trimmed(passer.FirstName);
        coach::CompleteSurname(p, n.AssisterName);  // a surname cut by its field is told in full
        const int t = Roll(p, 10);
        pbp::SetLine(p, n.AssisterName,
                     (t == 2               ? " lobs it to "
                      : (t >= 3 && t <= 5) ? " with the alley oop to "
                                           : " with the lob to "),
                     n.BallHandlerName);
      }
    }
    NarrateDunk(p);
    pbp::SetSound(p, 8);
    if (r == PlayResult::Made || r == PlayResult::MadeFouled) PointsMarks(p);
    if (s.ShotBlocked) {
      facts.blockWavedOff = NarrateBlockedShot(p) || facts.blockWavedOff;
    } else if (r == PlayResult::Missed || r == PlayResult::MissedFouled) {
      pbp::NewLine(p, pbp::Phrase(p, 65));
    }
    Ending(p, facts);
    return facts;
  }

  if (n.FastbreakBreakaway == 1 || n.WideOpenPass == 1) {
    n.PlainShotLine = 1;
    const bool named = n.InsideDefenseNarrated == 1 || n.PbpLineCount == 0;
    const std::string prefix = named ? n.BallHandlerName + " " : "";
    pbp::NewLine(p, prefix, pbp::Phrase(p, 47));
    LayupCheck(p);
    pbp::NextLine(p);
    if (r == PlayResult::Made) {
      pbp::SetLine(p, "good");
      if (Roll(p, 10) <= 9) {
        pbp::BackOneLine(p);
        pbp::SetLine(p, prefix, pbp::Phrase(p, 49));
      }
      PointsMarks(p);
    } else if (r == PlayResult::Missed) {
      pbp::SetLine(p, pbp::Phrase(p, 63));
      pbp::NewLine(p, pbp::Phrase(p, 120));
    }
    return facts;
  }

  if (s.FastbreakThree != 1) {
    TwoPointShotLine(p);
  } else {
    pbp::NewLine(p, n.BallHandlerName, " ", pbp::Phrase(p, 37));
    if (g.Assister == 0 && n.PbpLineCount > 2) pbp::SetLine(p, pbp::Phrase(p, 37));
    if (Roll(p, 2) == 1) {
      Roll(p, 10);
      pbp::SetLine(p, "pull-up three");
    }
  }
  ResultLine(p, facts);
  Ending(p, facts);
  return facts;
}

}  // namespace ZQDESCRIPTIONS
