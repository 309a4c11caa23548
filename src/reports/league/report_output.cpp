#include "reports/league/report_output.h"

#include "base/numtext.h"
#include "program/program.h"
#include "reports/report_file.h"
#include "reports/report_router.h"

namespace ZQLEAGUEREPORTS {

void WriteLeagueReport(Program& p, const std::vector<std::string>& lines, const std::string& key, bool show) {
  reports::WriteReportFile(p, lines);
  p.shell.ReportType = key;
  if (show) ::ZQMAINMENU::StatReportXXX(p);
}

std::string LeagueNameOf(const Program& p) { return numtext::RTrim(p.league.LeagueRules.LeagueName.str()); }

}  // namespace ZQLEAGUEREPORTS
