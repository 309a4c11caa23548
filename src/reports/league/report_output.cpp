#include "reports/league/report_output.h"

#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "program/program.h"
#include "storage/report_output/report_file.h"
#include "storage/report_output/report_kind.h"
#include "storage/report_output/report_router.h"

namespace ZQLEAGUEREPORTS {

void WriteLeagueReport(Program& p, const std::vector<std::string>& lines, ReportKind kind, bool show) {
  reports::WriteReportFile(p, lines);
  p.reports.ReportType = kind;
  if (show) ::ZQMAINMENU::StatReportXXX(p);
}

std::string LeagueNameOf(const Program& p) { return numtext::RTrim(p.league.LeagueRules.LeagueName.str()); }

void RereadSetup(Program& p) {
  const std::string path = base::ResolveCase(base::JoinPath(p.folders.ProgramFolder, kSetupFileName));
  base::RecordFile file(path, kSetupRecordLength);
  if (file.length() < sizeof(SetupRecord)) return;
  file.readRecord(1, p.settings.QXsetup);
}

}  // namespace ZQLEAGUEREPORTS
