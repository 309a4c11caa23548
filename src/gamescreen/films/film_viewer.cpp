#include "gamescreen/films/film_viewer.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>

#include "base/index.h"
#include "base/numtext.h"
#include "program/program.h"
#include "storage/film_file.h"

namespace ZQGameFilmsList {

std::string FolderLabel(const Program& p) { return "Games in " + p.folders.LeagueFolder; }

std::vector<std::string> FilesHolding(const std::string& folder, const std::string& part) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    const std::string name = entry.path().filename().string();
    if (numtext::UCase(name).find(part) != std::string::npos) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> FilmFiles(const Program& p) { return FilesHolding(p.folders.LeagueFolder, ".FLM"); }

bool File1_DblClick(Program& p, const std::string& name) {
  p.session.postgame.FilmFileName = name;
  return ZQshowPBP::LoadFilm(p);
}

}  // namespace ZQGameFilmsList

namespace ZQFILM {

namespace {

using base::Ix;

int PlayCount(const Program& p) {
  const int held = p.pbp.FilmVersion == kFilmVersion
                       ? static_cast<int>(p.session.postgame.FilmPlays.size()) - 1
                       : static_cast<int>(p.pbp.FilmPlaysOld.size()) - 1;
  return std::clamp(p.session.postgame.FilmPlayCount, 0, std::max(held, 0));
}

template <class R>
void Draw(const R& r, int maxLines, FilmView& view) {
  const int n = std::min<int>(r.LineCount, maxLines);
  for (int line = 1; line <= n; ++line) view.Lines.push_back("  " + r.Lines[line].str());
  for (Side side : kSides) {
    view.TeamLabel[Ix(SideNumber(side))] = r.TeamNames[Ix(SideNumber(side))].str();
    view.TeamScore[Ix(SideNumber(side))] =
        numtext::CStr(static_cast<int>(r.PlayScores[Ix(SideNumber(side))]));
  }
  view.QuarterLabel = numtext::CStr(static_cast<int>(r.PlayPeriod));
  view.ClockLabel = ClockText(r.PlayClock);
}

void SetPosition(Program& p, FilmViewer& v, int position) {
  position = std::clamp(position, 0, v.ScrollMax);
  if (position == v.ScrollValue) return;
  HScroll_Change(p, v, position);
}

}  // namespace

std::string ClockText(int tenths) {
  const int minutes = static_cast<int>(numtext::Int(tenths / 600.0));
  const int seconds = static_cast<int>(numtext::Int((tenths - minutes * 600) / 10.0));
  const std::string secs =
      seconds < 10 ? "0" + numtext::CStr(seconds) : numtext::Right(numtext::CStr(seconds), 2);
  return numtext::Str(minutes) + ":" + secs;
}

void Form_Activate(Program& p, FilmViewer& v) {
  v.CurrentPlay = 1;
  const int count = PlayCount(p);
  v.ScrollValue = v.ScrollMax < 1 || count < 1 ? 0 : 1;
  v.ScrollMax = count;
  v.ScrollValue = std::min(v.ScrollValue, v.ScrollMax);
  ShowPlay(p, v);
}

void HScroll_Change(Program& p, FilmViewer& v, int position) {
  v.ScrollValue = position;
  v.CurrentPlay = position;
  ShowPlay(p, v);
}

void FirstPlayCommand_Click(Program& p, FilmViewer& v) { SetPosition(p, v, 1); }
void LastPlayCommand_Click(Program& p, FilmViewer& v) { SetPosition(p, v, PlayCount(p)); }
void NextPlayCommand_Click(Program& p, FilmViewer& v) {
  if (v.CurrentPlay < v.ScrollMax) SetPosition(p, v, v.ScrollValue + 1);
}
void PreviousPlayCommand_Click(Program& p, FilmViewer& v) {
  if (v.ScrollValue > 0) SetPosition(p, v, v.ScrollValue - 1);
}

void ShowPlay(const Program& p, FilmViewer& v) {
  FilmView view;
  view.ScrollValue = v.ScrollValue;
  view.ScrollMax = v.ScrollMax;
  const int count = PlayCount(p);
  // A film without plays shows nothing and offers no button.
  if (count < 1) {
    v.View = view;
    return;
  }
  view.ButtonsEnabled = true;
  v.CurrentPlay = std::clamp(v.CurrentPlay, 1, count);
  view.Lines.assign(4, " ");
  if (p.pbp.FilmVersion == kFilmVersion) {
    Draw(p.session.postgame.FilmPlays[Ix(v.CurrentPlay)], kFilmLinesPerRecord, view);
  } else {
    Draw(p.pbp.FilmPlaysOld[Ix(v.CurrentPlay)], kOldFilmLinesPerRecord, view);
  }
  view.Lines.emplace_back("");
  view.PlayLabel = numtext::Str(v.CurrentPlay) + " of " + numtext::Str(count);
  v.View = view;
}

}  // namespace ZQFILM
