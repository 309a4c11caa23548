#include <algorithm>
#include <string>

#include "base/numtext.h"
#include "narration/narrator_tools.h"
#include "narration/scoring_narrators.h"
#include "narration/shot_locations.h"
#include "program/codes.h"

namespace ZQDESCRIPTIONS {

using narrate::PhraseR;
using narrate::Roll;

namespace {

void Whistle(Program& p) {
  pbp::NewLine(p, pbp::Phrase(p, 85));
  pbp::SetSound(p, 2);
}

void FoulOnPurpose(Program& p) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const std::string& f = n.FoulerName;
  const std::string& bhn = n.BallHandlerName;
  const bool away = g.FoulAwayFromBall == 1;
  n.FoulOnShotNarrated = 1;
  pbp::NextLine(p);
  const int x = Roll(p, 10);
  if (x <= 2) {
    pbp::SetLine(p, pbp::Phrase(p, 85));
    pbp::SetSound(p, 2);
    pbp::NewLine(p, f, " grabbed ", bhn);
    if (away) pbp::NewLine(p, pbp::Phrase(p, 167));
  } else if (x <= 4) {
    pbp::SetLine(p, pbp::Phrase(p, 85));
    pbp::SetSound(p, 2);
    pbp::NewLine(p, f, " grabbed ", bhn, (away ? " away from the play" : ""));
  } else if (x <= 7) {
    if (away) {
      pbp::SetLine(p, "there's a whistle away from the ball");
      if (Roll(p, 2) == 1) pbp::SetLine(p, "there's a whistle away from the play");
      pbp::SetSound(p, 2);
      pbp::NextLine(p);
    }
    pbp::SetLine(p, f, " grabbed ", bhn);
    if (Roll(p, 2) == 1) pbp::SetLine(p, f, " fouled ", bhn);
  } else {
    if (away) {
      pbp::SetLine(p, pbp::Phrase(p, 167));
      pbp::SetSound(p, 2);
      pbp::NextLine(p);
    }
    pbp::SetLine(p, bhn, " is fouled by ", f);
  }
  if (Roll(p, 5) == 1 && away) pbp::NewLine(p, "a little hack-a-", bhn, " by ", n.SideName[g.DefenseSide]);
}

void LeadIn(Program& p) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const int coverage = p.session.possession.BallCoverage;
  if (g.FoulAwayFromBall == 1) {
    if (coverage != 6) pbp::NewLine(p, pbp::Phrase(p, 85));
    pbp::SetSound(p, 2);
    pbp::NewLine(p, pbp::Phrase(p, 167));
    return;
  }
  const int d = Roll(p, g.OffenseCall == OffenseCall::Drive ? 2 : 20);
  if (d == 1) {
    pbp::NewLine(p, n.BallHandlerName, " ", pbp::Phrase(p, 164));
    if (Roll(p, 5) == 1) pbp::SetLine(p, p.session.possession.BallDefenderName, " ", pbp::Phrase(p, 164));
    n.PlayerKnockedDown = 1;
  }
  const int w = Roll(p, 3);
  if (w == 1 && coverage != 6) {
    Whistle(p);
    if (Roll(p, 5) == 1) pbp::PauseLine(p);
  }
}

void CommonWording(Program& p) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const std::string& f = n.FoulerName;
  const std::string& bhn = n.BallHandlerName;
  const int x = Roll(p, 10);
  if (x <= 2) {
    pbp::NewLine(p, PhraseR(p, 135), " ", f);
  } else if (x <= 4) {
    const int y = Roll(p, 10);
    if (y <= 3) {
      pbp::NewLine(p, f,
                   y == 1   ? " is called for a reach"
                   : y == 2 ? " is called for a hold"
                            : " is called for a push");
    } else {
      pbp::NewLine(p, "reaching foul on ", f);
    }
  } else {
    pbp::NewLine(p, bhn, " is fouled by ", f);
  }
  n.FoulOnShotNarrated = 1;
  if (p.league.LeagueRules.BackcourtTwoShots == 1 && p.session.possession.BackcourtFoul == 1) {
    pbp::SetLine(p,
                 Roll(p, 10) <= 2 ? "backcourt foul on " + f : bhn + " is fouled in the backcourt by " + f);
    const std::size_t l = numtext::CharCount(bhn);  // the name's length in characters
    const std::string& before = pbp::Line(p, n.PbpLineCount - 1);
    const std::string_view head = narrate::LeftView(pbp::CurrentLine(p), l);
    if (head == narrate::LeftView(before, l) || head == numtext::Right(before, l))
      pbp::SetLine(p, "he's fouled in the backcourt by ", f);
  }
  pbp::SetEvent(p, 11);
  n.FoulWhistleMarked = 1;
  pbp::SetSound(p, 2);
  (void)g;
}

