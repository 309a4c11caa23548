#include "league/schedule/played_game_box.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/numtext.h"
#include "base/record_file.h"
#include "engine/flow/clock.h"
#include "engine/setup/game_choice.h"
#include "postgame/box_tools.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/report_output/report_file.h"
#include "storage/report_output/report_kind.h"
#include "storage/report_output/report_router.h"

namespace ZQSCHEDULE {

std::vector<std::string> PlayedGameBoxLines(const Program& p, BoxClock clock, BoxTeams teams) {
  const BoxScoreRecord& box = p.session.box.BoxScores;
  std::vector<std::string> lines;
  const int count = std::min<int>(box.TextLineCount, kBoxTextLines);
  for (int i = 1; i <= count; ++i) lines.push_back(box.TextLines[i].rtrimmed());

  const int plays = std::clamp(p.session.log.ScoringPlayCount, 0, kBoxScoringPlays);
  if (p.settings.QXsetup.BoxScoringPlays != 1 || plays == 0) return lines;
  const bool tenths = clock == BoxClock::Editor || p.league.LeagueRules.DisplayTenths != 0;
  // The abbreviations as stored, 3 characters with their trailing blanks, or trimmed.
  const bool trimmed = teams == BoxTeams::Trimmed;
  std::string abbrev[3] = {"", box.TeamAbbreviations[1].str(), box.TeamAbbreviations[2].str()};
  std::string heading[3] = {"", abbrev[1], abbrev[2]};
  if (trimmed) {
    for (int s = 1; s <= 2; ++s) {
      abbrev[s] = numtext::Trim(abbrev[s]);
      const int team = box.TeamNumbers[s];
      heading[s] = team >= 0 && team < static_cast<int>(p.league.Teams.size())
                       ? p.league.Teams[static_cast<std::size_t>(team)].Abbreviation.trimmed()
                       : std::string();
    }
  }
  lines.push_back(" Q   Time " + numtext::RightField(heading[1], 3) + "-" +
                  numtext::LeftField(heading[2], 3) + " Scoring");
  for (int i = 1; i <= plays; ++i) {
    const ScoringPlayEntry play = p.session.log.ScoringPlays[static_cast<std::size_t>(i)];
    const std::optional<Side> side = SideFromNumber(play.ScoringSide);
    std::string name;
    if (side && play.Scorer >= 1 && play.Scorer <= 30)
      name = box.PlayerNames(play.Scorer, SideNumber(*side)).trimmed();
    const char code = play.ShotCode.bytes[0];
    lines.push_back(numtext::RightField(std::to_string(play.Quarter), 2) +
                    numtext::RightField(ZQclock::ClockText(play.ClockTenths, tenths), 7) + " " +
                    numtext::RightField(std::to_string(play.VisitorScore), 3) + "-" +
                    numtext::LeftField(std::to_string(play.HomeScore), 3) + " " +
                    numtext::RightField(abbrev[side ? SideNumber(*side) : 0], 3) + " " +
                    numtext::LeftField(name + " " + std::to_string(play.ScorerPoints), 18) + " " +
                    ZQclock::ScoreKindText(code));
  }
  return lines;
}

bool ShowPlayedGameBox(Program& p, int game, BoxClock clock, bool mustBePlayed) {
  if (game < 1 || game > std::min(p.league.ScheduleCount, kMaxGames)) return false;
  const ScheduleGameRecord& g = p.league.Schedule[game];
  if (mustBePlayed && g.Status.bytes[0] != 'P') {
    const std::string text = "This game has not been played";
    p.prompts->Message(text, text);
    return false;
  }
  setup::ChooseGameBox(p, game, g.BoxFile.rtrimmed());
  // The game is restored from its box, its teams and score with it, for the box's headline.
  if (!ZQBOXTOOLS::LoadBoxScore(p)) return false;
  try {
    reports::WriteReportFile(p, PlayedGameBoxLines(p, clock));
  } catch (const base::FileError& e) {
    p.prompts->Message(std::string("The report could not be written: ") + e.what(), "Box Score");
    return false;
  }
  p.reports.ReportType = ReportKind::Box;
  ZQMAINMENU::StatReportXXX(p);
  return true;
}

}  // namespace ZQSCHEDULE
