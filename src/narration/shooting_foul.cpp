#include <algorithm>
#include <cstdlib>
#include <string>

#include "base/numtext.h"
#include "narration/field_text.h"
#include "narration/narrator_tools.h"
#include "narration/player_names.h"
#include "narration/scoring_narrators.h"
#include "program/codes.h"
#include "program/text_field.h"

namespace ZQDESCRIPTIONS {

using narrate::PhraseR;
using narrate::Roll;

namespace {

const PlayerRecord& Fouler(const Program& p) {
  return p.teamSlots.Player(p.session.game.DefenseSide, p.session.game.Fouler);
}

TeamRecord& SideTeam(Program& p, Side side) {
  return p.league.Teams.at(static_cast<std::size_t>(p.teamSlots.SlotTeam[side]));
}

// Personal fouls per 48 minutes of the fouler's real season.
float FoulRate(const PlayerRecord& fouler) {
  const StatLine& real = fouler.Stats[kRealSet];
  const int fouls = real.PersonalFouls, minutes = real.Minutes;
  return static_cast<float>(fouls / (minutes + 0.001) * 48);
}

void MissedShotFoul(Program& p) {
  NarrationState& n = p.session.narration;
  const std::string& f = n.FoulerName;
  const std::string& bhn = n.BallHandlerName;
  pbp::NewLine(p, PhraseR(p, 52), " ", f);
  if (Roll(p, 3) == 1) {
    NarrateFoulCalled(p);
    pbp::SetLine(p, "but ", pbp::CurrentLine(p));
  }
  if (Roll(p, 20) == 1) pbp::SetLine(p, "but ", bhn, " draws the foul on ", f);
  if (Roll(p, 5) == 1) {
    const std::string pronoun = engine::Letter(SideTeam(p, Side::Visitor).Sex) == 'W' ? "her" : "him";
    const int d = Roll(p, 10);
    if (d == 1) {
      pbp::SetLine(p, "but ", f, " hit the  arm");
    } else if (d == 2) {
      pbp::SetLine(p, "but ", f, " got ", pronoun, " on the arm");
    } else if (d == 3) {
      pbp::SetLine(p, "but ", f, " got ", pronoun, " on the hand");
    } else if (d == 4) {
      pbp::SetLine(p, "but ", f, " got ", pronoun, " with the body");
    } else {
      pbp::SetLine(p, "but ", f, " ", pbp::Phrase(p, 199));
      if (codes::Is(pronoun, "her")) pbp::SetLine(p, "but ", f, " got her with the body");
    }
  }
  if (n.HardFoul == 1) {
    const int d = Roll(p, 10);
    if (d == 1) {
      pbp::SetLine(p, bhn, " is hammered by ", f);
    } else if (d == 2 || d >= 9) {
      pbp::SetLine(p, bhn, " is fouled hard by ", f);
    } else if (d == 3) {
      pbp::SetLine(p, f, " hammered ", bhn);
    } else if (d == 4) {
      pbp::SetLine(p, bhn, " is nailed by ", f);
    } else {
      pbp::SetLine(p, bhn, " ", numtext::TrimView(pbp::Phrase(p, 242)), " ", f);
    }
  }
  {
    const int a = Roll(p, 10);
    if (a == 1 && n.HardFoul == 0) {
      pbp::SetLine(p,
                   Roll(p, 10) == 1 ? "but somebody got him on the hand" : "but somebody got him on the arm");
      const int d = Roll(p, 10);
      if (d <= 4) {
        pbp::NewLine(p, f, d <= 2 ? " is called for the foul" : " is whistled for the foul");
      } else {
        pbp::NewLine(p, "the foul is called on ", f);
      }
    }
  }
  {
    const int a = Roll(p, 100);
    if (a == 1 && n.HardFoul == 0) {
      NarrateBeggingForCall(p);
      if (Roll(p, 3) == 1) pbp::NewLine(p, "he'll get it");
      pbp::NextLine(p);
      NarrateFoulCalled(p);
    }
  }
}

// False when the short and-one form ends the narration.
bool MadeShotFoul(Program& p) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const std::string& f = n.FoulerName;
  if (Roll(p, 10) == 1) {
    const int d = Roll(p, 10);
    if (d <= 3) {
      pbp::SetLine(p, "good and he's fouled by ", f, "!");
    } else if (d <= 7) {
      pbp::SetLine(p, numtext::TrimView(pbp::Phrase(p, 226)), " ", f, "!");
    } else {
      pbp::SetLine(p, "count it and he's fouled by ", f, "!");
    }
    pbp::AppendGamePoints(
        p, narrate::GamePoints(narrate::Shooter(p)) + (g.PlayResult == PlayResult::Made3Fouled ? 3 : 2));
    return false;
  }
  pbp::NewLine(p, PhraseR(p, 51), " ", f, "!");
  if (Roll(p, 5) == 1) {
    const int d = Roll(p, 10);
    if (d == 1) {
      pbp::SetLine(p, "and ", f, " hit his arm!");
    } else if (d == 2) {
      pbp::SetLine(p, "and ", f, " got him on the arm!");
    } else if (d == 3) {
      pbp::SetLine(p, "and ", f, " got him on the hand!");
    } else if (d <= 7) {
      pbp::SetLine(p, "and ", f, " ", numtext::TrimView(pbp::Phrase(p, 199)), "!");
    } else {
      pbp::SetLine(p, "and ", f, " fouled him!");
    }
  }
  if (n.HardFoul == 1) {
    const int d = Roll(p, 10);
    if (d == 1) {
      pbp::SetLine(p, "and he's hammered by ", f, "!");
    } else if (d == 2 || d >= 9) {
      pbp::SetLine(p, "and he's fouled hard by ", f, "!");
    } else if (d == 3) {
      pbp::SetLine(p, "and ", f, " hit him hard on the shot!");
    } else if (d == 4) {
      pbp::SetLine(p, "and ", f, " hammered him!");
    } else if (d == 5) {
      pbp::SetLine(p, "and ", f, " got him with the body!");
    } else {
      pbp::SetLine(p, numtext::TrimView(pbp::Phrase(p, 227)), " ", f, "!");
    }
  }
  if (g.PlayResult == PlayResult::Made3Fouled) pbp::NewLine(p, numtext::TrimView(pbp::Phrase(p, 221)));
  return true;
}

}  // namespace

