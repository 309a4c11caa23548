#include <cstdlib>
#include <string>
#include <string_view>

#include "base/numtext.h"
#include "narration/field_text.h"
#include "narration/flow_narrators.h"
#include "narration/narrator_tools.h"
#include "narration/player_names.h"
#include "program/codes.h"

namespace ZQDESCRIPTIONS {
namespace {

using narrate::Roll;

// Redraws that the narration repeats until they differ from a slot always end within a few tries;
// the bound only guards a broken table.
constexpr int kRedrawBound = 1000;

const TeamRecord& TeamOf(const Program& p, Side side) {
  return p.league.Teams.at(static_cast<std::size_t>(p.teamSlots.SlotTeam[side]));
}

int OnCourt(const Program& p, Side side, int slot) {
  return slot >= 1 && slot <= 5 ? p.session.game.OnCourt[side][static_cast<std::size_t>(slot)] : 0;
}

const std::string& SlotLastName(Program& p, Side side, int slot) {
  return narrate::LastName(p, side, OnCourt(p, side, slot));
}

// The plain bring-up of `x`, written over the current line.
void SetPlainBringUp(Program& p, std::string_view x) {
  const int r = Roll(p, 10);
  switch (r) {
    case 1:
      return pbp::SetLine(p, x, " brings it up");
    case 2:
      return pbp::SetLine(p, x, " brings the ball up");
    case 3:
      return pbp::SetLine(p, x, " bringing it up");
    case 4:
    case 5:
      return pbp::SetLine(p, x, " takes it into the frontcourt");
    case 6:
    case 7:
      return pbp::SetLine(p, x, " dribbles into the frontcourt");
    case 8:
      return pbp::SetLine(p, x, " bringing the ball up");
    default:
      return pbp::SetLine(p, x, " ", pbp::Phrase(p, 195));
  }
}

// The pass to the court player at PassReceiverSlot, told with his name as the court slot's name: a
// slot's name is read from the record when a pass to it is told.
void TellPassToReceiver(Program& p) {
  NarrationState& n = p.session.narration;
  const int slot = n.PassReceiverSlot;
  const Side off = p.session.game.OffenseSide;
  if (slot >= 1 && slot <= 5) {
    pbp::AssignText(n.CourtSlotNames[static_cast<std::size_t>(slot)],
                    narrate::LastName(p, off, OnCourt(p, off, slot)));
  }
  NarratePassToReceiver(p);
}

// The pass of the bring-up to the player at `slot`: the line already opened gets the ball there.
void PassTo(Program& p, int slot) {
  NarrationState& n = p.session.narration;
  pbp::SetBallSlot(p, n.PbpLineCount, slot);
  n.PassReceiverSlot = slot;
  n.NarratedBallHolder = OnCourt(p, p.session.game.OffenseSide, slot);
  TellPassToReceiver(p);
}

// A backcourt play ends with the pass to the player who takes it.
void BackcourtPass(Program& p) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  pbp::NextLine(p);
  if (Roll(p, 2) == 1) pbp::SetSound(p, 5);
  const std::string& b = n.BallHandlerName;
  if (Roll(p, 10) <= 4) {
    pbp::SetLine(p, "passes to ", b);
  } else {
    pbp::SetLine(p, numtext::TrimView(pbp::Phrase(p, 1)), " ", b);
  }
  if (Roll(p, 3) == 1) {
    const int slot = 183 + Roll(p, 3);
    pbp::SetLine(p, narrate::PhraseR(p, slot), " ", b);
  }
  if (Roll(p, 3) == 1) pbp::SetLine(p, p.phrases.PassPhrases[static_cast<std::size_t>(Roll(p, 20))], " ", b);
  if (Roll(p, 10) == 1) {
    const int slot = 200 + Roll(p, 4);
    pbp::SetLine(p, narrate::PhraseR(p, slot), " ", b);
  }
  n.NarratedBallHolder = g.BallHandler;
  pbp::SetBallSlot(p, n.PbpLineCount, p.session.possession.BallHandlerSlot);
}

}  // namespace

void NarrateShotClockWindingDown(Program& p) {
  if (p.settings.QXsetup.PbpStyle == 0) pbp::NewLine(p, pbp::Phrase(p, 97));
}

