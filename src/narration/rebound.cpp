// The rebound narration: the ball out of bounds, a scramble with no rebounder, the rebounder's lines and
// the statistic notes on him, the loose-ball foul, the possession call and the crowd.
#include <string>

#include "base/numtext.h"
#include "narration/ball_movement_narrators.h"
#include "narration/crowd_reactions.h"
#include "narration/field_text.h"
#include "narration/narrator_tools.h"
#include "narration/player_names.h"
#include "narration/scoring_narrators.h"
#include "program/coach_draws.h"
#include "program/codes.h"
#include "program/presentation.h"

namespace ZQDESCRIPTIONS {
namespace {

using narrate::PhraseR;
using narrate::Roll;
using narrate::StartsWith;

const TeamRecord& SideTeam(const Program& p, Side side) {
  return p.league.Teams.at(static_cast<std::size_t>(p.teamSlots.SlotTeam[side]));
}

bool IsGameSide(Side side) { return side == Side::Visitor || side == Side::Home; }

const std::string& SideName(const Program& p, Side side) {
  static const std::string kNone;
  return IsGameSide(side) ? p.session.narration.SideName[side] : kNone;
}

bool NicknameDiffers(const Program& p, Side side) {
  if (!IsGameSide(side)) return false;
  const TeamRecord& team = SideTeam(p, side);
  return narrate::Trimmed(team.Nickname) != narrate::Trimmed(team.City);
}

// The side that gets the ball: only a rebound that goes to a side is told (NarrateRebound).
Side Taker(const ReboundFacts& r) { return *r.reboundSide; }

// The crowd's reaction to an offensive rebound, with the sound on and the game shown.
void CrowdCall(Program& p, const ReboundFacts& r) {
  const SetupRecord& setup = p.settings.QXsetup;
  if (setup.SoundEffects == 1 && Taker(r) == p.session.game.OffenseSide && setup.VolumeCrowd >= 1 &&
      p.session.game.FastMode == 0) {
    ZqSoundEffects::SetCrowdForRebound(p);
  }
}

// " (n)" after the current line, trimmed, with the game-statistics switch on and a rebounder named.
void GameCount(Program& p, int count) {
  if (p.settings.QXsetup.GameStatsInPbp == 1 && p.session.game.Rebounder > 0) {
    pbp::SetLine(p, numtext::TrimView(pbp::CurrentLine(p)), " (", std::to_string(count), ")");
  }
}

// "<side> ball" for the side that gets the ball, and the spoken possession call.
void PossessionLines(Program& p, const ReboundFacts& r) {
  const Side rs = Taker(r);
  pbp::NewLine(p, SideName(p, rs), " ball");
  if (Roll(p, 2) == 1 && NicknameDiffers(p, rs))
    pbp::SetLine(p, narrate::Rtrimmed(SideTeam(p, rs).Nickname), " ball");
  if (IsGameSide(rs)) narrate::AddPossessionCall(p, {SideName(p, rs), " ball, "});
  pbp::SetSide(p, rs);
}

// The ball out of bounds in the Long style. Returns false when nobody got the ball (the narration ends).
bool OutOfBounds(Program& p, ReboundFacts& r) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const Side off = g.OffenseSide, def = g.DefenseSide;
  const bool blocked = p.session.possession.ShotBlocked;
  bool wild = false;
  pbp::NextLine(p);
  if (n.AirBall == 1) {
    pbp::SetLine(p, pbp::Phrase(p, 110));
  } else {
    pbp::SetLine(p, pbp::Phrase(p, 28));
    // A wild miss off the board.
    const int a = Roll(p, 10), b = Roll(p, 3);
    if (!blocked && a <= 3 &&
        (g.OffenseCall == OffenseCall::Three || (g.OffenseCall == OffenseCall::Outside && b == 1))) {
      const PlayerRecord& shooter = p.teamSlots.Player(off, g.BallHandler);
      const int rating = g.OffenseCall == OffenseCall::Three ? shooter.ThreeRating : shooter.OutsideRating;
      const int c = Roll(p, 10), e = Roll(p, 6);
      if (c == 1 || rating <= e) {
        wild = true;
        pbp::BackOneLine(p);
        if (Roll(p, 10) <= 2) {
          pbp::SetLine(p, "off the side of the board");
        } else {
          pbp::SetLine(p, "off the rim");
          pbp::NewLine(p, "off the top of the board");
        }
        const int clock = Roll(p, 10);
        if (p.league.LeagueRules.ShotClockSeconds > 0 && clock == 1) {
          pbp::SetLine(p, "off the shot clock");
          wild = true;
        }
        pbp::NewLine(p, "out of bounds");
      }
    }
  }
  pbp::SetSound(p, 2);
  // A blocked shot into the stands.
  const int h = Roll(p, 3);
  if (blocked && h == 1 && g.ShotBlocker > 0) {
    const PlayerRecord& blocker = p.teamSlots.Player(def, g.ShotBlocker);
    const int height = 12 * blocker.HeightFeet + blocker.HeightInches;
    if (height >= Roll(p, 5) + 80) {
      wild = true;
      const int j = Roll(p, 10);
      pbp::NewLine(p, j <= 2   ? "and it's into the stands!"
                      : j <= 4 ? "into the seats!"
                      : j <= 7 ? "and it's into the crowd!!"
                               : "and it's into the seats!");
    }
  }
  if (n.AirBall == 1) r.reboundSide = def;
  // A replay review of who touched it last.
  if (n.AirBall == 0 && !wild) {
    const int k = Roll(p, 2);
    const RulesRecord& rules = p.league.LeagueRules;
    if (rules.ReplayReviews == 1 && g.Period >= rules.PeriodsPerGame && g.GameClock <= 1200 && k == 1) {
      n.ReplayReviewDue = 1;
    }
    if (n.ReplayReviewDue == 1) {
      Side s = Taker(r);
      if (Roll(p, 10) <= 3) s = def;
      std::string called = SideName(p, s);
      const int m = Roll(p, 2), nn = Roll(p, 3);
      if (NicknameDiffers(p, s) && nn == 1 && (m == 1 || s == Side::Home))
        called = narrate::Rtrimmed(SideTeam(p, s).Nickname);
      pbp::NewLine(p, called, " ball");
      pbp::SetSide(p, s);
      NarrateReplayReview(p);
    }
  }
  PossessionLines(p, r);
  if (g.Rebounder == 0) {
    CrowdCall(p, r);
    return false;
  }
  return true;
}

// Where the rebounder's lines hand over to the notes.
enum class Next { Stop, Notes, Count };

int GameRebounds(const Program& p, const ReboundFacts& r) {
  const Side rs = Taker(r);
  return p.teamSlots.Player(rs, p.session.game.Rebounder).Stats[kGameSet].Rebounds;
}

// A teammate or an opponent tips the ball before the rebound.
void Tip(Program& p, const ReboundFacts& r, const std::string& name) {
  const GameState& g = p.session.game;
  const Side rs = Taker(r);
  Side t = Roll(p, 2) == 1 ? Side::Visitor : Side::Home;
  if (Roll(p, 10) <= 8) t = rs;
  int k = 2 + Roll(p, 3);
  if (Roll(p, 20) == 1) k = Roll(p, 5);
  const int tipper = g.OnCourt[t][k];
  const PlayerRecord& record = p.teamSlots.Player(t, tipper);
  std::string tipName = narrate::LastName(p, t, tipper);
  const int v = Roll(p, 3);
  if (record.UseFirstName == 1 && v <= 2) tipName = narrate::FirstName(p, t, tipper);
  const int w = Roll(p, 10);
  pbp::SetLine(p, (w <= 2 ? "tapped by " : w <= 4 ? "tapped back by " : "tipped by "), tipName);
  pbp::SetSide(p, t);
  pbp::NextLine(p);
  if (t == rs) {
    const int x = Roll(p, 10);
    if (x <= 5 && x > 2) {
      pbp::SetLine(p, "and ", name, " gets the rebound");
    } else {
      pbp::SetLine(p, x <= 2 ? "rebounded by " : "right to ", name);
    }
    if (tipper == g.Rebounder) {
      pbp::SetLine(p, Roll(p, 10) <= 3 ? "and he grabs it for the rebound" : "and he gets the rebound");
    }
  } else {
    const int x = Roll(p, 10);
    if (x <= 3) {
      pbp::SetLine(p, "but ", name, " gets the rebound");
    } else {
      pbp::SetLine(p, "but it's rebounded by ", name);
    }
  }
  pbp::SetSide(p, rs);
}

// Phrase 33, perhaps rough play and the loose ball, perhaps a spacer: the opening of a scramble.
void Scramble(Program& p) {
  pbp::SetLine(p, pbp::Phrase(p, 33));
  if (Roll(p, 50) == 1) pbp::NewLine(p, pbp::Phrase(p, 153));
  if (Roll(p, 10) == 1) pbp::SetLine(p, pbp::Phrase(p, 56));
  if (Roll(p, 3) == 1) pbp::PauseLine(p);
}

Next RebounderLines(Program& p, ReboundFacts& r) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const Side off = g.OffenseSide, def = g.DefenseSide;
  const Side rs = Taker(r);
  const int state = p.session.possession.ReboundState;
  const PlayerRecord& rebounder = p.teamSlots.Player(rs, g.Rebounder);
  std::string& name = r.rebounderName;
  pbp::AssignText(name, narrate::LastNameR(p, rs, g.Rebounder));
  coach::CompleteSurname(p, name);
  const int games = GameRebounds(p, r);

