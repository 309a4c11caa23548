// The end of the game: the hand-over to the post-game processing, once, and what the user is shown.
#include <algorithm>

#include "base/numtext.h"
#include "engine/flow/clock.h"
#include "postgame/box_tools.h"
#include "postgame/process_finished_game.h"
#include "program/coach_draws.h"
#include "storage/report_output/report_file.h"
#include "storage/report_output/report_kind.h"
#include "storage/report_output/report_router.h"

namespace ZQclock {

using coach::Ix;

std::string ScoreKindText(char code) {
  switch (code) {
    case 'O':
      return "Outside     ";
    case 'I':
      return "Inside      ";
    case 'D':
      return "Drive       ";
    case 'B':
      return "Fastbreak   ";
    case 'K':
      return "Dunk        ";
    case 'k':
      return "Off-Reb-Dunk";
    case 'F':
      return "Free Throw  ";
    case '3':
      return "Three       ";
    case '+':
      return "Fastbreak(3)";
    case '-':
      return "Off-Reb(3)  ";
    case 'R':
      return "Off-Reb     ";
    default:
      return std::string(1, code);
  }
}

std::vector<std::string> ScoringSummary(Program& p) {
  const bool tenths = p.league.LeagueRules.DisplayTenths != 0;
  const std::string visitor = coach::TeamOf(p, Side::Visitor).Abbreviation.trimmed();
  const std::string home = coach::TeamOf(p, Side::Home).Abbreviation.trimmed();
  std::vector<std::string> lines;
  numtext::PrintLine header;
  header << " Q   Time ";
  header.tab(11) << numtext::RightField(visitor, 3) << "-" << numtext::Left(home, 3) << " Scoring";
  lines.push_back(header.str());
  for (int i = 1; i <= p.session.log.ScoringPlayCount; ++i) {
    const ScoringPlayEntry play = p.session.log.ScoringPlays[Ix(i)];
    const std::optional<Side> side = SideFromNumber(play.ScoringSide);
    const int scorer = play.Scorer;
    const std::int16_t clock = play.ClockTenths;
    const std::string abbrev = side == Side::Visitor ? visitor : side == Side::Home ? home : "";
    std::string name;
    if (side && scorer <= 31) name = p.teamSlots.Player(*side, scorer).ShortName.trimmed();
    numtext::PrintLine line;
    line << numtext::RightField(std::to_string(play.Quarter), 2)
         << numtext::RightField(ClockText(clock, tenths), 7);
    line.tab(10) << " " << numtext::RightField(std::to_string(play.VisitorScore), 3) << "-"
                 << numtext::LeftField(std::to_string(play.HomeScore), 3) << " "
                 << numtext::RightField(abbrev, 3) << " "
                 << numtext::LeftField(name + " " + std::to_string(play.ScorerPoints), 18) << " "
                 << ScoreKindText(play.ShotCode.trimmed().empty() ? ' ' : play.ShotCode.trimmed()[0]);
    lines.push_back(line.str());
  }
  return lines;
}

// The box score of the finished game as a report: the box is written and saved as "TempBox", and the
// report file holds its stored lines, followed by the scoring summary when the user asks for it.
void ShowBoxScoreReport(Program& p) {
  p.session.possession.BoxFileName = "TempBox";
  ZQBOXTOOLS::WriteBoxScoreText(p);
  ZQBOXTOOLS::SaveBoxScore(p);
  p.session.box.BoxTextSaved = 1;
  const BoxScoreRecord& box = p.session.box.BoxScores;
  std::vector<std::string> lines;
  const int count = std::min<int>(box.TextLineCount, kBoxTextLines);
  for (int i = 1; i <= count; ++i) lines.push_back(box.TextLines[i].rtrimmed());
  if (p.settings.QXsetup.BoxScoringPlays == 1 && p.session.log.ScoringPlayCount > 0) {
    for (std::string& line : ScoringSummary(p)) lines.push_back(std::move(line));
  }
  reports::WriteReportFile(p, lines);
  p.settings.QXsetup.BoxViewTab = 1;  // the graphical box score opens on its first page
  p.reports.ReportType = ReportKind::Box;
  ZQMAINMENU::StatReportXXX(p);
}

void EndOfGame(Program& p) {
  GameState& g = p.session.game;
  FlowState& f = p.session.flow;
  if (!g.GameOver || g.PostGameDone) return;
  // The game is booked into the league once. Kept (b): a booking that failed part-way was undone whole by
  // the league's journal, so the game is not marked done and may be booked again.
  const bool booked = f.FinishGame ? f.FinishGame(p) : ZQGAMEDONEMODULE::ProcessFinishedGame(p);
  if (booked) g.PostGameDone = true;
  bool show = true;
  if (f.ScheduledGame == 1 && g.FastMode == 1 && g.Controllers[Side::Visitor] == Controller::Computer &&
      g.Controllers[Side::Home] == Controller::Computer)
    show = false;
  if (p.session.flags.GameType == GameType::Exhibition && g.FastMode == 1) show = true;
  if (p.gameStart.WatchedGame == 1) show = true;
  // A game whose screen is on show shows its end there, however it was finished.
  if (p.presentation->GameScreenVisible(p)) show = true;
  f.EndShown = show;
  if (!show) return;
  if (p.exchange.NetHostSide) p.presentation->SendGameDone(p);
  g.FastMode = 0;
  p.presentation->UpdateScoreboard(p);
  p.presentation->FillGameGrid(p);
  if (p.settings.QXsetup.AutoBoxAfterGame == 1) {
    ShowBoxScoreReport(p);
  } else {
    p.presentation->ShowGameDoneWindow(p);
  }
  p.presentation->HideGameScreen(p);
  p.gameStart.GameScreenShown = 0;
  p.gameStart.WatchedGame = 0;
}

}  // namespace ZQclock
