#include "league/ui/zqroster.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "base/numtext.h"
#include "base/record_file.h"
#include "cards/ui/zqphotos.h"
#include "cards/ui/zqplayercard.h"
#include "cards/ui/zqprintplayercards.h"
#include "engine/lineups/coaching_export.h"
#include "engine/lineups/roster_grids.h"
#include "engine/lineups/roster_reports.h"
#include "engine/ui/roster_grids_panel.h"
#include "exchange/internet/head_to_head.h"
#include "exchange/ui/import_openers.h"
#include "exchange/ui/zqemailgameplan.h"
#include "folders/program_folders.h"
#include "gamescreen/ui/zqgameplan.h"
#include "league/draft/ui/zqdraftform.h"
#include "league/player_editing/ui/player_editing_windows.h"
#include "league/roster/roster_actions.h"
#include "league/roster/roster_history.h"
#include "league/roster/roster_photo_bar.h"
#include "league/roster/roster_pictures.h"
#include "league/roster/roster_report.h"
#include "league/roster/roster_sort.h"
#include "league/roster/roster_team_tab.h"
#include "league/roster/roster_window.h"
#include "league/ui/zqavail.h"
#include "league/ui/zqcreatefictionalplayer.h"
#include "league/ui/zqdailylineups.h"
#include "league/ui/zqmodifyteam.h"
#include "league/ui/zqratings.h"
#include "league/ui/zqtradeplayer.h"
#include "platform/flex_grid.h"
#include "platform/form_kit.h"
#include "platform/generic_player_picture.h"
#include "platform/kept_child.h"
#include "platform/qt_conversions.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"
#include "teams/team_left.h"

namespace ui {
namespace {

using platform::Q;

// Twips of the form's design, 15 to a pixel.
constexpr int kTwips = 15;
int Px(int twips) { return twips / kTwips; }
QRect Twips(int left, int top, int width, int height) {
  return QRect(Px(left), Px(top), Px(width), Px(height));
}

// The design: the roster's part of the window is 14500 twips wide, the commands and the rotation grid
// stand right of it. The views' widths scale with the whole window's width.
constexpr int kRosterWidth = 14500;
constexpr int kRightLeft = 14600, kRightWidth = 4500;
// The depth chart and the situational lineups stand in a band below the photo strip, as wide as their
// seven and eight columns of positions and names need.
constexpr int kLineupsTop = 8650, kLineupsWidth = 10500, kLineupsHeight = 3150;
constexpr int kFormWidth = 19250, kFormHeight = kLineupsTop + kLineupsHeight + 90;
const QRect kLogoBox = Twips(181, 60, 900, 900);
constexpr int kTeamLabelWidth = 3600;
constexpr int kInfoLabelsLeft = 11300, kInfoLabelsWidth = 3100;
constexpr int kGridLeft = 181, kGridHeaderTop = 1591, kGridWidth = 14100;
constexpr int kPhotoBoxLeft = 226, kPhotoBoxTop = 6461, kPhotoBoxWidth = 14100, kPhotoBoxHeight = 2100;
constexpr int kPhotoLabelLeft = 60, kPhotoLabelWidth = 900, kPhotoLabelTop = 1380, kPhotoLabelHeight = 660;
constexpr int kPhotoTop = 60, kPhotoWidth = 840, kPhotoHeight = 1260;
constexpr int kPhotoSlots = 20;
constexpr int kTeamGridsTop = 1510, kTeamGridsHeight = 6800;
constexpr int kRecentWidth = 3800, kUpcomingWidth = 4600, kRankWidth = 4900;
constexpr int kRowHeightPx = 18;

// The header's labels: bold Arial 9, made smaller where a text would not fit its label's width (a record
// line with a long streak before its rank).
constexpr double kInfoPoints = 9, kSmallestInfoPoints = 6;

void FitInfoText(QLabel* label, const QString& text) {
  QFont font = label->font();
  double points = kInfoPoints;
  font.setPointSizeF(points);
  const int room = label->contentsRect().width();
  while (points > kSmallestInfoPoints && QFontMetrics(font).horizontalAdvance(text) > room) {
    points -= 0.5;
    font.setPointSizeF(points);
  }
  label->setFont(font);
  label->setText(text);
}

QLabel* PlainLabel(QWidget* parent, const char* name, const QRect& at) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setGeometry(at);
  return label;
}

QLabel* Picture(QWidget* parent, const QString& name) {
  auto* image = new QLabel(parent);
  image->setObjectName(name);
  image->setScaledContents(true);
  image->hide();
  return image;
}

platform::FlexGrid* NewGrid(QWidget* parent, const char* name, int fixedRows) {
  auto* grid = new platform::FlexGrid(parent);
  grid->setObjectName(name);
  QFont font("Arial");
  font.setPointSizeF(8);
  grid->setFont(font);
  grid->setWordWrap(false);
  // The views' widths are the design's: the texts keep their characters rather than an ellipsis.
  grid->setTextElideMode(Qt::ElideNone);
  grid->setStyleSheet("QTableView::item { padding: 0px; }");
  grid->verticalHeader()->setMinimumSectionSize(1);
  grid->verticalHeader()->setDefaultSectionSize(kRowHeightPx);
  grid->SetFixedRows(fixedRows);
  return grid;
}

// The grid shows `texts` ([row][column]) with `widths` in twips (0 hides a column).
void ShowTexts(platform::FlexGrid* grid, const std::vector<std::vector<std::string>>& texts,
               const std::vector<int>& widths, int fixedRows = 1) {
  int cols = static_cast<int>(widths.size());
  for (const auto& row : texts) cols = std::max(cols, static_cast<int>(row.size()));
  grid->clear();
  grid->SetRows(static_cast<int>(texts.size()));
  grid->SetCols(cols);
  grid->SetFixedRows(grid->Rows() > 0 ? fixedRows : 0);
  grid->SetTexts(texts);
  for (int c = 0; c < cols; ++c) {
    const int w = c < static_cast<int>(widths.size()) ? widths[static_cast<std::size_t>(c)] : 0;
    grid->setColumnHidden(c, w <= 0);
    if (w > 0) grid->SetColWidthTwips(c, w);
  }
}

// Loads a picture file into an image; an image whose file cannot be read stays empty.
void LoadPicture(QLabel* image, const std::string& path) {
  QPixmap picture;
  if (!path.empty()) picture.load(Q(path));
  image->setPixmap(picture);
}

void Place(QLabel* image, const ::ZQROSTER::PictureBox& box) {
  image->setGeometry(Twips(box.Left, box.Top, box.Width, box.Height));
  image->setVisible(box.Visible);
}

QString Colours(std::int32_t fore, std::int32_t back) {
  return "color: " + platform::CssColor(fore) + "; background-color: " + platform::CssColor(back) + ";";
}

}  // namespace

