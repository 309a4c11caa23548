// The city table of team abbreviations and colours by season year, and its assignment on load.

#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "program/program.h"
#include "storage/records/team_record.h"
#include "teams/team_loader.h"

namespace ZQLOADTEAM {
namespace {

constexpr int kFromThen = INT_MAX;  // last year of an open-ended band

// Home foreground, home background, road foreground, road background, third colour.
using Colors = std::array<std::int32_t, 5>;

// The colours of the season years up to lastYear (inclusive); none = the row changes nothing then.
struct ColorBand {
  int lastYear;
  std::optional<Colors> colors;
};

// Keys: exact trimmed team names.
struct CityRow {
  std::vector<std::string> keys;
  const char* abbreviation;
  std::vector<ColorBand> bands;
};

const std::vector<CityRow>& CityTable() {
  static const std::vector<CityRow> rows = {
      {{"Atlanta"},
       "Atl",
       {{1994, Colors{855489, 16777215, 16777215, 855489, 8404995}},
        {2006, Colors{1316060, 16777215, 0, 1381836, 431585}},
        {kFromThen, Colors{4727808, 16777215, 4727808, 12632256, 164}}}},
      {{"Boston"}, "Bos", {{kFromThen, Colors{2385157, 16777215, 16777215, 2385157, 11513775}}}},
      {{"Charlotte"},
       "Cha",
       {{2001, Colors{10191942, 16777215, 8197451, 10191942, 6435072}},
        {2004, Colors{0, 0, 0, 0, 0}},
        {kFromThen, Colors{154064, 16777215, 8404992, 154064, 10461087}}}},
      {{"Chicago"},
       "Chi",
       {{1961, Colors{185, 16777215, 16777215, 185, 0}},
        {1962, Colors{0, 0, 0, 0, 0}},
        {kFromThen, Colors{185, 16777215, 16777215, 185, 0}}}},
      {{"Cleveland"},
       "Cle",
       {{1982, Colors{145, 16777215, 6205102, 145, 16777215}},
        {1986, Colors{282342, 16777215, 16777215, 282342, 8388608}},
        {1993, Colors{8404992, 16777215, 26316, 8404992, 16777215}},
        {2002, Colors{14771526, 16777215, 15239281, 0, 670153}},
        {kFromThen, Colors{166, 16777215, 7912636, 166, 4194304}}}},
      {{"Dallas"},
       "Dal",
       {{1975, Colors{179, 16777215, 14671839, 179, 16554569}},
        {2000, Colors{2120195, 16777215, 12566463, 2120195, 6496001}},
        {kFromThen, Colors{6435072, 16777215, 12566463, 6435072, 12615680}}}},
      {{"Denver"},
       "Den",
       {{1966, Colors{11216664, 16777215, 239100, 11216664, 669941}},
        {1970, Colors{176, 16777215, 0, 176, 16777215}},
        {1974, Colors{8388608, 16777215, 49151, 8388608, 16777215}},
        {1992, Colors{11216664, 16777215, 239100, 11216664, 669941}},
        {2002, Colors{3630728, 16777215, 3630728, 3630728, 803508}},
        {kFromThen, Colors{13993559, 16777215, 4194304, 13993559, 435449}}}},
      {{"Detroit"},
       "Det",
       {{1994, Colors{8269057, 16777215, 16777215, 8269057, 223}},
        {2001, Colors{6908212, 16777215, 0, 6908212, 362234}},
        {kFromThen, Colors{8269057, 16777215, 16777215, 8269057, 223}}}},
      {{"Golden State"},
       "GS",
       {{1996, Colors{7286274, 16777215, 307451, 7286274, 16777215}},
        {kFromThen, Colors{5177344, 16777215, 365306, 5177344, 1059774}}}},
      {{"Houston"},
       "Hou",
       {{1975, Colors{312571, 16777215, 8388608, 312571, 176}},
        {1994, Colors{1380789, 16777215, 16777215, 1380789, 240636}},
        {2002, Colors{1380789, 16777215, 1380789, 4174304, 12632256}},
        {kFromThen, Colors{1380789, 16777215, 16777215, 1380789, 8421504}}}},
      {{"Indiana"}, "Ind", {{kFromThen, Colors{5909763, 16777215, 2077690, 5909763, 12566463}}}},
      {{"Los Angeles C"}, "LAC", {{kFromThen, Colors{10178048, 16777215, 16777215, 10178048, 210}}}},
      {{"Los Angeles L", "Los Angeles"},
       "LAL",
       {{kFromThen, Colors{8388672, 242172, 242172, 8388672, 16777215}}}},
      {{"Miami"},
       "Mia",
       {{1970, Colors{8404992, 16777215, 16777215, 8404992, 605943}},
        {1975, Colors{4004071, 16777215, 4004071, 0, 11427583}},
        {1998, Colors{473080, 16777215, 348154, 0, 861426}},
        {kFromThen, Colors{159, 16777215, 159, 0, 235772}}}},
      {{"Memphis"},
       "Mem",
       {{1970, Colors{8421440, 16777215, 8421440, 0, 200}},
        {1971, Colors{6952706, 16777215, 16777215, 6952706, 217}},
        {1975, Colors{2121985, 16777215, 114686, 2121985, 0}},
        {2003, Colors{8421440, 16777215, 8421440, 0, 200}},
        {kFromThen, Colors{5449984, 16777215, 12687488, 5449984, 502520}}}},
      {{"Milwaukee"},
       "Mil",
       {{1950, Colors{1724162, 16777215, 13619151, 1724162, 159}},
        {1954, Colors{4194304, 16777215, 4194304, 16634491, 10485760}},
        {1985, Colors{1724162, 16777215, 13619151, 1724162, 159}},
        {1993, Colors{21760, 16777215, 16777215, 21760, 4821760}},
        {2005, Colors{8132154, 16777215, 14671839, 8132154, 16384}},
        {kFromThen, Colors{1724162, 16777215, 13619151, 1724162, 159}}}},
      {{"Minnesota"},
       "Min",
       {{1966, Colors{10420224, 16777215, 16777215, 10420224, 217}},
        {1967, Colors{12478721, 16777215, 16777215, 12478721, 32896}},
        {1974, Colors{10420224, 16777215, 16777215, 10420224, 217}},
        {kFromThen, Colors{6889987, 16777215, 5283584, 6889987, 0}}}},
      {{"New Jersey"}, "NJ", {{kFromThen, Colors{6825732, 16777215, 11513775, 6825732, 204}}}},
      {{"New Orleans"},
       "NO",
       {{1975, Colors{176, 16777215, 16777215, 176, 5963776}},
        {1978, Colors{5832793, 16777215, 16777215, 5832793, 240636}},
        {kFromThen, Colors{12282116, 16777215, 16777215, 12282116, 6422528}}}},
      {{"NO/Oklahoma City"},
       "NO",
       {{1973, Colors{0, 0, 0, 0, 0}},
        {1978, Colors{5832793, 16777215, 16777215, 5832793, 240636}},
        {kFromThen, Colors{12282116, 16777215, 16777215, 12282116, 6422528}}}},
      {{"New York N"}, "NYN", {{kFromThen, Colors{8388608, 16777215, 16777215, 8388608, 202}}}},
      {{"New York", "New York K"},
       "NYK",
       {{1995, Colors{9783808, 16777215, 33023, 9783808, 16777215}},
        {kFromThen, Colors{9783808, 16777215, 33023, 9783808, 0}}}},
      {{"Oklahoma City"}, "OKC", {{kFromThen, Colors{12673538, 16777215, 5308416, 12673538, 7329}}}},
      {{"Orlando"},
       "Orl",
       {{1988, Colors{0, 0, 0, 0, 0}},
        {1998, Colors{12279296, 16777215, 12276296, 0, 8421504}},
        {kFromThen, Colors{12279296, 16777215, 0, 13395456, 8421504}}}},
      {{"Philadelphia"},
       "Phi",
       {{1962, Colors{7286274, 16777215, 307451, 7286274, 16777215}},
        {1996, Colors{985588, 16777215, 16777215, 985588, 8667648}},
        {kFromThen, Colors{853965, 16777215, 853965, 0, 4027011}}}},
      {{"Phoenix"}, "Phx", {{kFromThen, Colors{7605296, 16777215, 33023, 7605296, 5197647}}}},
      {{"Portland"}, "Por", {{kFromThen, Colors{198, 16777215, 198, 0, 16777215}}}},
      {{"Sacramento"},
       "Sac",
       {{1993, Colors{8404992, 16777215, 16777215, 8404992, 225}},
        {2001, Colors{12124252, 16777215, 12124252, 0, 11513775}},
        {kFromThen, Colors{12124252, 16777215, 12566463, 12124252, 2039583}}}},
      {{"San Antonio"}, "SA", {{kFromThen, Colors{0, 16777215, 12632256, 0, 6250335}}}},
      {{"Toronto"},
       "Tor",
       {{2005, Colors{8388672, 16777215, 12632256, 8688672, 2429898}},
        {kFromThen, Colors{2429898, 16777215, 0, 2429898, 12566463}}}},
      {{"Utah"},
       "Uta",
       {{1995, Colors{5832793, 16777215, 16777215, 5832793, 240636}},
        {2003, Colors{13828432, 16777215, 16777215, 13828432, 16420688}},
        {kFromThen, Colors{5975552, 16777215, 15575124, 5975552, 16777215}}}},
      {{"Washington"},
       "Was",
       {{1975, Colors{8404992, 16777215, 16777215, 8404992, 217}},
        {1996, Colors{1117640, 16777215, 16777215, 1117640, 11993088}},
        {kFromThen, Colors{7945472, 16777215, 9160133, 7945472, 0}}}},
      {{"Baltimore"}, "Bal", {{kFromThen, Colors{9915136, 16777215, 16777215, 9915136, 1117640}}}},
      {{"Cincinnati"}, "Cin", {{kFromThen, Colors{9310487, 16777215, 16777215, 9310487, 230}}}},
      {{"Fort Wayne"}, "FtW", {{kFromThen, Colors{10316288, 16777215, 16777215, 10316288, 185}}}},
      {{"Kansas City"}, "KC", {{kFromThen, Colors{8404992, 16777215, 16777215, 8404992, 225}}}},
      {{"Kansas City-Omaha"}, "KCO", {{kFromThen, Colors{8404992, 16777215, 16777215, 8404992, 225}}}},
      {{"Minneapolis"}, "MnL", {{kFromThen, Colors{8388672, 242172, 242172, 8388672, 16777215}}}},
      {{"Rochester"}, "Roc", {{kFromThen, Colors{8127275, 16777215, 16777215, 8127275, 8421504}}}},
      {{"San Diego"},
       "SD",
       {{1974, Colors{128, 16777215, 438521, 128, 16777215}},
        {1975, Colors{4227072, 16777215, 4227072, 7810050, 16777215}},
        {kFromThen, Colors{10178048, 16777215, 16777215, 10178048, 349690}}}},
      {{"San Francisco"}, "SF", {{kFromThen, Colors{9647872, 16777215, 116222, 9647872, 16777215}}}},
      {{"Seattle"}, "Sea", {{kFromThen, Colors{1592067, 16777215, 4179196, 1592067, 71314}}}},
      {{"St. Louis"},
       "StL",
       {{1966, Colors{1316060, 16777215, 16777215, 1381836, 431585}},
        {1976, Colors{217, 16777215, 16777215, 217, 0}},
        {kFromThen, Colors{1316060, 16777215, 16777215, 1381836, 431585}}}},
      {{"Spirits of St Louis"},
       "StL",
       {{1966, std::nullopt}, {1976, Colors{217, 16777215, 16777215, 217, 0}}, {kFromThen, std::nullopt}}},
      {{"Syracuse"}, "Syr", {{kFromThen, Colors{8388608, 16777215, 16777215, 8388608, 213}}}},
      {{"Vancouver"}, "Van", {{kFromThen, Colors{9079296, 16777215, 0, 9079296, 232}}}},
      {{"Kentucky"}, "Ken", {{kFromThen, Colors{6160384, 16777215, 16777215, 6160384, 198}}}},
      {{"Pittsburgh"}, "Pit", {{kFromThen, Colors{8208128, 16777215, 240636, 8208128, 3092271}}}},
      {{"Anaheim"}, "Ana", {{kFromThen, Colors{147965, 16777215, 0, 147965, 16777215}}}},
      {{"Oakland"},
       "Oak",
       {{1975, Colors{2189826, 16777215, 376314, 2189826, 16777215}}, {kFromThen, std::nullopt}}},
      {{"Louisiana"}, "Lou", {{kFromThen, Colors{176, 16777215, 16777215, 176, 5963776}}}},
      {{"Carolina"}, "Car", {{kFromThen, Colors{7077888, 16777215, 7077888, 176, 210}}}},
  };
  return rows;
}

}  // namespace

void AssignAbbreviationAndColors(Program& p, int number) {
  if (number < 0 || static_cast<std::size_t>(number) >= p.league.Teams.size()) return;
  TeamRecord& team = p.league.Teams[static_cast<std::size_t>(number)];
  const std::string name = team.City.trimmed();
  const CityRow* row = nullptr;
  for (const CityRow& candidate : CityTable()) {
    for (const std::string& key : candidate.keys) {
      if (key == name) row = &candidate;
    }
    if (row != nullptr) break;
  }
  if (row == nullptr) return;
  const ColorBand* band = nullptr;
  for (const ColorBand& b : row->bands) {
    if (team.SeasonYear <= b.lastYear) {
      band = &b;
      break;
    }
  }
  if (band == nullptr || !band->colors) return;
  // College and Olympic teams keep their own abbreviation and colours.
  const std::string type = team.TeamType.str();
  if (type == "C" || type == "O") return;
  const Colors& c = *band->colors;
  team.Abbreviation.set(row->abbreviation);
  team.HomeForeColor = c[0];
  team.HomeBackColor = c[1];
  team.RoadForeColor = c[2];
  team.RoadBackColor = c[3];
  team.ThirdColor = c[4];
}

}  // namespace ZQLOADTEAM
