#include "cards/ui/zqplayercard.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "base/twips.h"
#include "cards/playercard/game_log.h"
#include "cards/ui/zqchangeoriginalteamform.h"
#include "cards/ui/zqplayerphotoassignment.h"
#include "league/ui/zqeditinjurystatus.h"
#include "platform/flex_grid.h"
#include "platform/form_kit.h"
#include "platform/generic_player_picture.h"
#include "platform/qt_conversions.h"
#include "platform/scale_with_window.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"
#include "storage/report_output/report_router.h"
#include "storage/setup_file.h"
#include "teams/team_left.h"

namespace ui {

namespace card = ::ZQPLAYERCARD;

namespace {

using platform::Q;

// Tab pages start below their tab bar: the designed tops within the tab control less the bar.
constexpr int kTabBar = 330;

void CardPlace(QWidget* w, int left, int top, int width, int height) {
  const base::PixelRect r = base::TwipsRectToPixels(left, top, width, height);
  w->setGeometry(r.left, r.top, r.width, r.height);
}

QLabel* CardLabel(QWidget* parent, const char* name, const char* caption, int l, int t, int w, int h) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  CardPlace(label, l, t, w, h);
  return label;
}

platform::FlexGrid* CardGrid(QWidget* parent, const char* name, int l, int t, int w, int h) {
  auto* g = new platform::FlexGrid(parent);
  g->setObjectName(name);
  QFont font("Arial");
  font.setBold(true);
  font.setPointSizeF(8.25);
  g->setFont(font);
  g->verticalHeader()->setMinimumSectionSize(1);
  g->verticalHeader()->setDefaultSectionSize(16);
  g->setWordWrap(false);
  CardPlace(g, l, t, w, h);
  return g;
}

QString CardColors(std::int32_t fore, std::int32_t back) {
  return "color: " + platform::CssColor(fore) + "; background-color: " + platform::CssColor(back) + ";";
}

// Draws a grid's view: its size, texts, widths, text size and, with `paint`, its heading cells in the
// name line's colours.
void DrawCardGrid(platform::FlexGrid* g, const card::GridView& v, int fixedRows, int fixedCols, bool paint,
                  std::int32_t fore, std::int32_t back) {
  g->ClearTexts();
  g->SetRows(v.Rows());
  g->SetCols(v.Cols());
  g->SetFixedRows(std::min(fixedRows, v.Rows()));
  g->SetFixedCols(std::min(fixedCols, v.Cols()));
  g->SetTexts(v.Cells);
  for (int c = 0; c < v.Cols() && c < static_cast<int>(v.Widths.size()); ++c) {
    if (v.Widths[static_cast<std::size_t>(c)] >= 0)
      g->SetColWidthTwips(c, v.Widths[static_cast<std::size_t>(c)]);
  }
  if (v.FontPoints > 0) {
    QFont f = g->font();
    f.setPointSizeF(v.FontPoints);
    g->setFont(f);
  }
  if (!paint) return;
  for (int r = 0; r < v.Rows(); ++r) {
    for (int c = 0; c < v.Cols(); ++c) {
      if (r >= fixedRows && c >= fixedCols) continue;
      if (QTableWidgetItem* item = g->item(r, c)) {
        item->setForeground(platform::StoredColor(fore));
        item->setBackground(platform::StoredColor(back));
      }
    }
  }
  // The empty area around the cells: the viewport's own palette, so that the cells, which take the
  // grid's palette, keep their colours.
  QPalette area = g->viewport()->palette();
  area.setColor(QPalette::Base, platform::StoredColor(back));
  g->viewport()->setPalette(area);
}

QComboBox* CardList(QWidget* parent, const QString& name, const std::vector<std::string>& entries, int l,
                    int t, int w) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  for (const std::string& e : entries) list->addItem(Q(e));
  CardPlace(list, l, t, w, 315);
  return list;
}

QCheckBox* CardCheck(QWidget* parent, const char* name, const char* caption, int l, int t, int w) {
  auto* check = new QCheckBox(caption, parent);
  check->setObjectName(name);
  CardPlace(check, l, t, w, 255);
  return check;
}

// A check box that reports the release of a mouse button on it, after the box has taken the click, and
// not a change made with the keyboard.
class MouseUpCheckBox final : public QCheckBox {
 public:
  using QCheckBox::QCheckBox;
  std::function<void(bool)> MouseUp;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    QCheckBox::mouseReleaseEvent(event);
    if (MouseUp) MouseUp(isChecked());
  }
};

void CardSelect(QComboBox* list, int index) {
  const QSignalBlocker block(list);
  list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
}

void CardSetCheck(QCheckBox* box, bool on) {
  const QSignalBlocker block(box);
  box->setChecked(on);
}

}  // namespace

