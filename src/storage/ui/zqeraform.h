// The era editor "Yearly Per Game Averages": the pro and college league averages of one season side by
// side, edited in place in p.era; OK saves them to the era file or not, then reads the file back.
#pragma once

#include <QDialog>
#include <array>
#include <cstddef>
#include <vector>

#include "storage/editors/era_editor.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
struct Program;

namespace platform {
class ScaleWithWindow;
}

namespace ui {

class ZQERAFORM : public QDialog {
  Q_OBJECT
 public:
  // Builds the window on season 2019. Takes the icon of `parent`'s window (the main window).
  explicit ZQERAFORM(Program& p, QWidget* parent = nullptr);

  // Shows the window modally and returns when it closes. True when OK hid it: the owner keeps the
  // window, and the next showing finds it as it was left. False when it was closed otherwise: the
  // owner destroys it, so that the next showing starts anew on 2019.
  bool ShowModal();

  // Shows the current season on both sides.
  void DisplayYear();
  int CurrentSeason() const { return currentSeason_; }

  QListWidget* YearList = nullptr;
  QLabel* YearLabel = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label10 = nullptr;
  // Index 0 pro play, 1 college play.
  std::vector<QGroupBox*> Frame1;
  std::vector<QLabel*> Label2;
  std::vector<QLineEdit*> GText;
  std::vector<QLabel*> Label3;
  std::vector<QLineEdit*> FGAText, FGMText, F3AText, F3MText, FTAText, FTMText;
  std::vector<QLabel*> Label4;
  std::vector<QLineEdit*> RebText, REBOText, AstText, TOText, BlkText, STText, PFText;
  // 0..2 pro field goals, threes, free throws; 3..5 the same for college.
  std::vector<QLabel*> Label6;
  QPushButton* OkCommand = nullptr;
  platform::ScaleWithWindow* ReSize1 = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildSide(int side);
  // The thirteen value boxes of a side, in the order of ::ZQERAFORM::EraBox.
  std::array<QLineEdit*, ::ZQERAFORM::kEraValueBoxes> ValueBoxes(std::size_t side) const;
  void YearListClick(int row);
  void BoxLostFocus(QLineEdit* box);
  void OkCommandClick();

  Program& p_;
  int currentSeason_;
};

}  // namespace ui
