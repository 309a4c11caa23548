#include "gamescreen/ui/bench_screen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <cstddef>
#include <string>

#include "base/index.h"
#include "gamescreen/aids/bench_grid.h"
#include "gamescreen/aids/quick_lineup.h"
#include "gamescreen/aids/strategy_options.h"
#include "gamescreen/bench/strategy_lists.h"
#include "gamescreen/ui/bench_screen_color.h"
#include "gamescreen/ui/compact_grid.h"
#include "gamescreen/ui/quick_one_player_sub.h"
#include "platform/flex_grid.h"
#include "program/program.h"

namespace ui {

namespace {

constexpr int kTwips = 15;  // twips per pixel

using base::Ix;

QRect Px(const ZqDeadBallBenchScreen::Rect& r) {
  return QRect(r.Left / kTwips, r.Top / kTwips, r.Width / kTwips, r.Height / kTwips);
}

// Design places and sizes, in twips. The panel is as high as the court: the full court of the screen's
// design size leaves it 6120 high, and every control fits above the bottom row of the fatigue warning
// and the " X " there. The timeout focus, 200 right of Label4, ends inside the narrower half-court panel.
constexpr ZqDeadBallBenchScreen::Rect kFrame{0, 3480, 3300, 1400};
constexpr ZqDeadBallBenchScreen::Rect kLabel4{0, 4960, 2200, 250};
constexpr ZqDeadBallBenchScreen::Rect kFreeThrowList{0, 5220, 2300, 330};
constexpr ZqDeadBallBenchScreen::Rect kXLabel{0, 0, 450, 300};
constexpr ZqDeadBallBenchScreen::Rect kButton{0, 0, 1545, 420};
constexpr int kTitleTop = 60, kTitleHeight = 330, kGridTop = 420, kGridHeight = 2000;
constexpr int kUpperButtonTop = 2500, kLowerButtonTop = 2980;
constexpr int kCheckHeight = 285;  // the three option check boxes, one under another from Label4's top
constexpr int kTimeoutLabelWidth = 1500, kTimeoutListWidth = 1600;
// The player card: the name over the accent line, the photo at the left, the twelve ratings in two
// columns beside it and the playing time along the bottom.
constexpr int kCardWidth = 4500, kCardHeight = 2250;
constexpr ZqDeadBallBenchScreen::Rect kCardName{60, 30, 4380, 270};
constexpr ZqDeadBallBenchScreen::Rect kCardAccent{60, 315, 4380, 30};
constexpr int kCardPhotoLeft = 60, kCardPhotoTop = 390, kCardPhotoHeight = 1350;
constexpr int kCardStatTop = 390, kCardStatHeight = 225, kCardStatWidth = 1650;
constexpr int kCardStatLeft[2] = {1050, 2750};
constexpr ZqDeadBallBenchScreen::Rect kCardTime{60, 1830, 4380, 270};
constexpr ZqDeadBallBenchScreen::Rect kCardAbbrev{3800, 1560, 640, 270};

void Colour(QWidget* w, std::int32_t back, std::int32_t fore) {
  QPalette palette = w->palette();
  palette.setColor(QPalette::Window, StoredColor(back));
  palette.setColor(QPalette::WindowText, StoredColor(fore));
  w->setPalette(palette);
}

void ForeColour(QWidget* w, std::int32_t fore) {
  QPalette palette = w->palette();
  palette.setColor(QPalette::WindowText, StoredColor(fore));
  w->setPalette(palette);
}

void Fill(QComboBox* list, const BenchListView& v) {
  list->clear();
  for (const std::string& item : v.Items) list->addItem(QString::fromStdString(item));
  list->setCurrentIndex(v.Row);
}

QComboBox* ListIn(QWidget* frame, const char* name, const char* caption, int row) {
  auto* label = new QLabel(caption, frame);
  // Three rows inside the frame's design height.
  label->setGeometry(10, 17 + row * 24, 90, 22);
  auto* list = new QComboBox(frame);
  list->setObjectName(name);
  list->setGeometry(100, 17 + row * 24, 110, 22);
  return list;
}

}  // namespace

DeadBallBenchPanel::DeadBallBenchPanel(Program& p, QWidget* parent) : QFrame(parent), p_(p) {
  setObjectName("DeadBallBenchPicture");
  setAutoFillBackground(true);
  // The panel's captions fit its design sizes in a small font.
  QFont small = font();
  small.setPointSizeF(8.25);
  setFont(small);
  hide();

  DeadBallTeamLabel = new QLabel(" DeadballTeamLabel", this);
  DeadBallTeamLabel->setObjectName("DeadBallTeamLabel");
  DeadBallTeamLabel->setTextFormat(Qt::PlainText);
  DeadBallTeamLabel->setAlignment(Qt::AlignCenter);
  DeadBallTeamLabel->setAutoFillBackground(true);

  DeadBallBenchGrid = new platform::FlexGrid(this);
  DeadBallBenchGrid->setObjectName("DeadBallBenchGrid");
  DeadBallBenchGrid->setToolTip("Click sub to enter into lineup.");
  DeadBallBenchGrid->SetRows(6);
  DeadBallBenchGrid->SetCols(13);
  DeadBallBenchGrid->SetFixedRows(1);
  DeadBallBenchGrid->SetFixedCols(3);
  UseCompactGrid(*DeadBallBenchGrid);
  connect(DeadBallBenchGrid, &platform::FlexGrid::CellPressed, this,
          [this](int row, int col) { GridClicked(row, col); });

  for (int k = 0; k < 8; ++k) {
    auto* button = new QPushButton(ZQGAMESCREEN::kQuickLineupCaptions[Ix(k)], this);
    button->setObjectName(QString("QuickLineup_%1").arg(k));
    connect(button, &QPushButton::clicked, this, [this, k] {
      if (ZQGAMESCREEN::QuickLineup_Click(p_, k)) ShowBenchScreen();
    });
    QuickLineup[Ix(k)] = button;
  }

  Frame4 = new QGroupBox("Offense", this);
  Frame4->setObjectName("Frame4");
  InsideOffenseList = ListIn(Frame4, "InsideOffenseList", "Inside Players", 0);
  OffPaceCombo = ListIn(Frame4, "OffPaceCombo", "Offense Pace", 1);
  CrashBoardsList = ListIn(Frame4, "CrashBoardsList", "Crash Boards", 2);
  Frame3 = new QGroupBox("Defense", this);
  Frame3->setObjectName("Frame3");
  TypeList = ListIn(Frame3, "TypeList", "Type", 0);
  PressureList = ListIn(Frame3, "PressureList", "Pressure", 1);
  HelpList = ListIn(Frame3, "HelpList", "Help", 2);
  // A choice stores the code of its item for the deciding side, as the last build offered it.
  const std::pair<QComboBox*, bench::SideList> lists[] = {
      {TypeList, bench::SideList::Type},
      {PressureList, bench::SideList::Pressure},
      {HelpList, bench::SideList::Help},
      {OffPaceCombo, bench::SideList::Pace},
      {InsideOffenseList, bench::SideList::InsideOffense},
      {CrashBoardsList, bench::SideList::CrashBoardsOffense}};
  for (const auto& [list, which] : lists) {
    connect(list, &QComboBox::activated, this,
            [this, which](int row) { ZQGAMESCREEN::BenchList_Click(p_, which, row); });
  }

  DeadballUseRotationGridCheck = new QCheckBox("Use Rotation Grid", this);
  DeadballUseRotationGridCheck->setObjectName("DeadballUseRotationGridCheck");
  DeadballAutoSubWhenFoulTroubleCheck = new QCheckBox("Auto Sub When In Foul Trouble", this);
  DeadballAutoSubWhenFoulTroubleCheck->setObjectName("DeadballAutoSubWhenFoulTroubleCheck");
  DeadBallAutoSubWhenTiredCheck = new QCheckBox("Auto Sub When Tired", this);
  DeadBallAutoSubWhenTiredCheck->setObjectName("DeadBallAutoSubWhenTiredCheck");
  const std::pair<QCheckBox*, void (*)(Program&, bool)> checks[] = {
      {DeadballUseRotationGridCheck, &ZQGAMESCREEN::DeadballUseRotationGridCheck_Click},
      {DeadballAutoSubWhenFoulTroubleCheck, &ZQGAMESCREEN::DeadballAutoSubWhenFoulTroubleCheck_Click},
      {DeadBallAutoSubWhenTiredCheck, &ZQGAMESCREEN::DeadBallAutoSubWhenTiredCheck_Click}};
  for (const auto& [check, store] : checks) {
    connect(check, &QCheckBox::clicked, this, [this, store](bool on) { store(p_, on); });
  }

  Label4 = new QLabel("Free Throw Shooter Sub:", this);
  Label4->setObjectName("Label4");
  FreeThrowShooterSubList = new QComboBox(this);
  FreeThrowShooterSubList->setObjectName("FreeThrowShooterSubList");
  FreeThrowShooterSubList->setToolTip("Choose a sub for the free throw shooter after a made free throw.");
  connect(FreeThrowShooterSubList, &QComboBox::activated, this,
          [this](int row) { ZQGAMESCREEN::FreeThrowShooterSubList_Click(p_, row); });
  TimeoutFocusLabel = new QLabel("Timeout Focus:", this);
  TimeoutFocusLabel->setObjectName("TimeoutFocusLabel");
  TimeoutFocusList = new QComboBox(this);
  TimeoutFocusList->setObjectName("TimeoutFocusList");
  TimeoutFocusList->setEditable(true);
  TimeoutFocusList->setInsertPolicy(QComboBox::NoInsert);
  TimeoutFocusList->setToolTip("Choose a focus (if any) for the next minute.");
  TimeoutFocusList->addItems({"None", "Offense", "Defense", "Fastbreak", "Pressure", "Rebounding"});
  connect(TimeoutFocusList, &QComboBox::activated, this, [this](int row) {
    ZQGAMESCREEN::TimeoutFocusList_Click(p_, TimeoutFocusList->itemText(row).toStdString());
  });
  FatigueWarningLabel = new QLabel(this);
  FatigueWarningLabel->setObjectName("FatigueWarningLabel");
  FatigueWarningLabel->setTextFormat(Qt::PlainText);
  DeadballBenchXlabel = new QLabel(" X ", this);
  DeadballBenchXlabel->setObjectName("DeadballBenchXlabel");
  DeadballBenchXlabel->installEventFilter(this);
  BuildCard();
  // The pointer over the grid shows the card of the player under it; over the background it hides it.
  setMouseTracking(true);
  DeadBallBenchGrid->setMouseTracking(true);
  DeadBallBenchGrid->viewport()->setMouseTracking(true);
  DeadBallBenchGrid->viewport()->installEventFilter(this);
}

void DeadBallBenchPanel::BuildCard() {
  MouseOverGridPicture = new QFrame(this);
  MouseOverGridPicture->setObjectName("MouseOverGridPicture");
  MouseOverGridPicture->setFrameShape(QFrame::Box);
  MouseOverGridPicture->setAutoFillBackground(true);
  MouseOverGridPicture->resize(kCardWidth / kTwips, kCardHeight / kTwips);
  MouseOverGridPicture->hide();
  auto label = [this](const QString& name, const ZqDeadBallBenchScreen::Rect& place) {
    auto* l = new QLabel(MouseOverGridPicture);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(Px(place));
    return l;
  };
  BenchMouseOverGridLabel = label("BenchMouseOverGridLabel", kCardName);
  BenchMouseOverGridLabel->setAutoFillBackground(true);
  BenchGridAccentLine = new QFrame(MouseOverGridPicture);
  BenchGridAccentLine->setObjectName("BenchGridAccentLine");
  BenchGridAccentLine->setAutoFillBackground(true);
  BenchGridAccentLine->setGeometry(Px(kCardAccent));
  for (int i = 1; i <= 12; ++i) {
    const int column = (i - 1) / 6, row = (i - 1) % 6;
    BenchStatLabel[Ix(i)] =
        label(QString("BenchStatLabel_%1").arg(i),
              {kCardStatLeft[column], kCardStatTop + row * kCardStatHeight, kCardStatWidth, kCardStatHeight});
  }
  BenchPlayingTimeLabel = label("BenchPlayingTimeLabel", kCardTime);
  BenchGridImage = label("BenchGridImage", {kCardPhotoLeft, kCardPhotoTop, 0, kCardPhotoHeight});
  BenchGridImage->setScaledContents(true);
  BenchGridImage->hide();
  BenchGridAbbrev = label("BenchGridAbbrev", kCardAbbrev);
  BenchGridAbbrev->setAutoFillBackground(true);
  BenchGridAbbrev->hide();
}

void DeadBallBenchPanel::ShowCard(const ZQGAMESCREEN::BenchCardView& v) {
  MouseOverGridPicture->move(v.Left / kTwips, v.Top / kTwips);
  BenchMouseOverGridLabel->setText(QString::fromStdString(v.NameCaption));
  Colour(BenchMouseOverGridLabel, v.NameBackColor, v.NameForeColor);
  Colour(BenchGridAbbrev, v.NameBackColor, v.NameForeColor);
  Colour(MouseOverGridPicture, v.CardBackColor, v.CardForeColor);
  for (int i = 1; i <= 12; ++i) {
    BenchStatLabel[Ix(i)]->setText(QString::fromStdString(v.StatCaptions[Ix(i)]));
    ForeColour(BenchStatLabel[Ix(i)], v.StatForeColor);
  }
  BenchPlayingTimeLabel->setText(QString::fromStdString(v.PlayingTimeCaption));
  ForeColour(BenchPlayingTimeLabel, v.StatForeColor);
  QPalette accent = BenchGridAccentLine->palette();
  accent.setColor(QPalette::Window, StoredColor(v.AccentColor));
  BenchGridAccentLine->setPalette(accent);
  const int imageHeight = BenchGridImage->height();
  BenchGridImage->resize(static_cast<int>(imageHeight * ZQGAMESCREEN::BenchCardView::kImageWidthPerHeight),
                         imageHeight);
  BenchGridAbbrev->setText(QString::fromStdString(v.AbbrevCaption));
  BenchGridAbbrev->hide();
  BenchGridImage->hide();
  const QPixmap photo = v.PhotoPath.empty() ? QPixmap() : QPixmap(QString::fromStdString(v.PhotoPath));
  if (!photo.isNull()) {
    BenchGridImage->setPixmap(photo);
    BenchGridImage->show();
  }
  MouseOverGridPicture->show();
  MouseOverGridPicture->raise();
}

void DeadBallBenchPanel::GridMouseMoved(const QPoint& at) {
  ZQGAMESCREEN::BenchGridGeometry geometry;
  geometry.RowHeight = DeadBallBenchGrid->rowHeight(0) * kTwips;
  for (int c = 0; c < 13; ++c) geometry.ColumnWidth[Ix(c)] = DeadBallBenchGrid->columnWidth(c) * kTwips;
  geometry.PanelWidth = width() * kTwips;
  geometry.PanelHeight = height() * kTwips;
  geometry.CardWidth = MouseOverGridPicture->width() * kTwips;
  geometry.CardHeight = MouseOverGridPicture->height() * kTwips;
  const ZQGAMESCREEN::BenchGridMove move =
      ZQGAMESCREEN::DeadBallBenchGrid_MouseMove(p_, geometry, at.x() * kTwips, at.y() * kTwips);
  if (move.HideBoxPanel) emit BoxPanelHidden();
  if (move.Card == ZQGAMESCREEN::BenchCardChange::Hide) MouseOverGridPicture->hide();
  if (move.Card == ZQGAMESCREEN::BenchCardChange::Show) ShowCard(move.View);
}

void DeadBallBenchPanel::mouseMoveEvent(QMouseEvent* event) {
  ZQGAMESCREEN::DeadBallBenchPicture_MouseMove(p_);
  MouseOverGridPicture->hide();
  emit BoxPanelHidden();
  QFrame::mouseMoveEvent(event);
}

bool DeadBallBenchPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == DeadballBenchXlabel && event->type() == QEvent::MouseButtonRelease) {
    CloseClicked();
    return true;
  }
  if (watched == DeadBallBenchGrid->viewport() && event->type() == QEvent::MouseMove)
    GridMouseMoved(static_cast<QMouseEvent*>(event)->position().toPoint());
  return QFrame::eventFilter(watched, event);
}