ZQPLAYERCARD::ZQPLAYERCARD(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZQPLAYERCARD");
  setWindowTitle("Player Card");
  setModal(true);
  TakeOwnerIcon(*this);
  SetWindowTexture(*this, p);
  const base::PixelRect size = base::TwipsRectToPixels(0, 0, 17100, 10725);
  resize(size.width, size.height);

  BuildHeader();
  SSTab1 = new QTabWidget(this);
  SSTab1->setObjectName("SSTab1");
  CardPlace(SSTab1, 3060, 1935, 11670, 8655);
  const char* tabs[] = {"Statistics", "Usage", "Game Logs", "History"};
  std::array<QWidget*, 4> pages{};
  for (std::size_t i = 0; i < pages.size(); ++i) {
    pages[i] = new QWidget(SSTab1);
    SSTab1->addTab(pages[i], tabs[i]);
  }
  BuildStatisticsTab(pages[0]);
  BuildUsageTab(pages[1]);
  BuildLogTab(pages[2]);
  BuildHistoryTab(pages[3]);
  SSTab1->setCurrentIndex(0);
  connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) {
    card_.Tab = tab;
    DisplayPlayer();
  });

  // Form_Load: the history lists as the settings left them, each choice written back as it is set.
  card_.CardLoading = true;
  CardSelect(EncyclopediaZlist, p_.settings.QXsetup.PlayerCardEncyclopedia);
  HistoryChoice_Click(true);
  CardSelect(HistorySeasons, p_.settings.QXsetup.PlayerCardHistorySeasons);
  HistoryChoice_Click(false);
  card_.CardLoading = false;

  new platform::ScaleWithWindow(this);
}

void ZQPLAYERCARD::BuildHeader() {
  PLAYERLabel = CardLabel(this, "PLAYERLabel", "", 135, 90, 2850, 510);
  QFont nameFont("Arial");
  nameFont.setBold(true);
  nameFont.setPointSize(20);
  PLAYERLabel->setFont(nameFont);
  PLAYERLabel->setFrameShape(QFrame::Box);
  PositionLabel = CardLabel(this, "PositionLabel", "", 4140, 90, 2715, 465);
  NicknameLabel = CardLabel(this, "NicknameLabel", "", 8595, 90, 2985, 465);
  for (QLabel* l : {PositionLabel, NicknameLabel}) {
    QFont f("Arial");
    f.setBold(true);
    f.setPointSize(16);
    l->setFont(f);
  }
  SalaryLabel = CardLabel(this, "SalaryLabel", "", 12870, 45, 4065, 285);
  SalaryLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  InjuryLabel = CardLabel(this, "InjuryLabel", "", 15645, 360, 1290, 315);
  InjuryLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  InjuryLabel->setToolTip(" Click to change injury return date. ");
  ThirdColorLine = new QFrame(this);
  ThirdColorLine->setObjectName("ThirdColorLine");
  CardPlace(ThirdColorLine, 45, 705, 16920, 30);
  CITYLabel = CardLabel(this, "CITYLabel", "", 135, 810, 2805, 330);
  CITYLabel->setAlignment(Qt::AlignCenter);
  CITYLabel->setFrameShape(QFrame::Box);
  OriginalTeamLabel = CardLabel(this, "OriginalTeamLabel", "", 1080, 1170, 870, 285);
  OriginalTeamLabel->setToolTip(" Click to delete reference to original team. ");
  YearLabel = CardLabel(this, "YearLabel", "", 1215, 1440, 555, 285);
  AgeLabel = CardLabel(this, "AgeLabel", "", 945, 1755, 1095, 240);
  HeightWeightLabel = CardLabel(this, "HeightWeightLabel", "", 585, 2070, 1860, 240);
  CareerYearLabel = CardLabel(this, "CareerYearLabel", "", 630, 2385, 1635, 240);
  MiscInfoLabel = CardLabel(this, "MiscInfoLabel", "", 810, 2700, 1320, 240);
  CollegeLabel = CardLabel(this, "CollegeLabel", "", 810, 3015, 1290, 330);
  MiscInfoLabel2 = CardLabel(this, "MiscInfoLabel2", "", 765, 3330, 1455, 240);
  PlayerTypeLabel = CardLabel(this, "PlayerTypeLabel", "", 675, 3645, 1635, 240);
  PlayerTypeLabel->setToolTip(" Player Type. To edit, select modify player from the roster screen. ");
  for (QLabel* l : {YearLabel, AgeLabel, HeightWeightLabel, CareerYearLabel, MiscInfoLabel, CollegeLabel,
                    MiscInfoLabel2, PlayerTypeLabel, OriginalTeamLabel})
    l->setAlignment(Qt::AlignCenter);
  PlayerImage = CardLabel(this, "PlayerImage", "", 585, 4005, 1770, 2535);
  PlayerImage->setToolTip(" Click To Assign New Photo ");
  PlayerImage->setScaledContents(true);
  PlayerList = new QListWidget(this);
  PlayerList->setObjectName("PlayerList");
  PlayerList->setToolTip("Double-click to view player.");
  CardPlace(PlayerList, 135, 6705, 2760, 3855);
  connect(PlayerList, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const int place = card::PlayerListPlace(p_, PlayerList->row(item));
    if (place < 1) return;
    p_.roster.SelectedPlayer = static_cast<std::int16_t>(place);
    DisplayPlayer();
  });
  Grid = CardGrid(this, "Grid", 3060, 810, 11670, 1050);
  RatingsGrid = CardGrid(this, "RatingsGrid", 14850, 810, 2175, 6810);
  QFont ratingsFont("Arial");
  ratingsFont.setBold(true);
  ratingsFont.setPointSize(9);
  RatingsGrid->setFont(ratingsFont);
  LogoImage = CardLabel(this, "LogoImage", "", 15390, 7695, 1095, 1050);
  LogoImage->setScaledContents(true);
  LogoImage->hide();
  InternetCommand = new QPushButton("Internet", this);
  InternetCommand->setObjectName("InternetCommand");
  CardPlace(InternetCommand, 14850, 8865, 2175, 600);
  connect(InternetCommand, &QPushButton::clicked, this, [this] { InternetCommand_Click(); });
  SeasonModeLabel = CardLabel(this, "SeasonModeLabel", "Regular Season", 14895, 9540, 2040, 330);
  SeasonModeLabel->setAlignment(Qt::AlignCenter);
  SeasonModeLabel->setFrameShape(QFrame::Box);
  Command1 = new QPushButton("&Ok", this);
  Command1->setObjectName("Command1");
  CardPlace(Command1, 15255, 10035, 1440, 510);
  connect(Command1, &QPushButton::clicked, this, [this] { accept(); });
  ThirdColorLine2 = new QFrame(this);
  ThirdColorLine2->setObjectName("ThirdColorLine2");
  CardPlace(ThirdColorLine2, 45, 10650, 16920, 30);
  for (QWidget* w : {static_cast<QWidget*>(InjuryLabel), static_cast<QWidget*>(OriginalTeamLabel),
                     static_cast<QWidget*>(PlayerImage)})
    w->installEventFilter(this);
}

