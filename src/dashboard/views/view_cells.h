// The shared placement of the dashboard views' labels: the view area's measures, taking the next label
// of the pool, chaining labels along a line and down the page, the heading look, the click tables and a
// favourite team's colours.
#pragma once

#include <cstdint>
#include <string>

struct Program;
struct NewsLabel;
struct NewsLabels;

namespace ZQMAINMENU {

// The design height of the view labels, twips.
inline constexpr std::int32_t kLlabDesignHeight = 229;

// What a view label stands for when clicked.
inline constexpr int kLinkTeam = 1;
inline constexpr int kLinkPlayer = 2;
inline constexpr int kLinkGame = 3;

// The measures the views read, in twips: the news panel's width (the base of label widths) and the
// view area's width and height (the base of box positions). The two panels are designed equal.
struct ViewArea {
  double NewsWidth = 8880;
  double PictureWidth = 8880;
  double PictureHeight = 8745;
};

// The label cursor of a view over the pool: labels are taken in increasing order, LabelIndex naming the
// last one taken. The pool ends at 500: a label past it is a scratch label that is never shown and no
// click table entry is written for it.
class ViewCells {
 public:
  explicit ViewCells(NewsLabels& news) : news_(news) {}

  // LabelIndex + 1, and that label.
  NewsLabel& Take();
  // Label `index` (a scratch label outside 1..500).
  NewsLabel& At(int index);
  NewsLabel& Current() { return At(Index()); }
  NewsLabel& Previous() { return At(Index() - 1); }
  int Index() const;
  void SetIndex(int index);

  // Label `index` stands for `kind` and `number` (a team number or a player id).
  void Link(int index, int kind, int number);
  void LinkBox(int index, const std::string& boxFile);

 private:
  NewsLabels& news_;
  NewsLabel* scratch_ = nullptr;
};

// Rounds a position as the layout cursor keeps it: to the nearest twip, halves to even.
std::int32_t LayoutTwips(double x);

// The label's width, rounded to a whole twip.
void SetWidth(NewsLabel& label, double width);
// Moves the label to (left, top), rounded to whole twips.
void MoveLabel(NewsLabel& label, double left, double top);
// The next label of a line: at the previous label's right edge less 7, at its top.
void PlaceAfter(NewsLabel& label, const NewsLabel& previous);
// The top of a new line below `previous`: its top + height - 8.
double LineBelow(const NewsLabel& previous);
// White bold text on black.
void StyleHeading(NewsLabel& label);
// A row of a team the rules mark as a favourite takes the team's home colours: its home foreground as
// background, its home background as text. Nothing for a team number outside 1..720.
void ColorFavorite(const Program& p, NewsLabel& label, int team);
// While the results file holds less than 10 bytes: label 1 alone, "No Games Played" at the top of the
// page, and true. A missing results file is made empty first; one that cannot be made is a FileError.
bool ShowNoGamesPlayed(Program& p, ViewCells& cells, const ViewArea& area);

// True when `team` is a league team number the rules mark as a favourite.
bool IsFavoriteTeam(const Program& p, int team);

}  // namespace ZQMAINMENU
