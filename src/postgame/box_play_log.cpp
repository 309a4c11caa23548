// The play log listing: the game's event log as a text report.
#include <algorithm>

#include "postgame/box_files.h"
#include "postgame/box_tools.h"
#include "program/program.h"

namespace ZQBOXTOOLS {

using postgame::Ix;

namespace {

// The stored result codes the listing writes out in words; the words are stored back cut to the field.
void ExpandResult(FixedText<6>& result) {
  const std::string code = result.rtrimmed();
  const char* word = code == "FORCED"   ? "Time"
                     : code == "JUMPBA" ? "Jump"
                     : code == "SHOTCL" ? "Clock"
                     : code == "DELAY"  ? "Delay"
                     : code == "2XPF"   ? "Double PF"
                                        : nullptr;
  if (word) result = word;
}

}  // namespace

void WritePlayLogText(Program& p) {
  const GameState& g = p.session.game;
  postgame::ReportRows rows;
  auto teamName = [&](Side side) { return p.league.Teams.at(Ix(p.teamSlots.SlotTeam[side])).City.trimmed(); };
  const int order = std::clamp<int>(g.CurrentMonthOrder, 0, 12);
  rows.row(" " + teamName(Side::Visitor) + numtext::Str(static_cast<int>(g.Score[Side::Visitor])) + " " +
           teamName(Side::Home) + numtext::Str(static_cast<int>(g.Score[Side::Home])) + "     " +
           p.phrases.MonthNames[Ix(order)] + numtext::Str(static_cast<int>(g.CurrentDay)));
  std::vector<EventLogEntry>& log = p.session.log.EventLog;
  const int count = std::clamp(p.session.log.EventLogCount, 0, static_cast<int>(log.size()) - 1);
  for (int i = 1; i <= count; ++i) {
    EventLogEntry& entry = log[Ix(i)];
    if (i > 1 && entry.Quarter != log[Ix(i - 1)].Quarter) rows.row(std::string(79, '-'));
    ExpandResult(entry.ResultCode);
    std::string play = entry.EventWord.str();
    play = numtext::UCase(play.substr(0, 1)) + play.substr(1);
    rows.row(numtext::Str(static_cast<int>(entry.Quarter)) + "  " + entry.ClockText.str() + " " +
             entry.ScoreText.str() + " " + entry.TeamAbbrev.str() + " " + entry.PlayerName.str() + " " +
             play + " " + entry.ResultCode.str() + " " + entry.Detail.str());
  }
  rows.saveReport(p);
}

}  // namespace ZQBOXTOOLS