void ZQPLAYERCARD::BuildStatisticsTab(QWidget* tab) {
  const auto caption = [&](const char* text, int l, int t) {
    QLabel* label = CardLabel(tab, "", text, l, t - kTabBar, 3000, 225);
    label->setObjectName(QString("Caption ") + text);
    QFont f("Arial");
    f.setBold(true);
    label->setFont(f);
  };
  const auto grid = [&](const char* name, int l, int t, int w, int h) {
    return CardGrid(tab, name, l, t - kTabBar, w, h);
  };
  caption("Per Game", 225, 330);
  GameGrid = grid("GameGrid", 180, 555, 10860, 825);
  caption("Road/Home", 225, 1455);
  HomeRoadGrid = grid("HomeRoadGrid", 180, 1680, 10860, 825);
  caption("Game Highs", 225, 2715);
  HiGrid = grid("HiGrid", 180, 2925, 7215, 555);
  caption("Statistical Ratings", 225, 3660);
  SpecialGrid = grid("SpecialGrid", 180, 3885, 6675, 780);
  caption("Current Playoff Series", 270, 4830);
  PlayoffSeriesGrid = grid("PlayoffSeriesGrid", 180, 5055, 6675, 510);
  caption("Shot Chart", 270, 5715);
  ShotGrid = grid("ShotGrid", 225, 5940, 3570, 2310);
  caption("Scoring By Quarter", 4050, 5715);
  QuarterPointsGrid = grid("QuarterPointsGrid", 4005, 5940, 2040, 1545);
  caption("Playing Time", 6300, 5715);
  PositionGrid = grid("PositionGrid", 6255, 5940, 2175, 1545);
  // Its columns share out its whole width, frame included: a scroll bar for those pixels would take the
  // room of its last heading and rows.
  PositionGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  TripleDoubleGrid = grid("TripleDoubleGrid", 8775, 2655, 2220, 5865);
  ViewPrintPlayerReportCommand = new QPushButton("View/Print Player Report", tab);
  ViewPrintPlayerReportCommand->setObjectName("ViewPrintPlayerReportCommand");
  CardPlace(ViewPrintPlayerReportCommand, 4680, 7650 - kTabBar, 2940, 510);
  connect(ViewPrintPlayerReportCommand, &QPushButton::clicked, this, [this] {
    if (!view_) return;
    // The report viewer is one of the program's windows: when it closes, the card is activated again.
    const bool viewer = reports::ReportOutputCode(p_, ReportKind::PlayerReport) == 0;
    if (card::ViewPrintPlayerReport(p_, *view_, card_.Slot, card_.Place) && viewer) Activate();
  });
  UsageWarningLabel = CardLabel(tab, "UsageWarningLabel", "", 5175, 8235 - kTabBar, 1995, 270);
  UsageWarningLabel->setStyleSheet("background-color: red;");
  UsageWarningLabel->hide();
}

