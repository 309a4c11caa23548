// The pass to the shooter in the half court: a pick and roll and the passer's drive, the pass itself,
// the lob, and the closing lines.
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/numtext.h"
#include "narration/field_text.h"
#include "narration/pass_sections.h"
#include "narration/player_names.h"
#include "narration/possession_flow_narrators.h"
#include "narration/scoring_narrators.h"
#include "narration/shot_locations.h"
#include "program/coach_draws.h"
#include "program/codes.h"
#include "program/text_field.h"

namespace ZQDESCRIPTIONS::pass {

using narrate::EndsWith;
using narrate::Roll;
using narrate::StartsWith;

namespace {

const std::string& PassPhrase(Program& p) {
  return p.phrases.PassPhrases[static_cast<std::size_t>(Roll(p, 20))];
}

int InsideDefenseAt(const Program& p, int slot) {
  const Side def = p.session.game.DefenseSide;
  return p.teamSlots.Player(def, p.session.game.OnCourt[def][slot]).InsideDefense;
}

int OptionAt(const Program& p, int slot) {
  const Side off = p.session.game.OffenseSide;
  return p.session.game.ShotOption[off][p.session.game.OnCourt[off][slot]];
}

}  // namespace

void PickAndRollAndDrive(Program& p, PassCall& c) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const Side off = g.OffenseSide, def = g.DefenseSide;
  const std::string& passerName = n.AssisterName;
  const int shooterSlot = p.session.possession.BallHandlerSlot;
  const int shooterOption = g.ShotOption[off][g.BallHandler];

  // Pick and roll with an inside shooter.
  const int a = Roll(p, 2), b = Roll(p, 2);
  const int deep = Roll(p, 3);
  const bool roller =
      shooterOption < 2 && b == 1 && (c.passer == g.OnCourt[off][1] || (c.passerSlot == 2 && a == 1));
  if (roller && (g.OffenseCall == OffenseCall::Inside || g.OffenseCall == OffenseCall::Drive) &&
      shooterSlot >= deep + 2) {
    if (n.PasserShownWithBall == 0) pbp::NewLine(p, passerName, " ", Spot(p, c.passer));
    n.PickAndRollTold = 1;
    n.PickAndRollSlot = shooterSlot;
    pbp::NewLine(p, pbp::Phrase(p, 168), " ", n.BallHandlerName);
    const int screen = Roll(p, 3);
    if (n.PbpLineCount > 2 && screen == 1) {
      pbp::SetLine(p, n.BallHandlerName, " ", PhraseT(p, 250), " ", passerName);
      pbp::NewLine(p, n.BallHandlerName, " ", pbp::Phrase(p, 248));
      if (Roll(p, 2) == 1) pbp::SetLine(p, "he ", pbp::Phrase(p, 248));
    }
  }

  // Drive and kick: the test frame's switch, or a good passer with time on the shot clock.
  if (g.FastMode == 0 && p.session.screen.TestFrameVisible && p.session.screen.FakeDriveNowCheck)
    n.DriveAndKick = 1;
  const int passing = p.teamSlots.Player(off, c.passer).PassingRating;
  const int bar = Roll(p, 60);
  if (g.ShotClock > 50 && passing > bar + 20) n.DriveAndKick = 1;
  if (n.DriveAndKick != 1) return;

  pbp::NewLine(p, passerName, " ", pbp::Phrase(p, 40));
  pbp::SetDrive(p, n.PbpLineCount, 1);
  NextBallSlot(p, c.passerSlot);
  pbp::SetCutOffSlot(p, 0);
  if (Roll(p, 10) == 1) pbp::SetLine(p, passerName, " ", pbp::Phrase(p, 21));
  if (Roll(p, 30) == 1) NarrateSpinMove(p);
  n.DriveCutOff = 0;
  int inside = 0;
  for (int j = 1; j <= 5; ++j) {
    if (OptionAt(p, j) == 1) ++inside;
  }
  const int ca = Roll(p, 3), cb = Roll(p, 2), cc = Roll(p, 10), cd = Roll(p, 10);
  if ((cd <= 5 && inside >= 1) || (cc <= 7 && inside >= cb) || inside >= ca) {
    if (Roll(p, 10) <= 7) n.DriveCutOff = 1;
  }
  if (n.DefenderFell == 1) n.DriveCutOff = 0;
  if (n.DriveCutOff != 1) return;

