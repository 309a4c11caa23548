#include "reports/report_box.h"

#include <cstring>

#include "base/numtext.h"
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

}  // namespace
}  // namespace reports

namespace ZQSTATREPORT {

void PrepareBoxScore(Program& p) {
  p.reports.BoxPictureShown = 0;
  if (!reports::IsBoxScoreKey(reports::ReportKey(p.reports.ReportType))) return;
  p.reports.BoxPictureShown = 1;
  for (Side side : kSides)
    if (p.teamSlots.SlotTeam[side] == 0) reports::FindSideTeam(p, side);
  if (p.exchange.NetClientSide) reports::FillFromGame(p);
}

}  // namespace ZQSTATREPORT