ZQROSTER::ZQROSTER(Program& p, QWidget* parent, RosterChildWindows children)
    : ZQROSTER(p, ::ZQLOADTEAM::CurrentTeamLeft(p).Slot, ::ZQLOADTEAM::CurrentTeamLeft(p).Team, parent,
               std::move(children)) {}

ZQROSTER::ZQROSTER(Program& p, TeamSlot slot, int team, QWidget* parent, RosterChildWindows children)
    : QDialog(parent), p_(p), shown_{slot, team}, children_(std::move(children)) {
  setObjectName("ZQROSTER");
  setWindowTitle("Roster");
  setFont(QFont("Arial", 8));
  TakeOwnerIcon(*this);
  MenuBar = new QMenuBar(this);
  MenuBar->setObjectName("MenuBar");
  Form = new QWidget(this);
  Form->setObjectName("RosterForm");
  SetWindowTexture(*this, p_);

  BuildMenus();
  // The bar takes its height from its titles, so it is measured once they are in.
  const int menuHeight = MenuBar->sizeHint().height();
  MenuBar->setGeometry(0, 0, Px(kFormWidth), menuHeight);
  Form->setGeometry(0, menuHeight, Px(kFormWidth), Px(kFormHeight));
  setFixedSize(Px(kFormWidth), menuHeight + Px(kFormHeight));
  BuildHeader();
  BuildTabs();
  BuildPhotoStrip();
  BuildCommands();
}

void ZQROSTER::ShowFor(Program& p, QWidget* owner) {
  const ::ZQLOADTEAM::TeamLeft left = ::ZQLOADTEAM::CurrentTeamLeft(p);
  ShowFor(p, left.Slot, left.Team, owner);
}

void ZQROSTER::ShowFor(Program& p, TeamSlot slot, int team, QWidget* owner) {
  // The windows of other areas the roster opens, each on the team slot shown (and its picked player).
  RosterChildWindows children;
  children.EditRatings = [](Program& q, TeamSlot s, int, QWidget* o) { ShowRatingsGrid(q, o, s); };
  children.PlayerPhotos = [](Program& q, TeamSlot s, int t, QWidget* o) { ShowPhotos(q, s, t, o); };
  children.ModifyPlayer = [](Program& q, TeamSlot s, int, QWidget* o) {
    ShowPlayerEditor(q, o, s, q.roster.SelectedPlayer);
  };
  children.PlayerCard = [](Program& q, QWidget* o) { ShowPlayerCard(q, o); };
  children.EditGeneral = [](Program& q, TeamSlot s, int, QWidget* o) { ShowRosterInformationGrid(q, o, s); };
  children.EditStats = [](Program& q, TeamSlot s, int, QWidget* o) { ShowStatisticsGrid(q, o, s); };
  children.Positions = [](Program& q, TeamSlot s, int, QWidget* o) { ShowPositionsEditor(q, o, s); };
  children.RealTeamStats = [](Program& q, QWidget* o) { ShowRealTeamStats(q, o); };
  children.PrintPlayerCards = [](Program& q, QWidget* o) { ShowPrintPlayerCards(q, o); };
  // The moved players leave the roster: no place stays picked.
  children.MoveMultiplePlayers = [](Program& q, TeamSlot s, int, QWidget* o) {
    ShowMoveMultiplePlayers(q, o, s);
    q.roster.SelectedPlayer = 0;
  };
  children.ImportPlayer = [](Program& q, QWidget* o) { OpenImportPlayerFromRoster(q, o); };
  children.EmailGameplan = [](Program& q, QWidget* o) { ShowEmailGamePlan(q, o); };
  children.ImportSpreadsheet = [](Program& q, TeamSlot s, int t, QWidget* o) {
    OpenImportSpreadsheet(q, s, t, o);
  };
  // The team editor on the roster's team: the one window of the run, made at its first showing.
  children.ModifyTeam = [](Program& program, QWidget* parent) {
    platform::KeptChild<ZQMODIFYTEAM>(platform::RunKeeper(parent), program).ShowFor(false);
  };
  ZQROSTER window(p, slot, team, owner, std::move(children));
  window.exec();
}

void ZQROSTER::LeaveSlotAndTeam() { ::ZQROSTER::LeaveSlotAndTeam(p_, shown_); }

QAction* ZQROSTER::Entry(QMenu* menu, const char* name, const char* caption, std::function<void()> handler) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(name);
  const bool built = handler != nullptr;
  built_[action] = built;
  if (built) connect(action, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
  action->setEnabled(built);
  return action;
}

QAction* ZQROSTER::MenuEntry(const char* name) const { return findChild<QAction*>(name); }