bool DeadBallBenchPanel::ShowBenchScreen() {
  const bool screenVisible = parentWidget() ? parentWidget()->window()->isVisible() : false;
  if (!ZqDeadBallBenchScreen::ShowBenchScreen(p_, screenVisible)) return false;
  Place();
  Draw();
  if (p_.session.screen.DeadBallBenchPictureVisible) {
    show();
    raise();
  }
  return true;
}

void DeadBallBenchPanel::Place() {
  ZqDeadBallBenchScreen::LayoutInput in;
  in.Court = court_;
  in.Panel = {x() * kTwips, y() * kTwips, width() * kTwips, height() * kTwips};
  in.CourtSize = p_.settings.QXsetup.CourtSize;
  in.Frame3 = kFrame;
  in.Label4 = kLabel4;
  in.FreeThrowList = kFreeThrowList;
  in.XLabel = kXLabel;
  in.Button = kButton;
  const ZqDeadBallBenchScreen::PanelLayout out = ZqDeadBallBenchScreen::Layout(in, kGridHeight);
  setGeometry(Px(out.Panel));
  DeadBallTeamLabel->setGeometry(Px({out.TeamLabel.Left, kTitleTop, out.TeamLabel.Width, kTitleHeight}));
  DeadBallBenchGrid->setGeometry(Px({out.Grid.Left, kGridTop, out.Grid.Width, kGridHeight}));
  for (int c = 0; c < 13; ++c) DeadBallBenchGrid->SetColWidthTwips(c, out.ColumnWidth[Ix(c)]);
  for (int r = 0; r < 6; ++r) DeadBallBenchGrid->setRowHeight(r, out.RowHeight / kTwips);
  for (int k = 0; k < 8; ++k) {
    const bool upper = k == 0 || k == 2 || k == 3 || k == 5;
    QuickLineup[Ix(k)]->setGeometry(Px(
        {out.ButtonLeft[Ix(k)], upper ? kUpperButtonTop : kLowerButtonTop, kButton.Width, kButton.Height}));
  }
  Frame3->setGeometry(Px(out.Frame3));
  Frame4->setGeometry(Px(out.Frame4));
  const int checksTop = out.Label4.Top;
  QCheckBox* const checks[] = {DeadballUseRotationGridCheck, DeadballAutoSubWhenFoulTroubleCheck,
                               DeadBallAutoSubWhenTiredCheck};
  for (int k = 0; k < 3; ++k)
    checks[k]->setGeometry(Px({out.ChecksLeft, checksTop + k * kCheckHeight, 3200, kCheckHeight}));
  Label4->setGeometry(Px(out.Label4));
  FreeThrowShooterSubList->setGeometry(Px(out.FreeThrowList));
  TimeoutFocusLabel->setGeometry(
      Px({out.TimeoutFocusLabel.Left, out.TimeoutFocusLabel.Top, kTimeoutLabelWidth, 250}));
  TimeoutFocusList->setGeometry(
      Px({out.TimeoutFocusList.Left, out.TimeoutFocusList.Top, kTimeoutListWidth, kFreeThrowList.Height}));
  // The fatigue warning runs along the bottom row, left of the " X "; where the check boxes reach down
  // into that row (a short panel) it starts under the free-throw list instead.
  const int checksBottom = checksTop + 3 * kCheckHeight;
  const int fatigueLeft = checksBottom <= out.XLabel.Top ? out.TeamLabel.Left : out.Label4.Left;
  FatigueWarningLabel->setGeometry(
      Px({fatigueLeft, out.XLabel.Top, out.XLabel.Left - 300 - fatigueLeft, 300}));
  DeadballBenchXlabel->setGeometry(Px(out.XLabel));
  layout_ = out;
}

