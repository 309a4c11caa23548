#include "league/draft/eligibility.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "base/numtext.h"
#include "program/program.h"
#include "storage/rules_file.h"

namespace ZqDraftEligibility {

namespace {

// The number a box starts with: leading blanks skipped, read up to the first character that cannot
// continue it (a blank inside the text or a "&" prefix ends it), 0 when it starts with none.
double LeadingNumber(std::string_view text) {
  const std::size_t start = text.find_first_not_of(" \t");
  if (start == std::string_view::npos || text[start] == '&') return 0;
  text.remove_prefix(start);
  return numtext::Val(text.substr(0, text.find_first_of(" \t")));
}

}  // namespace

Boxes BoxTexts(const Program& p) {
  const RulesRecord& r = p.league.LeagueRules;
  return {std::to_string(r.DraftYearMin),    std::to_string(r.DraftYearMax),
          std::to_string(r.DraftAgeMin),     std::to_string(r.DraftAgeMax),
          std::to_string(r.DraftGamesMin),   std::to_string(r.DraftGamesMax),
          std::to_string(r.DraftMinutesMin), std::to_string(r.DraftMinutesMax)};
}

std::pair<int, int> CorrectRange(int least, int most) {
  if (least < 0 || least > most) least = 0;
  if (most < 0) most = 0;
  return {least, most};
}

void StoreBoxes(Program& p, const Boxes& boxes) {
  std::array<int, 8> v{};
  for (std::size_t i = 0; i < boxes.size(); ++i)
    v[i] = std::clamp<double>(numtext::RoundHalfEven(LeadingNumber(boxes[i])), -32768, 32767);
  RulesRecord& r = p.league.LeagueRules;
  auto store = [](std::int16_t& least, std::int16_t& most, int a, int b) {
    const auto [lo, hi] = CorrectRange(a, b);
    least = static_cast<std::int16_t>(lo);
    most = static_cast<std::int16_t>(hi);
  };
  std::int16_t yearMin = 0, yearMax = 0, ageMin = 0, ageMax = 0, gamesMin = 0, gamesMax = 0, minMin = 0,
               minMax = 0;
  store(yearMin, yearMax, v[0], v[1]);
  store(ageMin, ageMax, v[2], v[3]);
  store(gamesMin, gamesMax, v[4], v[5]);
  store(minMin, minMax, v[6], v[7]);
  r.DraftYearMin = yearMin, r.DraftYearMax = yearMax, r.DraftAgeMin = ageMin, r.DraftAgeMax = ageMax;
  r.DraftGamesMin = gamesMin, r.DraftGamesMax = gamesMax, r.DraftMinutesMin = minMin,
  r.DraftMinutesMax = minMax;
  ZQLOAD::SaveRules(p);
}

bool Eligible(const Program& p, const PlayerRecord& player) {
  const RulesRecord& r = p.league.LeagueRules;
  const StatLine& s = player.Stats[kRealSet];
  return player.Age >= r.DraftAgeMin && player.Age <= r.DraftAgeMax && player.BaseYear >= r.DraftYearMin &&
         player.BaseYear <= r.DraftYearMax && s.Minutes >= r.DraftMinutesMin &&
         s.Minutes <= r.DraftMinutesMax && s.Games >= r.DraftGamesMin && s.Games <= r.DraftGamesMax;
}

}  // namespace ZqDraftEligibility