void ZQROSTER::BuildMenus() {
  // A window of another area, when it is given.
  auto hook = [this](const std::function<void(Program&, QWidget*)>& window) -> std::function<void()> {
    if (!window) return nullptr;
    return [this, window] { Child([&] { window(p_, this); }); };
  };
  auto onTeam = [this](const RosterChildWindows::OnTeam& window) -> std::function<void()> {
    if (!window) return nullptr;
    return [this, window] { Child([&] { window(p_, Slot(), Team(), this); }); };
  };

  TEAMMENU = MenuBar->addMenu("&Team");
  TEAMMENU->setObjectName("TEAMMENU");
  Entry(TEAMMENU, "MODIFYTEAMMENU", "Modify Team",
        children_.ModifyTeam ? std::function<void()>([this] {
          const ::ZQROSTER::RosterTeam held =
              ::ZQROSTER::MODIFYTEAMMENU_Click(p_, Slot(), Team(), SSTab1->currentIndex());
          Child([this] { children_.ModifyTeam(p_, this); });
          ::ZQROSTER::TeamEditorDone(p_, held);
        })
                             : nullptr);
  EDITROSTER = TEAMMENU->addMenu("Edit ");
  EDITROSTER->setObjectName("EDITROSTER");
  // The grid editors, on a roster with players.
  auto editor = [this](const RosterChildWindows::OnTeam& window, bool positions) -> std::function<void()> {
    if (!window) return nullptr;
    return [this, window, positions] {
      if (::ZQROSTER::EditorHasPlayers(p_, positions)) Child([&] { window(p_, Slot(), Team(), this); });
    };
  };
  Entry(EDITROSTER, "EDITGENERAL", "General Player Information", editor(children_.EditGeneral, false));
  Entry(EDITROSTER, "EDITSTATS", "Player Statistics", editor(children_.EditStats, false));
  Entry(EDITROSTER, "POSITIONS", "Real Life Positions", editor(children_.Positions, true));
  Entry(EDITROSTER, "PLAYERRATINGSMENU", "Player Ratings", onTeam(children_.EditRatings));
  Entry(EDITROSTER, "DEFAULTRATINGS", "Default Ratings", [this] {
    Child([this] {
      ::ZQROSTER::DEFAULTRATINGS_Click(p_, shown_, [this] {
        // The generator that the main window keeps (this window where there is none): its boxes are
        // found as they were left.
        zqratings& generator = platform::KeptChild<zqratings>(platform::SharedKeeper(this), p_);
        generator.ShowModal(::zqratings::GenerateMode::One);
        zqratings::DropIfDiscarded(generator);
      });
    });
  });
  Entry(EDITROSTER, "REALTEAMSTATS", "Real Team Stats",
        children_.RealTeamStats ? std::function<void()>([this] {
          Child([this] { children_.RealTeamStats(p_, this); });
          // The window may leave another team in the team slots.
          LeaveSlotAndTeam();
        })
                                : nullptr);
  Entry(TEAMMENU, "PrintPlayerCards", "Print Player Cards", hook(children_.PrintPlayerCards));
  Entry(TEAMMENU, "MoveMultiplePlayersMenu", "Release/Delete Multiple Players",
        children_.MoveMultiplePlayers ? std::function<void()>([this] {
          Child([this] { children_.MoveMultiplePlayers(p_, Slot(), Team(), this); });
          p_.roster.SelectedPlayer = 0;
        })
                                      : nullptr);
  Entry(TEAMMENU, "ReleaseAllPlayersMenu", "Release All Players",
        [this] { Redrawn(::ZQROSTER::ReleaseAllPlayers(p_, Slot(), Team(), false)); });
  Entry(TEAMMENU, "DeleteAllPlayersMenu", "Delete All Players",
        [this] { Redrawn(::ZQROSTER::ReleaseAllPlayers(p_, Slot(), Team(), true)); });
  Entry(TEAMMENU, "PlayerUsageandAvailabilityMenu2", "Player Usage and Availability",
        [this] { PlayerUsage(); });
  QAction* gm = Entry(TEAMMENU, "AllowComputerGMtoActivatePlayersAsNeededMenu",
                      "Allow Computer GM To Make Roster Changes", [this] {
                        MenuEntry("AllowComputerGMtoActivatePlayersAsNeededMenu")
                            ->setChecked(::ZQROSTER::AllowComputerGM_Click(p_, Team()));
                      });
  gm->setCheckable(true);
  // The address book is checked first: the mailing window opens only when it has a member to send to.
  Entry(TEAMMENU, "EMAILGAMEPLAN", "Email Gameplan",
        children_.EmailGameplan ? std::function<void()>([this] {
          bool usable = false;
          try {
            usable = ::ZQROSTER::EMAILGAMEPLAN_Click(p_);
          } catch (const base::FileError& e) {
            p_.prompts->Message(e.what(), "Email Gameplan");
          }
          if (usable) Child([this] { children_.EmailGameplan(p_, this); });
        })
                                : nullptr);
  Entry(TEAMMENU, "PLAYERPHOTOSMENU", "Player Photos", onTeam(children_.PlayerPhotos));

  PLAYERMENU = MenuBar->addMenu("&Player");
  PLAYERMENU->setObjectName("PLAYERMENU");
  Entry(PLAYERMENU, "ActiveInactiveMenu", "Active/Inactive", [this] {
    if (!::ZQROSTER::ActiveInactiveMenu_Click(p_, Slot(), Team())) return;
    DisplayRoster();
    ActivePlayersLabel->setText(Q(::ZQROSTER::WriteCountLine(p_, Slot())));
  });
  Entry(PLAYERMENU, "CREATEPLAYER", "Create Player", [this] { CREATEPLAYER_Click(); });
  Entry(PLAYERMENU, "ModifyPlayerMenu", "Modify Player",
        children_.ModifyPlayer ? std::function<void()>([this] { ModifyPlayerMenu_Click(); }) : nullptr);
  Entry(PLAYERMENU, "DELETEPLAYER", "Delete Player",
        [this] { Redrawn(::ZQROSTER::DELETEPLAYER_Click(p_, Slot(), Team())); });
  Entry(PLAYERMENU, "DRAFTMENU", "Draft Player", [this] {
    if (!::ZQROSTER::DRAFTMENU_Click(p_, Slot(), Team())) return;
    const ModalRunner runModal = [](QDialog&, const std::function<void()>& show) { show(); };
    Child([&] {
      ShowDraftRoom(p_, this, runModal, Team());
      ::ZQROSTER::DraftDone(p_, shown_);
    });
  });
  Entry(PLAYERMENU, "RELEASEPLAYER", "Release Player",
        [this] { Redrawn(::ZQROSTER::RELEASEPLAYER_Click(p_, Slot(), Team())); });
  Entry(PLAYERMENU, "COPYPLAYER", "Copy Player",
        [this] { Redrawn(::ZQROSTER::COPYPLAYER_Click(p_, Slot(), Team())); });
  Entry(PLAYERMENU, "ImportPlayerMenu", "Import Player", hook(children_.ImportPlayer));
  Entry(PLAYERMENU, "CreateFictionalPlayerMenu", "Create Fictional Player(s)", [this] {
    ::ZQROSTER::CreateFictionalPlayerMenu_Click(p_, Team());
    Child([this] {
      // The window that the main window keeps (this window where there is none).
      auto& window = platform::KeptChild<ZqCreateFictionalPlayer>(platform::SharedKeeper(this), p_);
      window.SetOpening(ZqCreateFictionalPlayer::Opening::TeamWindow, Slot(), Team());
      window.ShowModal();
      // A run of one player showed his card: the roster goes on with the slot the card was shown for.
      if (window.CardSlot() != TeamSlot{0}) shown_.Slot = window.CardSlot();
      ::ZQROSTER::FictionalPlayersDone(p_, Slot(), Team());
    });
  });
  Entry(PLAYERMENU, "TRADEPLAYER", "Trade Player", [this] { TRADEPLAYER_Click(); });

  COACHMENU = MenuBar->addMenu("&Coach");
  COACHMENU->setObjectName("COACHMENU");
  Entry(COACHMENU, "GamePlanMenu2", "Game Plan", [this] {
    Child([this] { ::ZQROSTER::GamePlanMenu2_Click(p_, Team(), [this] { ZQGAMEPLAN::ShowFor(p_, this); }); });
  });
  Entry(COACHMENU, "ExportGamePlanMenu", "Export Game Plan", [this] {
    try {
      ::ZQROSTER::ExportGamePlan(p_, Slot(), Team());
    } catch (const std::exception& e) {
      p_.prompts->Message(e.what(), "Export Game Plan");
    }
  });
  Entry(COACHMENU, "DailyLineupsMenu", "Daily Lineups",
        [this] { Child([this] { ShowDailyLineups(p_, Slot(), Team(), this); }); });

  REPORTSMENU = MenuBar->addMenu("&Reports");
  REPORTSMENU->setObjectName("ReportsMenu");
  Entry(REPORTSMENU, "RosterReport", "Roster",
        [this] { Child([this] { ::ZQROSTER::RosterReport_Click(p_, Slot(), Team(), view_.Grid); }); });
  Entry(REPORTSMENU, "SalaryReport2", "Salary",
        [this] { Child([this] { ::ZQROSTER::SalaryReport2_Click(p_, Slot(), Team()); }); });
  Entry(REPORTSMENU, "DraftReport", "Draft",
        [this] { Child([this] { ::ZQROSTER::DraftReport_Click(p_, Slot(), Team()); }); });
  Entry(REPORTSMENU, "RealVsReplayMenu", "Real Vs Replay", [this] {
    Child([this] { ::ZQROSTER::RealVsReplayMenu_Click(p_, Slot(), Team(), view_.Grid.Rows()); });
  });
  Entry(REPORTSMENU, "GamePlanReport", "Game Plan",
        [this] { Child([this] { ::ZQROSTER::GamePlanReport_Click(p_, Slot(), Team()); }); });
  Entry(REPORTSMENU, "ScoutingReportMenu", "Scouting",
        [this] { Child([this] { ::ZQROSTER::ScoutingReportMenu_Click(p_, Team()); }); });
}