void DeadBallBenchPanel::Draw() {
  const DeadBallBenchView& v = p_.session.bench.BenchView;
  DeadBallTeamLabel->setText(QString::fromStdString(v.TeamLabelCaption));
  QPalette title = DeadBallTeamLabel->palette();
  title.setColor(QPalette::Window, StoredColor(v.TitleBackColor));
  title.setColor(QPalette::WindowText, StoredColor(v.TitleForeColor));
  DeadBallTeamLabel->setPalette(title);

  DeadBallBenchGrid->ClearTexts();
  for (int r = 0; r < 6; ++r) {
    for (int c = 0; c < 13; ++c) DeadBallBenchGrid->SetTextMatrix(r, c, v.GridText[Ix(r)][Ix(c)]);
  }
  for (int r = 0; r < 6; ++r) {
    for (int c = 0; c < 13; ++c) {
      if (r >= 1 && c >= 3) continue;
      if (QTableWidgetItem* cell = DeadBallBenchGrid->item(r, c)) {
        cell->setBackground(StoredColor(v.TitleBackColor));
        cell->setForeground(StoredColor(v.TitleForeColor));
      }
    }
  }
  // The area behind the cells takes the same background; the other cells keep their own.
  QPalette behind = DeadBallBenchGrid->viewport()->palette();
  behind.setColor(QPalette::Base, StoredColor(v.TitleBackColor));
  DeadBallBenchGrid->viewport()->setPalette(behind);

  Fill(TypeList, v.TypeList);
  Fill(OffPaceCombo, v.OffPaceCombo);
  Fill(InsideOffenseList, v.InsideOffenseList);
  Fill(HelpList, v.HelpList);
  Fill(PressureList, v.PressureList);
  Fill(CrashBoardsList, v.CrashBoardsList);
  DeadballUseRotationGridCheck->setChecked(v.UseRotationGridCheck == 1);
  DeadballAutoSubWhenFoulTroubleCheck->setChecked(v.AutoSubFoulTroubleCheck == 1);
  DeadBallAutoSubWhenTiredCheck->setChecked(v.AutoSubTiredCheck == 1);

  TimeoutFocusLabel->setVisible(v.TimeoutFocusShown);
  TimeoutFocusList->setVisible(v.TimeoutFocusShown);
  if (v.TimeoutFocusShown) TimeoutFocusList->setEditText(QString::fromStdString(v.TimeoutFocusText));
  FatigueWarningLabel->setText(QString::fromStdString(v.FatigueWarningCaption));
  FatigueWarningLabel->setVisible(v.FatigueWarningShown);

  FreeThrowShooterSubList->clear();
  for (const std::string& item : v.FreeThrowShooterSubItems)
    FreeThrowShooterSubList->addItem(QString::fromStdString(item));
  FreeThrowShooterSubList->setCurrentIndex(v.FreeThrowShooterSubRow);
  FreeThrowShooterSubList->setEnabled(v.FreeThrowShooterSubEnabled);
  update();
}

