#include <algorithm>
#include <string>

#include "base/index.h"
#include "base/numtext.h"
#include "postgame/game_film.h"
#include "program/program.h"
#include "reports/graphicalbox/box_cells.h"
#include "reports/graphicalbox/box_page.h"
#include "storage/film_file.h"

namespace ZQSTATREPORT {

using namespace graphicalbox;
using base::Ix;

// The date and the final score come from the box record shown: a box read for its figures only (the
// logs' and the schedule's box views) leaves the current date and score of the game in memory as they
// were, and the film would not be found under them.
std::string ShownGameFilmName(const Program& p) {
  const BoxScoreRecord& box = p.session.box.BoxScores;
  const int month = box.GameMonthOrder;
  const int day = box.GameDay;
  const std::string monthName = month >= 1 && month <= 12 ? p.phrases.MonthNames[Ix(month)] : "";
  auto name = [&](Side side) { return ZQGAMEDONEMODULE::CleanFilmTeamName(SideTeam(p, side).City.str()); };
  return numtext::Format(month, "00") + numtext::Format(day, "00") + " " + numtext::Left(monthName, 3) +
         numtext::Str(day) + " " + name(Side::Visitor) + numtext::Str(static_cast<int>(box.FinalScore[1])) +
         " " + name(Side::Home) + numtext::Str(static_cast<int>(box.FinalScore[2])) + ".flm";
}

std::string FilmClockText(int period, int clock) {
  const int minutes = clock / 600;
  const int seconds = (clock - minutes * 600) / 10;
  return std::to_string(period) + " " + numtext::Str(minutes) + ":" + (seconds < 10 ? "0" : "") +
         std::to_string(seconds);
}

namespace {

// The number the older film names begin with: the home side's won-lost record after the game, its
// wins and losses added, from the results row of the box shown.
int OldFilmNumber(const Program& p) {
  int n = 0;
  const std::string& boxFile = p.session.possession.BoxFileName;
  const int results = std::min<int>(p.league.ResultCount, static_cast<int>(p.league.Results.size()) - 1);
  for (int r = 1; r <= results; ++r) {
    const ScheduleGameRecord& row = p.league.Results[Ix(r)];
    if (row.BoxFile.trimmed() != boxFile) continue;
    const std::string record = row.Records[2].trimmed();
    n = static_cast<int>(numtext::Val(numtext::Left(record, 2)) + numtext::Val(numtext::Right(record, 2)));
  }
  return n;
}

void FilmMessage(BoxPage& page, const char* text) {
  page.TempLong = 1;
  BoxCell& cell = page.BoxLabel[1];
  const Rect& grid = page.ScoreGrid.box;
  Place(cell, CellAlign::Center, page.W() * 0.5, text, grid.left + grid.width / 2 - page.W() * 0.25,
        page.LayoutY);
  cell.back = kBlack;
  cell.fore = kWhite;
}

// One play as the view reads it, from either layout.
struct FilmPlay {
  std::string names[3];
  int period = 0, clock = 0, scores[3] = {0, 0, 0};
  int lineCount = 0;
  std::string lines[31];
  int codes[31] = {};
  bool marked = false;
};

std::string OldTeamName(const std::string& stored) {
  std::string name = numtext::Trim(numtext::Left(stored, 12));
  if (!name.empty() && name.back() == '-') name.pop_back();
  return name;
}

FilmPlay ReadPlay(const Program& p, int v) {
  FilmPlay play;
  if (p.pbp.FilmVersion == kFilmVersion) {
    const FilmPlayRecord& r = p.session.postgame.FilmPlays[Ix(v)];
    for (int s = 1; s <= 2; ++s) {
      play.names[s] = r.TeamNames[s].trimmed();
      play.scores[s] = r.PlayScores[s];
    }
    play.period = r.PlayPeriod;
    play.clock = r.PlayClock;
    play.lineCount = std::min<int>(r.LineCount, kFilmLinesPerRecord);
    play.marked = r.Marker == kFilmMarker;
    for (int k = 1; k <= play.lineCount; ++k) {
      play.lines[k] = r.Lines[k].str();
      play.codes[k] = r.LineCodes[k];
    }
  } else {
    const FilmPlayRecordOld& r = p.pbp.FilmPlaysOld[Ix(v)];
    for (int s = 1; s <= 2; ++s) {
      play.names[s] = OldTeamName(r.TeamNames[s].str());
      play.scores[s] = r.PlayScores[s];
    }
    play.period = r.PlayPeriod;
    play.clock = r.PlayClock;
    play.lineCount = std::min<int>(r.LineCount, kOldFilmLinesPerRecord);
    play.marked = r.CaptureMarker == kFilmMarker;
    for (int k = 1; k <= play.lineCount; ++k) {
      play.lines[k] = r.Lines[k].str();
      play.codes[k] = r.LineCodes[k];
    }
  }
  return play;
}

}  // namespace

void BoxScoreGameFilm(Program& p, BoxPage& page) {
  const double W = page.W();
  const int m = Round(W * 0.008);
  page.LayoutX = m;
  page.LayoutY = 100;
  if (p.session.flags.GameInProgress) {
    FilmMessage(page, "Not available during a game.");
    return;
  }
  PostgameState& pg = p.session.postgame;
  pg.FilmFileName = ShownGameFilmName(p);
  ZQshowPBP::LoadFilm(p);
  if (pg.FilmPlayCount == 0) {
    const std::string oldName =
        std::to_string(OldFilmNumber(p)) + " " +
        ZQGAMEDONEMODULE::CleanFilmTeamName(SideTeam(p, Side::Visitor).City.str()) + " @ " +
        ZQGAMEDONEMODULE::CleanFilmTeamName(SideTeam(p, Side::Home).City.str()) + ".flm";
    pg.FilmFileName = oldName;
    ZQshowPBP::LoadFilm(p);
  }
  const int plays = std::min(pg.FilmPlayCount, PostgameState::kFilmTable);
  if (plays == 0) {
    FilmMessage(page, "Not available. Check league rules to verify game films are saved.");
    return;
  }
  // The older layout's table is read whatever LoadFilm filled.
  if (p.pbp.FilmVersion != kFilmVersion && p.pbp.FilmPlaysOld.size() <= Ix(plays)) return;

  const double c = W * 0.24;
  const std::string search = numtext::UCase(numtext::Trim(page.window.searchText));
  const RulesRecord& rules = p.league.LeagueRules;
  const double halfPeriod = 0.5 * rules.MinutesPerPeriod * 600;
  const int fullClock = rules.MinutesPerPeriod * 600;
  int lastPeriod = 1, lastClock = 99999;
  const BoxScoreRecord& box = p.session.box.BoxScores;
  const TeamRecord& team1 = NumberedTeam(p, box.TeamNumbers[1]);
  const TeamRecord& team2 = NumberedTeam(p, box.TeamNumbers[2]);
  const double rowStep = page.BoxLabel[1].box.height - 7;
  FilmPlay before = ReadPlay(p, 1);
  for (int v = 1; v <= plays; ++v) {
    const FilmPlay play = ReadPlay(p, v);
    const int scoreBefore[3] = {0, v == 1 ? play.scores[1] : before.scores[1],
                                v == 1 ? play.scores[2] : before.scores[2]};
    before = play;
    if (!search.empty()) {
      bool found = false;
      for (int k = 1; k <= play.lineCount && !found; ++k)
        found = numtext::UCase(numtext::Trim(play.lines[k])).find(search) != std::string::npos;
      if (!found) continue;
    }
    if (v >= 2 && play.period <= 4) {
      const bool newPeriod = play.period != lastPeriod;
      const bool halfway = rules.PeriodsPerGame <= 2 && play.clock <= halfPeriod && lastClock > halfPeriod;
      if (newPeriod || halfway) {
        page.LayoutY = 100;
        page.LayoutX = Round(page.LayoutX + c + m);
      }
    }
    lastPeriod = play.period;
    lastClock = play.clock;
    if (page.LayoutY > 300) page.LayoutY += 50;
    // A play takes at most 62 cells; the listing stops quietly where they would run out.
    if (page.TempLong + 62 > kBoxCells) return;
    if (!(v == 2 && play.period == 1 && play.clock == fullClock)) {
      BoxCell* clock = NextCell(page);
      Place(*clock, CellAlign::Center, 0.21 * c, FilmClockText(play.period, play.clock), page.LayoutX,
            page.LayoutY);
      clock->back = kBlack;
      clock->fore = kWhite;
      BoxCell* score = NextCell(page);
      Place(*score, CellAlign::Center, 0.79 * c,
            play.names[1] + numtext::Str(scoreBefore[1]) + " " + play.names[2] + numtext::Str(scoreBefore[2]),
            page.LayoutX + 0.21 * c, page.LayoutY);
      score->back = kBlack;
      score->fore = kWhite;
      page.LayoutY = Round(page.LayoutY + rowStep);
    }
    const int wrapAt = 45 - 3 * p.settings.QXsetup.BoxFontSize;
    const int breakFrom = 40 - 3 * p.settings.QXsetup.BoxFontSize;
    for (int k = 1; k <= play.lineCount; ++k) {
      const std::string text = numtext::Trim(play.lines[k]);
      BoxCell* row = NextCell(page);
      row->tip = " " + text + " ";
      Place(*row, CellAlign::Left, c, " " + text, page.LayoutX, page.LayoutY);
      row->back = kWhite;
      row->fore = kBlack;
      page.LayoutY = Round(page.LayoutY + rowStep);
      if (play.marked) {
        if (play.codes[k] == 1) {
          row->fore = team1.RoadForeColor;
          row->back = team1.RoadBackColor;
        } else if (play.codes[k] == 2) {
          row->fore = team2.HomeForeColor;
          row->back = team2.HomeBackColor;
        }
      }
      // Lengths and positions count characters.
      const std::string s = row->caption;
      const int chars = static_cast<int>(numtext::CharCount(s));
      if (chars <= wrapAt) continue;
      int cut = chars + 1, position = 0;
      for (unsigned char byte : s) {
        if ((byte & 0xC0) == 0x80) continue;
        ++position;
        if (position >= breakFrom && byte == ' ') {
          cut = position;
          break;
        }
      }
      row->caption = " " + numtext::Trim(numtext::Left(s, static_cast<std::size_t>(cut)));
      const std::string rest = numtext::Trim(
          cut < chars ? numtext::Right(s, static_cast<std::size_t>(chars - cut)) : std::string());
      if (rest.empty()) continue;
      BoxCell* more = NextCell(page);
      Place(*more, CellAlign::Left, c, " " + rest, row->box.left, row->box.top + row->box.height - 7);
      more->back = row->back;
      more->fore = row->fore;
      page.LayoutY = Round(page.LayoutY + row->box.height - 7);
    }
  }
}

}  // namespace ZQSTATREPORT