void ZQPLAYERCARD::BuildUsageTab(QWidget* tab) {
  const int top = -kTabBar;
  UsageLabel = CardLabel(tab, "UsageLabel", "This Function Only Available When Viewing A Roster", 3780,
                         1730 + top, 4245, 780);
  UsageLabel->setStyleSheet("color: white; background-color: red;");
  UsageLabel->setAlignment(Qt::AlignCenter);
  UsageLabel->setWordWrap(true);
  const auto frame = [&](const char* name, const char* text, int l, int t, int w, int h) {
    auto* f = new QGroupBox(text, tab);
    f->setObjectName(name);
    CardPlace(f, l, t + top, w, h);
    return f;
  };
  Frame2 = frame("Frame2", "Roster Availability", 225, 510, 2220, 2535);
  Frame5 = frame("Frame5", "Additional Inactive Periods", 2700, 510, 6495, 2535);
  Frame3 = frame("Frame3", "Usage Preferences", 225, 3345, 5235, 3615);
  Frame1 = frame("Frame1", "Offensive Shot Selection", 5670, 3345, 3525, 2760);

  const std::vector<std::string> levels = ::ZQAVAIL::OffenseLevels();
  const char* kinds[] = {"Inside", "Outside", "Three", "Drive", "Fastbreak"};
  for (int k = 1; k <= 5; ++k) {
    CardLabel(Frame1, "", kinds[k - 1], 120, 300 + 450 * (k - 1), 1000, 285);
    QComboBox* list =
        CardList(Frame1, QString("OffenseList%1").arg(k), levels, 1150, 270 + 450 * (k - 1), 2250);
    OffenseList[static_cast<std::size_t>(k)] = list;
    connect(list, &QComboBox::activated, this,
            [this, k](int i) { Edit(::ZQAVAIL::Edit::ShotSelection, i, k); });
  }

  auto* active = new MouseUpCheckBox("Active", Frame2);
  active->setObjectName("ActiveCheck");
  CardPlace(active, 120, 300, 1500, 255);
  active->MouseUp = [this](bool on) { Edit(::ZQAVAIL::Edit::Active, on ? 1 : 0); };
  ActiveCheck = active;
  const std::vector<std::string> months = ::ZQAVAIL::MonthEntries(p_, false);
  const std::vector<std::string> days = ::ZQAVAIL::DayEntries(false);
  CardLabel(Frame2, "", "Start", 120, 690, 1000, 240);
  StartMonthList = CardList(Frame2, "StartMonthList", months, 120, 950, 1300);
  StartDayList = CardList(Frame2, "StartDayList", days, 1450, 950, 650);
  CardLabel(Frame2, "", "End", 120, 1500, 1000, 240);
  EndMonthList = CardList(Frame2, "EndMonthList", months, 120, 1760, 1300);
  EndDayList = CardList(Frame2, "EndDayList", days, 1450, 1760, 650);
  const std::pair<QComboBox*, ::ZQAVAIL::Edit> dates[] = {{StartMonthList, ::ZQAVAIL::Edit::StartMonth},
                                                          {StartDayList, ::ZQAVAIL::Edit::StartDay},
                                                          {EndMonthList, ::ZQAVAIL::Edit::EndMonth},
                                                          {EndDayList, ::ZQAVAIL::Edit::EndDay}};
  for (const auto& [list, edit] : dates)
    connect(list, &QComboBox::activated, this, [this, edit = edit](int i) { Edit(edit, i); });

  const std::vector<std::string> periodMonths = ::ZQAVAIL::MonthEntries(p_, true);
  const std::vector<std::string> periodDays = ::ZQAVAIL::DayEntries(true);
  for (int n = 1; n <= 5; ++n) {
    const auto i = static_cast<std::size_t>(n);
    const int t = 300 + 360 * (n - 1);
    InactiveStartMonth[i] =
        CardList(Frame5, QString("InactiveStartMonth%1").arg(n), periodMonths, 120, t, 1500);
    InactiveStartDay[i] = CardList(Frame5, QString("InactiveStartDay%1").arg(n), periodDays, 1650, t, 800);
    CardLabel(Frame5, "", "to", 2550, t + 30, 300, 240);
    InactiveStopMonth[i] =
        CardList(Frame5, QString("InactiveStopMonth%1").arg(n), periodMonths, 2900, t, 1500);
    InactiveStopDay[i] = CardList(Frame5, QString("InactiveStopDay%1").arg(n), periodDays, 4430, t, 800);
    const std::pair<QComboBox*, ::ZQAVAIL::Edit> periods[] = {
        {InactiveStartMonth[i], ::ZQAVAIL::Edit::InactiveStartMonth},
        {InactiveStartDay[i], ::ZQAVAIL::Edit::InactiveStartDay},
        {InactiveStopMonth[i], ::ZQAVAIL::Edit::InactiveStopMonth},
        {InactiveStopDay[i], ::ZQAVAIL::Edit::InactiveStopDay}};
    for (const auto& [list, edit] : periods)
      connect(list, &QComboBox::activated, this, [this, edit = edit, n](int v) { Edit(edit, v, n); });
  }
  Command2 = new QPushButton("Clear Inactive Dates", Frame5);
  Command2->setObjectName("Command2");
  CardPlace(Command2, 2000, 2130, 2400, 330);
  connect(Command2, &QPushButton::clicked, this, [this] {
    ::ZQAVAIL::ClearInactiveDates(p_, card_.Slot, card_.Place);
    DisplayPlayer();
  });

  CardLabel(Frame3, "", "Preferred Positions", 120, 270, 2200, 240);
  const char* positions[] = {"Point Guard", "Shooting Guard", "Small Forward", "Power Forward", "Center"};
  for (int k = 1; k <= 5; ++k) {
    QCheckBox* box = CardCheck(Frame3, "", positions[k - 1], 120, 530 + 300 * (k - 1), 2200);
    box->setObjectName(QString("PositionCheck%1").arg(k));
    PositionCheck[static_cast<std::size_t>(k)] = box;
    connect(box, &QCheckBox::clicked, this,
            [this, k](bool on) { Edit(::ZQAVAIL::Edit::Position, on ? 1 : 0, k); });
  }
  CardLabel(Frame3, "", "Playing Time Preferences", 2500, 270, 2600, 240);
  NeverPlayInBlowoutsCheck =
      CardCheck(Frame3, "NeverPlayInBlowoutsCheck", "Don't Play In Blowouts", 2500, 530, 2650);
  OnlyPlayInBlowoutsCheck =
      CardCheck(Frame3, "OnlyPlayInBlowoutsCheck", "Only Play In Blowouts", 2500, 830, 2650);
  DontPlayWhenTiredCheck =
      CardCheck(Frame3, "DontPlayWhenTiredCheck", "Don't Play When Tired", 2500, 1130, 2650);
  PlayAtCrunchTimeCheck = CardCheck(Frame3, "PlayAtCrunchTimeCheck", "Play At Crunch Time", 2500, 1430, 2650);
  DontPlayCrunchTimeCheck =
      CardCheck(Frame3, "DontPlayCrunchTimeCheck", "Don't Play At Crunch Time", 2500, 1730, 2650);
  const std::pair<QCheckBox*, ::ZQAVAIL::Edit> checks[] = {
      {NeverPlayInBlowoutsCheck, ::ZQAVAIL::Edit::NeverPlayInBlowouts},
      {OnlyPlayInBlowoutsCheck, ::ZQAVAIL::Edit::OnlyPlayInBlowouts},
      {DontPlayWhenTiredCheck, ::ZQAVAIL::Edit::DontPlayWhenTired},
      {PlayAtCrunchTimeCheck, ::ZQAVAIL::Edit::PlayAtCrunchTime},
      {DontPlayCrunchTimeCheck, ::ZQAVAIL::Edit::DontPlayCrunchTime}};
  for (const auto& [box, edit] : checks)
    connect(box, &QCheckBox::clicked, this, [this, edit = edit](bool on) { Edit(edit, on ? 1 : 0); });
  // Ticking one box of a pair clears the other, which the record has cleared too.
  const std::pair<QCheckBox*, QCheckBox*> pairs[] = {{NeverPlayInBlowoutsCheck, OnlyPlayInBlowoutsCheck},
                                                     {PlayAtCrunchTimeCheck, DontPlayCrunchTimeCheck}};
  for (const auto& [one, other] : pairs) {
    connect(one, &QCheckBox::clicked, this, [other = other](bool on) {
      if (on) CardSetCheck(other, false);
    });
    connect(other, &QCheckBox::clicked, this, [one = one](bool on) {
      if (on) CardSetCheck(one, false);
    });
  }
  CardLabel(Frame3, "", "Preferred Minutes\\Game", 2500, 2200, 2000, 240);
  MinutesText = new QLineEdit("48", Frame3);
  MinutesText->setObjectName("MinutesText");
  CardPlace(MinutesText, 2500, 2500, 700, 315);
  connect(MinutesText, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (::ZQAVAIL::SetMinutesText(p_, card_.Slot, card_.Place, text.toStdString())) DisplayPlayer();
  });
}

