#include "gamescreen/ui/team_choice_window.h"

#include <QCalendarWidget>
#include <QCloseEvent>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <functional>
#include <string>

#include "gamescreen/setup/game_start.h"
#include "platform/fixed_font.h"
#include "platform/folder_lists.h"
#include "platform/qt_conversions.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"

namespace ui {

namespace {

constexpr int kPathRole = Qt::UserRole + 1;

using platform::Q;

QColor Color(std::int32_t value) { return QColor(value & 255, (value >> 8) & 255, (value >> 16) & 255); }

void Paint(QLabel& label, std::int32_t fore, std::int32_t back) {
  QPalette palette = label.palette();
  palette.setColor(QPalette::WindowText, Color(fore));
  palette.setColor(QPalette::Window, Color(back));
  label.setPalette(palette);
  label.setAutoFillBackground(true);
}

QLabel* MakeLabel(QWidget* parent, const QString& text, const QString& name, int x, int y, int w, int h) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setGeometry(x, y, w, h);
  label->setTextFormat(Qt::PlainText);
  return label;
}

QLineEdit* MakeText(QWidget* parent, const QString& name, int x, int y, int w) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setGeometry(x, y, w, 24);
  return box;
}

}  // namespace

ZQGameTeams2008::ZQGameTeams2008(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZQGameTeams2008");
  setFixedSize(1000, 640);
  MakeSide(Side::Visitor, 10);
  MakeSide(Side::Home, 500);
  LeagueGamePicture = MakeLabel(this, "League Game", "LeagueGamePicture", 0, 0, 0, 0);
  LeagueGamePicture->setAlignment(Qt::AlignCenter);
  LeagueGamePicture->setAutoFillBackground(true);
  MonthView = new QCalendarWidget(this);
  MonthView->setObjectName("MonthView");
  MonthView->setGeometry(10, 430, 300, 200);

  ScenarioFrame = new QGroupBox("Game Scenario", this);
  ScenarioFrame->setObjectName("ScenarioFrame");
  ScenarioFrame->setGeometry(320, 430, 420, 200);
  MakeLabel(ScenarioFrame, "Period", "Label1", 10, 24, 60, 24);
  ScenarioPeriodList = new QComboBox(ScenarioFrame);
  ScenarioPeriodList->setObjectName("ScenarioPeriodList");
  ScenarioPeriodList->setGeometry(80, 24, 120, 24);
  MakeLabel(ScenarioFrame, "Time", "Label2", 10, 56, 60, 24);
  ScenarioMinutesText = MakeText(ScenarioFrame, "ScenarioMinutesText", 80, 56, 40);
  MakeLabel(ScenarioFrame, "Min", "Label4", 124, 56, 30, 24);
  ScenarioSecondsText = MakeText(ScenarioFrame, "ScenarioSecondsText", 160, 56, 40);
  MakeLabel(ScenarioFrame, "Sec", "Label3", 204, 56, 30, 24);
  for (Side side : kSides) {
    const int y = 88 + 32 * (SideNumber(side) - 1);
    ScenarioPointsLabel[side] =
        MakeLabel(ScenarioFrame, side == Side::Visitor ? "Visitor Points" : "Home Points",
                  QString("ScenarioPointsLabel_%1").arg(SideNumber(side)), 10, y, 280, 24);
    ScenarioPointsText[side] =
        MakeText(ScenarioFrame, QString("ScenarioPointsText_%1").arg(SideNumber(side)), 300, y, 60);
  }
  MakeLabel(ScenarioFrame, "Situation", "Label5", 10, 156, 60, 24);
  ScenarioSituationList = new QComboBox(ScenarioFrame);
  ScenarioSituationList->setObjectName("ScenarioSituationList");
  ScenarioSituationList->setGeometry(80, 156, 320, 24);

  PlayCommand = new QPushButton("&Play", this);
  PlayCommand->setObjectName("PlayCommand");
  PlayCommand->setGeometry(760, 520, 220, 40);
  CancelCommand = new QPushButton("&Cancel", this);
  CancelCommand->setObjectName("CancelCommand");
  CancelCommand->setGeometry(760, 576, 220, 40);

  c_.Hide = [this] { hide(); };
  c_.MonthViewYear = MonthView->yearShown();
  c_.MonthViewMonth = MonthView->monthShown();
  connect(MonthView, &QCalendarWidget::currentPageChanged, this, [this](int year, int month) {
    c_.MonthViewYear = year;
    c_.MonthViewMonth = month;
  });
  connect(MonthView, &QCalendarWidget::clicked, this, [this](QDate date) {
    ::ZQGameTeams2008::ClickDate(p_, c_, date.year(), date.month(), date.day());
    c_.MonthViewYear = MonthView->yearShown();
    c_.MonthViewMonth = MonthView->monthShown();
    TeamList[Side::Visitor]->setFocus();
  });
  connect(ScenarioPeriodList, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (!drawing_) c_.ScenarioPeriodIndex = i;
  });
  connect(ScenarioSituationList, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (!drawing_) c_.ScenarioSituationIndex = i;
  });
  // Each scenario text is checked as it changes; a corrected text is shown at once.
  auto watch = [this](QLineEdit* box, std::string* text, std::function<void()> check) {
    connect(box, &QLineEdit::textChanged, this, [this, box, text, check](const QString& now) {
      if (drawing_) return;
      *text = now.toStdString();
      check();
      if (Q(*text) != now) box->setText(Q(*text));
    });
  };
  watch(ScenarioMinutesText, &c_.ScenarioMinutesText, [this] { ::ZQGameTeams2008::MinutesChanged(p_, c_); });
  watch(ScenarioSecondsText, &c_.ScenarioSecondsText, [this] { ::ZQGameTeams2008::SecondsChanged(p_, c_); });
  for (Side side : kSides) {
    watch(ScenarioPointsText[side], &c_.ScenarioPointsText[side],
          [this, side] { ::ZQGameTeams2008::PointsChanged(c_, side); });
  }
  connect(PlayCommand, &QPushButton::clicked, this, [this] {
    ::ZQGameTeams2008::PlayCommand(p_, c_);
    if (!c_.Hidden) Draw();
  });
  connect(CancelCommand, &QPushButton::clicked, this, [this] { ::ZQGameTeams2008::Cancel(p_, c_); });

  SetWindowTexture(*this, p_);
  ::ZQGameTeams2008::Load(p_, c_);
}

