#include "league/draft/ui/zqdraftgeneralmanagers.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShowEvent>
#include <exception>

#include "league/draft/general_managers.h"
#include "platform/form_kit.h"
#include "platform/qt_conversions.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"
#include "storage/draft_files.h"

namespace ui {

namespace managers_logic = ::ZQDRAFTGENERALMANAGERS;

ZQDRAFTGENERALMANAGERS::ZQDRAFTGENERALMANAGERS(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZQDRAFTGENERALMANAGERS");
  setWindowTitle("Veltro! Ruduvadodu General Managers");
  setFixedSize(560, 380);
  MenuBar = new QMenuBar(this);
  MenuBar->setObjectName("MenuBar");
  MenuBar->setGeometry(0, 0, 560, 24);
  QMenu* tools = MenuBar->addMenu("&Tools");
  tools->setObjectName("TOOLSMENU");
  ALLCOMPUTERGM = tools->addAction("All &Computer General Managers");
  ALLCOMPUTERGM->setObjectName("ALLCOMPUTERGM");
  ALLHUMANGM = tools->addAction("All &Human General Managers");
  ALLHUMANGM->setObjectName("ALLHUMANGM");

  Frame1 = platform::Frame(this, "Frame1", "General Managers", 10, 30, 540, 300);
  TeamList = new QListWidget(Frame1);
  TeamList->setObjectName("TeamList");
  TeamList->setGeometry(10, 24, 200, 264);
  TeamLabel = platform::Label(Frame1, "", 220, 24, 300);
  TeamLabel->setObjectName("TeamLabel");
  TeamLabel->setAutoFillBackground(true);
  Frame2 = platform::Frame(Frame1, "Frame2", "General Manager", 220, 52, 300, 60);
  for (int i = 1; i <= 2; ++i) {
    GMOption[static_cast<std::size_t>(i)] = new QRadioButton(i == 1 ? "Human" : "Computer", Frame2);
    GMOption[static_cast<std::size_t>(i)]->setObjectName(QString("GMOption%1").arg(i));
    GMOption[static_cast<std::size_t>(i)]->setGeometry(16 + 140 * (i - 1), 26, 120, 22);
  }
  Frame3 = platform::Frame(Frame1, "Frame3", "Preferences", 220, 120, 300, 168);
  platform::Label(Frame3, "Normal", 100, 20, 80)->setObjectName("Label7");
  platform::Label(Frame3, "High Priority", 200, 20, 90)->setObjectName("Label8");
  const char* labels[5][2] = {
      {}, {"Label1", "Scoring"}, {"Label5", "Rebounding"}, {"Label4", "Passing"}, {"Label3", "Defense"}};
  for (int k = 1; k <= 4; ++k) {
    const int y = 44 + 30 * (k - 1);
    platform::Label(Frame3, labels[k][1], 10, y, 86)->setObjectName(labels[k][0]);
    QScrollBar* bar = new QScrollBar(Qt::Horizontal, Frame3);
    bar->setObjectName(QString("Scroll%1").arg(k));
    bar->setGeometry(100, y, 186, 20);
    bar->setRange(0, 10);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    Scroll[static_cast<std::size_t>(k)] = bar;
    connect(bar, &QScrollBar::valueChanged, this, [this, k](int value) {
      if (!displaying_) managers_logic::SetPreference(p_, shownTeam_, k, value);
    });
  }
  Command1 = platform::Button(this, "Command1", "&Ok", 450, 340, 100);

  connect(TeamList, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row < 0 || row >= static_cast<int>(teams_.size())) return;
    shownTeam_ = teams_[static_cast<std::size_t>(row)];
    DisplayTeam();
  });
  for (int i = 1; i <= 2; ++i)
    connect(GMOption[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] {
      managers_logic::ChooseManager(p_, shownTeam_, i);
      DisplayTeam();
    });
  connect(ALLCOMPUTERGM, &QAction::triggered, this, [this] {
    managers_logic::SetAllManagers(p_, teams_, 1);
    DisplayTeam();
  });
  connect(ALLHUMANGM, &QAction::triggered, this, [this] {
    managers_logic::SetAllManagers(p_, teams_, 0);
    DisplayTeam();
  });
  connect(Command1, &QPushButton::clicked, this, &ZQDRAFTGENERALMANAGERS::Command1Click);
  SetWindowTexture(*this, p_);
}

void ZQDRAFTGENERALMANAGERS::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  TakeOwnerIcon(*this);
  try {
    teams_ = managers_logic::Activate(p_);
  } catch (const std::exception& e) {
    p_.prompts->Message(e.what(), "General Managers");
  }
  TeamList->blockSignals(true);
  TeamList->clear();
  for (int t : teams_)
    TeamList->addItem(platform::Q(p_.league.Teams.at(static_cast<std::size_t>(t)).City.rtrimmed()));
  TeamList->blockSignals(false);
  shownTeam_ = 0;
  if (!teams_.empty()) TeamList->setCurrentRow(0);
  DisplayTeam();
}

void ZQDRAFTGENERALMANAGERS::DisplayTeam() {
  const bool any = shownTeam_ != 0;
  Frame2->setEnabled(any);
  Frame3->setEnabled(any);
  if (!any) return;
  const managers_logic::TeamView v = managers_logic::ShowTeam(p_, shownTeam_);
  displaying_ = true;
  GMOption[static_cast<std::size_t>(v.option)]->setChecked(true);
  Frame1->setTitle(platform::Q(v.managerCaption));
  Frame3->setTitle(platform::Q(v.preferencesCaption));
  TeamLabel->setText(platform::Q(v.name));
  TeamLabel->setStyleSheet("color: " + platform::CssColor(v.textColor) +
                           "; background-color: " + platform::CssColor(v.backColor) + ";");
  for (int k = 1; k <= 4; ++k)
    Scroll[static_cast<std::size_t>(k)]->setValue(v.preferences[static_cast<std::size_t>(k)]);
  displaying_ = false;
}

void ZQDRAFTGENERALMANAGERS::reject() { Command1Click(); }

void ZQDRAFTGENERALMANAGERS::closeEvent(QCloseEvent* event) {
  event->accept();
  done(QDialog::Rejected);
}

void ZQDRAFTGENERALMANAGERS::Command1Click() {
  try {
    ZQLOAD::SaveDraftFiles(p_);
  } catch (const std::exception& e) {
    p_.prompts->Message(e.what(), "General Managers");
    return;
  }
  done(QDialog::Accepted);
}

}  // namespace ui