void CoverageFoul(Program& p) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const std::string& f = n.FoulerName;
  const std::string& bhn = n.BallHandlerName;
  if (g.GameClock > 1200) {
    pbp::NewLine(p, Roll(p, 10) <= 2 ? std::string(PhraseR(p, 135)) + " " + f : bhn + " is fouled by " + f);
    pbp::SetSound(p, 2);
    n.FoulOnShotNarrated = 1;
    return;
  }
  n.FoulOnShotNarrated = 1;
  const int clock = p.league.LeagueRules.ShotClockSeconds;
  if (n.PlayerKnockedDown != 1 &&
      (n.PbpLineCount == 0 || (clock > 0 && (g.ShotClock == 10 * clock || g.ShotClock == g.GameClock)))) {
    ZqSetOpenStatus::SetShotLocationPhrases(p);
    const int bh = std::clamp(g.BallHandler, 0, 31);
    pbp::NewLine(p, bhn, " ", n.ShotLocationPhrase[g.OffenseSide][static_cast<std::size_t>(bh)]);
    if (p.session.possession.BackcourtFoul != 0) pbp::SetLine(p, bhn, " ", pbp::Phrase(p, 34));
  }
  pbp::NextLine(p);
  if (n.PlayerKnockedDown == 1) {
    if (Roll(p, 10) <= 2) {
      pbp::SetLine(p, "the foul is called on ", f);
    } else {
      pbp::SetLine(p, f, " is called for the foul");
    }
  } else {
    const int x = Roll(p, 10);
    if (x <= 3) {
      pbp::SetLine(p, PhraseR(p, 144), " ", f);
    } else if (x == 4) {
      pbp::SetLine(p, f, " grabs him for the foul");
    } else if (x == 5) {
      pbp::SetLine(p, f, " grabs ", bhn, " jersey for the foul");
    } else if (x == 6) {
      pbp::SetLine(p, f, " grabs ", bhn, " for the foul");
    } else {
      pbp::SetLine(p, f, " ", pbp::Phrase(p, 143));
      if (Roll(p, 3) == 1) pbp::SetLine(p, f, " grabs him for the foul");
    }
  }
  if (p.session.possession.BackcourtFoul == 1 && n.PlayerKnockedDown == 0)
    pbp::SetLine(p, f, " grabs ", bhn, " in the backcourt");
  pbp::SetSound(p, 2);
}

}  // namespace

BallDefenderFacts NarrateNonShootingFoul(Program& p) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const PossessionState& s = p.session.possession;
  const Side def = g.DefenseSide;
  if (n.FoulOnShotNarrated == 1) return {};
  if (p.settings.QXsetup.PbpStyle != 0) {
    pbp::NewLine(p, n.FoulerName, " fouls ", n.BallHandlerName);
    if (p.league.LeagueRules.BackcourtTwoShots == 1 && s.BackcourtFoul == 1)
      pbp::NewLine(p, "backcourt foul");
    return {};
  }
  if (g.OffenseCall == OffenseCall::HoldBall) return {};
  if (s.QuickFoul[def] == 3) {
    FoulOnPurpose(p);
    return {};
  }
  LeadIn(p);
  if (s.QuickFoul[def] < 2 && s.StealFoul[def] != 1 && s.BallCoverage != 6 && n.FoulOnShotNarrated != 1) {
    CommonWording(p);
  }
  if (s.BallCoverage == 6 && s.NoFouls[def] == 0 && n.FoulOnShotNarrated != 1) CoverageFoul(p);
  if (n.FoulOnShotNarrated != 1) {
    const std::string& f = n.FoulerName;
    const std::string& bhn = n.BallHandlerName;
    const int x = Roll(p, 10);
    if (x == 1) {
      pbp::NewLine(p, f, " grabs ", bhn, " for the foul");
    } else if (x == 2) {
      pbp::NewLine(p, f, " fouled ", bhn);
    } else {
      pbp::NewLine(p, bhn, " is fouled by ", f);
    }
    n.FoulOnShotNarrated = 1;
  }
  pbp::SetEvent(p, 11);
  n.FoulWhistleMarked = 1;
  BallDefenderFacts facts = DecideHardFoul(p);
  if (n.HardFoul == 1) {
    const std::string& f = n.FoulerName;
    const int x = Roll(p, 10);
    if (x == 1) {
      pbp::SetLine(p, "he's hammered by ", f, "!");
    } else if (x == 2 || x >= 9) {
      pbp::SetLine(p, "he's fouled hard by ", f, "!");
    } else if (x == 3) {
      pbp::SetLine(p, f, " hit him hard!");
    } else if (x == 4) {
      pbp::SetLine(p, f, " hammered him!");
    } else if (x == 5) {
      pbp::SetLine(p, "he's nailed by ", f, "!");
    } else {
      pbp::SetLine(p, n.BallHandlerName, " ", numtext::TrimView(pbp::Phrase(p, 242)), " ", f);
    }
  }
  if (n.ReactionToCall == 1) NarrateReactionToCall(p);
  return facts;
}

}  // namespace ZQDESCRIPTIONS