  // The opponent.
  int o = 2 + Roll(p, 3);
  if (Roll(p, 2) == 1) o = 3 + Roll(p, 2);
  if (Roll(p, 4) == 1) o = Roll(p, 5);
  const Side other = rs == off ? def : off;
  const std::string& opponent = narrate::LastNameR(p, other, g.OnCourt[other][o]);

  // His own miss back.
  if (name == n.BallHandlerName && g.Rebounder == g.BallHandler && rs == off && state == 1 &&
      !IsLooseBallFoul(g.PlayResult)) {
    if (Roll(p, 20) == 1) {
      pbp::NewLine(p, pbp::Phrase(p, 33));
      if (Roll(p, 50) == 1) pbp::NewLine(p, pbp::Phrase(p, 153));
    }
    if (Roll(p, 3) == 1) pbp::PauseLine(p);
    pbp::NewLine(p, name, " ", pbp::Phrase(p, 87));
    GameCount(p, games);
    pbp::SetEvent(p, 33);
    return Next::Stop;
  }

  // The shot option of the player the defensive rebounder guards.
  int guarded = 0;
  if (rs == def) {
    for (int j = 1; j <= 5; ++j) {
      const int slot = p.session.coach.ActiveMatchups[def][j];
      if (slot >= 1 && slot <= 5 && g.OnCourt[def][slot] == g.Rebounder)
        guarded = g.ShotOption[off][g.OnCourt[off][j]];
    }
  }