void ZQROSTER::BuildHeader() {
  LOGOImage = Picture(Form, "LOGOImage");
  LOGOImage->setGeometry(kLogoBox);
  TeamLabel = PlainLabel(Form, "TeamLabel", Twips(181, 60, kTeamLabelWidth, 900));
  QFont big("Arial", 14);
  big.setBold(true);
  TeamLabel->setFont(big);
  TeamLabel->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
  TeamLabel->setAutoFillBackground(true);
  TeamLabel->setWordWrap(true);
  UniformImage = {nullptr, Picture(Form, "UniformImage_1"), Picture(Form, "UniformImage_2")};
  CoachImage = Picture(Form, "CoachImage");
  ArenaImage = Picture(Form, "ArenaImage");
  LeagueLogoImage = Picture(Form, "LeagueLogoImage");
  WLLabel = PlainLabel(Form, "WLLabel", Twips(kInfoLabelsLeft, 60, kInfoLabelsWidth, 300));
  CoachLabel = PlainLabel(Form, "CoachLabel", Twips(kInfoLabelsLeft, 360, kInfoLabelsWidth, 300));
  ArenaLabel = PlainLabel(Form, "ArenaLabel", Twips(kInfoLabelsLeft, 660, kInfoLabelsWidth, 300));
  for (QLabel* label : {WLLabel, CoachLabel, ArenaLabel}) {
    QFont bold("Arial");
    bold.setPointSizeF(kInfoPoints);
    bold.setBold(true);
    label->setFont(bold);
  }
  // The arena and the coach name open the team editor, as "Modify Team" does.
  for (QLabel* label : {TeamLabel, CoachLabel, ArenaLabel}) label->installEventFilter(this);
  ThirdColorLine = new QFrame(Form);
  ThirdColorLine->setObjectName("ThirdColorLine");
  ThirdColorLine->setGeometry(Twips(181, 1000, kGridWidth, 45));
  ThirdColorLine->setAutoFillBackground(true);

  TeamList = new QComboBox(Form);
  TeamList->setObjectName("TeamList");
  TeamList->setGeometry(Twips(kRightLeft, 60, kRightWidth, 330));
  TeamList->setMaxVisibleItems(30);
  connect(TeamList, &QComboBox::activated, this, &ZQROSTER::TeamList_Click);
  DisplayCheck = new QCheckBox("Display All Players", Form);
  DisplayCheck->setObjectName("DisplayCheck");
  DisplayCheck->setGeometry(Twips(kRightLeft, 420, 2300, 300));
  connect(DisplayCheck, &QCheckBox::clicked, this, [this](bool on) {
    ::ZQROSTER::DisplayCheck_Click(p_, on);
    DisplayRoster();
  });
  PhotosCheck = new QCheckBox("Photos", Form);
  PhotosCheck->setObjectName("PhotosCheck");
  PhotosCheck->setGeometry(Twips(kRightLeft + 2400, 420, 2100, 300));
  connect(PhotosCheck, &QCheckBox::clicked, this, [this](bool on) {
    ::ZQROSTER::PhotosCheck_Click(p_, on);
    DisplayRoster();
  });
  ActivePlayersLabel = PlainLabel(Form, "ActivePlayersLabel", Twips(kRightLeft, 750, kRightWidth, 700));
  ActivePlayersLabel->setAlignment(Qt::AlignTop | Qt::AlignLeft);
}

