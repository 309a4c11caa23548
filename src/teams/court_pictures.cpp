#include "teams/court_pictures.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/paths.h"
#include "base/record_file.h"
#include "program/program.h"
#include "storage/records/team_record.h"
#include "teams/team_loader.h"

namespace ZQLOADTEAM {
namespace {

constexpr int kFromThen = INT_MAX;  // last year of an open-ended band
// RIGHT DOUBLE QUOTATION MARK, stored as one character of the picture name.
constexpr const char* kQuote = "\u201D";
constexpr std::uint64_t kSmallestPicture = 100;

// A band of season years ending with lastYear (inclusive) and the suffix its years get.
struct YearBand {
  int lastYear;
  const char* suffix;
};

// Keys sharing one rule: exact trimmed team names. A replacement stands for the whole name built so
// far; the suffix of the band holding the season year follows.
struct CourtRule {
  std::vector<std::string> keys;
  std::string replacement;
  std::vector<YearBand> bands;
};

const std::vector<CourtRule>& HalfCourtRules() {
  static const std::vector<CourtRule> rules = {
      {{"Milwaukee"},
       "",
       {{1954, "1"}, {1967, "6"}, {1978, "2"}, {1992, "3"}, {2000, "4"}, {2006, "5"}, {kFromThen, "6"}}},
      {{"St. Louis", "St Louis"}, "", {{1963, "1"}, {1973, "2"}, {1974, "3"}, {kFromThen, "2"}}},
      {{"Oakland", "Buffalo", "Minneapolis", "Vancouver", "Syracuse", "Rochester", "ANAHEIM"},
       "",
       {{kFromThen, "1"}}},
      {{"Atlanta"},
       "",
       {{1969, "1"}, {1971, "2"}, {1979, "3"}, {1995, "4"}, {2001, "5"}, {2006, "6"}, {kFromThen, "7"}}},
      {{"Baltimore"}, "", {{1953, "3"}, {1963, "1"}, {1972, "2"}, {1974, ""}, {1975, "4"}, {kFromThen, ""}}},
      {{"Boston"}, "", {{1963, "1"}, {1978, "2"}, {2000, "3"}, {kFromThen, "4"}}},
      {{"Charlotte"}, "", {{2003, ""}, {kFromThen, "B1"}}},
      {{"Chicago"}, "", {{1961, "4"}, {1962, "3"}, {1978, "1"}, {2000, "2"}, {kFromThen, "3"}}},
      {{"Cleveland"},
       "",
       {{1978, "1"}, {1982, "2"}, {1993, "3"}, {2000, "4"}, {2002, "5"}, {kFromThen, "6"}}},
      {{"Dallas"}, "", {{1969, "3"}, {1972, "4"}, {1979, "2"}, {2000, "1"}, {kFromThen, "2"}}},
      {{"Denver"},
       "",
       {{1970, "7"},
        {1973, "8"},
        {1975, "9"},
        {1978, "1"},
        {1980, "2"},
        {1992, "3"},
        {2000, "4"},
        {2002, "5"},
        {kFromThen, "6"}}},
      {{"Detroit"}, "", {{1963, "1"}, {1974, "2"}, {1978, "3"}, {1995, "4"}, {2000, "5"}, {kFromThen, "6"}}},
      {{"Golden State"}, "", {{1978, "1"}, {1989, "2"}, {1996, "3"}, {2000, "4"}, {kFromThen, "5"}}},
      {{"Philadelphia"},
       "",
       {{1961, "1"}, {1963, "2"}, {1976, "3"}, {1978, "4"}, {1996, "5"}, {2000, "6"}, {kFromThen, "7"}}},
      {{"Phoenix"}, "", {{1978, "1"}, {2000, "2"}, {kFromThen, "3"}}},
      {{"San Francisco"}, "", {{1963, "1"}, {kFromThen, "2"}}},
      {{"San Diego"}, "", {{1970, "1"}, {1978, "2"}, {1983, "3"}, {kFromThen, ""}}},
      {{"Carolina"}, "", {{1970, "1"}, {1973, "2"}, {kFromThen, ""}}},
      {{"Houston"},
       "",
       {{1967, "7"},
        {1968, "8"},
        {1971, "1"},
        {1978, "2"},
        {1994, "3"},
        {2000, "4"},
        {2002, "5"},
        {kFromThen, "6"}}},
      {{"Indiana"}, "", {{1975, "4"}, {1978, "1"}, {2000, "2"}, {kFromThen, "3"}}},
      {{"Kentucky"}, "", {{1969, "1"}, {kFromThen, "2"}}},
      {{"Los Angeles", "Los Angeles L", "Los Angeles (L)"},
       "VLT-COURT-Los AngelesL",
       {{1963, "1"}, {1978, "2"}, {1990, "3"}, {2000, "4"}, {kFromThen, "5"}}},
      {{"Los Angeles C", "Los Angeles (C)"}, "VLT-COURT-Los AngelesC", {{2000, "1"}, {kFromThen, "2"}}},
      {{"Pittsburgh"}, "", {{1967, "1"}, {1969, "2"}, {kFromThen, "3"}}},
      {{"Memphis"}, "", {{1971, "2"}, {1973, "3"}, {1974, "4"}, {kFromThen, "1"}}},
      {{"Miami"}, "", {{1969, "4"}, {1971, "5"}, {1998, "1"}, {2000, "2"}, {kFromThen, "3"}}},
      {{"Minnesota"}, "", {{1967, "5"}, {1968, "4"}, {1995, "1"}, {2000, "2"}, {kFromThen, "3"}}},
      {{"New York", "New York K", "New York (K)"},
       "",
       {{1963, "K1"}, {1976, "K2"}, {1978, "K3"}, {1990, "K4"}, {2000, "K5"}, {kFromThen, "K6"}}},
      {{"New York N", "New York (N)"}, "", {{1976, "N1"}, {kFromThen, ""}}},
      {{"New Jersey"}, "", {{1978, "1"}, {1989, "2"}, {1996, "3"}, {2000, "4"}, {kFromThen, "5"}}},
      {{"Orlando"}, "", {{2000, "1"}, {2001, "2"}, {kFromThen, "3"}}},
      {{"Portland"}, "", {{1978, "1"}, {2000, "2"}, {kFromThen, "3"}}},
      {{"Sacramento"}, "", {{1993, "1"}, {2000, "2"}, {kFromThen, "3"}}},
      {{"Cincinnati"}, "", {{1963, "1"}, {1970, "2"}, {kFromThen, "3"}}},
      {{"Kansas City"}, "", {{1978, "1"}, {kFromThen, "2"}}},
      {{"San Antonio"},
       "",
       {{1975, "6"}, {1978, "1"}, {1988, "2"}, {2000, "3"}, {2002, "4"}, {kFromThen, "5"}}},
      {{"Seattle"}, "", {{1974, "1"}, {1978, "2"}, {1993, "3"}, {2000, "4"}, {kFromThen, "5"}}},
      {{"Toronto"}, "", {{2000, "1"}, {kFromThen, "2"}}},
      {{"New Orleans"}, "", {{1969, "3"}, {1978, "2"}, {kFromThen, "1"}}},
      {{"Utah"}, "", {{1975, "5"}, {1995, "1"}, {2000, "2"}, {2003, "3"}, {kFromThen, "4"}}},
      {{"Virginia"}, "", {{1973, "1"}, {kFromThen, "2"}}},
      {{"Washington"},
       "",
       {{1968, "1"}, {1969, "6"}, {1978, "1"}, {1996, "2"}, {2000, "3"}, {2006, "4"}, {kFromThen, "5"}}},
      {{"Ft. Wayne", "Fort Wayne"}, "VLT-COURT-Ft. Wayne1", {{kFromThen, ""}}},
      {{"NO/Oklahoma City"}, "VLT-COURT-New Orleans1", {{kFromThen, ""}}},
  };
  return rules;
}

const std::vector<CourtRule>& FullCourtRules() {
  static const std::vector<CourtRule> rules = {
      {{"Milwaukee"},
       "",
       {{1954, "6"},
        {1967, kQuote},
        {1978, "5"},
        {1992, "4"},
        {2000, "3"},
        {2014, "2"},
        {kFromThen, kQuote}}},
      {{"St. Louis", "St Louis"}, std::string("VLT-COURT-H-St Louis") + kQuote, {{kFromThen, ""}}},
      {{"Oakland"}, "", {{kFromThen, "1"}}},
      {{"Atlanta"}, "", {{1969, "3"}, {1971, "2"}, {1978, "3"}, {kFromThen, ""}}},
      {{"Baltimore", "Boston", "Kansas City", "New York", "New York K", "New York (K)", "Portland",
        "San Diego"},
       "",
       {{1978, "2"}, {kFromThen, ""}}},
      {{"Chicago"}, "", {{1978, "1"}, {kFromThen, ""}}},
      {{"Cleveland"}, "", {{1978, "4"}, {1993, "3"}, {2002, "2"}, {kFromThen, ""}}},
      {{"Dallas"}, "", {{1979, ""}, {2000, "2"}, {kFromThen, ""}}},
      {{"Denver"}, "", {{1973, ""}, {1978, "4"}, {1992, "3"}, {2002, ""}, {2014, "2"}, {kFromThen, ""}}},
      {{"Detroit"}, "", {{1978, "3"}, {1995, ""}, {2000, "2"}, {kFromThen, ""}}},
      {{"Golden State"}, "", {{1978, "4"}, {1996, "3"}, {2009, "2"}, {kFromThen, ""}}},
      {{"Philadelphia"}, "", {{1962, "4"}, {1978, "3"}, {1996, ""}, {2008, "2"}, {kFromThen, ""}}},
      {{"Phoenix"}, "", {{1978, "1"}, {2000, "2"}, {kFromThen, "3"}}},
      {{"Houston"}, "", {{1978, "4"}, {1994, ""}, {2002, "2"}, {kFromThen, ""}}},
      {{"Indiana"}, "", {{1978, "3"}, {2004, "2"}, {kFromThen, ""}}},
      {{"Los Angeles", "Los Angeles L", "Los Angeles (L)", "Los Angeles(L)"},
       "VLT-COURT-H-Los Angeles L",
       {{1978, "2"}, {kFromThen, ""}}},
      {{"Los Angeles C", "Los Angeles (C)", "Los Angeles(C)"},
       "VLT-COURT-H-Los Angeles C",
       {{2014, "2"}, {kFromThen, ""}}},
      {{"Memphis"}, "", {{2003, "2"}, {kFromThen, ""}}},
      {{"Miami"}, "", {{1998, "2"}, {kFromThen, ""}}},
      {{"Minnesota"}, "", {{1995, "2"}, {kFromThen, ""}}},
      {{"New York N", "New York (N)"}, "", {{1976, "N"}, {kFromThen, ""}}},
      {{"New Jersey"}, "", {{1996, "2"}, {kFromThen, ""}}},
      {{"Sacramento"}, "", {{1993, "2"}, {kFromThen, ""}}},
      {{"San Antonio"}, "", {{1978, "3"}, {1988, ""}, {2001, "2"}, {kFromThen, ""}}},
      {{"Seattle"}, "", {{1978, "3"}, {1994, ""}, {2000, "2"}, {kFromThen, ""}}},
      {{"Toronto"}, "", {{2007, "2"}, {kFromThen, ""}}},
      {{"New Orleans"}, "", {{1978, "3"}, {2012, "2"}, {kFromThen, ""}}},
      {{"Utah"}, "", {{1995, "3"}, {2009, "2"}, {kFromThen, ""}}},
      {{"Washington"}, "", {{1978, "4"}, {1996, "3"}, {2010, "2"}, {kFromThen, ""}}},
      {{"Ft. Wayne", "Fort Wayne"}, "VLT-COURT-H-Fort Wayne", {{kFromThen, ""}}},
      {{"NO/Oklahoma City"}, "VLT-COURT-H-New Orleans2", {{kFromThen, ""}}},
  };
  return rules;
}

const CourtRule* FindRule(const std::vector<CourtRule>& rules, const std::string& name) {
  for (const CourtRule& rule : rules) {
    for (const std::string& key : rule.keys) {
      if (key == name) return &rule;
    }
  }
  return nullptr;
}

const char* SuffixFor(const CourtRule& rule, int year) {
  for (const YearBand& band : rule.bands) {
    if (year <= band.lastYear) return band.suffix;
  }
  return "";
}

// Looks the name up and returns the name built so far with the rule's replacement and suffix.
std::string ApplyRule(const std::vector<CourtRule>& rules, const std::string& teamName, int year,
                      std::string built) {
  const CourtRule* rule = FindRule(rules, teamName);
  if (rule == nullptr) return built;
  if (!rule->replacement.empty()) built = rule->replacement;
  return built + SuffixFor(*rule, year);
}

bool IsOneOf(const std::string& name, std::initializer_list<const char*> keys) {
  for (const char* key : keys) {
    if (name == key) return true;
  }
  return false;
}

TeamRecord* TeamRecordOf(Program& p, int team) {
  if (team < 0 || static_cast<std::size_t>(team) >= p.league.Teams.size()) return nullptr;
  return &p.league.Teams[static_cast<std::size_t>(team)];
}

}  // namespace

std::string HalfCourtImageName(const TeamRecord& team) {
  const std::string name = team.City.trimmed();
  const std::string type = team.TeamType.str();
  std::string built = ApplyRule(HalfCourtRules(), name, team.SeasonYear, "VLT-COURT-" + name);
  if (type == "A") {
    if (IsOneOf(name, {"Los Angeles", "Los Angeles L", "Los Angeles (L)"})) built += "S1";
    if (IsOneOf(name, {"New York", "New York K", "New York (K)"})) built += "N2";
  }
  if (type == "C") built = "VLT-COURT-COL-" + name;
  return built + ".jpg";
}

std::string FullCourtImageName(const TeamRecord& team) {
  const std::string name = team.City.trimmed();
  return ApplyRule(FullCourtRules(), name, team.SeasonYear, "VLT-COURT-H-" + name) + ".jpg";
}

bool CourtPicturePresent(const Program& p, const std::string& name) {
  // Kept (d): a name that would leave the courts folder (a team name holding "/") is not looked at
  // outside it; it counts as missing.
  if (p.folders.CourtsFolder.empty() || !base::IsBareFileName(name)) return false;
  const std::string path = base::ExistingPath(base::JoinPath(p.folders.CourtsFolder, name));
  if (path.empty() || base::FileLength(path) < kSmallestPicture) return false;
  // A file that cannot be read counts as missing.
  std::ifstream file(path, std::ios::binary);
  return file.is_open() && file.get() != std::ifstream::traits_type::eof();
}

void AssignHalfCourtImage(Program& p, int number, bool fastMode) {
  TeamRecord* team = TeamRecordOf(p, number);
  if (team == nullptr) return;
  std::string name = HalfCourtImageName(*team);
  if (!fastMode && !CourtPicturePresent(p, name)) name = kDefaultCourtPicture;
  team->HalfCourtPicture.set(name);
}

void AssignFullCourtImage(Program& p, int number) {
  TeamRecord* team = TeamRecordOf(p, number);
  if (team == nullptr || team->TeamType.str() == "A") return;
  const std::string name = FullCourtImageName(*team);
  // A missing picture keeps the built name as well (the game screen then shows its own picture), so
  // the file test could change nothing and is not run.
  team->FullCourtPicture.set(name);
}

void AssignHalfCourtImage(Program& p, int team) {
  AssignHalfCourtImage(p, team, p.session.game.FastMode == 1);
}

}  // namespace ZQLOADTEAM
