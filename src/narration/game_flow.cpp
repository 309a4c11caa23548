#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "base/numtext.h"
#include "narration/field_text.h"
#include "narration/narrator_tools.h"
#include "narration/player_names.h"
#include "narration/possession_flow_narrators.h"
#include "program/codes.h"

namespace ZQDESCRIPTIONS {

using narrate::EndsWith;
using narrate::Roll;

namespace {

const TeamRecord& SideTeam(const Program& p, Side side) {
  return p.league.Teams.at(static_cast<std::size_t>(p.teamSlots.SlotTeam[side]));
}

// The nickname of a side's team as the lines print it, from the texts kept beside the field's bytes:
// made again only when the field's bytes differ from the ones they were made from.
const NarrationState::TeamNameTexts& NicknameTexts(Program& p, Side side) {
  return narrate::NameTextsOf(p.session.narration.SideNicknameTexts[side], SideTeam(p, side).Nickname);
}

// Nothing is said late in a decided game, against a defense fouling or an offense hurrying, after a
// live-ball turnover, once the play has begun to be told, on a break, after an offensive rebound, early
// in the game or during free throws.
bool CommentaryAllowed(const Program& p) {
  const GameState& g = p.session.game;
  const NarrationState& n = p.session.narration;
  const bool late = g.Period >= p.league.LeagueRules.PeriodsPerGame;
  const int margin = std::abs(g.Score[Side::Visitor] - g.Score[Side::Home]);
  if (late && g.GameClock < 600 && margin >= 5) return false;
  if (late && g.GameClock < 1800 && margin >= 10) return false;
  if (p.session.possession.QuickFoul[g.DefenseSide] > 0 || p.session.possession.QuickShot[g.OffenseSide] > 0)
    return false;
  // The turnover told after a rebound (LastPlayTurnover) and the pass played to the shooter.
  if (p.session.booking.AfterTurnover == 1 || n.PbpLineCount >= 2 || p.settings.QXsetup.PbpStyle != 0 ||
      n.PassOnPlay == 1) {
    return false;
  }
  if (g.OffenseCall == OffenseCall::Fastbreak || g.OffenseCall == OffenseCall::OffensiveRebound ||
      g.Situation == Situation::OffensiveRebound ||
      p.session.booking.LastSituation == Situation::OffensiveRebound) {
    return false;
  }
  if (g.Score[Side::Visitor] + g.Score[Side::Home] < 10 || g.PlayResult == PlayResult::ForcedTimeout)
    return false;
  return !IsFreeThrow(g.Situation);
}

// The run line; true when it was told (it ends the commentary).
bool RunLine(Program& p) {
  const GameState& g = p.session.game;
  const BookingState& b = p.session.booking;
  const Side off = g.OffenseSide;
  // All three draws are made before the test, whichever part of it fails.
  const int least = 6 + Roll(p, 2);
  const int a = Roll(p, 3);
  const int c = Roll(p, 2);
  if (b.RunSide != off || b.RunPoints < least || !(a == 1 || (c == 1 && b.RunPoints >= 10))) return false;
  pbp::NextLine(p);
  const std::string points = std::to_string(b.RunPoints);
  const bool an = b.RunPoints == 8 || b.RunPoints == 11 || b.RunPoints == 18;
  const std::string& name = p.session.narration.SideName[off];
  const int x = Roll(p, 10);
  if (x <= 3) {
    pbp::SetLine(p, name, " has scored ", points, " straight");
  } else {
    pbp::SetLine(p, name, (an ? " on an " : " on a "), points, "-0 run");
  }
  const int home = Roll(p, 2);
  const std::string& nickname = NicknameTexts(p, off).trimmed;
  if (off == Side::Home && home == 1 && EndsWith(nickname, "s") && name != nickname) {
    pbp::SetLine(p, nickname, (an ? " on an " : " on a "), points, "-0 run");
  }
  return true;
}

// The wording the lead line was drawn to, built only when the line is told.
enum class LeadWording {
  None,
  Phrase,         // the tie phrase
  LeadWith,       // "<side> with a <m> point lead"
  LeadsBy,        // "<side> lead(s) by <m>"
  AheadBy,        // "<side> ahead by <m>"
  LeadFor,        // "<m> point lead for (the) <side>"
  By,             // "<side> by <m>"
  TrailBy,        // "<side> trail(s) by <m>"
  BehindBy,       // "<side> behind by <m>"
  TrailingBy,     // "<side> trailing by <m>"
  Down,           // "<side> down <m>"
  SideScore,      // "<leader> <points> <other> <points>" by side names
  NicknameScore,  // the same by nicknames
};

// The lead line's text as up to five parts, with the numbers and the nicknames it names held here.
struct LeadText {
  std::string_view parts[5];
  char margin[16], first[16], second[16];
  std::string_view nickname, otherNickname;  // kept texts of the sides' nicknames

