// The game films list and the film viewer as logic: the list names the league folder's films and
// loads the one chosen; the viewer shows one play at a time and moves through the film by a scroll bar
// that its four buttons set.
#pragma once

#include <array>
#include <string>
#include <vector>

struct Program;

namespace ZQGameFilmsList {

// "Games in " and the league folder.
std::string FolderLabel(const Program& p);
// The files of `folder` whose names hold `part` (upper case) without regard to case, sorted.
std::vector<std::string> FilesHolding(const std::string& folder, const std::string& part);
// The film files of the league folder (names matching "*.flm*" without regard to case), sorted.
std::vector<std::string> FilmFiles(const Program& p);
// A double-click on `name`: sets FilmFileName and loads the film. False when it cannot be read (the
// viewer then shows an empty film).
bool File1_DblClick(Program& p, const std::string& name);

}  // namespace ZQGameFilmsList

namespace ZQFILM {

// What the viewer shows.
struct FilmView {
  std::vector<std::string> Lines;                       // the printed text, first to last
  std::array<std::string, 3> TeamLabel{}, TeamScore{};  // sides 1 and 2
  std::string QuarterLabel, ClockLabel, PlayLabel;
  bool ButtonsEnabled = false;
  int ScrollValue = 0, ScrollMax = 0;
};

// The viewer's own state: the play shown and its scroll bar.
struct FilmViewer {
  int CurrentPlay = 1;
  int ScrollValue = 0;
  int ScrollMax = 0;
  FilmView View;
};

// The clock text of `tenths` left: a blank, the minutes, ":" and two digits of seconds (" 5:07").
std::string ClockText(int tenths);

// Each showing starts again at play 1.
void Form_Activate(Program& p, FilmViewer& v);
// The scroll bar moved (by the user or a button): shows the play at the new position.
void HScroll_Change(Program& p, FilmViewer& v, int position);
void FirstPlayCommand_Click(Program& p, FilmViewer& v);
void LastPlayCommand_Click(Program& p, FilmViewer& v);
void NextPlayCommand_Click(Program& p, FilmViewer& v);
void PreviousPlayCommand_Click(Program& p, FilmViewer& v);
// Draws play CurrentPlay into v.View.
void ShowPlay(const Program& p, FilmViewer& v);

}  // namespace ZQFILM