void ZQROSTER::BuildTabs() {
  SSTab1 = new QTabBar(Form);
  SSTab1->setObjectName("SSTab1");
  SSTab1->setGeometry(Twips(45, 1060, kRosterWidth - 90, 480));
  SSTab1->setExpanding(false);
  for (const char* caption : ::ZQROSTER::kRosterTabs) SSTab1->addTab(caption);
  connect(SSTab1, &QTabBar::currentChanged, this, [this] {
    if (!activating_) DisplayRoster();
  });
  // A tab chosen with the mouse is stored when the button is released.
  SSTab1->installEventFilter(this);

  RosterGridHeader = NewGrid(Form, "RosterGridHeader", 1);
  RosterGridHeader->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  RosterGridHeader->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  RosterGrid = NewGrid(Form, "RosterGrid", 0);
  RosterGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
  RosterGrid->viewport()->installEventFilter(this);
  // A double-click opens the highlighted player's card.
  connect(RosterGrid, &QTableWidget::cellDoubleClicked, this, [this] {
    if (::ZQROSTER::RosterGrid_DblClick(p_, SSTab1->currentIndex()) && children_.PlayerCard)
      Child([this] { children_.PlayerCard(p_, this); });
  });
  connect(RosterGrid, &platform::FlexGrid::CellPressed, this,
          [this](int row, int) { ::ZQROSTER::RosterGrid_Click(p_, row); });
  // A click on a title sorts the rows by that column.
  connect(RosterGridHeader, &platform::FlexGrid::CellPressed, this, [this](int, int col) {
    if (!::ZQROSTER::RosterGridHeader_Click(p_, Slot(), view_.Grid, SSTab1->currentIndex(), col)) return;
    ShowTexts(RosterGrid, view_.Grid.Cells, view_.Grid.ColWidths, 0);
    RosterGrid->setCurrentCell(-1, -1);
    DrawPhotoStrip(view_);
  });
  connect(RosterGrid->horizontalScrollBar(), &QScrollBar::valueChanged,
          RosterGridHeader->horizontalScrollBar(), &QScrollBar::setValue);

  PlaySpurtFrame = platform::Frame(Form, "PlaySpurtFrame", "Playing Time", Px(10912), Px(kGridHeaderTop),
                                   Px(3400), Px(4700));
  const std::pair<const char*, const char*> legend[] = {
      {"Label3", "Play:"},
      {"Label1",
       "Estmated playing time before a rest is needed. Play spurt will be longer for home games and shorter "
       "for road games."},
      {"Label5", "Rest:"},
      {"Label6", "Rest required to return to full strength."},
      {"Label7", "Now (Current Game):"},
      {"Label8", "Current strength."},
      {"Label9",
       "Note: Play spurt lengths are longer and rest breaks shorter for playoff games. Play spurts are "
       "shorter if a game was played the previous day."}};
  int y = 18;
  for (const auto& [name, text] : legend) {
    QLabel* label = PlainLabel(PlaySpurtFrame, name, QRect(8, y, Px(3400) - 16, 16));
    label->setText(text);
    label->setWordWrap(true);
    const int h = std::max(16, label->heightForWidth(label->width()));
    label->setFixedHeight(h);
    y += h + 4;
  }
  PlaySpurtFrame->hide();

  RecentGamesGrid = NewGrid(Form, "RecentGamesGrid", 1);
  RecentGamesGrid->setGeometry(Twips(kGridLeft + 45, kTeamGridsTop, kRecentWidth, kTeamGridsHeight));
  UpcomingGamesGrid = NewGrid(Form, "UpcomingGamesGrid", 1);
  UpcomingGamesGrid->setGeometry(
      Twips(kGridLeft + 45 + kRecentWidth + 90, kTeamGridsTop, kUpcomingWidth, kTeamGridsHeight));
  RankGrid = NewGrid(Form, "RankGrid", 1);
  RankGrid->setGeometry(Twips(kGridLeft + 45 + kRecentWidth + 90 + kUpcomingWidth + 90, kTeamGridsTop,
                              kRankWidth, kTeamGridsHeight));
  for (platform::FlexGrid* g : {RecentGamesGrid, UpcomingGamesGrid, RankGrid}) {
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->hide();
  }

  Grid = NewGrid(Form, "Grid", 1);
  Grid->setGeometry(Twips(135, kTeamGridsTop, kGridWidth + 90, 5800));
  Grid->hide();
  Frame6 = platform::Frame(Form, "Frame6", "", Px(135), Px(7400), Px(kGridWidth + 90), Px(800));
  EncyclopediaList = new QComboBox(Frame6);
  EncyclopediaList->setObjectName("EncyclopediaList");
  EncyclopediaList->setGeometry(10, 18, 220, 24);
  TeamReportList = new QComboBox(Frame6);
  TeamReportList->setObjectName("TeamReportList");
  TeamReportList->setGeometry(240, 18, 160, 24);
  TeamReportList->addItems({"General", "Team Stats", "Opponent Stats"});
  TeamStatsTypeList = new QComboBox(Frame6);
  TeamStatsTypeList->setObjectName("TeamStatsTypeList");
  TeamStatsTypeList->setGeometry(410, 18, 160, 24);
  TeamStatsTypeList->addItems({"Game Averages", "Totals"});
  connect(EncyclopediaList, &QComboBox::activated, this, [this](int index) {
    ::ZQROSTER::EncyclopediaList_Click(p_, index);
    DisplayHistory();
  });
  connect(TeamReportList, &QComboBox::activated, this, &ZQROSTER::DisplayHistory);
  connect(TeamStatsTypeList, &QComboBox::activated, this, &ZQROSTER::DisplayHistory);
  Frame6->hide();
}