void ZQPLAYERCARD::BuildLogTab(QWidget* tab) {
  HeaderGrid = CardGrid(tab, "HeaderGrid", 1350, 495 - kTabBar, 9060, 285);
  HeaderGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  HeaderGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  LogGrid = CardGrid(tab, "LogGrid", 1350, 765 - kTabBar, 9060, 6720);
  GameLogsRegularSeasonCheck =
      CardCheck(tab, "GameLogsRegularSeasonCheck", "Regular Season", 4185, 7605 - kTabBar, 1800);
  PlayoffGameLogsCheck = CardCheck(tab, "PlayoffGameLogsCheck", "Playoffs", 6210, 7605 - kTabBar, 1500);
  GameLogsRegularSeasonCheck->setChecked(true);
  PlayoffGameLogsCheck->setChecked(true);
  for (QCheckBox* box : {GameLogsRegularSeasonCheck, PlayoffGameLogsCheck})
    connect(box, &QCheckBox::clicked, this, [this] { DisplayLogGrid(); });
  Command3 = new QPushButton("View/Print Game Logs", tab);
  Command3->setObjectName("Command3");
  CardPlace(Command3, 4635, 7920 - kTabBar, 2445, 555);
  connect(Command3, &QPushButton::clicked, this, [this] {
    // Closing the report viewer activates the card again, which builds the log anew.
    const bool viewer = reports::ReportOutputCode(p_, ReportKind::GameLogs) == 0;
    if (card::ViewPrintGameLogs(p_, log_, card_.Slot, card_.Place, CITYLabel->text().toStdString()) && viewer)
      Activate();
  });
  connect(HeaderGrid, &platform::FlexGrid::CellPressed, this,
          [this](int, int col) { HeaderGrid_MouseDown(col); });
  connect(LogGrid, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { LogGrid_DblClick(row); });
}

void ZQPLAYERCARD::BuildHistoryTab(QWidget* tab) {
  HistoryGrid = CardGrid(tab, "HistoryGrid", 90, 420 - kTabBar, 11460, 7470);
  HistoryLabel = CardLabel(tab, "HistoryLabel", "Replay History", 135, 8115 - kTabBar, 2500, 285);
  EncyclopediaNameLabel = CardLabel(tab, "EncyclopediaNameLabel", "", 2790, 8160 - kTabBar, 4200, 285);
  HistorySeasons =
      CardList(tab, "HistorySeasons", {"All Seasons", "Previous Seasons"}, 7110, 8115 - kTabBar, 2200);
  EncyclopediaZlist =
      CardList(tab, "EncyclopediaZlist", {"Real History", "Replay History"}, 9405, 8115 - kTabBar, 2000);
  connect(HistorySeasons, &QComboBox::activated, this, [this] { HistoryChoice_Click(false); });
  connect(EncyclopediaZlist, &QComboBox::activated, this, [this] { HistoryChoice_Click(true); });
}

