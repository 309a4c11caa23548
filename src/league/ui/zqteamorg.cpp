#include "league/ui/zqteamorg.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>

#include "base/index.h"
#include "league/draft/ui/zqdraftform.h"
#include "league/organisation/team_organisation.h"
#include "league/ui/zqmodifyteam.h"
#include "league/ui/zqmoveteam.h"
#include "league/ui/zqroster.h"
#include "platform/flex_grid.h"
#include "platform/form_kit.h"
#include "platform/kept_child.h"
#include "platform/qt_conversions.h"
#include "program/program.h"
#include "program/team_slot.h"
#include "shell/ui/window_texture.h"

namespace ui {

using base::Ix;
using platform::Q;

namespace {

constexpr int kOrgColumnWidth = 150;
constexpr int kOrgGridTop = 95;
constexpr int kOrgRowHeight = 18;

}  // namespace

ZQTEAMORG::ZQTEAMORG(Program& p, const ModalRunner& runModal, QWidget* parent)
    : QDialog(parent), p_(p), runModal_(runModal) {
  setObjectName("ZQTEAMORG");
  setWindowTitle("Organize Teams");
  SetWindowTexture(*this, p_);
  resize(20 + ::ZQTEAMORG::kColumnsPerTab * (kOrgColumnWidth + 5), 560);
  // The program's loaded team players are emptied once, when the window is made.
  for (PlayerRecord& player : p_.teamSlots.TeamPlayers) player = PlayerRecord{};

  Text1 = new QLineEdit("League", this);
  Text1->setObjectName("Text1");
  Text1->setGeometry(10, 8, 400, 24);
  Label1 = platform::Label(this, "Double-click team to view roster.", 430, 10, 300);
  Label1->setObjectName("Label1");
  // The window's decoration picture; the program ships none, so it stays empty.
  Image2 = new QLabel(this);
  Image2->setObjectName("Image2");
  Image2->setGeometry(740, 4, 200, 32);
  SSTab1 = new QTabBar(this);
  SSTab1->setObjectName("SSTab1");
  for (const char* caption : {"Divisions 1-6", "Divisions 7-12", "Divisions 13-18", "Divisions 19-24",
                              "Divisions 25-30", "Divisions 31-36"})
    SSTab1->addTab(caption);
  SSTab1->setGeometry(10, 40, width() - 20, 26);
  connect(SSTab1, &QTabBar::currentChanged, this, [this] { BuildTeamList(); });

  TeamList.assign(::ZQTEAMORG::kColumnsPerTab + 1, nullptr);
  DIVLABEL.assign(::ZQTEAMORG::kColumnsPerTab + 1, nullptr);
  for (int k = 1; k <= ::ZQTEAMORG::kColumnsPerTab; ++k) {
    const int left = 10 + (k - 1) * (kOrgColumnWidth + 5);
    QLineEdit* name = new QLineEdit(this);
    name->setObjectName(QString("DIVLABEL%1").arg(k));
    name->setGeometry(left, kOrgGridTop - 26, kOrgColumnWidth, 24);
    connect(name, &QLineEdit::textChanged, this, [this, k](const QString& text) {
      if (!filling_) ::ZQTEAMORG::DIVLABEL_Change(p_, Tab(), k, text.toStdString());
    });
    DIVLABEL[Ix(k)] = name;
    auto* grid = new platform::FlexGrid(this);
    grid->setObjectName(QString("TeamList%1").arg(k));
    grid->SetRows(::ZQTEAMORG::kRowsPerColumn);
    grid->SetCols(1);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(kOrgRowHeight);
    grid->setColumnWidth(0, kOrgColumnWidth - 4);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setGeometry(left, kOrgGridTop, kOrgColumnWidth, ::ZQTEAMORG::kRowsPerColumn * kOrgRowHeight + 4);
    connect(grid, &platform::FlexGrid::CellPressed, this,
            [this, k](int row, int) { team_ = ::ZQTEAMORG::TeamList_Click(p_, team_, Tab(), k, row); });
    connect(grid, &QTableWidget::cellDoubleClicked, this, [this, k](int row, int) {
      team_ = ::ZQTEAMORG::TeamList_Click(p_, team_, Tab(), k, row);
      TeamList_DblClick();
    });
    TeamList[Ix(k)] = grid;
  }
  connect(Text1, &QLineEdit::textChanged, this,
          [this](const QString& text) { ::ZQTEAMORG::Text1_Change(p_, text.toStdString()); });

  const int buttonsTop = kOrgGridTop + ::ZQTEAMORG::kRowsPerColumn * kOrgRowHeight + 20;
  struct ButtonSpec {
    QPushButton** button;
    const char* name;
    const char* caption;
    void (ZQTEAMORG::*handler)();
  };
  const ButtonSpec buttons[] = {
      {&CreateCommand, "CreateCommand", "Create Team", &ZQTEAMORG::CreateCommand_Click},
      {&Command1, "Command1", "Import Team", &ZQTEAMORG::ImportCommand_Click},
      {&ModifyCommand, "ModifyCommand", "Modify Team", &ZQTEAMORG::ModifyCommand_Click},
      {&RosterCommand, "RosterCommand", "Roster", &ZQTEAMORG::RosterCommand_Click},
      {&MoveCommand, "MoveCommand", "Move Team", &ZQTEAMORG::MoveCommand_Click},
      {&EraseCommand, "EraseCommand", "Delete Team", &ZQTEAMORG::EraseCommand_Click},
      {&FreeAgentsCommand, "FreeAgentsCommand", "Free Agents", &ZQTEAMORG::FreeAgentsCommand_Click},
      {&Command6, "Command6", "Exit", &ZQTEAMORG::Command6_Click},
  };
  int left = 10;
  for (const ButtonSpec& b : buttons) {
    *b.button = platform::Button(this, b.name, b.caption, left, buttonsTop, 110);
    connect(*b.button, &QPushButton::clicked, this, b.handler);
    left += 115;
  }
  Command1->setEnabled(false);
}

void ZQTEAMORG::SetImportTeam(std::function<void(Program&, QWidget*, int, int)> window) {
  ImportTeam = std::move(window);
  Command1->setEnabled(ImportTeam != nullptr);
}

int ZQTEAMORG::Tab() const { return SSTab1->currentIndex() + 1; }

void ZQTEAMORG::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  TakeOwnerIcon(*this);
  Form_Activate();
}