void ZQGameTeams2008::MakeSide(Side side, int x) {
  Frame[side] = new QGroupBox(side == Side::Visitor ? "Visiting Team" : "Home Team", this);
  Frame[side]->setObjectName(side == Side::Visitor ? "Frame1" : "Frame3");
  Frame[side]->setGeometry(x, 10, 480, 410);
  // The two folder lists stand side by side in the middle of the window, so that the league game panel
  // covers them and nothing else: the visitor's at the right of its frame, the home team's at the left.
  const int dirX = side == Side::Visitor ? 272 : 8;
  const int listX = side == Side::Visitor ? 8 : 216;
  TeamDir[side] = new QListWidget(Frame[side]);
  TeamDir[side]->setObjectName(QString("TeamDir_%1").arg(SideNumber(side)));
  TeamDir[side]->setGeometry(dirX, 24, 200, 150);
  TeamList[side] = new QListWidget(Frame[side]);
  TeamList[side]->setObjectName(QString("TeamList_%1").arg(SideNumber(side)));
  TeamList[side]->setGeometry(listX, 24, 256, 150);
  TeamList[side]->setFont(platform::FixedColumnFont());
  TeamLabel[side] =
      MakeLabel(Frame[side], "", QString("TeamLabel_%1").arg(SideNumber(side)), 8, 182, 464, 28);
  TeamLabel[side]->setAlignment(Qt::AlignCenter);
  TeamRosterPicture[side] =
      MakeLabel(Frame[side], "", QString("TeamRosterPicture_%1").arg(SideNumber(side)), 8, 216, 464, 186);
  TeamRosterPicture[side]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  TeamRosterPicture[side]->setFont(platform::FixedColumnFont(8));
  connect(TeamDir[side], &QListWidget::itemActivated, this, [this, side](QListWidgetItem* item) {
    ::ZQGameTeams2008::SetTeamDir(p_, c_, side, item->data(kPathRole).toString().toStdString());
    Draw();
  });
  connect(TeamList[side], &QListWidget::itemClicked, this, [this, side](QListWidgetItem* item) {
    ::ZQGameTeams2008::PickTeam(p_, c_, side, TeamList[side]->row(item));
    Draw();
  });
}