  pbp::SetCutOffSlot(p, Roll(p, 2) + 3);
  // The cutting defender: the best inside defender drawn among the slots of inside players.
  int k = 5;
  int score = InsideDefenseAt(p, 5) + Roll(p, 5) + (shooterOption != 1 ? 100 : 0);
  for (int i = 0; i < 10; ++i) {
    const int s = Roll(p, 5);
    const int plus = Roll(p, 5);
    const int candidate = OptionAt(p, s) != 1 ? 0 : InsideDefenseAt(p, s) + plus;
    if (candidate > score) {
      k = s;
      score = candidate;
    }
  }
  pbp::SetCutOffSlot(p, k);
  const int cutter = g.OnCourt[def][k];
  const std::string name = FirstNameRule(p, def, cutter, LastName(p, def, cutter));
  const int x = Roll(p, 10);
  if (x == 1) {
    pbp::NewLine(p, name, " ", pbp::Phrase(p, 118));
  } else if (x == 2) {
    pbp::NewLine(p, pbp::Phrase(p, 119), " ", name);
  } else if (x <= 4) {
    pbp::NewLine(p, name, " cuts him off");
  } else {
    pbp::NewLine(p, "cut off by ", name);
  }
  const int ta = Roll(p, 3), tb = Roll(p, 2);
  if (ta == 1 && p.teamSlots.Player(def, cutter).InsideDefense >= tb + 8 && n.DefenderFell == 0) {
    const int t = Roll(p, 10);
    if (t == 2 || t == 3) {
      pbp::NewLine(p, t == 2 ? "it's tough to drive on " : "it's not easy to drive on ", name);
    } else if (t == 4) {
      pbp::NewLine(p, "he's a presence in the middle");
    } else {
      pbp::NewLine(p, name,
                   t == 1   ? " is tough to drive on"
                   : t == 5 ? " is strong inside"
                            : " is tough inside");
    }
  }
}

