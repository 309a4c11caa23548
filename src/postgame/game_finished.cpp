#include "postgame/game_finished.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "engine/control/setup_calls.h"
#include "engine/flow/clock.h"
#include "engine/setup/game_choice.h"
#include "postgame/box_files.h"
#include "postgame/box_tools.h"
#include "postgame/power_values.h"
#include "program/dashboard_requests.h"
#include "program/program.h"
#include "storage/report_output/report_file.h"
#include "storage/report_output/report_kind.h"
#include "storage/report_output/report_router.h"

namespace ZQGAMEDONE {

namespace {

constexpr std::uint64_t kFilmShownFrom = 1000;  // a film of more bytes holds a play to replay

// The film file's length, a missing film file created empty first; 0 when its name is not one of the
// league folder or the file cannot be made.
std::uint64_t FilmFileLength(const Program& p) {
  const std::string& name = p.session.postgame.FilmFileName;
  if (name.empty()) return 0;
  try {
    const std::string path = postgame::LeagueFilePathOf(p, name);
    base::CreateIfMissing(path);
    return base::FileLength(path);
  } catch (const base::FileError&) {
    return 0;
  }
}

// Writes `lines` as the report file and routes them as `key`; a report file that cannot be written is
// told to the user and nothing is routed.
void Route(Program& p, const std::vector<std::string>& lines, ReportKind key) {
  try {
    reports::WriteReportFile(p, lines);
  } catch (const base::FileError& e) {
    p.prompts->Message(std::string("The report could not be written: ") + e.what(), "Game Finished");
    return;
  }
  p.reports.ReportType = key;
  ZQMAINMENU::StatReportXXX(p);
}

}  // namespace

std::string ScoringClockText(int tenths, SummaryForm form, bool displayTenths) {
  // The scoring form always reads the clock with tenths, as the box form does in a league that shows
  // them.
  return ZQclock::ClockText(tenths, form == SummaryForm::Scoring || displayTenths);
}

std::string ShotLabel(char code) { return ZQclock::ScoreKindText(code); }

std::vector<std::string> ScoringSummary(const Program& p, SummaryForm form) {
  const bool boxForm = form == SummaryForm::ViewBox;
  const BoxScoreRecord& box = p.session.box.BoxScores;
  // The abbreviation fields as stored, three characters with their blanks, above the score columns.
  std::string abbrev[3] = {"   ", "", ""};
  for (Side side : kSides) {
    const int team = p.teamSlots.SlotTeam[side];
    const bool known = team >= 0 && team < static_cast<int>(p.league.Teams.size());
    abbrev[SideNumber(side)] = boxForm ? box.TeamAbbreviations[SideNumber(side)].str()
                               : known ? p.league.Teams[postgame::Ix(team)].Abbreviation.str()
                                       : "   ";
  }
  std::vector<std::string> lines;
  numtext::PrintLine header;
  header << " Q   Time ";
  header.tab(11) << abbrev[1] << "-" << abbrev[2] << " Scoring";
  lines.push_back(header.str());

  const bool tenths = p.league.LeagueRules.DisplayTenths != 0;
  const int plays = std::clamp(p.session.log.ScoringPlayCount, 0, kBoxScoringPlays);
  for (int i = 1; i <= plays; ++i) {
    const ScoringPlayEntry play = p.session.log.ScoringPlays[postgame::Ix(i)];
    const std::optional<Side> side = SideFromNumber(play.ScoringSide);
    std::string name;
    if (side && play.Scorer >= 1 && play.Scorer <= 30) {
      name = boxForm ? box.PlayerNames(play.Scorer, SideNumber(*side)).trimmed()
                     : p.teamSlots.Player(*side, play.Scorer).LastName.trimmed();
    }
    numtext::PrintLine row;
    row << numtext::RightField(std::to_string(play.Quarter), 2)
        << numtext::RightField(ScoringClockText(play.ClockTenths, form, tenths), 7);
    row.tab(10) << " " << numtext::RightField(std::to_string(play.VisitorScore), 3) << "-"
                << numtext::LeftField(std::to_string(play.HomeScore), 3) << " "
                << abbrev[side ? SideNumber(*side) : 0] << " "
                << numtext::LeftField(name + " " + std::to_string(play.ScorerPoints), 18) << " "
                << ShotLabel(play.ShotCode.bytes[0]);
    lines.push_back(row.str());
  }
  return lines;
}

GameDoneView Activate(Program& p) {
  GameDoneView v;
  const bool exhibition = p.session.flags.GameType == GameType::Exhibition;
  const PostgameState& pg = p.session.postgame;
  v.emailEnabled = !p.exchange.NetClientSide && !exhibition;
  v.sendBoxEnabled = v.emailEnabled && !pg.BoxScoreMailed;
  v.statisticianEnabled = v.emailEnabled && !pg.GameDataMailed;
  v.filmEnabled = !exhibition && FilmFileLength(p) > kFilmShownFrom;
  p.session.postgame.GameDoneShown = true;
  if (p.exchange.NetClientSide) {
    ZQGAMECALLS::SetGameUnderway(p, false);
    ZQGAMECALLS::ClearGameOver(p);
  }

  const auto& score = p.session.game.Score;
  const Side mvpSide = score[Side::Visitor] < score[Side::Home] ? Side::Home : Side::Visitor;
  const int mvpSlot = std::clamp(p.session.box.GameMvp, 0, 30);
  const PlayerRecord& mvp = p.teamSlots.Player(mvpSide, mvpSlot);
  v.mvpText = "Game MVP\n\n" + mvp.FirstName.trimmed() + "\n" + mvp.LastName.trimmed();
  // A photo name from the player record names a file of the photo folder (or a subfolder), or none.
  v.mvpPhotoPath = base::PathInFolder(p.folders.PhotoFolder, mvp.PhotoFile.trimmed());
  v.mvpPosition = mvp.PrimaryPosition <= 5 ? mvp.PrimaryPosition : 0;

  for (Side side : kSides) {
    const int team = p.teamSlots.SlotTeam[side];
    if (team < 0 || team >= static_cast<int>(p.league.Teams.size())) continue;
    const TeamRecord& t = p.league.Teams[postgame::Ix(team)];
    v.teamText[side] = " " + t.City.rtrimmed();
    v.pointsText[side] = numtext::Right("  " + std::to_string(score[side]), 4) + " ";
    v.foreColor[side] = t.RoadForeColor;
    v.backColor[side] = t.RoadBackColor;
  }
  ZQGAMEDONEMODULE::LeaveHomeClubCurrent(p);
  return v;
}

void Exit(Program& p) {
  if (p.session.flags.GameType != GameType::Exhibition)
    dashboard::RequestRefresh(p);
  else
    dashboard::WithdrawRefresh(p);
  p.session.notes.InjuryNotes.clear();
  ZQGAMECALLS::ClearTechnicalNotes(p);
  p.session.narration.EjectionNotes.clear();
}

void ViewBox(Program& p) {
  setup::NameBoxFile(p, "TempBox");
  try {
    const std::string text = ZQBOXTOOLS::WriteBoxScoreText(p);
    ZQBOXTOOLS::SaveBoxScore(p, text);
  } catch (const base::FileError& e) {
    p.prompts->Message(std::string("The box score could not be written: ") + e.what(), "Game Finished");
    return;
  }
  p.session.box.BoxTextSaved = 1;
  p.reports.ReportLines.clear();
  p.reports.ReportLineCount = 0;
  const BoxScoreRecord& box = p.session.box.BoxScores;
  std::vector<std::string> lines;
  const int count = std::min<int>(box.TextLineCount, kBoxTextLines);
  for (int i = 1; i <= count; ++i) lines.push_back(box.TextLines[i].rtrimmed());
  if (p.settings.QXsetup.BoxScoringPlays == 1 && p.session.log.ScoringPlayCount > 0) {
    for (std::string& line : ScoringSummary(p, SummaryForm::ViewBox)) lines.push_back(std::move(line));
  }
  Route(p, lines, ReportKind::Box);
}

void Scoring(Program& p) {
  std::vector<std::string> lines;
  if (p.session.log.ScoringPlayCount > 0) lines = ScoringSummary(p, SummaryForm::Scoring);
  Route(p, lines, ReportKind::BoxOld);
}

void PlayByPlay(Program& p) {
  try {
    ZQBOXTOOLS::WritePlayLogText(p);
  } catch (const base::FileError& e) {
    p.prompts->Message(std::string("The report could not be written: ") + e.what(), "Game Finished");
    return;
  }
  p.reports.ReportType = ReportKind::PlayByPlay;
  ZQMAINMENU::StatReportXXX(p);
}

bool LoadGameFilm(Program& p) {
  PostgameState& pg = p.session.postgame;
  std::string bytes;
  try {
    bytes = base::ReadWholeFile(postgame::LeagueFile(p, pg.FilmFileName),
                                std::uint64_t{kFilmRecordLength} * PostgameState::kFilmTable);
  } catch (const base::FileError&) {
    return false;
  }
  // A last record cut short after its packed length still counts as a play.
  const int count =
      static_cast<int>(numtext::Int(static_cast<double>(bytes.size()) / kFilmRecordLength + 0.9));
  std::vector<FilmPlayRecord> plays(postgame::Ix(count + 1));
  for (int i = 1; i <= count; ++i) {
    const std::size_t from = postgame::Ix(i - 1) * kFilmRecordLength;
    const std::size_t n = std::min(sizeof(FilmPlayRecord), bytes.size() - from);
    std::memcpy(&plays[postgame::Ix(i)], bytes.data() + from, n);
  }
  pg.FilmPlays = std::move(plays);
  pg.FilmPlayCount = count;
  // The viewer reads the game film table only for a film of the current layout.
  p.pbp.FilmVersion = kFilmVersion;
  return true;
}

}  // namespace ZQGAMEDONE