void ZQPLAYERCARD::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Activate();
}

bool ZQPLAYERCARD::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    if (watched == InjuryLabel) InjuryLabel_Click();
    if (watched == OriginalTeamLabel) OriginalTeamLabel_Click();
    if (watched == PlayerImage) PlayerImage_Click();
  }
  return QDialog::eventFilter(watched, event);
}

bool ZQPLAYERCARD::DraftRoomVisible() const {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "ZQDRAFTFORM" && w->isVisible()) return true;
  return false;
}

bool ZQPLAYERCARD::RosterVisible() const {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "ZQROSTER" && w->isVisible()) return true;
  return false;
}

void ZQPLAYERCARD::Activate() {
  card_.DraftRoomVisible = DraftRoomVisible();
  card_.RosterVisible = RosterVisible();
  card::ActivateFreeAgentMode(p_, card_);
  const card::SeasonModeView season = card::SeasonMode(p_);
  SeasonModeLabel->setText(Q(season.Caption));
  SeasonModeLabel->setStyleSheet("background-color: " + platform::CssColor(season.Color) + ";");
  PlayerList->clear();
  for (const std::string& entry : card::PlayerListEntries(p_, card_, slot_)) PlayerList->addItem(Q(entry));
  DisplayPlayer();
}

void ZQPLAYERCARD::DisplayPlayer() {
  card::Layout layout;
  layout.WindowWidth = static_cast<int>(base::PixelsToTwips(width()));
  layout.PlayoffSeriesWidth = PlayoffSeriesGrid->WidthTwips();
  layout.GameGridWidth = GameGrid->WidthTwips();
  layout.ShotGridWidth = ShotGrid->WidthTwips();
  layout.QuarterPointsWidth = QuarterPointsGrid->WidthTwips();
  layout.PositionGridWidth = PositionGrid->WidthTwips();
  layout.SpecialGridWidth = SpecialGrid->WidthTwips();
  std::optional<card::CardView> v = card::DisplayPlayer(p_, card_, slot_, team_, layout);
  if (!v) return;
  view_ = std::move(v);
  Draw(*view_);
  if (card_.Tab == 2) DisplayLogGrid();
  if (card_.Tab == 3) DisplayHistory();
}

void ZQPLAYERCARD::Draw(const card::CardView& v) {
  const card::HeaderView& h = v.Header;
  setWindowTitle(Q(h.Caption));
  PLAYERLabel->setText(Q(h.PLAYERLabel));
  PLAYERLabel->setStyleSheet(CardColors(h.NameFore, h.NameBack));
  PLAYERLabel->adjustSize();
  PositionLabel->move(PLAYERLabel->x() + PLAYERLabel->width() + base::TwipsToPixels(100), PositionLabel->y());
  PositionLabel->setText(Q(h.PositionLabel));
  PositionLabel->setStyleSheet("color: " + platform::CssColor(h.NameBack) + ";");
  NicknameLabel->setText(Q(h.NicknameLabel));
  NicknameLabel->setStyleSheet("color: " + platform::CssColor(h.NameBack) + ";");
  NicknameLabel->move(PositionLabel->x() + PositionLabel->width() + width() / 10, PositionLabel->y());
  CITYLabel->setText(Q(h.CITYLabel));
  CITYLabel->setStyleSheet(CardColors(h.CityFore, h.CityBack));
  OriginalTeamLabel->setText(Q(h.OriginalTeamLabel));
  const std::pair<QLabel*, const std::string*> texts[] = {{YearLabel, &h.YearLabel},
                                                          {AgeLabel, &h.AgeLabel},
                                                          {HeightWeightLabel, &h.HeightWeightLabel},
                                                          {CollegeLabel, &h.CollegeLabel},
                                                          {CareerYearLabel, &h.CareerYearLabel},
                                                          {PlayerTypeLabel, &h.PlayerTypeLabel},
                                                          {MiscInfoLabel, &h.MiscInfoLabel},
                                                          {MiscInfoLabel2, &h.MiscInfoLabel2},
                                                          {SalaryLabel, &h.SalaryLabel},
                                                          {InjuryLabel, &h.InjuryLabel},
                                                          {UsageWarningLabel, &h.UsageWarningLabel}};
  for (const auto& [label, text] : texts) label->setText(Q(*text));
  InjuryLabel->setStyleSheet(h.InjuryRed ? "color: black; background-color: red; border: 1px solid black;"
                                         : "color: black;");
  UsageWarningLabel->setVisible(h.UsageWarningVisible);
  ViewPrintPlayerReportCommand->setText(Q(h.ReportButton));
  InternetCommand->setText(Q(h.InternetButton));
  const QString line = "background-color: " + platform::CssColor(h.ThirdColor) + ";";
  ThirdColorLine->setStyleSheet(line);
  ThirdColorLine2->setStyleSheet(line);

  // The photo, the uniform or the generic picture of his position.
  QPixmap picture;
  for (const std::string& file : h.PictureFiles) {
    if (picture.load(Q(file)) && !picture.isNull()) break;
    picture = QPixmap();
  }
  if (picture.isNull() && h.GenericPosition > 0)
    picture = platform::GenericPlayerPicture(h.GenericPosition, PlayerImage->size());
  PlayerImage->setPixmap(picture);
  PlayerImage->setVisible(!picture.isNull());
  QPixmap logo;
  LogoImage->setFixedWidth(LogoImage->height());
  const bool logoShown = !h.LogoFile.empty() && logo.load(Q(h.LogoFile)) && !logo.isNull();
  LogoImage->setPixmap(logoShown ? logo : QPixmap());
  LogoImage->setVisible(logoShown);

  const std::int32_t fore = h.NameFore, back = h.NameBack;
  DrawCardGrid(RatingsGrid, v.RatingsGrid, 0, 1, true, fore, back);
  DrawCardGrid(Grid, v.Grid, 1, 1, true, fore, back);
  DrawCardGrid(GameGrid, v.GameGrid, 1, 1, true, fore, back);
  DrawCardGrid(HiGrid, v.HiGrid, 1, 0, true, fore, back);
  DrawCardGrid(SpecialGrid, v.SpecialGrid, 1, 1, true, fore, back);
  DrawCardGrid(ShotGrid, v.ShotGrid, 1, 1, true, fore, back);
  DrawCardGrid(HomeRoadGrid, v.HomeRoadGrid, 1, 1, true, fore, back);
  DrawCardGrid(TripleDoubleGrid, v.TripleDoubleGrid, 0, 1, true, fore, back);
  DrawCardGrid(QuarterPointsGrid, v.QuarterPointsGrid, 1, 1, true, fore, back);
  DrawCardGrid(PlayoffSeriesGrid, v.PlayoffSeriesGrid, 1, 0, true, fore, back);
  DrawCardGrid(PositionGrid, v.PositionGrid, 1, 1, true, fore, back);
  DrawUsage(v.Usage);
}