void NarratePressDefense(Program& p) {
  if (p.settings.QXsetup.PbpStyle != 0) return;
  const GameState& g = p.session.game;
  const Side off = g.OffenseSide, def = g.DefenseSide;
  static constexpr int kSlotByPressure[5] = {0, 132, 131, 134, 133};
  const int pressure = g.DefensePressure[def];
  if (pressure < 1 || pressure > 4) return;
  pbp::NewLine(p, p.session.narration.SideName[def], " ", pbp::Phrase(p, kSlotByPressure[pressure]));

  const int often = Roll(p, 20);
  const int lost = Roll(p, 3);
  const bool lostBall = g.PlayResult == PlayResult::Steal || g.PlayResult == PlayResult::Turnover;
  if (!(often == 1 || (lostBall && (g.BallHandler == OnCourt(p, off, 1) || lost == 1)))) return;
  std::string subject = p.session.narration.SideName[off];
  const bool guard = Roll(p, 3) == 1;
  if (guard) subject = narrate::Rtrimmed(p.teamSlots.Player(off, OnCourt(p, off, 1)).LastName);
  const int r = Roll(p, 10);
  if (r <= 3) {
    pbp::NewLine(p, subject, " is having trouble");
  } else {
    pbp::NewLine(p, "it's giving ", subject, " problems");
  }
  if (guard) pbp::SetBallSlot(p, p.session.narration.PbpLineCount, 1);
}

void NarrateFastbreakStart(Program& p) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  if (p.settings.QXsetup.PbpStyle != 0 || p.session.possession.Breakaway == 1) return;
  const Side off = g.OffenseSide;
  const TeamRecord& team = TeamOf(p, off);
  const std::string& nickname = narrate::NameTextsOf(n.SideNicknameTexts[off], team.Nickname).trimmed;
  const bool nicknameDiffers = !narrate::SameTrimmed(nickname, team.City);

  // The side word: now and then the visitors' nickname.
  const int a = Roll(p, 3);
  const int b = Roll(p, 3);
  const bool byNickname = off == Side::Visitor && a == 1 && b == 1 && nicknameDiffers;
  const std::string& side = byNickname ? nickname : n.SideName[off];

  // The outlet pass.
  n.FastbreakTrailer = 0;
  const std::string& outlet = p.session.coach.OutletPasserName;
  const bool outletNamed = narrate::MoreCharsThan(outlet, 2);
  const int quick = Roll(p, 10);
  if ((quick == 1 || outletNamed) && p.session.possession.FastbreakAttackers >= 3) {
    for (int tries = 0; n.FastbreakTrailer == 0 && tries < kRedrawBound; ++tries) {
      const int d = Roll(p, 5);
      const int player = OnCourt(p, off, d);
      const int notAssister = Roll(p, 5);
      const int notHandler = Roll(p, 5);
      if ((player != g.Assister || notAssister == 1) && (player != g.BallHandler || notHandler == 1)) {
        const int late = Roll(p, 30);
        const int reach = Roll(p, 5);
        if (d <= 2 || (late == 1 && d <= reach)) n.FastbreakTrailer = player;
      }
    }
    n.PasserShownWithBall = 0;
    const int r = Roll(p, 10);
    pbp::NewLine(p, r <= 2   ? std::string_view("quick outlet pass")
                    : r <= 4 ? std::string_view("outlet pass")
                             : std::string_view(pbp::Phrase(p, 198)));
    const int named = Roll(p, 2);
    const int passer = p.session.coach.OutletPasser;
    if (outletNamed && named == 1 && passer != g.BallHandler && passer != g.Assister) {
      const int w = Roll(p, 10);
      if (w <= 2) {
        pbp::SetLine(p, outlet, " with the quick outlet pass");
      } else if (w == 3) {
        pbp::SetLine(p, outlet, " with the outlet pass");
      } else if (w == 4) {
        pbp::SetLine(p, outlet, " gets it out quickly");
      } else {
        pbp::Append(p, " by ");
        pbp::AppendRaw(p, outlet);
      }
    }
  }

  // On the break.
  pbp::NewLine(p, side, " ", pbp::Phrase(p, 81));
  if (byNickname) {
    const int r = Roll(p, 10);
    pbp::SetLine(p, "the ", side, (r <= 3 ? " on the fastbreak" : r == 4 ? " on the run" : " on the break"));
  }

  // The numbers of the break.
  const int attackers = p.session.possession.FastbreakAttackers,
            defenders = p.session.possession.FastbreakDefenders;
  const std::string A = std::to_string(attackers), D = std::to_string(defenders);
  const int half = Roll(p, 2);
  if ((half == 1 && attackers > defenders) || attackers > defenders + 1) {
    if (Roll(p, 2) == 1) pbp::NextLine(p);
    // The line is written as each wording is chosen; a later choice writes over it.
    const int r = Roll(p, 10);
    if (r == 1) {
      pbp::SetLine(p, A, " on ", D, " break");
    } else if (r == 2) {
      pbp::SetLine(p, A, " on ", D, " fastbreak");
    } else if (r == 3) {
      pbp::SetLine(p, A, " on ", D, " bust out");
    } else if (r == 4) {
      pbp::SetLine(p, A, " on ", D, " break out");
    } else {
      pbp::SetLine(p, n.SideName[off], " with a ", A, " on ", D, " break");
      if (Roll(p, 2) == 1 && nicknameDiffers)
        pbp::SetLine(p, "the ", nickname, " with a ", A, " on ", D, " break");
    }
    const int gold = Roll(p, 5);
    if (gold == 1 && attackers > defenders + 1 && n.DefenseGetsBack != 1) {
      if (Roll(p, 10) <= 3) {
        pbp::SetLine(p, side, " with numbers");
      } else {
        pbp::SetLine(p, A, " on ", D, " gold rush");
      }
    }
  }

  // The defense got back.
  if (n.DefenseGetsBack == 1) {
    static const char* kBack[11] = {"",
                                    " is back",
                                    " is back",
                                    " hustles back",
                                    " is back on defense",
                                    " is back on defense",
                                    " slows the break",
                                    " slows them down",
                                    " is back to defend",
                                    " is back to defend",
                                    " is back to defend"};
    const std::string name = narrate::Trimmed(TeamOf(p, g.DefenseSide).City);
    pbp::NewLine(p, name, kBack[Roll(p, 10)]);
  }
}

