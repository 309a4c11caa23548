#include "reports/report_box.h"

#include <cstring>

#include "base/numtext.h"
#include "engine/setup/game_choice.h"
#include "program/league_limits.h"
#include "program/program.h"

namespace reports {

bool IsBoxScoreKey(std::string_view key) {
  return key == "BOX" || key == "BOXSCORE" || key == ".BOXSCORE" || key == "BOXSCORE--xxx";
}

namespace {

// The box text line of each side's team: the box writer puts the visitors on line 4, the home side
// on line 5.
constexpr int kFirstTeamLine = 4;
constexpr std::size_t kTeamKeyLength = 15;

void FindSideTeam(Program& p, Side side) {
  BoxScoreRecord& box = p.session.box.BoxScores;
  const FixedText<85>& line = box.TextLines[kFirstTeamLine + SideNumber(side) - 1];
  std::string_view text(line.bytes, sizeof line.bytes);
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return;
  text = text.substr(start);
  if (text.size() < kTeamKeyLength) return;  // shorter than the team key: no team can match
  for (int t = 1; t <= kLeagueTeams; ++t) {
    if (std::memcmp(p.league.Teams[static_cast<std::size_t>(t)].City.bytes, text.data(), kTeamKeyLength) ==
        0) {
      p.teamSlots.SlotTeam[side] = static_cast<std::int16_t>(t);
      box.TeamNumbers[SideNumber(side)] = static_cast<std::int16_t>(t);
    }
  }
}

void FillFromGame(Program& p) {
  BoxScoreRecord& box = p.session.box.BoxScores;
  const GameState& g = p.session.game;
  for (Side side : kSides) {
    const int team = p.teamSlots.SlotTeam[side];
    if (team >= 0 && team < kTeamNumbers) {
      box.TeamAbbreviations[SideNumber(side)] = p.league.Teams[static_cast<std::size_t>(team)].Abbreviation;
    }
    box.TeamNumbers[SideNumber(side)] = static_cast<std::int16_t>(team);
    box.FinalScore[SideNumber(side)] = numtext::ToByte(g.Score[side]);
    for (int period = 1; period <= 10; ++period)
      box.PeriodScoreTable(period, SideNumber(side)) =
          numtext::ToByte(g.PeriodScores[side][static_cast<std::size_t>(period)]);
  }
  box.Period = numtext::ToByte(g.Period);
  for (Side side : kSides)
    for (int player = 1; player <= 30; ++player)
      box.PlayerNames(player, SideNumber(side)) = p.teamSlots.Player(side, player).ShortName;
}

// The team whose name's first 15 characters begin report line `line` (leading blanks skipped): the
// last such team, 0 for none.
int TeamOnReportLine(const Program& p, int line) {
  const auto& lines = p.reports.ReportLines;
  if (line > p.reports.ReportLineCount || static_cast<std::size_t>(line) >= lines.size()) return 0;
  std::string_view text = lines[static_cast<std::size_t>(line)];
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return 0;
  text = text.substr(start);
  if (text.size() < kTeamKeyLength) return 0;
  int found = 0;
  for (int t = 1; t <= kLeagueTeams; ++t)
    if (std::memcmp(p.league.Teams[static_cast<std::size_t>(t)].City.bytes, text.data(), kTeamKeyLength) == 0)
      found = t;
  return found;
}

// A box shown from its file while the sides hold other teams: the sides take the teams its text names
// (and, when they are the box record's, its final score), so that the page shows the game of the text.
void TakeShownTeams(Program& p) {
  if (p.session.flags.GameInProgress) return;
  BoxScoreRecord& box = p.session.box.BoxScores;
  bool changed = false;
  for (Side side : kSides) {
    const int shown = TeamOnReportLine(p, kFirstTeamLine + SideNumber(side) - 1);
    auto& slot = p.teamSlots.SlotTeam[side];
    if (shown == 0 || shown == slot) continue;
    const int current = slot;
    const bool sameName =
        current > 0 && current < kTeamNumbers &&
        std::memcmp(p.league.Teams[static_cast<std::size_t>(current)].City.bytes,
                    p.league.Teams[static_cast<std::size_t>(shown)].City.bytes, kTeamKeyLength) == 0;
    if (sameName) continue;
    slot = static_cast<std::int16_t>(shown);
    changed = true;
  }
  if (changed && box.TeamNumbers[1] == p.teamSlots.SlotTeam[Side::Visitor] &&
      box.TeamNumbers[2] == p.teamSlots.SlotTeam[Side::Home]) {
    for (Side side : kSides) setup::SetScore(p, side, box.FinalScore[SideNumber(side)]);
  }
}

}  // namespace
}  // namespace reports

namespace ZQSTATREPORT {

void PrepareBoxScore(Program& p) {
  p.reports.BoxPictureShown = 0;
  if (!reports::IsBoxScoreKey(reports::ReportKey(p.reports.ReportType))) return;
  p.reports.BoxPictureShown = 1;
  for (Side side : kSides)
    if (p.teamSlots.SlotTeam[side] == 0) reports::FindSideTeam(p, side);
  if (p.exchange.NetClientSide) {
    reports::FillFromGame(p);
  } else {
    reports::TakeShownTeams(p);
  }
}

}  // namespace ZQSTATREPORT
