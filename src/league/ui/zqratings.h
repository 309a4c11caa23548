// The window "Generate Default Player Data": boxes for the default ratings, statistics and availability
// to generate, and Generate for the team on the roster screen or for every team of the league. Both
// buttons hide the window (the owner keeps it, its boxes as they were left); the close box discards it.
#pragma once

#include <QDialog>

#include "league/ratings/generate_default_data.h"

class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QPushButton;
struct Program;

namespace ui {

class zqratings : public QDialog {
  Q_OBJECT
 public:
  // Builds the window with every box clear (the missing-data box too). Takes the icon of `parent`'s
  // window (the main window).
  explicit zqratings(Program& p, QWidget* parent = nullptr);
  ~zqratings() override;

  // After a showing: a window that its close box discarded is destroyed, so that the next opening
  // starts with every box clear.
  static void DropIfDiscarded(zqratings& window);

  // Shows the window modally to generate in `mode`; returns when a button hides it or it is closed.
  void ShowModal(::zqratings::GenerateMode mode);
  // Sets the mode the next Generate works in (ShowModal sets it too).
  void SetMode(::zqratings::GenerateMode mode) { mode_ = mode; }
  // True once the close box closed the window: the owner destroys it, so that the next use starts with
  // every box clear.
  bool Discarded() const { return discarded_; }

  // The generation boxes as ticked.
  ::zqratings::GenerateChoices Choices() const;

  QGroupBox* Frame1 = nullptr;  // "Ratings"
  QCheckBox* ScoringCheck = nullptr;
  QCheckBox* ShootingCheck = nullptr;
  QCheckBox* PassingCheck = nullptr;
  QCheckBox* RealInsidePctCheck = nullptr;
  QCheckBox* SalaryCheck = nullptr;
  QCheckBox* ReboundingCheck = nullptr;
  QCheckBox* DefenseCheck = nullptr;
  QCheckBox* DurabilityCheck = nullptr;
  QCheckBox* SportsmanshipCheck = nullptr;
  QCheckBox* ClutchCheck = nullptr;
  QCheckBox* DunkCheck = nullptr;
  QGroupBox* Frame2 = nullptr;  // "Statistics"
  QCheckBox* TurnoversCheck = nullptr;
  QCheckBox* StealsCheck = nullptr;
  QCheckBox* BlockedShotsCheck = nullptr;
  QLabel* Label1 = nullptr;
  QGroupBox* Frame3 = nullptr;  // availability
  QCheckBox* AllSeasonCheck = nullptr;
  QCheckBox* MissingDataCheck = nullptr;
  QPushButton* Command2 = nullptr;  // "&Generate Data"
  QPushButton* Command1 = nullptr;  // "&Cancel"

  // The close box (and any close but the buttons') discards the window.
  void reject() override;

 protected:
  // Escape presses Cancel.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Command1Click();
  void Command2Click();

  Program& p_;
  ::zqratings::GenerateMode mode_ = ::zqratings::GenerateMode::One;
  bool discarded_ = false;
};

}  // namespace ui
