#include "gamescreen/ui/game_stat_panels.h"

#include <QFont>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTabWidget>
#include <algorithm>

#include "base/index.h"
#include "base/twips.h"
#include "platform/fixed_font.h"
#include "platform/flex_grid.h"
#include "platform/form_kit.h"
#include "platform/qt_conversions.h"

namespace ui {

namespace {

// The tabs' pages.
enum Page { kTeams = 0, kPlayers = 1, kStats = 2, kTicker = 4 };

// The tab control's design size (twips) and the ticker's design places on its page.
constexpr double kTabDesignWidth = 3195, kTabDesignHeight = 3690;
constexpr ZqGameDisplay::Rect kTickerPictureDesign{405, 90, 2490, 3480};
constexpr ZqGameDisplay::Rect kTickerLabelDesign{90, 45, 2130, 240};
constexpr ZqGameDisplay::Rect kTickerNotAvailableDesign{366, 945, 2280, 435};
// The comparison's first label, as designed on the "Stats" page.
constexpr ZqGameDisplay::Rect kGlabDesign{0, 0, 1005, 240};
// The comparison's rows that carry texts (1 to 14), with the tenth of a row above rows 4, 6 and 8.
constexpr double kTextRows = 14 + 3 * 0.1;

using base::Ix;

double Twips(int pixels) { return base::PixelsToTwips(pixels); }

void Place(QWidget* w, const ZqGameDisplay::Rect& r) {
  const base::PixelRect px = base::TwipsRectToPixels(r.Left, r.Top, r.Width, r.Height);
  w->setGeometry(px.left, px.top, std::max(px.width, 1), std::max(px.height, 1));
}

QLabel* PlainLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->hide();
  return label;
}

// A statistics label that reports a left click.
class ClickableLabel final : public QLabel {
 public:
  ClickableLabel(QWidget* parent, std::function<void()> clicked)
      : QLabel(parent), clicked_(std::move(clicked)) {
    setTextFormat(Qt::PlainText);
    // The box lines stand in columns of blanks: a fixed-pitch font lines them up.
    setFont(platform::FixedColumnFont());
    hide();
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    QLabel::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) clicked_();
  }

 private:
  std::function<void()> clicked_;
};

QString Colors(std::int32_t fore, std::int32_t back) {
  return QString("color: %1; background-color: %2;").arg(platform::CssColor(fore), platform::CssColor(back));
}

// Style sheets and fonts are set only when they change: every redraw passes here.
void SetStyle(QWidget* w, const QString& style) {
  if (w->styleSheet() != style) w->setStyleSheet(style);
}