  // Batted or tipped back.
  if (!p.session.possession.ShotBlocked &&
      (p.session.booking.DunkShot || n.PlainShotLine == 1 || g.OffenseCall == OffenseCall::Drive)) {
    const int a = Roll(p, 5), b = Roll(p, 2);
    if ((rs == off && state >= 2) || (rs == def && a == 1 && guarded >= b + 1)) {
      n.ReboundTippedBack = 1;
      const int c = Roll(p, 10);
      pbp::NewLine(p, c <= 2 ? "it's batted back" : c <= 4 ? "it's batted around" : "it's tipped back");
    }
  }

  pbp::NextLine(p);
  if (state >= 2 && rs == off) {
    pbp::SetLine(p, pbp::Phrase(p, 186 + state), " ", name);
    pbp::SetEvent(p, 33);
    GameCount(p, games);
    return Next::Notes;
  }
  if (n.ReboundTippedBack == 1) {
    if (Roll(p, 10) <= 3) {
      Scramble(p);
      pbp::NextLine(p);
      pbp::SetLine(p, name, " ", pbp::Phrase(p, 55));
    } else {
      pbp::SetLine(p, name, " with the rebound");
    }
    pbp::SetSide(p, rs);
    pbp::SetEvent(p, 33);
    return Next::Count;
  }