void DeadBallBenchPanel::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  // The border just inside the panel and the accent line under the title, in the team's third colour.
  QPainter painter(this);
  painter.setPen(QPen(StoredColor(p_.session.bench.BenchView.AccentColor), 2));
  painter.drawRect(Px(layout_.Shape));
  const int y = (kTitleTop + kTitleHeight) / kTwips + 1;
  painter.drawLine(layout_.AccentLineX1 / kTwips, y, layout_.AccentLineX2 / kTwips, y);
}

void DeadBallBenchPanel::CloseClicked() {
  const ZQGAMESCREEN::BenchCloseResult close = ZQGAMESCREEN::DeadballBenchXlabel_Click(p_, !isHidden());
  if (close.Redraw) ShowBenchScreen();
  if (!close.Closed) return;
  hide();
  emit BenchClosed(close.Send);
}

void DeadBallBenchPanel::GridClicked(int row, int col) {
  const ZQGAMESCREEN::BenchGridClick click = ZQGAMESCREEN::DeadBallBenchGrid_Click(p_, row, col);
  switch (click.Act) {
    case ZQGAMESCREEN::BenchGridAct::None:
      return;
    case ZQGAMESCREEN::BenchGridAct::OnePlayerSub:
      ShowQuickOnePlayerSub(p_, click.Side, click.Slot, this);
      break;
    case ZQGAMESCREEN::BenchGridAct::RedrawBench:
      break;
  }
  ShowBenchScreen();
}

}  // namespace ui
