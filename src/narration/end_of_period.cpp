#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "base/numtext.h"
#include "narration/field_text.h"
#include "narration/flow_narrators.h"
#include "narration/narrator_calls.h"
#include "narration/narrator_tools.h"
#include "narration/possession_flow_narrators.h"
#include "narration/shot_narrators.h"
#include "program/codes.h"

namespace ZQclock {
namespace {

using narrate::Roll;

std::string TeamName(const Program& p, Side side) {
  return narrate::Trimmed(p.league.Teams.at(static_cast<std::size_t>(p.teamSlots.SlotTeam[side])).City);
}

// The leaders' names joined ("Adams, Baker and Cole") in a buffer that holds every name of a roster.
class LeaderNames {
 public:
  void add(std::string_view name, bool first, bool last) {
    if (!first) put(last ? " and " : ", ");
    put(name);
  }
  std::string_view view() const { return {bytes_, size_}; }

 private:
  void put(std::string_view part) {
    const std::size_t n = std::min(part.size(), sizeof bytes_ - size_);
    std::memcpy(bytes_ + size_, part.data(), n);
    size_ += n;
  }
  // Up to 30 names, a short name converted to at most three bytes a character, and a joiner each.
  char bytes_[30 * (3 * sizeof(decltype(PlayerRecord::ShortName)::bytes) + 5)];
  std::size_t size_ = 0;
};

// The side's leading scorers of the game: "Adams and Baker lead Boston with 12 points".
void LeaderLines(Program& p, Side side) {
  int best = 0;
  for (int place = 1; place <= 30; ++place) {
    const PlayerRecord& player = p.teamSlots.Player(side, place);
    if (player.TeamNumber != p.teamSlots.SlotTeam[side]) continue;
    best = std::max(best, narrate::GamePoints(player));
  }
  std::array<int, 30> leaders{};
  std::size_t count = 0;
  for (int place = 1; place <= 30; ++place) {
    const PlayerRecord& player = p.teamSlots.Player(side, place);
    if (player.TeamNumber != p.teamSlots.SlotTeam[side] || narrate::GamePoints(player) != best) continue;
    leaders[count++] = place;
  }
  LeaderNames joined;
  std::string name;
  for (std::size_t i = 0; i < count; ++i) {
    narrate::AssignTrimmed(name, p.teamSlots.Player(side, leaders[i]).ShortName);
    joined.add(name, i == 0, i + 1 == count);
  }
  const std::string_view names = joined.view();
  const std::string_view points = side == Side::Visitor ? " points" : "";
  const std::string_view verb =
      Roll(p, 3) == 1 ? (count == 1 ? "tops " : "top ") : (count == 1 ? "leads " : "lead ");
  const std::string& sideName = p.session.narration.SideName[side];
  const std::string bestText = numtext::Str(best);
  const bool shortNames = numtext::CharCount(names) <= 20;
  pbp::NewLine(p, "");
  pbp::SetSide(p, side);
  if (Roll(p, 4) == 1) {
    if (shortNames) {
      pbp::SetLine(p, sideName, " is led by ", names, " with", bestText, points);
    } else {
      pbp::SetLine(p, sideName, " is led by");
      pbp::NewLine(p, names, " with", bestText, points);
      pbp::SetSide(p, side);
    }
  } else if (shortNames) {
    pbp::SetLine(p, names, " ", verb, sideName, " with", bestText, points);
  } else {
    pbp::SetLine(p, names);
    pbp::NewLine(p, verb, sideName, " with", bestText, points);
    pbp::SetSide(p, side);
  }
}

}  // namespace

void NarratePeriodHorn(Program& p, bool freeThrowsToCome) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  n.JumpBallCircle = 0;
  n.PeriodEnded = 1;
  if (freeThrowsToCome) return;

  const int review = Roll(p, 8);
  if (p.league.LeagueRules.ReplayReviews == 1 && n.BuzzerNarrated == 1 && IsMadeFieldGoal(g.PlayResult) &&
      review == 1) {
    pbp::NewLine(p, "..");
    pbp::NewLine(p, "this one will be reviewed");
    pbp::NewLine(p, "..");
    pbp::NewLine(p, "..");
    pbp::NewLine(p, g.OffenseSide == Side::Home ? "count it!" : "count it");
  }
  // The spoken score sentence. Nothing speaks it in fast mode: there only its draw is made, which the end
  // of a period makes in every game.
  if (g.FastMode == 0) {
    ZqSoundSpeech::ComposePeriodEndScore(p);
  } else {
    ZqSoundSpeech::DrawPeriodEndWording(p);
  }
}