BallDefenderFacts DecideHardFoul(Program& p) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const PossessionState& s = p.session.possession;
  const Side off = g.OffenseSide, def = g.DefenseSide;
  BallDefenderFacts facts;
  n.HardFoul = 0;
  if (Roll(p, 100) <= 30) {
    int defender = 0;
    for (int j = 1; j <= 5; ++j) {
      if (g.OnCourt[off][j] == g.BallHandler) {
        const int slot = p.session.coach.ActiveMatchups[def][j];
        if (slot >= 1 && slot <= 5) defender = g.OnCourt[def][slot];
      }
    }
    facts.ballDefender = defender;
    if (defender >= 1 && g.Fouler >= 1) {
      facts.ballDefenderName = narrate::LastNameR(p, def, defender);
      const PlayerRecord& fouler = Fouler(p);
      if (Roll(p, 50) == 1) n.HardFoul = 1;
      const int dq = fouler.Stats[kRealSet].Disqualifications;
      if (dq >= Roll(p, 8) + 2) n.HardFoul = 1;
      {
        const int a = Roll(p, 8), b = Roll(p, 3);
        if (a >= fouler.SportsmanshipRating && b == 1) n.HardFoul = 1;
      }
      {
        const float r = ZQLOAD::RandomFraction(p);
        if (5 * r + 5 < FoulRate(fouler)) n.HardFoul = 1;
      }
      {
        const float r = ZQLOAD::RandomFraction(p);
        const float rate = FoulRate(fouler);
        if (Roll(p, 50) == 1 && 10 * r < rate) n.HardFoul = 1;
      }
    }
  }
  const int avoid = Roll(p, 10);
  if (s.NoFouls[def] == 1 && avoid <= 9) n.HardFoul = 0;
  return facts;
}