void ZQROSTER::BuildPhotoStrip() {
  PlayerPhotoBox = new QFrame(Form);
  PlayerPhotoBox->setObjectName("PlayerPhotoBox");
  PlayerPhotoBox->setGeometry(Twips(kPhotoBoxLeft, kPhotoBoxTop, kPhotoBoxWidth, kPhotoBoxHeight));
  PlayerPhotoBox->setFrameShape(QFrame::Box);
  PlayerImage.assign(kPhotoSlots + 1, nullptr);
  PlayerImageLabel.assign(kPhotoSlots + 1, nullptr);
  for (int k = 1; k <= kPhotoSlots; ++k) {
    const auto i = static_cast<std::size_t>(k);
    PlayerImage[i] = Picture(PlayerPhotoBox, QString("PlayerImage_%1").arg(k));
    PlayerImageLabel[i] = PlainLabel(PlayerPhotoBox, "", QRect());
    PlayerImageLabel[i]->setObjectName(QString("PlayerImageLabel_%1").arg(k));
    PlayerImageLabel[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    PlayerImageLabel[i]->setAutoFillBackground(true);
    PlayerImageLabel[i]->hide();
  }
  PlayerPhotoBox->hide();
}

void ZQROSTER::BuildCommands() {
  GamePlanCommand =
      platform::Button(Form, "GamePlanCommand", "Game Plan", Px(kRightLeft), Px(1500), Px(2200));
  connect(GamePlanCommand, &QPushButton::clicked, this, [this] { MenuEntry("GamePlanMenu2")->trigger(); });
  PlayerUsageCommand =
      platform::Button(Form, "PlayerUsageCommand", "Player Usage", Px(kRightLeft + 2300), Px(1500), Px(2200));
  connect(PlayerUsageCommand, &QPushButton::clicked, this, [this] { PlayerUsage(); });
  Grids = new RosterGridsPanel(
      p_,
      [this] {
        return RosterGridsPanel::Shown{Slot(), Team()};
      },
      Form);
  Grids->setObjectName("RosterGridsPanel");
  Grids->setGeometry(Twips(kRightLeft, 1950, kRightWidth, 6900));
  // The depth chart's and the situational lineups' tabs leave the panel for their band.
  Grids->SSTab2->setParent(Form);
  Grids->SSTab2->setGeometry(Twips(kGridLeft, kLineupsTop, kLineupsWidth, kLineupsHeight));
  Grids->SSTab2->show();
  ModifyTeamCommand =
      platform::Button(Form, "ModifyTeamCommand", "Modify Team", Px(kRightLeft), Px(8950), Px(2200));
  connect(ModifyTeamCommand, &QPushButton::clicked, this, [this] { MenuEntry("MODIFYTEAMMENU")->trigger(); });
  OkCommand = platform::Button(Form, "OkCommand", "E&xit", Px(kRightLeft + 2300), Px(8950), Px(2200));
  connect(OkCommand, &QPushButton::clicked, this, &ZQROSTER::OkCommand_Click);
  // The maker's test report, out of sight: only its key reaches it, and only where the maker folder is.
  AltLCommand = platform::Button(Form, "AltLCommand", "&L Test", -667, -667, 100);
  AltLCommand->setEnabled(ZQMAINMENU::MakerFolderExists(p_));
  connect(AltLCommand, &QPushButton::clicked, this,
          [this] { Child([this] { ::ZQROSTER::AltLCommand_Click(p_, Slot(), view_.Grid.Rows()); }); });
  // The maker's spreadsheet import, out of sight as well; its opener checks the maker folder.
  ImportSpreadsheetCommand =
      platform::Button(Form, "ImportSpreadsheetCommand", "&Import From Spreadsheet", -667, -667, 100);
  ImportSpreadsheetCommand->setEnabled(static_cast<bool>(children_.ImportSpreadsheet));
  connect(ImportSpreadsheetCommand, &QPushButton::clicked, this, [this] {
    if (!children_.ImportSpreadsheet) return;
    Child([this] { children_.ImportSpreadsheet(p_, Slot(), Team(), this); });
    DisplayRoster();
  });
}

void ZQROSTER::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Form_Activate();
}

void ZQROSTER::reject() {
  // The close box (or Escape) closes the window: the team is kept in its slot and saved.
  ::ZQROSTER::Form_QueryUnload(p_, Slot(), Team());
  QDialog::reject();
}