void NarrateEndOfPeriod(Program& p, OffenseCall endingCall) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const int periods = p.league.LeagueRules.PeriodsPerGame;
  const Side off = g.OffenseSide, def = g.DefenseSide;
  n.EndingPlayCall = endingCall;

  const int own = g.Score[off], other = g.Score[def];
  const bool tied = g.Score[Side::Visitor] == g.Score[Side::Home];
  const int margin = std::abs(g.Score[Side::Visitor] - g.Score[Side::Home]);
  const bool lastPeriod = g.Period >= periods;
  const bool winner = own > other && lastPeriod &&
                      ((g.PlayResult == PlayResult::Made && own - 2 <= other) ||
                       (g.PlayResult == PlayResult::Made3 && own - 3 <= other));
  if (winner) {
    pbp::Append(p, "!");
    const int r = Roll(p, 10);
    const std::string& offName = n.SideName[off];
    if (r <= 3) {
      pbp::NewLine(p, "game winner!");
    } else if (r <= 5) {
      pbp::NewLine(p, offName, " wins!");
    } else if (r == 6) {
      pbp::NewLine(p, n.BallHandlerName, " wins it for ", offName, "!");
    } else {
      pbp::NewLine(p, "for the win!");
    }
  }

  if (g.FinalHorn != 1) {
    pbp::NextLine(p);
    std::string_view text;  // a wording or a phrase of the table
    if (!lastPeriod) {
      if (g.Period == 1) {
        text = periods == 2 ? "end of the first half" : "end of the 1st quarter";
      } else if (g.Period == 2) {
        text = periods == 4 ? "the end of the first half" : "end of the 2nd quarter";
      } else if (g.Period == 3) {
        text = "end of the 3rd quarter";
      }
    } else {
      if (!tied && own - other >= 4 && n.EndingPlayCall == OffenseCall::HoldBall && n.LateHoldBall == 0) {
        ZQDESCRIPTIONS::NarrateKillingClock(p);
        n.LateHoldBall = 1;
        pbp::NewLine(p, "..");
        pbp::NextLine(p);
      }
      if ((g.PlayResult == PlayResult::NoShot || g.PlayResult == PlayResult::MoveUp) && own - other <= -1 &&
          own - other >= -3 && n.NoShotToldAtEnd != 1 && n.BuzzerNarrated == 0) {
        n.NoShotCalledByClock = 1;
        ZQDESCRIPTIONS::NarrateNoShotAtHorn(p);
        pbp::NextLineIfUsed(p);
        pbp::SetLine(p, "..");
        pbp::NextLine(p);
      }
      if (g.PlayResult == PlayResult::InEasy || g.PlayResult == PlayResult::Burn ||
          g.PlayResult == PlayResult::MoveUp) {
        if (own > other || margin >= 7) {
          ZQDESCRIPTIONS::NarrateKillingClock(p);
        } else if (n.NoShotToldAtEnd != 1) {
          pbp::SetLine(p, TeamName(p, off), " won't get a shot off");
        }
        pbp::NextLineIfUsed(p);
        pbp::SetLine(p, "..");
        pbp::NextLine(p);
      }
      text = pbp::Phrase(p, tied ? 99 : 98);
    }
    pbp::SetLine(p, text);
    const std::string& before = pbp::Line(p, n.PbpLineCount - 1);
    if (n.PbpLineCount >= 2 && (codes::Is(before, "Game Over") || codes::Is(before, "Overtime")))
      pbp::BackOneLine(p);
  }

  if (lastPeriod && margin <= 2 && !tied)
    pbp::NewLine(p, Roll(p, 10) <= 3 ? "what a ball game!" : "what a game!");
  if (winner) {
    if (off == Side::Home) {
      pbp::NewLine(p, n.BallHandlerName, " sends them home happy!");
    } else if (Roll(p, 2) == 1) {
      pbp::NewLine(p, n.BallHandlerName, " sends home a quiet crowd");
    }
  }

  // The buzzer sounds once in the play.
  if (n.BuzzerNarrated != 1) pbp::SetSound(p, 22);
  for (int line = 1; line <= n.PbpLineCount - 1; ++line) {
    if (pbp::Sound(p, line) == 22) {
      pbp::SetSound(p, 0);
      break;
    }
  }
  pbp::PauseLine(p);

  const Side lead = g.Score[Side::Visitor] >= g.Score[Side::Home] ? Side::Visitor : Side::Home,
             trail = Opposite(lead);
  if (lastPeriod) {
    if (!tied) {
      pbp::NewLine(p, TeamName(p, lead), numtext::Str(g.Score[lead]), " ", TeamName(p, trail),
                   numtext::Str(g.Score[trail]));
      pbp::SetNoSide(p);
    }
    return;
  }
  if (tied) {
    pbp::NewLine(p, "we're tied at", numtext::Str(g.Score[Side::Visitor]));
  } else if (g.Period == 1 && margin >= 15) {
    pbp::NewLine(p, n.SideName[lead], " leads by", numtext::Str(margin), "!");
  } else {
    pbp::NewLine(p, n.SideName[lead], numtext::Str(g.Score[lead]), " ", n.SideName[trail],
                 numtext::Str(g.Score[trail]));
  }
  pbp::SetNoSide(p);
  for (Side side : kSides) LeaderLines(p, side);
}

}  // namespace ZQclock
