#include "tools/data_check_lists.h"

#include <functional>

#include "base/index.h"
#include "base/numtext.h"
#include "base/record_file.h"
#include "program/program.h"
#include "storage/report_output/report_file.h"
#include "storage/report_output/report_kind.h"
#include "storage/report_output/report_router.h"
#include "teams/team_left.h"

namespace ZqMakersToolForm {
namespace {

// The slot each team in use is loaded into in turn.
constexpr TeamSlot kCheckedTeamSlot{1};

// Each team in use loaded into slot 1, and each of its players whose record names it.
void ForEachTeamPlayer(Program& p, const std::function<void(int team, const PlayerRecord&)>& each,
                       const std::function<void(int team)>& afterTeam = {}) {
  ZQLOADTEAM::LoadEachTeamInUseInSlotOne(p, [&](int team) {
    for (int place = 1; place <= 30; ++place) {
      const PlayerRecord& r = p.teamSlots.Player(kCheckedTeamSlot, place);
      if (r.TeamNumber == team) each(team, r);
    }
    if (afterTeam) afterTeam(team);
  });
}

std::string DisplayName(const PlayerRecord& r) { return r.FirstName.trimmed() + " " + r.LastName.trimmed(); }

void WriteAndShow(Program& p, const std::vector<std::string>& lines, bool dataType) {
  try {
    reports::WriteReportFile(p, lines);
  } catch (const base::FileError& e) {
    p.prompts->Message(e.what());
    return;
  }
  if (dataType) p.reports.ReportType = ReportKind::Data;
  ZQMAINMENU::StatReportXXX(p);
}

}  // namespace

std::vector<std::string> TeamsMissingPositionsOrHeights(Program& p) {
  std::vector<std::string> lines;
  bool incomplete = false;
  ForEachTeamPlayer(
      p,
      [&](int, const PlayerRecord& r) {
        incomplete = incomplete || r.HeightFeet == 0 || r.PrimaryPosition == 0;
      },
      [&](int team) {
        if (incomplete) lines.push_back(p.league.Teams.at(base::Ix(team)).City.str());
        incomplete = false;
      });
  return lines;
}

std::vector<std::string> PlayersMissingFromCollegeList(Program& p) {
  std::vector<std::string> lines;
  const auto& names = p.colleges.CollegeListPlayers;
  const int count = std::min<int>(p.colleges.CollegeListCount, static_cast<int>(names.size()) - 1);
  ForEachTeamPlayer(p, [&](int, const PlayerRecord& r) {
    const std::string name = DisplayName(r);
    const std::string key = numtext::UCase(name);
    bool listed = false;
    for (int i = 1; i <= count; ++i) listed = listed || numtext::UCase(names[base::Ix(i)]) == key;
    if (!listed) lines.push_back(name + "," + "Year, null, none");
  });
  return lines;
}

std::vector<std::string> DebutPlayersNeedingCollegeAndDebutYear(Program& p) {
  std::vector<std::string> lines;
  ForEachTeamPlayer(p, [&](int team, const PlayerRecord& r) {
    const int year = p.league.Teams.at(base::Ix(team)).SeasonYear;
    if (r.DebutYear == year || r.DebutYear == 0)
      lines.push_back(DisplayName(r) + "," + std::to_string(year) + ", null,");
  });
  return lines;
}

void PelanMissingPositionsOrHeightsCommand_Click(Program& p) {
  WriteAndShow(p, TeamsMissingPositionsOrHeights(p), true);
}

void Command3_Click(Program& p) { WriteAndShow(p, PlayersMissingFromCollegeList(p), true); }

void CreateListOfPlayersThatNeedDebutYearAndCollegeCommand_Click(Program& p) {
  const std::vector<std::string> lines = DebutPlayersNeedingCollegeAndDebutYear(p);
  p.prompts->Message(std::to_string(lines.size()));
  // A list of the maker's data: shown as the other two are.
  WriteAndShow(p, lines, true);
}

}  // namespace ZqMakersToolForm
