#include "narration/narrator_calls.h"

#include <cctype>
#include <cstdlib>

#include "base/numtext.h"
#include "program/program.h"
#include "program/roster_place.h"
#include "storage/random_number.h"

namespace ZqSoundSpeech {

namespace {

using draws::Roll;

const PlayerRecord& Player(const Program& p, Side side, int place) { return p.teamSlots.Player(side, place); }

const TeamRecord& SideTeam(const Program& p, Side side) {
  return p.league.Teams.at(static_cast<std::size_t>(p.teamSlots.SlotTeam.at(side)));
}

const std::string& Nickname(const Program& p, Side side, int place) {
  return p.teamSlots.PlayerNicknames.at(side).at(static_cast<std::size_t>(place));
}

std::string SeasonOrdinal(int n) {
  if (n == 1) return "1st";
  if (n == 2) return "2nd";
  if (n == 3) return "3rd";
  return std::to_string(n) + "th";
}

bool ValidSide(Side side) { return side == Side::Visitor || side == Side::Home; }

// The long introduction of one starter.
void LongStarter(const Program& p, Side side, int slot, RosterPlace place, std::string& t) {
  static constexpr const char* kPositions[] = {
      "", " at guard ", " at the other guard ", " at forward ", " at the other forward ", " and at center "};
  const PlayerRecord& pl = Player(p, side, place.Number());
  t += kPositions[slot];
  t += " , ";
  if (pl.DebutYear <= pl.BaseYear && pl.DebutYear >= 1930)
    t += " , in his " + SeasonOrdinal(pl.BaseYear - pl.DebutYear + 1) + " year, ";
  const std::string college = pl.College.trimmed();
  const std::string collegeField = pl.College.str();
  const int initial = collegeField.empty() ? 0 : std::toupper(static_cast<unsigned char>(collegeField[0]));
  if (initial >= 'A' && initial <= 'Z') {
    t += " from " + college + ", ";
  }
  if (pl.HeightFeet * 12 + pl.HeightInches > 30) {
    t += pl.HeightInches != 0 ? " " + numtext::Str(pl.HeightFeet) + " " + numtext::Str(pl.HeightInches)
                              : " " + numtext::Str(pl.HeightFeet) + " feet ";
    t += " , ";
  }
  const std::string number = pl.UniformNumber.trimmed();
  if (numtext::Val(number) > 0 || number == "0" || number == "00") t += " number " + number + " , ";
  const std::string first = pl.FirstName.trimmed(), last = pl.LastName.trimmed();
  if (side == Side::Visitor) {
    t += first + " , " + last + " ,";
  } else {
    const std::string& nick = Nickname(p, side, place.Number());
    t += numtext::CharCount(nick) < 3 ? " " + first + " , " + last + " ,"
                                      : " " + nick + " , " + first + " , " + last + " ,";
  }
}

}  // namespace

std::string CallName(Program& p, Side side, int place) {
  const PlayerRecord& pl = Player(p, side, place);
  const int draw = Roll(p, 3);
  return pl.UseFirstName == 1 && draw <= 2 ? pl.FirstName.trimmed() : pl.LastName.trimmed();
}

void ComposeFoulCall(Program& p, const std::string& teamFoulOrdinal) {
  const GameState& g = p.session.game;
  std::string& call = p.pbp.FoulCallText;
  call.clear();
  if (!g.FoulerSide) return;
  p.sound.CallPlayerName = CallName(p, *g.FoulerSide, g.Fouler);
  call = "foul is on " + p.sound.CallPlayerName;
  const std::string& o = p.session.booking.FoulCountOrdinal;
  const int n = Roll(p, 10);
  call += n <= 3 ? " , his " + o : n <= 5 ? " , his " + o + " personal" : " , " + o + " personal";
  if (!teamFoulOrdinal.empty()) {
    const int m = Roll(p, 10);
    call += m <= 3 ? " , " + teamFoulOrdinal + " team " : " , " + teamFoulOrdinal + " team foul";
  }
}

void ComposeScoreCall(Program& p) {
  const GameState& g = p.session.game;
  std::string& call = p.pbp.ScoreCallText;
  call.clear();
  if (!ValidSide(g.OffenseSide)) return;
  const PlayerRecord& pl = Player(p, g.OffenseSide, g.BallHandler);
  std::string& name = p.sound.CallPlayerName;
  name = pl.LastName.trimmed();
  if (g.OffenseSide == Side::Home) {
    name = pl.FirstName.trimmed() + " " + pl.LastName.trimmed();
    const int draw = Roll(p, 5);
    const std::string& nick = Nickname(p, g.OffenseSide, g.BallHandler);
    if (draw == 1 && numtext::CharCount(nick) > 2) name = nick;
  }
  const int draw = Roll(p, 3);
  if (pl.UseFirstName == 1 && draw <= 2) name = pl.FirstName.trimmed();
  switch (g.PlayResult) {
    case PlayResult::Made:
      call = name;
      break;
    case PlayResult::MadeFouled:
      call = name + (p.league.LeagueRules.ThreePointShot == 1 ? " for two " : " scores ");
      break;
    case PlayResult::Made3:
    case PlayResult::Made3Fouled:
      call = name + " for three ";
      break;
    default:
      break;
  }
  if (g.ShotAssisted) call += " , from " + CallName(p, g.OffenseSide, g.Assister);
}

int DrawPeriodEndWording(Program& p) {
  const GameState& g = p.session.game;
  const int periods = p.league.LeagueRules.PeriodsPerGame;
  return (periods == 2 && g.Period == 1) || (periods == 4 && g.Period == 2) ? Roll(p, 10) : 0;
}

void ComposePeriodEndScore(Program& p) {
  const GameState& g = p.session.game;
  const int periods = p.league.LeagueRules.PeriodsPerGame;
  std::string t;
  if (g.Period == 1) t = "at the end of the first quarter, ";
  if (g.Period == 2) t = "at the end of the second quarter, ";
  if (g.Period == 3) t = "at the end of the third quarter, ";
  if (const int n = DrawPeriodEndWording(p); n != 0) {
    if (n <= 3) t = "at the end of the first half, ";
    if (n >= 5) t = "at the half, ";
    // A league of halves has no quarter to name at its half time.
    if (n == 4 && periods == 2) t = "at the end of the first half, ";
  }
  if (g.Period >= periods) t = g.Score[Side::Visitor] != g.Score[Side::Home] ? "final score, " : "";
  const Side leader = g.Score[Side::Home] > g.Score[Side::Visitor] ? Side::Home : Side::Visitor,
             other = Opposite(leader);
  t += " " + SideTeam(p, leader).City.trimmed() + " " + numtext::Str(g.Score[leader]) + " , " +
       SideTeam(p, other).City.trimmed() + " " + numtext::Str(g.Score[other]);
  p.pbp.PeriodEndCallText = t;
}

std::string ComposeLineupIntro(Program& p) {
  const GameState& g = p.session.game;
  const int periods = p.league.LeagueRules.PeriodsPerGame;
  std::string t;
  if (g.Period <= 1) {
    t = "here are today's starting lineups, ";
    const int kind = p.settings.QXsetup.NarratorStartingLineups;
    for (Side side : kSides) {
      const TeamRecord& team = SideTeam(p, side);
      const std::string n = team.City.trimmed(), k = team.Nickname.trimmed();
      if (side == Side::Visitor) {
        t += " first for ";
        t += k != n ? " the visiting " + n + " " + k : " " + n;
      } else {
        t += " and now for ";
        t += k != n ? " your " + n + " " + k : " " + n;
      }
      t += " , ";
      for (int slot = 1; slot <= 5; ++slot) {
        const int place = g.OnCourt[side][slot];
        if (kind == 1) {
          t += slot <= 4 ? ", " : ", and ";
          t += CallName(p, side, place);
        } else if (kind == 2) {
          LongStarter(p, side, slot, RosterPlace{place}, t);
        }
      }
      const std::string coach = team.Coach.trimmed();
      if (numtext::CharCount(coach) > 3) t += " , " + n + " is coached by " + coach + " , ";
    }
    return t;
  }
  if (g.Period > periods) {
    t = "on the court to start this overtime, ";
  } else if (periods == 2) {
    t = "on the court to start the second half, ";
  } else if (g.Period == 2) {
    t = "on the court to start the second quarter, ";
  } else if (g.Period == 3) {
    t = "on the court to start the third quarter, ";
  } else if (g.Period == 4) {
    t = "on the court to start the fourth quarter, ";
  }
  for (Side side : kSides) {
    t += " for " + SideTeam(p, side).City.trimmed() + " , ";
    for (int slot = 1; slot <= 5; ++slot) {
      const std::string name = CallName(p, side, g.OnCourt[side][slot]);
      t += slot <= 4 ? " " + name + " , " : " and " + name + " , ";
    }
  }
  return t;
}

}  // namespace ZqSoundSpeech
