#include "cards/ui/zqcreatewebsite.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "engine/setup/game_kind.h"
#include "platform/form_kit.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"

namespace ui {

namespace {

QCheckBox* WebsiteCheck(QWidget* parent, const char* name, const char* caption, int y) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  box->setGeometry(16, y, 220, 22);
  return box;
}

}  // namespace

ZQCREATEWEBSITE::ZQCREATEWEBSITE(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZQCREATEWEBSITE");
  setWindowTitle(::ZQCREATEWEBSITE::kWindowTitle);
  setup::ClearGameInProgress(p_);
  TakeOwnerIcon(*this);
  SetWindowTexture(*this, p);
  setModal(true);
  resize(300, 300);
  Frame1 = platform::Frame(this, "Frame1", "Reports To Include", 10, 10, 280, 230);
  TeamCompareCheck = WebsiteCheck(Frame1, "TeamCompareCheck", "Team Compare Charts", 24);
  LeadersCheck = WebsiteCheck(Frame1, "LeadersCheck", "League Leaders", 50);
  RecordsCheck = WebsiteCheck(Frame1, "RecordsCheck", "League Records", 76);
  StandingsCheck = WebsiteCheck(Frame1, "StandingsCheck", "Standings", 102);
  StandingsCheck->setChecked(true);
  StandingsCheck->setEnabled(false);
  Label2 = platform::Label(Frame1, "Boxscores", 16, 132, 80);
  Label2->setObjectName("Label2");
  GameList = new QComboBox(Frame1);
  GameList->setObjectName("GameList");
  GameList->setGeometry(100, 130, 140, 24);
  for (const char* item : ::ZQCREATEWEBSITE::kGameChoices) GameList->addItem(item);
  GameList->setCurrentIndex(0);
  TeamPagesCheck = WebsiteCheck(Frame1, "TeamPagesCheck", "Team Pages", 164);
  Command1 = platform::Button(this, "Command1", "&Build Website", 10, 255, 135);
  Command2 = platform::Button(this, "Command2", "&Cancel", 155, 255, 135);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { hide(); });
}

::ZQCREATEWEBSITE::SiteChoices ZQCREATEWEBSITE::Choices() const {
  ::ZQCREATEWEBSITE::SiteChoices c;
  c.TeamCompare = TeamCompareCheck->isChecked();
  c.Leaders = LeadersCheck->isChecked();
  c.Records = RecordsCheck->isChecked();
  c.TeamPages = TeamPagesCheck->isChecked();
  c.GameList = std::max(GameList->currentIndex(), 0);
  return c;
}

void ZQCREATEWEBSITE::showEvent(QShowEvent* event) {
  setup::ClearGameInProgress(p_);
  QDialog::showEvent(event);
}

// The site is built under the hourglass; a finished build hides the window, a failed one (told) keeps it.
void ZQCREATEWEBSITE::Command1Click() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool finished = ::ZQCREATEWEBSITE::BuildWebsite(p_, Choices());
  QApplication::restoreOverrideCursor();
  if (finished) hide();
}

void ShowCreateWebsite(Program& p, QWidget* owner, const ModalRunner& runModal) {
  ZQCREATEWEBSITE* window =
      owner != nullptr ? owner->findChild<ZQCREATEWEBSITE*>("ZQCREATEWEBSITE", Qt::FindDirectChildrenOnly)
                       : nullptr;
  if (window == nullptr) window = new ZQCREATEWEBSITE(p, owner);
  runModal(*window, [window] { window->exec(); });
}

}  // namespace ui