  const int m = Roll(p, 20);
  if (m == 1) {
    Scramble(p);
    pbp::NewLine(p, name, " ", pbp::Phrase(p, 55));
    pbp::SetSide(p, rs);
    pbp::SetEvent(p, 33);
    if (Roll(p, 5) == 1 && rs == off) {
      if (rebounder.OffReboundRating >= Roll(p, 3) + 7) pbp::NewLine(p, "he earned that one");
    }
  } else if (m == 2) {
    pbp::SetLine(p, opponent, " and ", name, " ", pbp::Phrase(p, 71));
    if (Roll(p, 2) == 1) pbp::SetLine(p, name, " and ", opponent, " ", pbp::Phrase(p, 71));
    if (Roll(p, 3) == 1) {
      const int c = Roll(p, 10);
      pbp::SetLine(p, opponent, " and ", name,
                   (c <= 2   ? " fight for the board"
                    : c == 3 ? " battle for it"
                             : " battle for the board"));
    }
    if (narrate::MoreCharsThan(pbp::CurrentLine(p), 45)) {
      if (Roll(p, 4) == 1) {
        pbp::SetLine(p, opponent, " and ", name, "..");
        pbp::NewLine(p, pbp::Phrase(p, 71));
      } else {
        const int d = Roll(p, 10);
        pbp::SetLine(p, d <= 2   ? "battle on the boards"
                        : d == 3 ? "fight for the rebound"
                                 : "battle for the rebound");
        pbp::NewLine(p, "between ", opponent, " and ", name);
      }
    }
    if (Roll(p, 50) == 1) pbp::NewLine(p, pbp::Phrase(p, 153));
    if (Roll(p, 3) == 1) pbp::PauseLine(p);
    pbp::NewLine(p, name, " ", pbp::Phrase(p, 55));
    if (Roll(p, 5) == 1) {
      const int e = Roll(p, 10);
      pbp::SetLine(p, name, (e <= 2 ? " rips it out" : e == 3 ? " wins the battle" : " gets it"));
    }
    pbp::SetSide(p, rs);
    pbp::SetEvent(p, 33);
  } else if (m <= 4) {
    pbp::SetLine(p, PhraseR(p, 6), " ", name);
    const int x = Roll(p, 3);
    if (p.session.possession.PlayerHeights[rs][g.Rebounder] > x + 80) {
      pbp::SetLine(p, PhraseR(p, 148), " ", name);
      if (Roll(p, 2) == 1) pbp::SetLine(p, PhraseR(p, 208), " ", name);
    }
    pbp::SetSide(p, rs);
    pbp::SetEvent(p, 33);
  } else if (m <= 7) {
    if (Roll(p, 10) <= 3) {
      pbp::SetLine(p, name, " ", pbp::Phrase(p, 7));
    } else {
      pbp::SetLine(p, name, " with the rebound");
    }
    if (Roll(p, 20) == 1) pbp::SetLine(p, name, " ", numtext::TrimView(pbp::Phrase(p, 207)));
    pbp::SetSide(p, rs);
    if (Roll(p, 30) == 1) {
      const int b = Roll(p, 10);
      pbp::SetLine(p, name,
                   (b <= 3   ? " tracks down the rebound"
                    : b == 4 ? " hustles for the rebound"
                             : " tracks it down"));
    }
    pbp::SetEvent(p, 33);
  } else {
    if (Roll(p, 10) <= 2) {
      pbp::SetLine(p, PhraseR(p, 6), " ", name);
    } else {
      pbp::SetLine(p, "rebounded by ", name);
    }
    if (Roll(p, 3) == 1) {
      const int x = Roll(p, 10), y = Roll(p, 3), z = Roll(p, 10);
      if (games >= z + 10 || (y == 1 && games >= x + 4)) {
        const int e = Roll(p, 10);
        const auto& words = p.phrases.OrdinalWords;
        const std::string w = games >= 0 && games < static_cast<int>(words.size())
                                  ? words[static_cast<std::size_t>(games)]
                                  : std::to_string(games);
        pbp::SetLine(p, name, e == 1 || e == 3 ? " with his " : " grabs his ", w,
                     e == 2 || e == 3 ? " board" : " rebound");
      }
    }
    if (Roll(p, 15) == 1 && rs == off) Tip(p, r, name);
    pbp::SetEvent(p, 33);
  }
  return Next::Notes;
}