void NarrateBringBallUp(Program& p) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const PossessionState& s = p.session.possession;
  const Side off = g.OffenseSide, def = g.DefenseSide;
  n.BallBroughtUp = 1;
  n.LastReceiverName.clear();
  if (g.GameClock < 30) return;

  // The carrier: mostly the point guard, in old seasons more often the shooting guard.
  int carrier = 1;
  if (Roll(p, 5) == 1) carrier = 2;
  const int oldStyle = Roll(p, 4);
  const int yearMark = 1975 + Roll(p, 10);
  if (oldStyle == 1 && TeamOf(p, off).SeasonYear <= yearMark) carrier = 2;
  if (Roll(p, 20) == 1) carrier = Roll(p, 3);
  if (Roll(p, 100) == 1) carrier = Roll(p, 5);
  if (s.InboundSpot >= 3) carrier = 1;
  n.BallBringerSlot = carrier;

  const std::string* carrierName = &SlotLastName(p, off, carrier);
  const int nick = Roll(p, 20);
  if (off == Side::Home && nick == 1 && p.session.flow.BackcourtPhase == 0) {
    const std::string& nickname =
        p.teamSlots.PlayerNicknames[Side::Home][static_cast<std::size_t>(OnCourt(p, off, carrier))];
    if (narrate::MoreCharsThan(nickname, 2)) carrierName = &nickname;
  }
  const std::string& c = *carrierName;
  const std::string& t = n.SideName[off];

  const int pressure = g.DefensePressure[def];
  std::string_view press = pressure == 1 || pressure == 3   ? "trap"
                           : pressure == 2 || pressure == 4 ? "press"
                                                            : "";
  if (g.Period >= p.league.LeagueRules.PeriodsPerGame) {
    const int margin = std::abs(g.Score[Side::Visitor] - g.Score[Side::Home]);
    if ((margin >= 10 && g.GameClock < 900) || (margin >= 7 && g.GameClock < 300)) press = {};
  }

  n.BringUpBallSlot = carrier;
  pbp::NextLine(p);
  n.BringUpLine = n.PbpLineCount;
  bool named = true;
  if (press.empty()) {
    SetPlainBringUp(p, c);
    if (Roll(p, 20) == 1) pbp::SetLine(p, c, " ", pbp::Phrase(p, 206), " ", t);
    const int screen = Roll(p, 5);
    if (screen == 1 && g.GameClock > 300 && g.PlayTimeUsed > 100 && n.PbpLineCount >= 2) {
      const std::string_view setsScreen = numtext::TrimView(pbp::Phrase(p, 250));
      pbp::NewLine(p, setsScreen, " ", SlotLastName(p, off, 3 + Roll(p, 2)));
    }
    n.PassReceiverSlot = carrier;
    pbp::SetBallSlot(p, n.PbpLineCount, carrier);
    n.NarratedBallHolder = OnCourt(p, off, carrier);
    // The point guard brings it up and hands it over.
    if (Roll(p, 2) == 1 && carrier != 1) {
      SetPlainBringUp(p, SlotLastName(p, off, 1));
      pbp::NextLine(p);
      PassTo(p, carrier);
      n.NarratedBallHolder = OnCourt(p, off, pbp::BallSlot(p, n.PbpLineCount));
      n.BringUpBallSlot = carrier;
    }
  } else {
    const int r = Roll(p, 10);
    if (r == 1) {
      pbp::SetLine(p, c, " trying to beat the ", press);
    } else if (r == 2) {
      pbp::SetLine(p, c, " working against the ", press);
    } else if (r == 3) {
      pbp::SetLine(p, c, " against the ", press);
    } else {
      pbp::SetLine(p, t, " trying to beat the ", press);
      named = false;
    }
    if (carrier >= 3) pbp::AppendRaw(p, "!");
    const int struggle = Roll(p, 30);
    const int onTurnover = Roll(p, 3);
    if (struggle == 1 || (onTurnover == 1 && g.PlayResult == PlayResult::Turnover)) {
      const int w = Roll(p, 10);
      named = w <= 3;
      if (named) {
        pbp::SetLine(p, c, " struggling to beat the ", press);
      } else {
        pbp::SetLine(p, t, " struggling against the ", press);
      }
    }
    n.PassReceiverSlot = carrier;
  }
  if (named) n.BallBringer = OnCourt(p, off, carrier);
  if (g.PlayResult == PlayResult::MoveUp || (s.QuickFoul[def] == 3 && g.FoulAwayFromBall == 1)) {
    return;
  }

  // Passes around the perimeter before the play.
  bool passing = Roll(p, 2) == 1;
  const int halfPress = Roll(p, 10);
  const int fullPress = Roll(p, 10);
  if (((pressure == 1 || pressure == 2) && halfPress <= 2) ||
      ((pressure == 3 || pressure == 4) && fullPress <= 4)) {
    passing = true;
  }
  if (g.ShotClock < 50 || g.GameClock < 50 || s.QuickFoul[def] >= 1 || s.QuickShot[off] == 1) {
    passing = false;
  }
  if (passing) {
    pbp::NextLine(p);
    if (Roll(p, 2) == 1) pbp::SetSound(p, 5);
    int k = 0;
    for (int tries = 0; tries < kRedrawBound; ++tries) {
      k = 2;
      if (Roll(p, 3) == 1) k = 1 + Roll(p, 2);
      if (Roll(p, 5) == 1) k = 1 + Roll(p, 4);
      if (k != n.PassReceiverSlot) break;
    }
    PassTo(p, k);
    const std::string& passLine = pbp::CurrentLine(p);
    if (!named && !narrate::StartsWith(passLine, "he")) pbp::SetLine(p, c, " ", passLine);
    int previous = k;
    for (int round = 1; round <= 10; ++round) {
      if (Roll(p, 7) != 1) continue;
      int j = 0;
      for (int tries = 0; tries < kRedrawBound; ++tries) {
        j = Roll(p, 2);
        if (Roll(p, 3) == 1) j = Roll(p, 3);
        if (Roll(p, 5) == 1) j = Roll(p, 5);
        const int early = Roll(p, 3);
        const int reach = Roll(p, 5);
        if (early == 1 && round <= reach) j = Roll(p, 5);
        if (j != pbp::BallSlot(p, n.PbpLineCount) && j != previous) break;
      }
      pbp::NextLine(p);
      n.BringUpBallSlot = j;
      PassTo(p, j);
      previous = j;
    }
    // Back to the carrier.
    if (pbp::BallSlot(p, n.PbpLineCount) != carrier) {
      pbp::NextLine(p);
      pbp::SetBallSlot(p, n.PbpLineCount, carrier);
      n.BringUpBallSlot = carrier;
      n.NarratedBallHolder = OnCourt(p, off, carrier);
      if (Roll(p, 10) <= 7) {
        n.PassReceiverSlot = carrier;
        TellPassToReceiver(p);
      } else {
        pbp::SetLine(p, "back to ", c);
      }
    }
    named = true;
  }
  if (!named) pbp::NewLine(p, c, " with the ball");
  n.NarratedBallHolder = OnCourt(p, off, carrier);
  pbp::SetBallSlot(p, n.PbpLineCount, carrier);
  if (p.session.flow.BackcourtPhase == 1 && n.NarratedBallHolder != g.BallHandler && c != n.BallHandlerName)
    BackcourtPass(p);
  n.BringUpEndLine = n.PbpLineCount;
}

}  // namespace ZQDESCRIPTIONS
