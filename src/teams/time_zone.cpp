// The team's time zone from its name and, for a college team, its conference (the division's name).
// Zones: 0 Eastern, 1 Central, 2 Mountain, 3 Pacific.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "program/program.h"
#include "storage/records/team_record.h"
#include "teams/team_loader.h"

namespace ZQLOADTEAM {
namespace {

constexpr int kEastern = 0;
constexpr int kCentral = 1;
constexpr int kMountain = 2;
constexpr int kPacific = 3;

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> keys) {
  for (std::string_view key : keys) {
    if (name == key) return true;
  }
  return false;
}

// How a name-part rule tests the name.
enum class Where { Begins, BeginsOrEnds };

struct NamePartRule {
  std::string_view word;
  Where where;
  int zone;
};

// Applied in order; the last one that matches decides.
constexpr NamePartRule kNamePartRules[] = {
    {"Cal", Where::Begins, kPacific},
    {"UC ", Where::Begins, kPacific},
    {"Arizona", Where::BeginsOrEnds, kMountain},
    {"Indiana", Where::BeginsOrEnds, kCentral},
    {"Illinois", Where::BeginsOrEnds, kCentral},
    {"Michigan", Where::BeginsOrEnds, kCentral},
    {"Los Angeles", Where::Begins, kPacific},
    {"New York", Where::Begins, kEastern},
    {"Oklahoma", Where::BeginsOrEnds, kCentral},
    {"Texas", Where::BeginsOrEnds, kCentral},
    {"Iowa", Where::BeginsOrEnds, kCentral},
    {"Missouri", Where::BeginsOrEnds, kCentral},
    {"Chicago", Where::BeginsOrEnds, kCentral},
    {"Kansas", Where::BeginsOrEnds, kCentral},
    {"Colorado", Where::BeginsOrEnds, kMountain},
    {"Boise", Where::BeginsOrEnds, kMountain},
    {"New Mexico", Where::BeginsOrEnds, kMountain},
    {"Nevada", Where::BeginsOrEnds, kMountain},
    {"Utah", Where::BeginsOrEnds, kMountain},
    {"Florida", Where::BeginsOrEnds, kEastern},
    {"Carolina", Where::BeginsOrEnds, kMountain},
    {"Tennessee", Where::BeginsOrEnds, kCentral},
    {"Arkansas", Where::BeginsOrEnds, kCentral},
    {"Georgia", Where::BeginsOrEnds, kEastern},
    {"Oregon", Where::BeginsOrEnds, kPacific},
    {"Dakota St", Where::BeginsOrEnds, kMountain},
    {"Dakota", Where::BeginsOrEnds, kMountain},
};

// The trimmed name of the team's division, or an empty text when the team has no valid division.
std::string DivisionName(const Program& p, int team) {
  if (team < 1 || static_cast<std::size_t>(team) >= p.league.TeamDivision.size()) return {};
  const int division = p.league.TeamDivision[static_cast<std::size_t>(team)];
  if (division < 1 || division > kDivisions) return {};
  return p.league.LeagueRules.DivisionNames[division].trimmed();
}

}  // namespace

void AssignTimeZone(Program& p, int number) {
  if (number < 0 || static_cast<std::size_t>(number) >= p.league.Teams.size()) return;
  TeamRecord& team = p.league.Teams[static_cast<std::size_t>(number)];
  const std::string name = team.City.trimmed();
  int zone = kEastern;

  // City names.
  if (IsOneOf(name, {"Chicago", "Milwaukee", "Minnesota", "Kansas City", "San Antonio", "Dallas", "Houston",
                     "Oklahoma City", "Memphis", "New Orleans"})) {
    zone = kCentral;
  }
  if (IsOneOf(name, {"Denver", "Utah"})) zone = kMountain;
  if (IsOneOf(name, {"Golden State", "San Francisco", "Oakland", "Sacramento", "Los Angeles", "Seattle",
                     "Portland", "Phoenix", "San Diego"})) {
    zone = kPacific;
  }

  // Conference of a college team.
  if (team.TeamType.str() == "C") {
    const std::string conference = DivisionName(p, number);
    if (IsOneOf(conference, {"Ohio Valley", "SEC", "Southern", "Southland", "Sun Belt", "SWAC", "Summit"})) {
      zone = kCentral;
    }
    if (IsOneOf(conference, {"Pac-12", "WCC"})) zone = kPacific;
  }

  // College names, for any team type.
  if (IsOneOf(name, {"Creighton", "St. Louis", "Marquette", "Xavier", "DePaul", "Eastern Washington",
                     "Wisconsin", "Minnesota", "Northwestern", "Ohio State", "Nebraska", "Purdue", "Baylor",
                     "Milwaukee", "Evansville", "Wichita State"})) {
    zone = kCentral;
  }
  if (IsOneOf(name, {"Idaho", "Idaho State", "Montana", "Montana State", "North Dakota", "South Dakota",
                     "Arizona", "Northern Arizona", "Arizona State", "Northern Colorado", "TCU", "Air Force",
                     "UNLV", "Wyoming", "BYU"})) {
    zone = kMountain;
  }
  if (IsOneOf(name, {"UCLA", "Hawaii", "Long Beach State", "Fresno State", "San Diego", "San Jose State",
                     "Seattle", "Portland", "Portland State"})) {
    zone = kPacific;
  }

  // Beginnings and endings of the name.
  const std::string_view n = name;
  for (const NamePartRule& rule : kNamePartRules) {
    const bool matches =
        n.starts_with(rule.word) || (rule.where == Where::BeginsOrEnds && n.ends_with(rule.word));
    if (matches) zone = rule.zone;
  }

  team.TimeZone = static_cast<std::uint8_t>(zone);
}

}  // namespace ZQLOADTEAM