bool FinalPass(Program& p, PassCall& c) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const Side off = g.OffenseSide, def = g.DefenseSide;
  const std::string& passerName = n.AssisterName;
  const std::string& bh = n.BallHandlerName;
  const OffenseCall call = g.OffenseCall;
  const int shooterSlot = p.session.possession.BallHandlerSlot;
  const int option = g.ShotOption[off][g.BallHandler];

  ZqSetOpenStatus::SetShotLocationPhrases(p);
  c.shooterFull = bh;
  // The names are read only when the draw asks for the full name.
  if (Roll(p, 15) == 1) {
    const std::string last = narrate::LastName(p, off, g.BallHandler);
    const std::string& first = narrate::FirstName(p, off, g.BallHandler);
    if (numtext::CharCount(first) + numtext::CharCount(last) < 16) {
      c.shooterFullName = first + " " + last;
      c.shooterFull = c.shooterFullName;
    }
  }
  if (shooterSlot == NextBallSlotValue(p)) return false;  // the shooter already has the ball

  // The passer again after a set-up or game-flow line.
  if (n.PbpLineCount > 0 && (n.PbpLineCount == n.SetUpLine || n.PbpLineCount == n.GameFlowLine)) {
    const int x = Roll(p, 10);
    const std::string& spot = Spot(p, c.passer);
    pbp::NewLine(p, passerName, x <= 2 ? " " : x <= 4 ? " with it " : " with the ball ", spot);
  }

  // A double team on the passer.
  int doubled = 0;
  if (call == OffenseCall::Inside) doubled = p.session.possession.DoubleTeamInside[off][c.passer];
  if (call == OffenseCall::Outside || call == OffenseCall::Drive)
    doubled = p.session.possession.DoubleTeamOutside[off][c.passer];
  if (call == OffenseCall::Three) doubled = p.session.possession.DoubleTeamThree[off][c.passer];
  if (p.session.flow.DefenseSwitched == 1) doubled = 0;
  if (doubled == 1 && n.PbpLineCount > 0 && !codes::Is(pbp::CurrentLine(p), "..") && n.DoubleTeamTold == 0) {
    n.DoubleTeamTold = 1;
    pbp::NewLine(p, pbp::Phrase(p, 80));
    if (Roll(p, 5) == 1) pbp::SetLine(p, "double teamed");
  }

  // The pass line.
  pbp::NewLine(p, "");
  if (Roll(p, 2) == 1) pbp::SetSound(p, 5);
  const std::string& spot = Spot(p, g.BallHandler);
  if (Roll(p, 10) >= 5) {
    // The pass phrase: every draw is made in turn, and the line is written once, with the phrase the
    // last one leaves.
    std::string_view phrase = PhraseT(p, 1);
    if (Roll(p, 3) == 1) {
      const int slot = 183 + Roll(p, 3);
      phrase = pbp::Phrase(p, slot);
    }
    if (Roll(p, 6) == 1) phrase = PassPhrase(p);
    if (Roll(p, 10) == 1) {
      const int slot = 200 + Roll(p, 4);
      phrase = pbp::Phrase(p, slot);
    }
    if (n.DriveAndKick == 1 && (call == OffenseCall::Outside || call == OffenseCall::Three)) {
      if (Roll(p, 2) == 1) phrase = pbp::Phrase(p, 162);
    }
    // "<phrase> <shooter>" without its trailing blanks, then the spot; after a pick and roll the
    // passer's name first.
    std::string_view shooter = c.shooterFull;
    if (!shooter.empty() && shooter.back() == ' ') shooter = numtext::RTrimView(shooter);
    if (shooter.empty()) phrase = numtext::RTrimView(phrase);
    const std::string_view gap = shooter.empty() ? "" : " ";
    if (n.PickAndRollTold == 1) {
      pbp::SetLine(p, passerName, " ", phrase, gap, shooter, " ", spot);
    } else {
      pbp::SetLine(p, phrase, gap, shooter, " ", spot);
    }
    NextBallSlot(p, shooterSlot);
    return false;
  }

  // To the shooter.
  pbp::SetLine(p, "to ", bh, " ", spot);
  if (Roll(p, 4) == 1 && (option > 1 || StartsWith(spot, "inside to"))) pbp::SetLine(p, spot, " to ", bh);
  const int fumble = Roll(p, 150);
  if (fumble == 1 && n.PickAndRollTold != 1) {
    pbp::SetLine(p, passerName, Roll(p, 10) <= 2 ? " lost it" : " lost the ball");
    pbp::NewLine(p, Roll(p, 10) <= 2 ? "into the hands of " : "right to ", bh, "!");
  }
  const int passerSlot = CourtSlotOf(p, off, c.passer);
  const bool bigsAway = shooterSlot != 4 && shooterSlot != 5 && passerSlot != 4 && passerSlot != 5;
  if (Roll(p, 5) == 1 && (call == OffenseCall::Outside || call == OffenseCall::Three) && bigsAway) {
    const int screenerSlot = Roll(p, 2) + 3;
    const std::string screener = LastName(p, off, g.OnCourt[off][screenerSlot]);
    pbp::SetLine(p, "to ", bh, " around a ", screener, " screen");
    if (Roll(p, 2) == 1) pbp::SetLine(p, "to ", bh, " around a screen from ", screener);
    if (Roll(p, 3) == 1) pbp::SetLine(p, bh, " ", PhraseT(p, 250), " ", screener);
  }
  if (Roll(p, 4) == 1 && (call == OffenseCall::Three || call == OffenseCall::Outside)) {
    const int slot = 183 + Roll(p, 3);
    pbp::SetLine(p, pbp::Phrase(p, slot), " ", bh, " ", spot);
    if (Roll(p, 3) == 1) pbp::SetLine(p, PassPhrase(p), " ", bh, " ", spot);
    if (Roll(p, 10) == 1) {
      const int s2 = 200 + Roll(p, 4);
      pbp::SetLine(p, PhraseT(p, s2), " ", bh, " ", spot);
    }
    if (narrate::MoreCharsThan(pbp::CurrentLine(p), 40)) pbp::SetLine(p, "to ", bh, " ", spot);
    if (n.GameFlowLine > 0 && n.PbpLineCount - 1 == n.GameFlowLine) {
      pbp::SetLine(p, passerName, " to ", bh, " ", spot);
    }
  }
  // The line before starts as this one does, over as many characters as the passer's name has: the
  // pass is told with "he".
  const std::size_t len = numtext::CharCount(passerName);
  if (narrate::LeftView(pbp::Line(p, n.PbpLineCount - 1), len) ==
      narrate::LeftView(pbp::CurrentLine(p), len)) {
    pbp::SetLine(p, "he ", pbp::Phrase(p, 36), " ", bh);
    if (Roll(p, 3) == 1) {
      const int slot = 183 + Roll(p, 3);
      pbp::SetLine(p, "he ", pbp::Phrase(p, slot), " ", bh, " inside");
    }
    if (Roll(p, 3) == 1) pbp::SetLine(p, "he ", PassPhrase(p), " ", bh, " inside");
  }
  const int inside = Roll(p, 4);
  if (call == OffenseCall::Inside && inside == 1) {
    if (Roll(p, 7) == 1) c.tipped = 1;
    // The phrase without its last three characters ("passes inside to" becomes "passes inside").
    const std::string_view passesInside = PhraseT(p, 36);
    const std::size_t chars = numtext::CharCount(passesInside);
    // Kept (a): cutting three characters from a shorter phrase would end the program; it leaves "".
    pbp::SetLine(p, chars >= 3 ? narrate::LeftView(passesInside, chars - 3) : "");
    pbp::NextLine(p);
    if (c.tipped == 1) {
      const std::string tipper = LastName(p, def, g.OnCourt[def][Roll(p, 5)]);
      pbp::SetLine(p, tipper, " ", pbp::Phrase(p, 109));
      if (Roll(p, 10) == 1) pbp::SetLine(p, tipper, " tipped it");
      if (Roll(p, 10) == 1) pbp::SetLine(p, tipper, " deflected it");
      pbp::SetSide(p, def);
      if (Roll(p, 10) <= 3) {
        pbp::NewLine(p, bh, " has it");
      } else {
        pbp::NewLine(p, "but right to ", bh);
      }
      pbp::SetSide(p, off);
    } else if (narrate::MoreCharsThan(numtext::TrimView(pbp::Line(p, n.PbpLineCount - 1)), 30)) {
      pbp::SetLine(p, "to ", bh);
    } else {
      pbp::BackOneLine(p);
      pbp::SetLine(p, numtext::TrimView(pbp::CurrentLine(p)), " to ", bh);
    }
  }
  NextBallSlot(p, shooterSlot);
  if (Roll(p, 10) == 1 && option == 3 && call == OffenseCall::Three) {
    pbp::SetLine(p, "to ", bh, " outside");
    pbp::NewLine(p, Roll(p, 10) <= 3 ? "dribbles back" : "steps back");
  }
  return true;
}

