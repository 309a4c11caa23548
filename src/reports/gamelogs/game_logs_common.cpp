#include <algorithm>
#include <cstring>
#include <memory>

#include "base/index.h"
#include "base/numtext.h"
#include "base/paths.h"
#include "base/scripted_prompts.h"
#include "engine/setup/game_choice.h"
#include "postgame/box_tools.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "reports/gamelogs/game_logs.h"

namespace gamelogs {

using base::Ix;

std::string SearchNote(const LogSearch& search) {
  std::string note;
  if (search.refusedBoxes > 0) {
    note = std::to_string(search.refusedBoxes) +
           (search.refusedBoxes == 1 ? " box file is missing or damaged: its game is not listed."
                                     : " box files are missing or damaged: their games are not listed.");
  }
  if (search.stopped) {
    if (!note.empty()) note += "\n";
    note += "The search stopped at " + numtext::Format(kMaxLogLines, "#,###,##0") +
            " lines: set a team, a player or minimums to list the rest.";
  }
  return note;
}

std::string MonthDayText(const Program& p, int order, int day) {
  // Kept (a): a season month outside 0..12 would read the month names past their end.
  const std::string name = order >= 0 && order <= 12 ? p.phrases.MonthNames[Ix(order)] : std::string();
  return name + " " + std::to_string(day);
}

std::string GameDateText(const Program& p, int month, int day) {
  int order = month + 4;
  if (order > 12) order -= 12;
  return MonthDayText(p, order, day);
}

std::vector<int> TeamsByName(const Program& p) {
  std::vector<int> teams;
  for (int t = 1; t <= kLeagueTeams && Ix(t) < p.league.Teams.size(); ++t)
    if (p.league.Teams[Ix(t)].InUse == 1) teams.push_back(t);
  std::stable_sort(teams.begin(), teams.end(), [&](int a, int b) {
    return std::memcmp(p.league.Teams[Ix(a)].City.bytes, p.league.Teams[Ix(b)].City.bytes, 20) < 0;
  });
  return teams;
}

double MinimumValue(const std::string& text) { return numtext::Val(text); }

namespace {

bool ReadsAsNumber(const std::string& text, double& value) {
  const std::string t = numtext::Trim(text);
  if (t.empty()) return false;
  char* end = nullptr;
  value = std::strtod(t.c_str(), &end);
  return end != nullptr && *end == '\0';
}

}  // namespace

void SortRows(std::vector<LogRow>& rows, int column, bool ascending) {
  auto cell = [column](const LogRow& r) -> const std::string& {
    static const std::string kEmpty;
    return column >= 0 && Ix(column) < r.cells.size() ? r.cells[Ix(column)] : kEmpty;
  };
  std::stable_sort(rows.begin(), rows.end(), [&](const LogRow& a, const LogRow& b) {
    double x = 0, y = 0;
    const bool nx = ReadsAsNumber(cell(a), x);
    const bool ny = ReadsAsNumber(cell(b), y);
    bool less = false, greater = false;
    if (nx && ny) {
      less = x < y;
      greater = x > y;
    } else {
      const int c = numtext::UCase(cell(a)).compare(numtext::UCase(cell(b)));
      less = c < 0;
      greater = c > 0;
    }
    return ascending ? less : greater;
  });
}

std::vector<int> ScaledWidths(const std::vector<int>& base, double windowWidth) {
  std::vector<int> out;
  for (int w : base) out.push_back(numtext::CLng(w * (windowWidth / 12000.0)));
  return out;
}

struct QuietBoxReader::Kept {
  BoxScoreRecord box;
  int scoringCount = 0;
  std::vector<ScoringPlayEntry> scoring;
  bool statsOnly = false;
  std::string boxFile;
  std::unique_ptr<base::UserPrompts> prompts;
};

QuietBoxReader::QuietBoxReader(Program& p) : p_(p), kept_(new Kept) {
  kept_->box = p.session.box.BoxScores;
  kept_->scoringCount = p.session.log.ScoringPlayCount;
  kept_->scoring.assign(p.session.log.ScoringPlays.begin(), p.session.log.ScoringPlays.end());
  kept_->statsOnly = p.session.box.BoxStatsOnly;
  kept_->boxFile = p.session.possession.BoxFileName;
  kept_->prompts = std::move(p.prompts);
  p.prompts = std::make_unique<base::ScriptedPrompts>();
  p.session.box.BoxStatsOnly = true;
}

QuietBoxReader::~QuietBoxReader() {
  p_.session.box.BoxScores = kept_->box;
  p_.session.log.ScoringPlayCount = kept_->scoringCount;
  std::copy(kept_->scoring.begin(), kept_->scoring.end(), p_.session.log.ScoringPlays.begin());
  p_.session.box.BoxStatsOnly = kept_->statsOnly;
  setup::NameBoxFile(p_, kept_->boxFile);
  p_.prompts = std::move(kept_->prompts);
  delete kept_;
}

bool QuietBoxReader::Read(const std::string& name) {
  setup::NameBoxFile(p_, name);
  if (!base::IsBareFileName(name)) return false;
  return ZQBOXTOOLS::LoadBoxScore(p_);
}

}  // namespace gamelogs