void ZQPLAYERCARD::DrawUsage(const card::UsageView& u) {
  for (QGroupBox* f : {Frame1, Frame2, Frame3, Frame5}) f->setVisible(u.FramesVisible);
  UsageLabel->setVisible(!u.FramesVisible);
  const ::ZQAVAIL::PlayerView& c = u.Controls;
  CardSetCheck(NeverPlayInBlowoutsCheck, c.NeverPlayInBlowouts);
  CardSetCheck(OnlyPlayInBlowoutsCheck, c.OnlyPlayInBlowouts);
  CardSetCheck(PlayAtCrunchTimeCheck, c.PlayAtCrunchTime);
  CardSetCheck(DontPlayCrunchTimeCheck, c.DontPlayCrunchTime);
  CardSetCheck(DontPlayWhenTiredCheck, c.DontPlayWhenTired);
  if (c.Shown) {
    const QSignalBlocker block(MinutesText);
    if (MinutesText->text() != Q(c.MinutesText)) MinutesText->setText(Q(c.MinutesText));
  }
  MinutesText->setStyleSheet(u.MinutesRed ? "color: red;" : "color: black;");
  MinutesText->setToolTip(Q(u.MinutesToolTip));
  for (int k = 1; k <= 5; ++k) {
    const auto i = static_cast<std::size_t>(k);
    CardSetCheck(PositionCheck[i], c.Position[i]);
    PositionCheck[i]->setStyleSheet(c.PositionRed[i] ? "color: red;" : "color: black;");
  }
  CardSelect(StartMonthList, c.StartMonth);
  CardSelect(EndMonthList, c.EndMonth);
  CardSelect(StartDayList, c.StartDay);
  CardSelect(EndDayList, c.EndDay);
  CardSetCheck(ActiveCheck, c.Active);
  if (!u.ListsFilled) return;
  for (int k = 1; k <= 5; ++k) {
    const auto i = static_cast<std::size_t>(k);
    CardSelect(OffenseList[i], c.Offense[i]);
    CardSelect(InactiveStartMonth[i], c.InactiveStartMonth[i]);
    CardSelect(InactiveStopMonth[i], c.InactiveStopMonth[i]);
    CardSelect(InactiveStartDay[i], c.InactiveStartDay[i]);
    CardSelect(InactiveStopDay[i], c.InactiveStopDay[i]);
  }
}

// The record changes at once; the tab's colours follow at the next display of the card.
void ZQPLAYERCARD::Edit(::ZQAVAIL::Edit edit, int value, int index) {
  ::ZQAVAIL::ApplyEdit(p_, card_.Slot, RosterPlace{card_.Place}, edit, value, index);
}

void ZQPLAYERCARD::DisplayLogGrid() {
  if (card_.Slot.Number() < 1) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  log_ = card::DisplayLogGrid(p_, card_.Slot, RosterPlace{card_.Place},
                              GameLogsRegularSeasonCheck->isChecked(), PlayoffGameLogsCheck->isChecked());
  QApplication::restoreOverrideCursor();
  DrawLog();
}

void ZQPLAYERCARD::DrawLog() {
  const std::int32_t fore = view_ ? view_->Header.NameFore : 0,
                     back = view_ ? view_->Header.NameBack : 0xFFFFFF;
  DrawCardGrid(LogGrid, log_, 1, 0, false, fore, back);
  LogGrid->setRowHidden(0, true);
  LogGrid->setColumnHidden(0, true);
  card::GridView heading(1, log_.Cols());
  heading.Cells[0] = log_.Cells[0];
  heading.Widths = log_.Widths;
  DrawCardGrid(HeaderGrid, heading, 1, 0, true, fore, back);
  HeaderGrid->setColumnHidden(0, true);
}