void SetLook(QLabel* l, bool bold, bool centered, int fontSize) {
  QFont f = l->font();
  f.setBold(bold);
  if (fontSize > 0) f.setPointSize(fontSize);
  if (f != l->font()) l->setFont(f);
  l->setAlignment((centered ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
}

platform::FlexGrid* NewGrid(QWidget* parent, const QString& name, int rows, int cols) {
  auto* grid = new platform::FlexGrid(parent);
  grid->setObjectName(name);
  grid->SetRows(rows);
  grid->SetCols(cols);
  grid->SetFixedRows(1);
  return grid;
}

void SetOutside(platform::FlexGrid* grid, std::int32_t color) {
  SetStyle(grid, QString("QTableWidget { background-color: %1; }").arg(platform::CssColor(color)));
}

}  // namespace

GameStatPanels::GameStatPanels(QWidget* form, QTabWidget* tabs) : form_(form), tabs_(tabs) {
  QWidget* stats = tabs->widget(kStats);
  for (std::size_t i = 1; i < Glab.size(); ++i) {
    Glab[i] = PlainLabel(stats);
    Glab[i]->setObjectName(QString("Glab_%1").arg(i));
    Glab[i]->setFont(QFont("Arial", 9, QFont::Bold));
  }
  for (Side s : kSides) {
    LineupGrid[s] = NewGrid(tabs->widget(kPlayers), QString("TabLineupGrid_%1").arg(SideNumber(s)), 6, 3);
    // The ratings stand under their headings in fixed-pitch type.
    LineupGrid[s]->setFont(platform::FixedColumnFont(8.25, QFont::Bold));
    AnalysisLabel[s] = PlainLabel(tabs->widget(kTeams));
    AnalysisLabel[s]->setObjectName(QString("AnalysisLabel_%1").arg(SideNumber(s)));
    AnalysisGrid[s] = NewGrid(tabs->widget(kTeams), QString("AnalysisGrid_%1").arg(SideNumber(s)), 13, 2);
    AnalysisGrid[s]->SetFixedRows(0);
    QFont analysisFont("Arial");
    analysisFont.setPointSizeF(8.25);
    analysisFont.setBold(true);
    AnalysisGrid[s]->setFont(analysisFont);
    // The thirteen rows share the grid's height, however small.
    AnalysisGrid[s]->verticalHeader()->setMinimumSectionSize(1);
    record_[s] = PlainLabel(form);
    record_[s]->setFont(platform::FixedColumnFont());
    record_[s]->setObjectName(QString("StatRecordLabel_%1").arg(SideNumber(s)));
  }
  // Under the ticker's picture: the tab reads "Not Available" while the picture is hidden.
  TickerNotAvailableLabel = PlainLabel(tabs->widget(kTicker));
  TickerNotAvailableLabel->setObjectName("TickerNotAvailableLabel");
  TickerNotAvailableLabel->setText("Not Available");
  TickerNotAvailableLabel->setFont(QFont("Arial", 18, QFont::Bold));
  TickerNotAvailableLabel->setAlignment(Qt::AlignCenter);
  Place(TickerNotAvailableLabel, kTickerNotAvailableDesign);
  TickerPicture = new QFrame(tabs->widget(kTicker));
  TickerPicture->setObjectName("TickerPicture");
  TickerPicture->setAutoFillBackground(true);
  TickerScroll = new QScrollBar(Qt::Vertical, TickerPicture);
  TickerScroll->setObjectName("TickerScroll");
  TickerScroll->setRange(0, 100);
  TickerScroll->setSingleStep(1);
  TickerScroll->setPageStep(1);
  TickerScroll->resize(base::TwipsToPixels(255), TickerScroll->height());
  QObject::connect(TickerScroll, &QScrollBar::valueChanged, TickerScroll, [this] {
    if (TickerScrolled) TickerScrolled();
  });
}

void GameStatPanels::FillMeasures(ZqGameDisplay::StatPanelMeasures& m) const {
  const QSize page = PageSize();
  m.GlabPictureWidth = Twips(page.width());
  // (e) At the designed height the Fouls row's figures would stand below the page's edge, unseen.
  m.GlabHeight = std::min(OnPage(kGlabDesign).Height, Twips(page.height()) / kTextRows);
  for (Side s : kSides) {
    m.LineupGridWidth[s] = Twips(page.width());
    m.AnalysisGridWidth[s] = Twips(page.width() / 2 - 2);
    m.AnalysisGridHeight[s] = Twips(page.height()) - 300;
  }
  const ZqGameDisplay::Rect picture = OnPage(kTickerPictureDesign);
  m.Ticker.PictureWidth = picture.Width;
  m.Ticker.PictureHeight = picture.Height;
  const ZqGameDisplay::Rect label = OnPage(kTickerLabelDesign);
  m.Ticker.LabelLeft = label.Left;
  m.Ticker.LabelHeight = label.Height;
  m.Ticker.ScrollWidth = Twips(TickerScroll->width());
  m.Ticker.ScrollValue = TickerScroll->value();
  m.Ticker.PictureBackColor = platform::StoredValue(TickerPicture->palette().color(QPalette::Window));
}

QSize GameStatPanels::PageSize() const {
  // Only the shown page follows the tabs' size; every page has that size once shown.
  const QWidget* page = tabs_->currentWidget();
  return page != nullptr ? page->size() : tabs_->widget(kStats)->size();
}

ZqGameDisplay::Rect GameStatPanels::OnPage(const ZqGameDisplay::Rect& design) const {
  const double x = Twips(tabs_->width()) / kTabDesignWidth, y = Twips(tabs_->height()) / kTabDesignHeight;
  return {design.Left * x, design.Top * y, design.Width * x, design.Height * y};
}

QLabel* GameStatPanels::StatLabel(Side side, std::size_t i) {
  std::vector<QLabel*>& labels = statLabels_[side];
  while (labels.size() <= i) {
    const int label = static_cast<int>(labels.size());
    labels.push_back(new ClickableLabel(form_, [this, side, label] {
      if (StatLabelClicked) StatLabelClicked(side, label);
    }));
    labels.back()->setObjectName(QString("StatLabel_%1_%2").arg(SideNumber(side)).arg(labels.size()));
  }
  return labels[i];
}

std::vector<QLabel*> GameStatPanels::SideLabels(Side side) const {
  const std::vector<QLabel*>& labels = statLabels_[side];
  return {labels.begin(), labels.begin() + static_cast<std::ptrdiff_t>(shown_[side])};
}

void GameStatPanels::ApplyLabelPanel(const ZqGameDisplay::StatLabelPanelView& v) {
  if (!v.Drawn) return;
  const auto apply = [](QLabel* l, const ZqGameDisplay::StatLabelView& line) {
    l->setText(QString::fromStdString(line.Caption));
    SetStyle(l, Colors(line.ForeColor, line.BackColor) + (line.Border ? "border: 1px solid black;" : ""));
    SetLook(l, line.Bold, line.Centered, line.FontSize);
    Place(l, line.Place);
    l->show();
    l->raise();
  };
  for (Side s : kSides) {
    const auto& lines = v.Lines[s];
    for (std::size_t i = 0; i < lines.size(); ++i) apply(StatLabel(s, i), lines[i]);
    for (std::size_t i = lines.size(); i < statLabels_[s].size(); ++i) statLabels_[s][i]->hide();
    shown_[s] = lines.size();
    apply(record_[s], v.Record[s]);
  }
}

void GameStatPanels::ApplyPanels(const ZqGameDisplay::StatPanelsView& v) {
  if (!v.Drawn) return;
  for (std::size_t i = 1; i < Glab.size(); ++i) {
    const ZqGameDisplay::GlabView& g = v.Glab[i];
    QLabel* l = Glab[i];
    if (g.CaptionSet) l->setText(QString::fromStdString(g.Caption));
    if (g.Placed)
      Place(l, {g.Place.Left, g.Place.Top, g.Sized ? g.Place.Width : Twips(l->width()), g.Place.Height});
    if (g.ColorsSet) SetStyle(l, Colors(g.ForeColor, g.BackColor));
    // Every label keeps the bold of its design; the middle captions are made bold besides.
    SetLook(l, true, g.Centered, 0);
    l->setVisible(g.Shown);
  }
  const QSize page = PageSize();
  for (Side s : kSides) {
    const ZqGameDisplay::LineupGridView& lineup = v.Lineup[s];
    platform::FlexGrid* grid = LineupGrid[s];
    grid->setGeometry(0, (SideNumber(s) - 1) * page.height() / 2, page.width(), page.height() / 2);
    grid->SetTextMatrix(0, 1, lineup.Heading);
    if (lineup.RoleHeaderSet) grid->SetTextMatrix(0, 2, lineup.RoleHeader);
    for (int r = 1; r <= 5; ++r) {
      for (int c = 0; c < 3; ++c) grid->SetTextMatrix(r, c, lineup.Cells[Ix(r)][Ix(c)]);
    }
    for (int c = 0; c < 3; ++c) {
      if (lineup.ColumnWidth[Ix(c)] > 0)
        grid->SetColWidthTwips(c, static_cast<int>(lineup.ColumnWidth[Ix(c)]));
    }
    grid->SetFixedColors(platform::StoredColor(lineup.FixedBackColor),
                         platform::StoredColor(lineup.FixedForeColor));
    SetOutside(grid, lineup.OutsideColor);

    const ZqGameDisplay::AnalysisView& a = v.Analysis[s];
    QLabel* label = AnalysisLabel[s];
    label->setText(QString::fromStdString(a.Label.Caption));
    SetStyle(label, Colors(a.Label.ForeColor, a.Label.BackColor));
    label->setGeometry((SideNumber(s) - 1) * page.width() / 2, 0, page.width() / 2 - 2, 18);
    label->show();
    platform::FlexGrid* analysis = AnalysisGrid[s];
    analysis->setGeometry((SideNumber(s) - 1) * page.width() / 2, 20, page.width() / 2 - 2,
                          std::max(page.height() - 20, 1));
    for (int r = 0; r < 13; ++r) {
      for (int c = 0; c < 2; ++c) analysis->SetTextMatrix(r, c, a.Cells[Ix(r)][Ix(c)]);
      if (a.RowHeight > 0) analysis->setRowHeight(r, base::TwipsToPixels(a.RowHeight));
    }
    for (int c = 0; c < 2; ++c) {
      if (a.ColumnWidth[Ix(c)] > 0) analysis->SetColWidthTwips(c, static_cast<int>(a.ColumnWidth[Ix(c)]));
    }
    SetOutside(analysis, a.OutsideColor);
  }
  // The ticker: its picture, then the shown labels in order.
  const ZqGameDisplay::ScoreTickerView& t = v.Ticker;
  if (t.PictureState != ZqGameDisplay::ScoreTickerView::Picture::Unchanged)
    TickerPicture->setVisible(t.PictureState == ZqGameDisplay::ScoreTickerView::Picture::Shown);
  Place(TickerPicture, OnPage(kTickerPictureDesign));
  Place(TickerNotAvailableLabel, OnPage(kTickerNotAvailableDesign));
  if (!t.Rebuilt) return;
  Place(TickerScroll, {t.Scroll.Left, t.Scroll.Top,
                       t.Scroll.Width > 0 ? t.Scroll.Width : Twips(TickerScroll->width()), t.Scroll.Height});
  TickerScroll->show();
  TickerScroll->raise();
  while (TickerLabel.size() < t.Labels.size()) {
    TickerLabel.push_back(PlainLabel(TickerPicture));
    TickerLabel.back()->setFont(QFont("Arial", 9));
    TickerLabel.back()->setObjectName(QString("TickerLabel_%1").arg(TickerLabel.size()));
  }
  for (std::size_t i = 0; i < TickerLabel.size(); ++i) {
    QLabel* l = TickerLabel[i];
    if (i >= t.Labels.size()) {
      l->hide();
      continue;
    }
    const ZqGameDisplay::TickerLabelView& line = t.Labels[i];
    l->setText(QString::fromStdString(line.Caption));
    SetStyle(l, Colors(line.ForeColor, line.BackColor));
    SetLook(l, line.Bold, line.Centered, 0);
    Place(l, {line.Place.Left, line.Place.Top, line.Place.Width > 0 ? line.Place.Width : t.LabelWidth,
              line.Place.Height});
    l->show();
  }
}

}  // namespace ui