void Lob(Program& p, PassCall& c) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const Side off = g.OffenseSide;
  const PlayerRecord& shooter = p.teamSlots.Player(off, g.BallHandler);
  const int dunk = shooter.DunkRating;
  const PlayResult& r = g.PlayResult;

  n.AlleyOop = 0;
  const int a = Roll(p, 3), b = Roll(p, 6), e = Roll(p, 9);
  if (dunk >= e + 1 && n.DriveAndKick != 1 && (dunk >= b + 4 || a == 1)) {
    const int r10 = Roll(p, 10), r4 = Roll(p, 4), r5 = Roll(p, 5), r20 = Roll(p, 20), r6 = Roll(p, 6);
    const int height = p.session.possession.PlayerHeights[off][g.BallHandler];
    bool canLob = dunk >= r10 || height >= r4 + 79 || dunk >= r5 + 5 ||
                  (shooter.BaseYear >= r20 + 1970 && dunk >= r6 + 4);
    if (c.tipped == 1) canLob = false;
    if (canLob && g.OffenseCall == OffenseCall::Inside) {
      if (r == PlayResult::Made || r == PlayResult::MadeFouled) {
        if (Roll(p, 2) == 1) n.AlleyOop = 1;
      } else if (r == PlayResult::Missed || r == PlayResult::MissedFouled) {
        if (Roll(p, 12) == 1) n.AlleyOop = 1;
      }
    }
  }
  const int college = Roll(p, 2);
  const TeamRecord& team = p.league.Teams.at(static_cast<std::size_t>(p.teamSlots.SlotTeam[off]));
  if (engine::Letter(team.TeamType) == 'C' && college == 1) n.AlleyOop = 0;

  if (n.AlleyOop == 1) {
    n.AssisterName = FirstNameRule(p, off, c.passer, coach::CompletedSurname(p, LastName(p, off, c.passer)));
    const std::string& passerName = n.AssisterName;
    const std::string& bh = n.BallHandlerName;
    n.LobNarrated = 1;
    const int x = Roll(p, 10);
    const bool alleyOop = x >= 3 && x <= 5;
    pbp::SetLine(p, passerName,
                 x == 2     ? " lobs it to "
                 : alleyOop ? " with the alley oop to "
                            : " with the lob to ",
                 bh, alleyOop ? ".." : "");
    const int oop = Roll(p, 2);
    if (oop == 1 && n.PbpLineCount > 2 &&
        EndsWith(numtext::TrimView(pbp::Line(p, n.PbpLineCount - 1)), passerName)) {
      pbp::SetLine(p, pbp::Phrase(p, 121), " ", c.shooterFull, "..");
    }
  }
  NextBallSlot(p, p.session.possession.BallHandlerSlot);
}

