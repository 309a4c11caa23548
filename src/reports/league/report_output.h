// The road of a league report: its lines written as the report file, the report key set, and the file
// shown by the report router.
#pragma once

#include <string>
#include <vector>

#include "program/team_slot.h"
#include "storage/report_output/report_kind.h"

struct Program;

namespace ZQLEAGUEREPORTS {

// The team slot a league report loads each team in use into, one after another.
inline constexpr TeamSlot kEachTeamSlot{1};

// Writes `lines` as the report file "VLT.txt" of the league folder and sets ReportType to `kind`; when
// `show`, hands the file to the report router.
void WriteLeagueReport(Program& p, const std::vector<std::string>& lines, ReportKind kind, bool show);

// The league name of the rules without its trailing blanks.
std::string LeagueNameOf(const Program& p);

// Rereads the settings record as the settings file holds it, without defaults: nothing when the file
// does not hold a whole record.
void RereadSetup(Program& p);

}  // namespace ZQLEAGUEREPORTS