bool ZQROSTER::eventFilter(QObject* watched, QEvent* event) {
  if (watched == SSTab1 && event->type() == QEvent::MouseButtonRelease) {
    ::ZQROSTER::SSTab1_MouseUp(p_, SSTab1->currentIndex());
  } else if (watched == RosterGrid->viewport() && event->type() == QEvent::MouseButtonPress) {
    // The right button opens the "Player" menu without choosing a row.
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::RightButton) {
      PLAYERMENU->popup(mouse->globalPosition().toPoint());
      return true;
    }
  } else if ((watched == TeamLabel || watched == CoachLabel || watched == ArenaLabel) &&
             event->type() == QEvent::MouseButtonPress) {
    if (QAction* modify = MenuEntry("MODIFYTEAMMENU"); modify->isEnabled()) modify->trigger();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void ZQROSTER::Form_Activate() {
  // Back from a window it opened, the team slots hold the roster's slot and team again.
  LeaveSlotAndTeam();
  activating_ = true;
  menus_ = ::ZQROSTER::ActivationMenus(p_, Team());
  {
    const QSignalBlocker block(EncyclopediaList);
    p_.roster.FillingEncyclopediaList = true;
    EncyclopediaList->clear();
    for (const std::string& name : ::ZQROSTER::EncyclopediaListNames(p_)) EncyclopediaList->addItem(Q(name));
    EncyclopediaList->setCurrentIndex(::ZQROSTER::EncyclopediaListIndex(p_));
    p_.roster.FillingEncyclopediaList = false;
  }
  const int tab = ::ZQROSTER::Form_Activate(p_);
  SSTab1->setCurrentIndex(tab);
  activating_ = false;
  Grids->Activate();
  DisplayRoster();
  FillTeamList();
  ApplyMenuState();
}

void ZQROSTER::ApplyMenuState() {
  const auto set = [this](const char* name, bool on) {
    QAction* action = MenuEntry(name);
    action->setEnabled(on && built_[action]);
  };
  QAction* gm = MenuEntry("AllowComputerGMtoActivatePlayersAsNeededMenu");
  gm->setChecked(menus_.AllowComputerGmChecked);
  set("DailyLineupsMenu", menus_.DailyLineups);
  PLAYERMENU->menuAction()->setEnabled(menus_.PlayerMenu);
  EDITROSTER->menuAction()->setEnabled(menus_.PlayerMenu);
  for (const char* name : {"MoveMultiplePlayersMenu", "CREATEPLAYER", "ModifyPlayerMenu", "DELETEPLAYER",
                           "DRAFTMENU", "RELEASEPLAYER", "COPYPLAYER", "ImportPlayerMenu", "TRADEPLAYER"})
    set(name, menus_.PlayerEntries);
  set("ActiveInactiveMenu", menus_.ActiveInactive);
  set("PlayerUsageandAvailabilityMenu2", menus_.PlayerUsage);
  PlayerUsageCommand->setEnabled(menus_.PlayerUsage);
  TeamList->setEnabled(menus_.TeamList);
}

void ZQROSTER::FillTeamList() {
  const QSignalBlocker block(TeamList);
  TeamList->clear();
  for (const std::string& name : ::ZQROSTER::FillTeamList(p_)) TeamList->addItem(Q(name));
  const std::vector<int>& teams = p_.roster.TeamListTeams;
  const auto shown = std::find(teams.begin(), teams.end(), Team());
  TeamList->setCurrentIndex(shown == teams.end() ? -1 : static_cast<int>(shown - teams.begin()));
}

void ZQROSTER::DisplayRoster() {
  const int tab = SSTab1->currentIndex();
  ::ZQROSTER::RosterLayout layout;
  layout.WindowWidth = width() * kTwips;
  layout.PhotoBoxWidth = kPhotoBoxWidth;
  layout.PhotoLabelWidth = kPhotoLabelWidth;
  layout.PhotoLabelLeft = kPhotoLabelLeft;
  const ::ZQROSTER::RosterScreenView v = ::ZQROSTER::DisplayRoster(
      p_, Slot(), Team(), tab, SSTab1->tabText(tab).toStdString(), p_.reports.PowerRanks.Order(), layout);
  view_ = v;
  // The redraw goes on with the slot it counted.
  shown_.Slot = v.Slot;
  LeaveSlotAndTeam();
  DrawView(v);
  ::ZQROSTER::DisplaySubGrid(p_, Slot(), Team());
  ::ZQROSTER::DisplayRotation(p_, Slot(), Team());
  Grids->Refresh();
}

void ZQROSTER::DrawView(const ::ZQROSTER::RosterScreenView& v) {
  setWindowTitle(Q(v.Caption));
  // The team list names the team shown: by its entry, or by the name alone where it lists none.
  {
    const QSignalBlocker block(TeamList);
    const QString name = Q(v.TeamListText);
    TeamList->setPlaceholderText(name);
    if (TeamList->currentText() != name) TeamList->setCurrentIndex(TeamList->findText(name));
  }
  foreColor_ = v.ForeColor;
  backColor_ = v.BackColor;
  SSTab1->setTabText(1, Q(v.RealTabCaption));
  {
    const QSignalBlocker blockDisplay(DisplayCheck), blockPhotos(PhotosCheck);
    DisplayCheck->setChecked(v.DisplayAllChecked);
    PhotosCheck->setChecked(v.PhotosChecked);
  }
  FitInfoText(WLLabel, Q(v.RecordLine));
  TeamLabel->setText(Q(v.TeamLabel));
  TeamLabel->setStyleSheet(Colours(v.ForeColor, v.BackColor));
  CoachLabel->setText(Q(v.CoachLabel));
  ArenaLabel->setText(Q(v.ArenaLabel));
  ActivePlayersLabel->setText(Q(v.ActivePlayersLabel));
  ThirdColorLine->setStyleSheet("background-color: " + platform::CssColor(v.ThirdColor) + ";");
  DrawPictures(v);
  DrawPlayerGrid(v);
  DrawTeamTab(v);
  PlaySpurtFrame->setVisible(v.PlaySpurtFrameVisible);
  Frame6->setVisible(v.HistoryVisible);
  Grid->setVisible(v.HistoryVisible);
  if (v.HistoryVisible) DisplayHistory();
  DrawPhotoStrip(v);
  for (platform::FlexGrid* g : {RosterGridHeader, Grid, Grids->ROTgrid, Grids->SubGrid, Grids->SpecialGrid})
    HeaderColors(g);
}

void ZQROSTER::DrawPictures(const ::ZQROSTER::RosterScreenView&) {
  ::ZQROSTER::TeamPictures pictures = ::ZQROSTER::FindTeamPictures(p_, Team());
  // A picture whose file cannot be read is not shown and leaves its place in the row to the next; the
  // logo keeps its place, empty.
  for (std::string* file : {&pictures.RoadUniform, &pictures.HomeUniform, &pictures.Coach, &pictures.Arena,
                            &pictures.LeagueLogo}) {
    if (!file->empty() && QImageReader(Q(*file)).read().isNull()) file->clear();
  }
  const ::ZQROSTER::PictureBox logo{kLogoBox.left() * kTwips, kLogoBox.top() * kTwips,
                                    kLogoBox.width() * kTwips, kLogoBox.height() * kTwips, false};
  const ::ZQROSTER::TeamPictureLayout at = ::ZQROSTER::PlaceTeamPictures(
      pictures, logo, kTeamLabelWidth, kInfoLabelsLeft, kInfoLabelsLeft, kInfoLabelsLeft);
  TeamLabel->setGeometry(Twips(at.TeamLabel.Left, at.TeamLabel.Top, at.TeamLabel.Width, at.TeamLabel.Height));
  const std::pair<QLabel*, std::pair<const ::ZQROSTER::PictureBox*, const std::string*>> shown[] = {
      {LOGOImage, {&at.Logo, &pictures.Logo}},
      {UniformImage[1], {&at.RoadUniform, &pictures.RoadUniform}},
      {UniformImage[2], {&at.HomeUniform, &pictures.HomeUniform}},
      {CoachImage, {&at.Coach, &pictures.Coach}},
      {ArenaImage, {&at.Arena, &pictures.Arena}},
      {LeagueLogoImage, {&at.LeagueLogo, &pictures.LeagueLogo}}};
  for (const auto& [image, what] : shown) {
    Place(image, *what.first);
    LoadPicture(image, what.first->Visible ? *what.second : std::string());
  }
}

void ZQROSTER::DrawPlayerGrid(const ::ZQROSTER::RosterScreenView& v) {
  const ::ZQROSTER::RosterGridModel& m = v.Grid;
  ShowTexts(RosterGridHeader, {m.HeaderTitles}, m.HeaderWidths);
  ShowTexts(RosterGrid, m.Cells, m.ColWidths, 0);
  RosterGrid->setCurrentCell(-1, -1);
  const int headerTop = kGridHeaderTop;
  const int headerHeight = numtext::CInt(1.1 * kRowHeightPx * kTwips);
  RosterGridHeader->setGeometry(Twips(kGridLeft, headerTop, kGridWidth, headerHeight));
  const int gridTop = headerTop + headerHeight + 5;
  const int gridHeight = v.PhotoBoxVisible ? kPhotoBoxTop - headerTop - headerHeight - 50
                                           : kPhotoBoxTop + kPhotoBoxHeight - headerTop - headerHeight - 50;
  RosterGrid->setGeometry(Twips(kGridLeft, gridTop, kGridWidth, gridHeight));
  PlayerPhotoBox->move(RosterGrid->x(), PlayerPhotoBox->y());
  RosterGridHeader->setVisible(v.HeaderVisible);
  RosterGrid->setVisible(v.GridVisible);
}

void ZQROSTER::DrawTeamTab(const ::ZQROSTER::RosterScreenView& v) {
  const bool teamTab = SSTab1->tabText(SSTab1->currentIndex()) == "Team";
  if (teamTab) {
    ShowTexts(RecentGamesGrid, v.Games.Recent,
              ::ZQROSTER::ShareWidths(RecentGamesGrid->WidthTwips(), {0.17, 0.83}));
    ShowTexts(UpcomingGamesGrid, v.Games.Upcoming,
              ::ZQROSTER::ShareWidths(UpcomingGamesGrid->WidthTwips(), {0.2, 0.45, 0.35}));
    ShowTexts(RankGrid, v.Ranks, ::ZQROSTER::ShareWidths(RankGrid->WidthTwips(), {0.55, 0.2, 0.2, 0.05}));
    for (platform::FlexGrid* g : {RecentGamesGrid, UpcomingGamesGrid, RankGrid}) HeaderColors(g);
  }
  for (platform::FlexGrid* g : {RecentGamesGrid, UpcomingGamesGrid, RankGrid}) g->setVisible(teamTab);
}

void ZQROSTER::DrawPhotoStrip(const ::ZQROSTER::RosterScreenView& v) {
  for (int k = 1; k <= kPhotoSlots; ++k) {
    PlayerImage[static_cast<std::size_t>(k)]->hide();
    PlayerImageLabel[static_cast<std::size_t>(k)]->hide();
  }
  if (!v.PhotoBoxVisible) {
    PlayerPhotoBox->hide();
    return;
  }
  const std::vector<::ZQROSTER::PhotoSlot> strip =
      ::ZQROSTER::DisplayRosterPhotoBar(p_, Slot(), Team(), v.Grid);
  const int gap = kPhotoLabelLeft * 9 / 10;
  int left = kPhotoLabelLeft;
  for (std::size_t k = 1; k <= strip.size() && k <= static_cast<std::size_t>(kPhotoSlots); ++k) {
    const ::ZQROSTER::PhotoSlot& slot = strip[k - 1];
    QLabel* label = PlayerImageLabel[k];
    label->setGeometry(Twips(left, kPhotoLabelTop, kPhotoLabelWidth, kPhotoLabelHeight));
    QFont font(slot.NarrowFont ? "Arial Narrow" : "Arial");
    font.setPointSizeF(8.25);
    font.setBold(true);
    label->setFont(font);
    label->setStyleSheet(Colours(foreColor_, backColor_));
    label->setText(Q(slot.Caption));
    label->show();
    QLabel* image = PlayerImage[k];
    image->setGeometry(
        Twips(left + kPhotoLabelWidth / 2 - kPhotoWidth / 2, kPhotoTop, kPhotoWidth, kPhotoHeight));
    if (!slot.PhotoFile.empty()) {
      LoadPicture(image, slot.PhotoFile);
    } else if (slot.GenericPosition > 0) {
      image->setPixmap(platform::GenericPlayerPicture(slot.GenericPosition, image->size()));
    } else {
      image->setPixmap(QPixmap());
    }
    image->show();
    left += kPhotoLabelWidth + gap;
  }
  PlayerPhotoBox->setVisible(!strip.empty());
}

void ZQROSTER::HeaderColors(platform::FlexGrid* grid) const {
  // Every fixed cell: the title row and, in the rotation and lineup grids, the position column.
  grid->SetFixedColors(platform::StoredColor(backColor_), platform::StoredColor(foreColor_));
}

void ZQROSTER::DisplayHistory() {
  const ::ZQROSTER::HistoryGrid h = ::ZQROSTER::DisplayHistory(p_, Team(), TeamReportList->currentIndex(),
                                                               TeamStatsTypeList->currentIndex());
  if (p_.roster.FillingEncyclopediaList) return;
  ShowTexts(Grid, h.Cells, h.Widths);
  HeaderColors(Grid);
}

void ZQROSTER::Child(const std::function<void()>& show) {
  show();
  // Back from a window opened over it the roster is activated again.
  if (isVisible()) Form_Activate();
}

void ZQROSTER::PlayerUsage() {
  Child([this] { ShowPlayerUsage(p_, Slot(), Team(), this); });
  ActivePlayersLabel->setText(Q(::ZQROSTER::WriteCountLine(p_, Slot())));
}

void ZQROSTER::Redrawn(bool changed) {
  if (changed) DisplayRoster();
}

void ZQROSTER::CREATEPLAYER_Click() {
  const int place = ::ZQROSTER::CREATEPLAYER_Click(p_, Slot(), Team(), [this](bool on) {
    if (on)
      setCursor(Qt::WaitCursor);
    else
      unsetCursor();
  });
  if (place == 0) return;
  // The player editor on the new player; he stays on the roster as "Noname" when it is cancelled. The
  // roster is drawn again when the editor has closed.
  if (children_.ModifyPlayer) {
    // The editor opens on the highlighted place: the new one while it is open, the earlier one after.
    const std::int16_t highlighted = p_.roster.SelectedPlayer;
    p_.roster.SelectedPlayer = static_cast<std::int16_t>(place);
    Child([this] { children_.ModifyPlayer(p_, Slot(), Team(), this); });
    p_.roster.SelectedPlayer = highlighted;
    ::ZQROSTER::CreatePlayerDone(p_, Slot(), Team());
  }
  DisplayRoster();
}

void ZQROSTER::ModifyPlayerMenu_Click() {
  const int place = p_.roster.SelectedPlayer;
  if (place < 1 || place > 30) {
    p_.prompts->Message("You must highlight a player!", "");
    return;
  }
  Child([this] { children_.ModifyPlayer(p_, Slot(), Team(), this); });
}

void ZQROSTER::TRADEPLAYER_Click() {
  const int place = ::ZQROSTER::TRADEPLAYER_Click(p_, Slot(), Team());
  if (place == 0) return;
  Child([&] { ZQTRADEPLAYER::Trade(p_, Team(), place, this); });
  ::ZQROSTER::TradeDone(p_, shown_);
}

void ZQROSTER::TeamList_Click(int index) {
  setCursor(Qt::WaitCursor);
  if (const auto chosen = ::ZQROSTER::TeamList_Click(p_, Slot(), Team(), index)) {
    shown_ = *chosen;
    DisplayRoster();
  }
  FillTeamList();
  unsetCursor();
}

void ZQROSTER::OkCommand_Click() {
  if (!::ZQROSTER::OkCommand_Click(p_, Slot(), Team(), SSTab1->currentIndex())) return;
  // The guest of a head-to-head game hands its side's rotation and depth chart to the host.
  if (p_.session.flags.GameInProgress && p_.exchange.NetClientSide)
    ZQINTERNET::SendPlayMessage(p_, "ROTATION");
  QDialog::accept();
}

}  // namespace ui