  static std::string_view Number(char (&buffer)[16], int value) {
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string_view(buffer, static_cast<std::size_t>(end - buffer));
  }
  // " <value>", and a blank after it when asked.
  static std::string_view Blanked(char (&buffer)[16], int value, bool blankAfter) {
    buffer[0] = ' ';
    char* end = std::to_chars(buffer + 1, buffer + sizeof buffer - 1, value).ptr;
    if (blankAfter) *end++ = ' ';
    return std::string_view(buffer, static_cast<std::size_t>(end - buffer));
  }
  // Whether the text holds at least `least` characters, as numtext::CharCount counts them (every byte
  // that does not continue a UTF-8 character); the count stops once it gets there.
  bool HasChars(std::size_t least) const {
    std::size_t count = 0;
    for (std::string_view part : parts) {
      for (char c : part) {
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
        if (count >= least) return true;
      }
    }
    return count >= least;
  }
};

void BuildLeadText(Program& p, LeadWording wording, bool byNickname, const std::string* phrase, LeadText& t) {
  const GameState& g = p.session.game;
  const NarrationState& n = p.session.narration;
  const Side off = g.OffenseSide;
  const Side leader = g.Score[Side::Home] > g.Score[Side::Visitor] ? Side::Home : Side::Visitor;
  const Side other = Opposite(leader);
  const std::string_view m =
      LeadText::Number(t.margin, std::abs(g.Score[Side::Visitor] - g.Score[Side::Home]));
  std::string_view name = n.SideName[off];
  bool plural = false;
  if (byNickname) {
    t.nickname = NicknameTexts(p, off).trimmed;
    if (t.nickname != name && EndsWith(t.nickname, "s")) {
      name = t.nickname;
      plural = true;
    }
  }
  if (EndsWith(name, " L") || EndsWith(name, " C")) name.remove_suffix(2);
  auto set = [&t](std::string_view a, std::string_view b = {}, std::string_view c = {},
                  std::string_view d = {}, std::string_view e = {}) {
    t.parts[0] = a;
    t.parts[1] = b;
    t.parts[2] = c;
    t.parts[3] = d;
    t.parts[4] = e;
  };
  switch (wording) {
    case LeadWording::None:
      set({});
      return;
    case LeadWording::Phrase:
      set(*phrase);
      return;
    case LeadWording::LeadWith:
      set(name, " with a ", m, " point lead");
      return;
    case LeadWording::LeadsBy:
      set(name, plural ? " lead by " : " leads by ", m);
      return;
    case LeadWording::AheadBy:
      set(name, " ahead by ", m);
      return;
    case LeadWording::LeadFor:
      set(m, plural ? " point lead for the " : " point lead for ", name);
      return;
    case LeadWording::By:
      set(name, " by ", m);
      return;
    case LeadWording::TrailBy:
      set(name, plural ? " trail by " : " trails by ", m);
      return;
    case LeadWording::BehindBy:
      set(name, " behind by ", m);
      return;
    case LeadWording::TrailingBy:
      set(name, " trailing by ", m);
      return;
    case LeadWording::Down:
      set(name, " down ", m);
      return;
    case LeadWording::SideScore:
      // The separating blanks ride on the scores: "<leader> <points> <other> <points>".
      set(n.SideName[leader], LeadText::Blanked(t.first, g.Score[leader], true), n.SideName[other],
          LeadText::Blanked(t.second, g.Score[other], false));
      return;
    case LeadWording::NicknameScore:
      t.nickname = NicknameTexts(p, leader).rtrimmed;
      t.otherNickname = NicknameTexts(p, other).rtrimmed;
      set(t.nickname, LeadText::Blanked(t.first, g.Score[leader], true), t.otherNickname,
          LeadText::Blanked(t.second, g.Score[other], false));
      return;
  }
  set({});
}

// The score line. Its wording is drawn first and the line built only when it is told, so that the
// draws run as they always did while a line left untold costs no text.
void LeadLine(Program& p, GameFlowFacts& facts) {
  const GameState& g = p.session.game;
  const Side off = g.OffenseSide, def = g.DefenseSide;
  const int margin = std::abs(g.Score[Side::Visitor] - g.Score[Side::Home]);
  facts.scoreMargin = margin;

  // The nickname for the side name now and then (when it differs and ends in "s"; settled with the text).
  const bool byNickname = Roll(p, 2) == 1;
  LeadWording wording = LeadWording::None;
  const std::string* phrase = nullptr;
  if (margin == 0) {
    phrase = &pbp::Phrase(p, 122);
    wording = LeadWording::Phrase;
  }
  if (g.Score[off] > g.Score[def]) {
    const int x = Roll(p, 10);
    wording = x <= 2             ? LeadWording::LeadWith
              : x == 4           ? LeadWording::LeadsBy
              : x == 5           ? LeadWording::AheadBy
              : x == 6 || x == 7 ? LeadWording::LeadFor
                                 : LeadWording::By;
  }
  if (g.Score[def] > g.Score[off]) {
    const int x = Roll(p, 10);
    wording = x <= 3             ? LeadWording::TrailBy
              : x == 5           ? LeadWording::BehindBy
              : x == 6 || x == 7 ? LeadWording::TrailingBy
                                 : LeadWording::Down;
  }
  if (Roll(p, 3) == 1) wording = LeadWording::SideScore;
  // The nicknames with the score when both teams' nicknames differ from their cities.
  if (Roll(p, 2) == 1 &&
      !narrate::SameRtrimmed(SideTeam(p, Side::Visitor).City, SideTeam(p, Side::Visitor).Nickname) &&
      !narrate::SameRtrimmed(SideTeam(p, Side::Home).City, SideTeam(p, Side::Home).Nickname)) {
    wording = LeadWording::NicknameScore;
  }

  bool say = true;
  {
    const int a = Roll(p, 2);
    if (g.Period < 3 && a == 1) say = false;
  }
  {
    const int a = Roll(p, 5);
    const int b = Roll(p, 3);
    if (g.Period >= 3 && margin > 15 + a && b == 1) say = false;
  }
  {
    const int a = Roll(p, 5);
    if (g.Period == 1 && margin < 5 + a) say = false;
  }
  {
    const int a = Roll(p, 5);
    if (g.Period >= 4 && margin < a && g.GameClock < 3000) say = true;
  }
  if (g.TechnicalFreeThrow == 1) say = false;
  if (!say) return;
  LeadText text;
  BuildLeadText(p, wording, byNickname, phrase, text);
  if (text.HasChars(10)) {
    pbp::NewJoined(p, {text.parts[0], text.parts[1], text.parts[2], text.parts[3], text.parts[4]});
  }
}

void LeadChangesLine(Program& p) {
  const int changes = p.session.booking.LeadChanges;
  const int a = Roll(p, 15);
  const int b = Roll(p, 5);
  if (changes > 10 + a && b == 1) {
    pbp::NewLine(p, std::to_string(changes), " lead changes in the game");
    if (Roll(p, 3) == 1) pbp::SetLine(p, std::to_string(changes), " lead changes today");
  }
}

void DefenseLine(Program& p) {
  const GameState& g = p.session.game;
  if (IsFreeThrow(g.Situation)) return;
  const int type = g.DefenseType[g.DefenseSide];
  const int man = Roll(p, 20);
  const int zone = Roll(p, 5);
  bool tell = (man == 1 && type == 0) || (zone == 1 && type > 0);
  // Man defense is no news where zones are not allowed.
  if (type == 0 && p.league.LeagueRules.ZoneLegal == 0) tell = false;
  if (!tell) return;
  static const char* const kWords[4] = {"man defense", "2-1-2 zone", "2-3 zone", "3-2 zone"};
  const std::string words = type >= 0 && type <= 3 ? kWords[type] : "";
  const std::string& side = p.session.narration.SideName[g.DefenseSide];
  pbp::NewLine(p, side, " in a ", words);
  if (Roll(p, 3) == 1) pbp::SetLine(p, words, " for ", side);
}

void DroughtLine(Program& p) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  n.NarratedBallHolder = 0;
  const int scoreless = p.session.booking.DroughtTime[g.OffenseSide];
  const int a1 = Roll(p, 1200);
  const int b1 = Roll(p, 3);
  const int a2 = Roll(p, 1200);
  const int b2 = Roll(p, 3);
  const int c = Roll(p, 2);
  const bool tell = (b1 == 1 && scoreless >= 1200 + a1) || (b2 == 1 && scoreless >= 2400 + a2) ||
                    (c == 1 && scoreless >= 6000);
  if (!tell) return;
  n.DroughtLineTold = 1;
  const int seconds = static_cast<int>(scoreless / 10.0 + 0.49);
  const int minutes = seconds / 60;
  const int rest = seconds - 60 * minutes;
  const std::string mm = std::to_string(minutes), ss = std::to_string(rest);  // "m:ss"
  const std::string_view zero = rest <= 9 ? "0" : "";
  pbp::NextLine(p);
  const std::string club = narrate::Trimmed(SideTeam(p, g.OffenseSide).City);
  const int x = Roll(p, 10);
  if (x <= 3) {
    pbp::SetLine(p, club, " hasn't scored in ", mm, ":", zero, ss);
  } else if (x <= 5) {
    pbp::SetLine(p, club, " scoreless the last ", mm, ":", zero, ss);
  } else if (x == 6) {
    pbp::SetLine(p, "the last ", mm, ":", zero, ss, " scoreless for ", club);
  } else {
    pbp::SetLine(p, mm, ":", zero, ss, " scoring drought for ", club);
  }
}

}  // namespace

GameFlowFacts NarrateGameFlow(Program& p) {
  GameFlowFacts facts;
  if (!CommentaryAllowed(p)) return facts;
  if (RunLine(p)) return facts;
  LeadLine(p, facts);
  LeadChangesLine(p);
  DefenseLine(p);
  DroughtLine(p);
  p.session.narration.GameFlowLine = p.session.narration.PbpLineCount;
  return facts;
}

}  // namespace ZQDESCRIPTIONS