BallDefenderFacts Closing(Program& p, PassCall& c) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const Side off = g.OffenseSide;
  const std::string& passerName = n.AssisterName;
  const std::string& bh = n.BallHandlerName;
  const OffenseCall call = g.OffenseCall;
  const PlayResult& r = g.PlayResult;
  const bool heave = p.session.possession.LastSecondShot == 1;

  if (heave) {
    pbp::SetLine(p, c.shooterFull, " ", pbp::Phrase(p, 145));
    const int j = Roll(p, 3);
    if (r == PlayResult::NoShot)
      pbp::SetLine(p, LastName(p, off, g.OnCourt[off][j]), " ", pbp::Phrase(p, 145));
  }

  // A lone line starts with the passer's name.
  if (n.PbpLineCount < 2 && !StartsWith(pbp::CurrentLine(p), passerName) && IsHalfCourtCall(call)) {
    const std::string_view line = numtext::TrimView(pbp::CurrentLine(p));
    pbp::SetLine(p, passerName, " ", !codes::Is(line.substr(0, 3), "he ") ? line : line.substr(3));
  }

  // A great pass.
  n.GreatPassTold = 0;
  const int passing = p.teamSlots.Player(off, c.passer).PassingRating;
  const int a = Roll(p, 3), b = Roll(p, 5), cc = Roll(p, 2), d = Roll(p, 5);
  const bool may = (passing >= b + 5 && a == 1) || (passing >= d + 7 && cc == 1);
  if (may && (call == OffenseCall::Drive || call == OffenseCall::Outside || call == OffenseCall::Inside)) {
    if (r == PlayResult::Made || r == PlayResult::MadeFouled) {
      n.GreatPassTold = 1;
    } else if (r == PlayResult::Missed || r == PlayResult::MissedFouled) {
      if (Roll(p, 30) == 1) n.GreatPassTold = 1;
    }
  }
  if (heave) n.GreatPassTold = 0;
  if (n.GreatPassTold == 1) {
    const std::string_view previous = numtext::TrimView(pbp::Line(p, n.PbpLineCount - 1));
    const int early = Roll(p, 3);
    bool full = n.PbpLineCount <= early || EndsWith(previous, "break");
    if (n.PbpLineCount > 1 &&
        (StartsWith(pbp::Line(p, n.PbpLineCount - 1), passerName) || EndsWith(previous, passerName))) {
      full = false;
    }
    if (full) {
      const int x = Roll(p, 10);
      const char* w = x == 2   ? " with a fantastic pass to "
                      : x == 3 ? " with a sweet pass to "
                      : x == 4 ? " with a behind the back pass to "
                      : x == 5 ? " with a no look pass to "
                      : x == 6 ? " with a sensational pass to "
                               : " with a great pass to ";
      pbp::SetLine(p, passerName, w, bh);
    } else {
      pbp::SetLine(p, pbp::Phrase(p, 23), " ", c.shooterFull);
    }
  }

  // The shooter fumbles the catch.
  const int fumble = Roll(p, 15);
  if (n.AlleyOop != 1 && fumble == 1 && call != OffenseCall::Drive) {
    const int f = Roll(p, 10), gg = Roll(p, 30);
    if (r == PlayResult::Turnover || r == PlayResult::Steal || (IsMissedFieldGoal(r) && f == 1) || gg == 1) {
      const int x = Roll(p, 10);
      pbp::NewLine(p, bh, x <= 3 ? " lost it" : x <= 5 ? " dropped it" : " bobbled it");
      pbp::NewLine(p, Roll(p, 10) <= 3 ? "recovered it" : "got it back");
    }
  }

  // A clutch shooter late in a close game.
  if (call == OffenseCall::Three || call == OffenseCall::Inside || call == OffenseCall::Outside) {
    const int late = Roll(p, 3000);
    const int diff = std::abs(g.Score[Side::Visitor] - g.Score[Side::Home]);
    if (g.Period >= p.league.LeagueRules.PeriodsPerGame && g.GameClock < late + 600 && diff < 10) {
      const int clutchBar = Roll(p, 2);
      bool note = p.teamSlots.Player(off, g.BallHandler).ClutchRating > clutchBar + 7;
      if (note) {
        if (r == PlayResult::Made || r == PlayResult::MadeFouled || r == PlayResult::Made3 ||
            r == PlayResult::Made3Fouled || r == PlayResult::MissedFouled) {
        } else if (r == PlayResult::Missed || r == PlayResult::Missed3) {
          if (Roll(p, 2) == 1) note = false;
        } else if (Roll(p, 4) != 4) {
          note = false;
        }
      }
      if (diff > 2 && g.GameClock < 300) note = false;
      if (note) pbp::NewLine(p, pbp::Phrase(p, 151));
    }
  }

  const int slot = CourtSlotOf(p, off, g.BallHandler);
  if (slot > 0) NextBallSlot(p, slot);
  return NarrateOnBallDefense(p);  // how the shooter is guarded
}

}  // namespace ZQDESCRIPTIONS::pass