void ZQTEAMORG::closeEvent(QCloseEvent* event) {
  // Closing the window is its Exit.
  Command6_Click();
  event->ignore();
}

void ZQTEAMORG::Form_Activate() {
  team_ = ::ZQTEAMORG::Form_Activate(p_);
  Text1->setText(Q(p_.league.LeagueRules.LeagueName.rtrimmed()));
  BuildTeamList();
}

void ZQTEAMORG::BuildTeamList() {
  const auto columns = ::ZQTEAMORG::BuildTeamList(p_, Tab());
  filling_ = true;
  for (int k = 1; k <= ::ZQTEAMORG::kColumnsPerTab; ++k) {
    const ::ZQTEAMORG::DivisionColumn& column = columns[Ix(k - 1)];
    DIVLABEL[Ix(k)]->setText(Q(column.Name));
    platform::FlexGrid* grid = TeamList[Ix(k)];
    for (int row = 0; row < ::ZQTEAMORG::kRowsPerColumn; ++row)
      grid->SetTextMatrix(row, 0, column.Cells[Ix(row)]);
  }
  filling_ = false;
}

void ZQTEAMORG::Child(const std::function<void()>& show) {
  show();
  if (isVisible()) Form_Activate();
}

ZQMODIFYTEAM& ZQTEAMORG::Editor() { return platform::KeptChild<ZQMODIFYTEAM>(platform::RunKeeper(this), p_); }

void ZQTEAMORG::CreateCommand_Click() {
  if (!::ZQTEAMORG::CreateCommand_Click(p_, team_)) return;
  Child([this] { Editor().ShowFor(false); });
  ::ZQTEAMORG::CreateTeamDone(p_);
  BuildTeamList();
}

void ZQTEAMORG::ImportCommand_Click() {
  if (!ImportTeam) return;
  const std::optional<::ZQTEAMORG::ImportTarget> target = ::ZQTEAMORG::ImportCommand_Click(p_, team_);
  if (!target) return;
  Child([&] { ImportTeam(p_, this, target->ImportTargetTeam, target->AllPlayersCount); });
  ::ZQTEAMORG::CreateTeamDone(p_);
  BuildTeamList();
}

void ZQTEAMORG::ModifyCommand_Click() {
  if (!::ZQTEAMORG::ModifyCommand_Click(p_, team_)) return;
  Child([this] { Editor().ShowFor(false); });
  ::ZQTEAMORG::ModifyTeamDone(p_, team_);
  BuildTeamList();
}

void ZQTEAMORG::RosterCommand_Click() {
  if (!::ZQTEAMORG::RosterCommand_Click(p_, team_)) return;
  Child([this] { ZQROSTER::ShowFor(p_, TeamSlot{1}, team_, this); });
}

void ZQTEAMORG::TeamList_DblClick() {
  if (!::ZQTEAMORG::TeamList_DblClick(p_, team_)) return;
  Child([this] { ZQROSTER::ShowFor(p_, TeamSlot{1}, team_, this); });
}

void ZQTEAMORG::MoveCommand_Click() {
  if (!::ZQTEAMORG::MoveCommand_Click(p_, team_)) return;
  if (move_ == nullptr) move_ = new ZQMOVETEAM(p_, this);
  const int team = team_;
  Child([this, team] { move_->ShowFor(team); });
}

void ZQTEAMORG::EraseCommand_Click() {
  if (::ZQTEAMORG::EraseCommand_Click(p_, team_)) BuildTeamList();
}

void ZQTEAMORG::FreeAgentsCommand_Click() {
  p_.draft.DraftPickTeam = 0;
  Child([this] { ShowDraftRoom(p_, this, runModal_, 0); });
}

void ZQTEAMORG::Command6_Click() {
  ::ZQTEAMORG::Command6_Click(p_);
  hide();
}

}  // namespace ui
