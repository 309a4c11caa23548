#include "narration/starting_lineups.h"

#include <string>

#include "base/numtext.h"
#include "narration/field_text.h"
#include "narration/pbp_lines.h"
#include "program/codes.h"
#include "program/program.h"

namespace ZQGAMETOOLS {
namespace {

std::string Ordinal(int n) {
  switch (n) {
    case 1:
      return "1st";
    case 2:
      return "2nd";
    case 3:
      return "3rd";
    default:
      return std::to_string(n) + "th";
  }
}

// "at guard, in his 3rd year, from Duke.."
std::string PositionLine(const PlayerRecord& player, int slot) {
  static const char* kPositions[6] = {
      "", "at guard", "at the other guard", "at forward", "at the other forward", "and at center"};
  std::string text = kPositions[slot];
  const int base = player.BaseYear;
  const int first = player.DebutYear;
  if (base >= first && first > 1929) text += ", in his " + Ordinal(base - first + 1) + " year";
  const std::string college = player.College.str();
  const char initial = college.empty() ? ' ' : numtext::UCase(college.substr(0, 1))[0];
  if (initial >= 'A' && initial <= 'Z') text += ", from " + narrate::Trimmed(player.College) + "..";
  return text;
}

// "6 foot 9 inches, #33, Pat Smith"
std::string NameLine(Program& p, Side side, int place) {
  const PlayerRecord& player = p.teamSlots.Player(side, place);
  std::string text;
  const int feet = player.HeightFeet;
  const int inches = player.HeightInches;
  if (feet * 12 + inches > 30) {
    if (inches > 0) {
      text = std::to_string(feet) + " foot " + std::to_string(inches) + (inches == 1 ? " inch" : " inches");
    } else {
      text = std::to_string(feet) + " foot";
    }
    text += ", ";
  }
  const std::string number = narrate::Trimmed(player.UniformNumber);
  if ((!number.empty() && numtext::Val(number) > 0) || codes::Is(number, "0") || codes::Is(number, "00")) {
    text = numtext::RTrim(text) + " #" + number + ", ";
  }
  const std::string name = narrate::Trimmed(player.FirstName) + " " + narrate::Trimmed(player.LastName);
  const std::string& nickname = p.teamSlots.PlayerNicknames[side][static_cast<std::size_t>(place)];
  if (side == Side::Home && numtext::CharCount(nickname) >= 3) {
    text += "'" + nickname + "', " + name;
  } else {
    text += name;
  }
  return text;
}

void NewSideLine(Program& p, const std::string& text, Side side) {
  pbp::NewLine(p, text);
  pbp::SetSide(p, side);
}

const TeamRecord& SideTeam(const Program& p, Side side) {
  return p.league.Teams.at(static_cast<std::size_t>(p.teamSlots.SlotTeam[side]));
}

std::string LastName(const Program& p, Side side, int slot) {
  const int place = p.session.game.OnCourt[side][slot];
  return place > 0 ? narrate::Trimmed(p.teamSlots.Player(side, place).LastName) : std::string();
}

void OpeningLineups(Program& p) {
  const int style = p.settings.QXsetup.PbpStartingLineups;
  pbp::NewLine(p, "here are the starting lineups..");
  for (Side side : kSides) {
    pbp::PauseLine(p);
    const TeamRecord& team = SideTeam(p, side);
    const std::string name = narrate::Trimmed(team.City);
    const std::string nickname = narrate::Trimmed(team.Nickname);
    const bool article = nickname != name;
    const std::string& sideName = p.session.narration.SideName[side];
    const std::string words = name + " " + nickname;
    if (side == Side::Visitor) {
      NewSideLine(p, "first for " + (article ? "the visiting " + words : sideName), side);
    } else {
      NewSideLine(p, "and now for " + (article ? "your " + words : sideName), side);
    }
    std::string names;
    for (int slot = 1; slot <= 5; ++slot) {
      const int place = p.session.game.OnCourt[side][slot];
      if (style == 2) {
        NewSideLine(p, PositionLine(p.teamSlots.Player(side, place), slot), side);
        NewSideLine(p, NameLine(p, side, place), side);
      } else {
        const std::string last = LastName(p, side, slot);
        names += slot == 1 ? last : (slot == 5 ? ", and " : ", ") + last;
        if (slot == 5) NewSideLine(p, names, side);
      }
    }
    const std::string coach = narrate::Trimmed(team.Coach);
    if (numtext::CharCount(coach) > 3) NewSideLine(p, sideName + " is coached by " + coach, side);
  }
  pbp::PauseLine(p);
}

void PeriodLineups(Program& p) {
  const int period = p.session.game.Period;
  const int periods = p.league.LeagueRules.PeriodsPerGame;
  std::string opening;
  if (period > periods) {
    opening = "on the court to start this overtime, ";
  } else if (periods == 2) {
    opening = "on the court to start the second half..";
  } else if (period == 2) {
    opening = "on the court to start the second quarter..";
  } else if (period == 3) {
    opening = "on the court to start the third quarter..";
  } else if (period == 4) {
    opening = "on the court to start the fourth quarter..";
  }
  // A regulation period of a longer game past the fourth has no opening line.
  if (!opening.empty()) {
    pbp::NewLine(p, opening);
    pbp::SetNoSide(p);
  }
  for (Side side : kSides) {
    const std::string& sideName = p.session.narration.SideName[side];
    NewSideLine(p, (side == Side::Visitor ? "for " : "and for ") + sideName + "..", side);
    NewSideLine(p, LastName(p, side, 1) + ", " + LastName(p, side, 2) + ", " + LastName(p, side, 3), side);
    NewSideLine(p, LastName(p, side, 4) + " and " + LastName(p, side, 5), side);
  }
}

}  // namespace

void NarrateStartingLineups(Program& p) {
  p.session.narration.PbpLineEvent.fill(0);
  if (p.session.game.Period == 1) {
    OpeningLineups(p);
  } else {
    PeriodLineups(p);
  }
}

}  // namespace ZQGAMETOOLS
