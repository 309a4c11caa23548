#include "gamescreen/playbyplay/pronouns.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "base/numtext.h"
#include "program/program.h"

namespace ZQshowPBP {

namespace {

using Rule = std::pair<std::string_view, std::string_view>;

constexpr Rule kStartRules[] = {{"he ", "she "},
                                {"his ", "her "},
                                {"he's ", "she's "},
                                {"but he's ", "but she's "},
                                {"and he's ", "and she's "}};
constexpr Rule kEndRules[] = {
    {" him", " her"}, {" him!", " her!"}, {" got him", " got her"}, {" him off", " her off"}};

}  // namespace

std::string FemalePronouns(const std::string& line) {
  std::string text = numtext::Trim(line);
  for (const auto& [from, to] : kStartRules) {
    if (text.starts_with(from)) text = std::string(to) + text.substr(from.size());
  }
  for (const auto& [from, to] : kEndRules) {
    if (text.ends_with(from)) text = text.substr(0, text.size() - from.size()) + std::string(to);
  }
  text = numtext::Trim(text);
  for (std::size_t i = 0; i + 5 <= text.size(); ++i) {
    const std::string_view five = std::string_view(text).substr(i, 5);
    if (five == " him " || five == " his ") {
      text = numtext::Trim(text.substr(0, i) + " her " + text.substr(i + 5, 99));
      break;
    }
  }
  return text;
}

void RewritePronouns(Program& p) {
  const int visitor = p.teamSlots.SlotTeam[1];
  if (visitor < 1 || static_cast<std::size_t>(visitor) >= p.league.Teams.size()) return;
  if (p.league.Teams[static_cast<std::size_t>(visitor)].Sex.str() != "W") return;
  NarrationState& n = p.session.narration;
  const int count = std::clamp<int>(n.PbpLineCount, 0, NarrationState::kLines);
  for (int line = 1; line <= count; ++line) {
    std::string& text = n.PbpLines[static_cast<std::size_t>(line)];
    text = FemalePronouns(text);
  }
}

}  // namespace ZQshowPBP