// The notes against the rebounder's figures, then the count and the crowd.
void Notes(Program& p, const ReboundFacts& r, Next from) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const Side rs = Taker(r);
  const std::string& name = r.rebounderName;
  PlayerRecord& rebounder = p.teamSlots.Player(rs, g.Rebounder);
  const StatLine real = rebounder.Stats[kRealSet];
  const int games = GameRebounds(p, r);
  const bool loose = IsLooseBallFoul(g.PlayResult);
  if (from == Next::Notes) {
    double average = real.Rebounds / (real.Games + 1.0);
    if (average < 5) average = 5;
    const int x = Roll(p, 3), y = Roll(p, 5);
    if (y == 1 && games > x + average + g.Period) pbp::SetLine(p, "yet another rebound for ", name);
    pbp::SetSide(p, rs);
    if (!loose) {
      if (Roll(p, 3) == 1 && rs == g.OffenseSide) pbp::SetLine(p, name, " ", PhraseR(p, 152));
    }
    auto& told = n.LastGameNoteTold[rs][static_cast<std::size_t>(g.Rebounder)];
    if (!loose && told == 0) {
      const double average2 = real.Rebounds / (real.Games + 0.1);
      const int last = rebounder.LastGameRebounds;
      const int y2 = Roll(p, 5);
      if (last > average2 + 5 && games >= y2) {
        told = 1;
        const int c = Roll(p, 10);
        pbp::NewLine(p,
                     std::string(c <= 2   ? "he grabbed"
                                 : c <= 4 ? "he snared"
                                          : "he had"),
                     " ", std::to_string(last), " last game against ",
                     narrate::Trimmed(rebounder.LastGameOpponent));
      }
    }
  }
  if (g.Rebounder > 0) {
    const BookingState& b = p.session.booking;
    int count = games;
    if ((g.PlayResult == PlayResult::LooseOffense && rs == b.PlayOffenseSide) ||
        (g.PlayResult == PlayResult::LooseDefense && rs == b.PlayDefenseSide)) {
      ++count;
    }
    const std::string& line = pbp::CurrentLine(p);
    if (line.empty() || line.back() != ')') GameCount(p, count);
  }
  CrowdCall(p, r);
}

// The double-double or triple-double of a defensive rebounder whose tenth rebound this is.
void DoubleDoubleNote(Program& p, const ReboundFacts& r) {
  const GameState& g = p.session.game;
  const Side rs = Taker(r);
  const std::string& name = r.rebounderName;
  if (name.empty() || g.Rebounder <= 0 || rs == g.OffenseSide || !IsGameSide(rs)) return;
  const StatLine game = p.teamSlots.Player(rs, g.Rebounder).Stats[kGameSet];
  if (game.Rebounds != 10) return;
  int c = 1;
  if (game.Assists >= 10) ++c;
  if (game.Steals >= 10) ++c;
  if (game.BlockedShots >= 10) ++c;
  if (game.Points() >= 10) ++c;
  if (c == 2) {
    pbp::NewLine(p, PhraseR(p, 103), " ", name);
    pbp::SetSide(p, rs);
  } else if (c == 3) {
    pbp::NewLine(p, "a triple-double for ", name);
    pbp::SetSide(p, rs);
  }
}

