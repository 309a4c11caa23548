#include "dashboard/views/view_cells.h"

#include "base/index.h"
#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "program/program.h"
#include "storage/schedule_file.h"

namespace ZQMAINMENU {

namespace {

// Where a label past the pool goes: written, never shown.
NewsLabel& ScratchLabel() {
  thread_local NewsLabel scratch;
  scratch = NewsLabel{};
  scratch.Height = kLlabDesignHeight;
  return scratch;
}

}  // namespace

int ViewCells::Index() const { return news_.LabelIndex; }

void ViewCells::SetIndex(int index) { news_.LabelIndex = index; }

NewsLabel& ViewCells::Take() {
  ++news_.LabelIndex;
  return Current();
}

NewsLabel& ViewCells::At(int index) {
  if (index >= 1 && index <= NewsLabels::kLabels) return news_.Llab[base::Ix(index)];
  if (scratch_ == nullptr) scratch_ = &ScratchLabel();
  return *scratch_;
}

void ViewCells::Link(int index, int kind, int number) {
  if (index < 1 || index > NewsLabels::kLabels) return;
  news_.LlabKind[base::Ix(index)] = static_cast<std::int16_t>(kind);
  news_.LlabNumber[base::Ix(index)] = numtext::ToInt16(number);
}

void ViewCells::LinkBox(int index, const std::string& boxFile) {
  if (index < 1 || index > NewsLabels::kLabels) return;
  news_.LlabKind[base::Ix(index)] = kLinkGame;
  news_.LlabBoxFile[base::Ix(index)] = boxFile;
}

std::int32_t LayoutTwips(double x) { return numtext::CLng(x); }

void SetWidth(NewsLabel& label, double width) { label.Width = numtext::CLng(width); }

void MoveLabel(NewsLabel& label, double left, double top) {
  label.Left = numtext::CLng(left);
  label.Top = numtext::CLng(top);
}

void PlaceAfter(NewsLabel& label, const NewsLabel& previous) {
  MoveLabel(label, static_cast<double>(previous.Left) + previous.Width - 7, previous.Top);
}

double LineBelow(const NewsLabel& previous) {
  return static_cast<double>(previous.Top) + previous.Height - 8;
}

void StyleHeading(NewsLabel& label) {
  label.BackColor = 0;
  label.ForeColor = 0xFFFFFF;
  label.FontBold = true;
}

bool ShowNoGamesPlayed(Program& p, ViewCells& cells, const ViewArea& a) {
  constexpr std::uint64_t kPlayedScoresBytes = 10;
  const std::string scores = ZQLOAD::ResultsFilePath(p);
  base::CreateIfMissing(scores);  // opening the results file makes a missing one empty
  const std::uint64_t length = base::FileLength(scores);
  if (length >= kPlayedScoresBytes) return false;
  NewsLabels& news = p.dashboard.News;
  cells.SetIndex(1);
  news.LayoutY = 298;
  news.LayoutX = LayoutTwips(news.Slab[1].Left);
  NewsLabel& notice = cells.Current();
  notice.Caption = "No Games Played";
  notice.Alignment = 2;
  SetWidth(notice, 0.33 * a.NewsWidth);
  StyleHeading(notice);
  MoveLabel(notice, news.LayoutX, news.LayoutY);
  return true;
}

bool IsFavoriteTeam(const Program& p, int team) {
  return team >= 1 && team <= kLeagueTeams && p.league.LeagueRules.FavoriteTeams[team] != 0;
}

void ColorFavorite(const Program& p, NewsLabel& label, int team) {
  if (!IsFavoriteTeam(p, team)) return;
  const TeamRecord& t = p.league.Teams[base::Ix(team)];
  label.BackColor = t.HomeForeColor;
  label.ForeColor = t.HomeBackColor;
}

}  // namespace ZQMAINMENU