void ZQGameTeams2008::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  TakeOwnerIcon(*this);
  ::ZQGameTeams2008::Activate(p_, c_);
  Draw();
}

// The title bar's close leaves without a game, as Cancel does.
void ZQGameTeams2008::closeEvent(QCloseEvent* event) {
  if (!c_.Hidden) ::ZQGameTeams2008::Cancel(p_, c_);
  QDialog::closeEvent(event);
}

void ZQGameTeams2008::Draw() {
  drawing_ = true;
  setWindowTitle(Q(c_.Caption));
  for (Side side : kSides) {
    platform::FillFolderList(*TeamDir[side], Q(c_.TeamDir[side]), kPathRole);
    TeamList[side]->clear();
    for (const std::string& name : c_.TeamList[side]) TeamList[side]->addItem(Q(name));
    const auto& label = c_.TeamLabel[side];
    TeamLabel[side]->setText(Q(label.Caption));
    Paint(*TeamLabel[side], label.ForeColor, label.BackColor);
    QString roster;
    for (const std::string& line : c_.RosterLines[side]) roster += Q(line) + "\n";
    TeamRosterPicture[side]->setText(roster);
    Paint(*TeamRosterPicture[side], c_.RosterForeColor[side], c_.RosterBackColor[side]);
    // A side without a chosen team keeps the design's caption and look.
    const auto& points = c_.ScenarioPointsLabel[side];
    if (points.Caption.empty()) {
      ScenarioPointsLabel[side]->setText(side == Side::Visitor ? "Visitor Points" : "Home Points");
      ScenarioPointsLabel[side]->setPalette(QPalette());
      ScenarioPointsLabel[side]->setAutoFillBackground(false);
    } else {
      ScenarioPointsLabel[side]->setText(Q(points.Caption));
      Paint(*ScenarioPointsLabel[side], points.ForeColor, points.BackColor);
    }
    ScenarioPointsText[side]->setText(Q(c_.ScenarioPointsText[side]));
  }
  // The league game panel covers both folder lists, from the visitor's to the home team's.
  const QRect first = TeamDir[Side::Visitor]->geometry().translated(Frame[Side::Visitor]->pos());
  const QRect second = TeamDir[Side::Home]->geometry().translated(Frame[Side::Home]->pos());
  LeagueGamePicture->setGeometry(first.united(second));
  LeagueGamePicture->setVisible(c_.LeagueGamePictureVisible);
  LeagueGamePicture->raise();
  ScenarioFrame->setVisible(c_.ScenarioFrameVisible);
  ScenarioPeriodList->clear();
  for (const std::string& entry : c_.ScenarioPeriodList) ScenarioPeriodList->addItem(Q(entry));
  ScenarioPeriodList->setCurrentIndex(c_.ScenarioPeriodIndex);
  ScenarioMinutesText->setText(Q(c_.ScenarioMinutesText));
  ScenarioSecondsText->setText(Q(c_.ScenarioSecondsText));
  ScenarioSituationList->clear();
  for (const std::string& entry : c_.ScenarioSituationList) ScenarioSituationList->addItem(Q(entry));
  ScenarioSituationList->setCurrentIndex(c_.ScenarioSituationIndex);
  if (c_.MonthViewMonth >= 1 && c_.MonthViewMonth <= 12 &&
      (MonthView->yearShown() != c_.MonthViewYear || MonthView->monthShown() != c_.MonthViewMonth))
    MonthView->setCurrentPage(c_.MonthViewYear, c_.MonthViewMonth);
  drawing_ = false;
}

}  // namespace ui