void ZQPLAYERCARD::HeaderGrid_MouseDown(int column) {
  const Qt::MouseButtons buttons = QApplication::mouseButtons();
  if (column == 1) {
    DisplayLogGrid();
    return;
  }
  const bool left = buttons & Qt::LeftButton;
  const bool right = buttons & Qt::RightButton;
  if (!left && !right) return;
  if (card::SortLogGrid(log_, column, left)) DrawLog();
}

void ZQPLAYERCARD::LogGrid_DblClick(int row) {
  // Only the report viewer, a window of the program, activates the card again when it closes; a box
  // opened outside the program leaves the skip for the card's next display.
  const bool viewer = reports::ReportOutputCode(p_, ReportKind::Box) == 0;
  if (card::ShowLogBox(p_, card_, log_, row) && viewer) Activate();
}

void ZQPLAYERCARD::DisplayHistory() {
  if (!view_ || card_.Slot.Number() < 1) return;
  const ::ZQPLAYERCARD::HistoryView h = ::ZQPLAYERCARD::DisplayHistory(
      p_, card_, card_.Slot, RosterPlace{card_.Place}, EncyclopediaZlist->currentIndex(),
      HistorySeasons->currentIndex() == 1, view_->Grid);
  DrawCardGrid(HistoryGrid, h.Grid, 1, 1, true, view_->Header.NameFore, view_->Header.NameBack);
  EncyclopediaNameLabel->setText(Q(h.EncyclopediaNameLabel));
  if (h.Built) HistoryLabel->setText(Q(h.HistoryLabel));
}

void ZQPLAYERCARD::HistoryChoice_Click(bool kind) {
  SetupRecord& s = p_.settings.QXsetup;
  if (kind) {
    s.PlayerCardEncyclopedia = static_cast<std::uint8_t>(std::max(0, EncyclopediaZlist->currentIndex()));
  } else {
    s.PlayerCardHistorySeasons = static_cast<std::uint8_t>(std::max(0, HistorySeasons->currentIndex()));
  }
  try {
    ZQLOAD::SaveSetup(p_);
  } catch (const std::exception& e) {
    p_.prompts->Message(std::string("The settings could not be saved: ") + e.what(), "Player Card");
  }
  DisplayHistory();
}

void ZQPLAYERCARD::InternetCommand_Click() {
  if (card_.Slot.Number() < 1) return;
  const std::string address = card::InternetAddress(p_.teamSlots.Player(card_.Slot, card_.Place));
  QApplication::setOverrideCursor(Qt::WaitCursor);
  platform::OpenWebAddress(address, openUrl_);  // a page the desktop does not open is not told
  QApplication::restoreOverrideCursor();
}

void ZQPLAYERCARD::InjuryLabel_Click() {
  if (card_.Slot.Number() < 1 || p_.session.flags.GameInProgress) return;
  if (ShowEditInjuryStatus(p_, card_.Slot, card_.Place, this)) Activate();
}

void ZQPLAYERCARD::OriginalTeamLabel_Click() {
  if (card_.Slot.Number() < 1) return;
  ShowChangeOriginalTeam(p_, card_.Slot, card_.Place, this);
  Activate();
}

void ZQPLAYERCARD::PlayerImage_Click() {
  if (card_.Slot.Number() < 1 || !RosterVisible()) return;
  ShowPlayerPhotoAssignment(p_, card_.Slot, card_.Place, PlayerImage->pixmap(), openUrl_, this);
  Activate();
}

void ShowPlayerCard(Program& p, TeamSlot slot, int team, QWidget* owner) {
  // The card is made once and only hidden when closed: its tab and its game-log choices stay for the next
  // showing, from whichever window, which builds the card anew for the player named.
  ZQPLAYERCARD* kept = nullptr;
  for (QWidget* w : QApplication::allWidgets()) {
    auto* card = qobject_cast<ZQPLAYERCARD*>(w);
    if (card != nullptr && &card->program() == &p && card->parentWidget() != nullptr) kept = card;
  }
  if (kept != nullptr) {
    if (owner != nullptr && kept->parentWidget() != owner) kept->setParent(owner, kept->windowFlags());
    kept->SetSlot(slot, team);
    kept->exec();
    return;
  }
  if (owner != nullptr) {
    auto* window = new ZQPLAYERCARD(p, owner);
    window->SetSlot(slot, team);
    window->exec();
    return;
  }
  ZQPLAYERCARD window(p, owner);
  window.SetSlot(slot, team);
  window.exec();
}

void ShowPlayerCard(Program& p, QWidget* owner) {
  const ZQLOADTEAM::TeamLeft left = ZQLOADTEAM::CurrentTeamLeft(p);
  ShowPlayerCard(p, left.Slot, left.Team, owner);
}

void ShowSinglePlayerCard(Program& p, QWidget* owner) {
  p.card.CardFromDashboard = 1;
  ShowPlayerCard(p, owner);
  p.card.CardFromDashboard = 0;
}

}  // namespace ui
