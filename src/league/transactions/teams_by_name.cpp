#include "league/transactions/teams_by_name.h"

#include <cstddef>
#include <utility>

#include "program/league_limits.h"
#include "program/program.h"

namespace ZqTransactions {

std::vector<int> TeamsByName(const Program& p) {
  const auto& teams = p.league.Teams;
  std::vector<int> order;
  for (int t = 1; t <= kLeagueTeams && t < static_cast<int>(teams.size()); ++t)
    if (teams[static_cast<std::size_t>(t)].InUse == 1) order.push_back(t);
  // The stored bytes compare as unsigned characters, blanks included.
  auto name = [&](int t) {
    const auto& city = teams[static_cast<std::size_t>(t)].City;
    return std::string(city.bytes, city.size());
  };
  for (std::size_t i = 0; i < order.size(); ++i)
    for (std::size_t j = i; j < order.size(); ++j)
      if (name(order[i]) > name(order[j])) std::swap(order[i], order[j]);
  return order;
}

std::string ListName(const Program& p, int team) {
  return p.league.Teams.at(static_cast<std::size_t>(team)).City.rtrimmed();
}

}  // namespace ZqTransactions
