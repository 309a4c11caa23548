// The player editor "Modify Player": every field of one player of a loaded team slot, with the photo
// list, the overall defence at his positions, the real-statistics boxes (typed only while "Allow Stat
// Editing" is ticked), the playing-time adjustment and Create Stats. Made once and hidden by Save and
// Cancel, so that its lists and its statistic-editing switch live on between showings.
#pragma once

#include <QDialog>
#include <vector>

#include "league/player_editing/player_editor.h"
#include "program/roster_place.h"
#include "program/team_slot.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
struct Program;

namespace ui {

class ZqModifyPlayer : public QDialog {
  Q_OBJECT
 public:
  explicit ZqModifyPlayer(Program& p, QWidget* parent = nullptr);
  // The player the next showing edits: place `place` of team slot `slot`, of team `team`.
  void SetPlayer(TeamSlot slot, RosterPlace place, int team);
  ::ZqModifyPlayer::Editor& logic() { return logic_; }

  QLabel* PlayerLabel = nullptr;
  QLabel* TeamLabel = nullptr;
  QLabel* HeadingLabel = nullptr;  // " General Information", then the player's name
  QLabel* RatingsLabel = nullptr;
  QLabel* PositionsLabel = nullptr;
  QLabel* RealStatsLabel = nullptr;
  QLineEdit *FirstNameText = nullptr, *ShortNameText = nullptr, *LastNameText = nullptr;
  QLineEdit *NicknameText = nullptr, *UniformText = nullptr;
  QComboBox *HeightFeetList = nullptr, *HeightInchesList = nullptr, *WeightList = nullptr;
  QComboBox *AgeList = nullptr, *YearList = nullptr;
  std::vector<QLabel*> RatingLabel;    // 0..16
  std::vector<QComboBox*> RatingList;  // 0..16
  QComboBox *PrimaryPositionList = nullptr, *SecondaryPositionList = nullptr, *SpotPositionList = nullptr;
  std::vector<QLabel*> OverallRatingLabel;  // 1..3 (0 unused)
  QLineEdit* DebutYearText = nullptr;
  QComboBox* FavoriteShotList = nullptr;
  QLineEdit *FavoriteShotText = nullptr, *InfoCollegeText = nullptr, *InfoText = nullptr;
  QComboBox *PlayerTypeList = nullptr, *PlayerTypeSexList = nullptr;
  QLineEdit *OriginalTeamText = nullptr, *SalaryText = nullptr;
  QCheckBox* UsePlayerFirstNameCheck = nullptr;
  QGroupBox* AvailabilityFrame = nullptr;
  QLineEdit* SuspensionText = nullptr;
  QComboBox *StartMonthList = nullptr, *StartDayList = nullptr, *EndMonthList = nullptr,
            *EndDayList = nullptr;
  QGroupBox* InactiveFrame = nullptr;
  std::vector<QComboBox*> InactiveStartMonth, InactiveStartDay, InactiveStopMonth, InactiveStopDay;  // 1..5
  std::vector<QLabel*> StatLabel;                                                                    // 0..16
  std::vector<QLineEdit*> StatText;                                                                  // 0..16
  QCheckBox* AllStatEditingCheck = nullptr;
  QGroupBox* ProjectionFrame = nullptr;
  QLineEdit* ProjectionText = nullptr;
  std::vector<QPushButton*> ProjectionAdjustmentCommand;  // 0 "-", 1 "+"
  QGroupBox* PhotoFrame = nullptr;
  QListWidget* ImageList = nullptr;
  QLabel* PlayerImage = nullptr;
  QPushButton* RestoreOriginalPhotoCommand = nullptr;
  QGroupBox* CreateStatsFrame = nullptr;
  QComboBox *GameList = nullptr, *MinuteList = nullptr;
  std::vector<QLabel*> AttributeLabel;    // 0..9
  std::vector<QComboBox*> AttributeList;  // 0..9
  QPushButton* CreateStatsCommand = nullptr;
  QPushButton* SaveCommand = nullptr;
  QPushButton* CancelCommand = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // The form into the controls, and the user's entries back into the form.
  void Draw();
  void Collect();
  void DrawOverallLabels();
  void ShowPicture(const std::string& path, bool keepOnFailure);

  Program& p_;
  ::ZqModifyPlayer::Editor logic_;
  TeamSlot slot_{1};
  int place_ = 1, team_ = 0;
};

}  // namespace ui