void ShortStyle(Program& p, ReboundFacts& r) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  pbp::NextLine(p);
  if (IsLooseBallFoul(g.PlayResult)) {
    pbp::SetLine(p, "loose ball foul on ", n.FoulerName);
    pbp::SetSide(p, Taker(r));
    CrowdCall(p, r);
    return;
  }
  if (g.Rebounder > 0) {
    pbp::SetLine(p, "rebounded by ", r.rebounderName);
    pbp::SetEvent(p, 33);
  }
  if (p.session.coach.TeamRebound != 1) {
    CrowdCall(p, r);
    return;
  }
  if (Roll(p, 2) == 1) {
    pbp::NewLine(p, pbp::Phrase(p, 33));
    if (Roll(p, 3) == 1) pbp::PauseLine(p);
  }
  const int d = Roll(p, 10);
  if (d <= 2) {
    pbp::SetLine(p, "batted out of bounds");
  } else if (d <= 4) {
    pbp::SetLine(p, "knocked out of bounds");
  } else if (d <= 6) {
    pbp::SetLine(p, pbp::Phrase(p, 231));
  } else {
    pbp::SetLine(p, "out of bounds");
  }
  pbp::SetSound(p, 2);
  pbp::SetBallEvent(p, 90);
  if (n.AirBall == 1) r.reboundSide = g.DefenseSide;
  PossessionLines(p, r);
  CrowdCall(p, r);
}

}  // namespace

ReboundFacts NarrateRebound(Program& p) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  ReboundFacts r{g.ReboundSide, p.session.coach.RebounderName};
  if (p.session.booking.ShotStuck == 1 || p.session.booking.BasketInterference == 1) return r;
  // Only a side that gets the ball has a rebound to tell (99 marks a ball that stayed on the rim).
  if (!r.reboundSide) return r;
  n.ReboundLineIndex = n.PbpLineCount + 1;
  std::string& name = r.rebounderName;
  if (g.Rebounder > 0) {
    pbp::AssignText(name, narrate::LastNameR(p, Taker(r), g.Rebounder));
    coach::CompleteSurname(p, name);
  }
  coach::CompleteSurname(p, name);
  if (p.settings.QXsetup.PbpStyle != 0) {
    ShortStyle(p, r);
    return r;
  }

  if (p.session.coach.TeamRebound == 1 && !OutOfBounds(p, r)) return r;
  if (g.Rebounder != 0) {
    const Next next = RebounderLines(p, r);
    if (next == Next::Stop) {
      CrowdCall(p, r);
      return r;
    }
    Notes(p, r, next);
  } else {
    if (Roll(p, 3) == 1) pbp::NewLine(p, pbp::Phrase(p, 33));
    if (Roll(p, 20) == 1) pbp::NewLine(p, pbp::Phrase(p, 153));
    if (Roll(p, 10) == 1) pbp::SetLine(p, pbp::Phrase(p, 56));
    if (Roll(p, 3) == 1) pbp::PauseLine(p);
    pbp::SetSound(p, 2);
    if (Roll(p, 3) == 1) pbp::NewLine(p, pbp::Phrase(p, 85));
  }

  // The loose-ball foul.
  if (IsLooseBallFoul(g.PlayResult)) {
    const int a = Roll(p, 10);
    pbp::NewLine(p, a <= 2 ? "loose ball foul called" : "loose ball foul");
    pbp::SetSide(p, Taker(r));
    if (Roll(p, 10) == 1) {
      pbp::PauseLine(p);
      pbp::SetSide(p, Taker(r));
    }
    const int b = Roll(p, 10);
    const std::string& f = n.FoulerName;
    if (b <= 2 || b >= 7) {
      pbp::NewLine(p, b <= 2 ? "on " : "it's on ", f);
    } else {
      pbp::NewLine(p, f, b <= 4 ? " over the top" : " over the back");
    }
    pbp::SetEvent(p, 11);
    n.ReactionToCall = 1;
    return r;
  }
  DoubleDoubleNote(p, r);
  return r;
}

}  // namespace ZQDESCRIPTIONS
