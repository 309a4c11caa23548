#include "league/ui/zqratings.h"

#include <QCheckBox>
#include <QFont>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <exception>

#include "program/program.h"

namespace ui {

namespace {

constexpr int kTwipsPerPixel = 15;

// A place and size in twips, in pixels.
QRect Twips(int left, int top, int width, int height) {
  return {left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel, height / kTwipsPerPixel};
}

QFont Arial(double points, bool bold) {
  QFont font("Arial");
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

constexpr int kFrameWidth = 4200;
constexpr int kCheckHeight = 285;

QGroupBox* MakeFrame(QWidget* parent, const char* name, const char* caption, int top, int height) {
  auto* frame = new QGroupBox(caption, parent);
  frame->setObjectName(name);
  frame->setFont(Arial(9, true));
  frame->setGeometry(Twips(270, top, kFrameWidth, height));
  return frame;
}

QCheckBox* MakeCheck(QWidget* parent, const char* name, const char* caption, int left, int top, int width) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  box->setFont(Arial(9, false));
  box->setGeometry(Twips(left, top, width, kCheckHeight));
  return box;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption, int left) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setFont(Arial(9.75, true));
  button->setGeometry(Twips(left, 5760, 1800, 495));
  button->setAutoDefault(false);
  return button;
}

}  // namespace

zqratings::zqratings(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("zqratings");
  setWindowTitle("Generate Default Player Data");
  setFont(Arial(9, false));
  setFixedSize(Twips(0, 0, 4740, 6540).size());
  // Form_Load: the main window's icon.
  if (parent) setWindowIcon(parent->window()->windowIcon());

  constexpr int left = 315, right = 2340, columnWidth = 1935;
  Frame1 = MakeFrame(this, "Frame1", "Ratings", 135, 2340);
  ScoringCheck = MakeCheck(Frame1, "ScoringCheck", "Offense", left, 315, columnWidth);
  ShootingCheck = MakeCheck(Frame1, "ShootingCheck", "Shooting", left, 630, columnWidth);
  PassingCheck = MakeCheck(Frame1, "PassingCheck", "Passing", left, 945, columnWidth);
  RealInsidePctCheck = MakeCheck(Frame1, "RealInsidePctCheck", "Real Play Inside %", left, 1260, columnWidth);
  SalaryCheck = MakeCheck(Frame1, "SalaryCheck", "Salary", left, 1575, columnWidth);
  ReboundingCheck = MakeCheck(Frame1, "ReboundingCheck", "Rebounding", left, 1890, columnWidth);
  DefenseCheck = MakeCheck(Frame1, "DefenseCheck", "Defense", right, 315, 1770);
  DurabilityCheck = MakeCheck(Frame1, "DurabilityCheck", "Durability", right, 630, 1770);
  SportsmanshipCheck = MakeCheck(Frame1, "SportsmanshipCheck", "Sportsmanship", right, 945, 1770);
  ClutchCheck = MakeCheck(Frame1, "ClutchCheck", "Clutch", right, 1260, 1770);
  DunkCheck = MakeCheck(Frame1, "DunkCheck", "Dunk", right, 1575, 1770);

  Frame2 = MakeFrame(this, "Frame2", "Statistics", 2610, 1530);
  TurnoversCheck = MakeCheck(Frame2, "TurnoversCheck", "Turnovers", 360, 270, 1710);
  StealsCheck = MakeCheck(Frame2, "StealsCheck", "Steals", 360, 630, 1710);
  BlockedShotsCheck = MakeCheck(Frame2, "BlockedShotsCheck", "Blocked Shots", 360, 945, 1710);
  Label1 = new QLabel("Estimate statistics for seasons prior to the recording of this data.", Frame2);
  Label1->setObjectName("Label1");
  Label1->setFont(Arial(9, true));
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label1->setGeometry(Twips(2115, 405, 1935, 900));

  Frame3 = MakeFrame(this, "Frame3", "Availabilty", 4275, 720);
  AllSeasonCheck =
      MakeCheck(Frame3, "AllSeasonCheck", "Available Entire Season (Sept 1 - Aug 31)", 135, 270, 4035);

  MissingDataCheck = MakeCheck(this, "MissingDataCheck", "Create Missing Data Only!", 990, 5175, 3000);
  MissingDataCheck->setFont(Arial(9, true));

  Command2 = MakeButton(this, "Command2", "&Generate Data", 450);
  Command1 = MakeButton(this, "Command1", "&Cancel", 2700);

  // The missing-data box is the value the rating routines read; it starts clear with the window.
  p_.ratings.MissingDataCheck = false;
  connect(MissingDataCheck, &QCheckBox::toggled, this, [this](bool on) { p_.ratings.MissingDataCheck = on; });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2Click(); });
}

// The box goes with the window: a window made anew starts with it clear.
zqratings::~zqratings() { p_.ratings.MissingDataCheck = false; }

void zqratings::DropIfDiscarded(zqratings& window) {
  if (window.Discarded()) delete &window;
}

void zqratings::ShowModal(::zqratings::GenerateMode mode) {
  mode_ = mode;
  exec();
}

::zqratings::GenerateChoices zqratings::Choices() const {
  ::zqratings::GenerateChoices c;
  c.Scoring = ScoringCheck->isChecked();
  c.RealInsidePct = RealInsidePctCheck->isChecked();
  c.Shooting = ShootingCheck->isChecked();
  c.Passing = PassingCheck->isChecked();
  c.Rebounding = ReboundingCheck->isChecked();
  c.Defense = DefenseCheck->isChecked();
  c.AllSeason = AllSeasonCheck->isChecked();
  c.Durability = DurabilityCheck->isChecked();
  c.Sportsmanship = SportsmanshipCheck->isChecked();
  c.Salary = SalaryCheck->isChecked();
  c.Clutch = ClutchCheck->isChecked();
  c.Dunk = DunkCheck->isChecked();
  c.Turnovers = TurnoversCheck->isChecked();
  c.Steals = StealsCheck->isChecked();
  c.BlockedShots = BlockedShotsCheck->isChecked();
  return c;
}

void zqratings::reject() {
  discarded_ = true;
  QDialog::reject();
}

void zqratings::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    Command1->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

void zqratings::Command1Click() { accept(); }

void zqratings::Command2Click() {
  // A No to either question leaves everything as it was and the window open.
  if (!::zqratings::ConfirmGenerate(p_, mode_)) return;
  setCursor(Qt::WaitCursor);
  try {
    ::zqratings::GenerateDefaultData(p_, mode_, Choices());
  } catch (const std::exception& e) {
    // A team that could not be loaded or saved ends the run; the teams done before keep their data.
    p_.prompts->Message(e.what(), "Generate Default Player Data");
  }
  unsetCursor();
  accept();
}

}  // namespace ui