void NarrateFoulCalled(Program& p) {
  NarrationState& n = p.session.narration;
  std::string name = n.FoulerName;
  {
    const PlayerRecord& fouler = Fouler(p);
    // The names are read only when the draw asks for the full name.
    if (Roll(p, 10) == 1) {
      const std::string first = narrate::Trimmed(fouler.FirstName), last = narrate::Trimmed(fouler.LastName);
      if (numtext::CharCount(first) + numtext::CharCount(last) <= 15) name = first + " " + last;
    }
  }
  const int d = Roll(p, 10);
  if (d == 3) {
    pbp::SetLine(p, "a foul is whistled on ", name);
  } else if (d >= 5) {
    pbp::SetLine(p, "a foul is called on ", name);
  } else {
    pbp::SetLine(p, name,
                 d == 1   ? " is called for the foul"
                 : d == 2 ? " is called for a foul"
                          : " is whistled for a foul");
  }
}

BallDefenderFacts NarrateShootingFoul(Program& p) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const PlayResult& r = g.PlayResult;
  if (n.FoulOnShotNarrated == 1) return {};
  BallDefenderFacts facts = DecideHardFoul(p);
  if (r == PlayResult::MissedFouled || r == PlayResult::Missed3Fouled) {
    MissedShotFoul(p);
  } else if (r == PlayResult::MadeFouled || r == PlayResult::Made3Fouled) {
    if (!MadeShotFoul(p)) return facts;
  }
  pbp::SetEvent(p, 11);
  n.FoulWhistleMarked = 1;
  pbp::SetSound(p, 2);
  if (r == PlayResult::MissedFouled || r == PlayResult::MadeFouled) {
    const int d = Roll(p, 7);
    if (g.OffenseCall == OffenseCall::Inside && n.PumpFake == 1 && n.HardFoul == 0 && d == 1)
      pbp::SetLine(p, n.FoulerName, " ", pbp::Phrase(p, 107));
  }
  const int margin = std::abs(g.Score[Side::Visitor] - g.Score[Side::Home]);
  const bool neutral = p.session.possession.NeutralCourt;
  if (r == PlayResult::MissedFouled || r == PlayResult::MadeFouled || r == PlayResult::Made3Fouled) {
    const int q = Roll(p, 100);
    if (n.PumpFake != 1 && n.HardFoul == 0 && q == 1) NarrateQuestionableCall(p);
    const int a = Roll(p, 10), b = Roll(p, 10);
    if (g.DefenseSide == Side::Home && n.PumpFake != 1 && n.HardFoul == 0 && a == 1 && margin < 10 + b) {
      pbp::NewLine(p, "the crowd didn't like that call");
      const int c = Roll(p, 2);
      if (!neutral && c == 1) {
        pbp::SetLine(p, narrate::Trimmed(SideTeam(p, Side::Home).ArenaName), " didn't like the call");
        n.PbpLineCrowdSound[static_cast<std::size_t>(std::clamp<int>(n.PbpLineCount, 0, 100))] = 66;
      }
    }
  }
  const int a = Roll(p, 5), b = Roll(p, 2);
  if (!neutral && g.OffenseSide == Side::Home && r == PlayResult::Made3Fouled &&
      g.Score[g.OffenseSide] > g.Score[g.DefenseSide] && margin < 10 + a && b == 1) {
    pbp::NewLine(p, narrate::Trimmed(SideTeam(p, Side::Home).ArenaName), " is on its feet!");
  }
  return facts;
}

}  // namespace ZQDESCRIPTIONS
