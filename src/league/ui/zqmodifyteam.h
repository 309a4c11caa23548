// The team editor "Modify ...": a team's names, record, anthem, time zone, type, sex, stock or draft,
// base year, schedule strength, colours and seven pictures. OK saves; Cancel only hides the window.
#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "league/organisation/team_editor.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;
class QTabWidget;
struct Program;

namespace ui {

class ZQMODIFYTEAM : public QDialog {
  Q_OBJECT
 public:
  explicit ZQMODIFYTEAM(Program& p, QWidget* parent = nullptr);

  // Shows the editor modally: in league scope (the main window's "Team Information") on any team of the
  // list, otherwise on team CurrentTeam held in slot SlotIndex.
  void ShowFor(bool leagueScope);
  // The colour dialog, opened on a colour; nullopt when cancelled. A test may give its own.
  std::function<std::optional<std::int32_t>(std::int32_t initial)> ChooseColor;

  const ::ZQMODIFYTEAM::TeamEditorForm& Form() const { return f_; }

  QListWidget* TeamList = nullptr;
  QLineEdit *CITYText = nullptr, *NicknameText = nullptr, *AbbrevText = nullptr, *COACHText = nullptr,
            *ARENAText = nullptr, *WinText = nullptr, *LossText = nullptr;
  std::vector<QLineEdit*> AkaText;  // 1..3
  QComboBox *AnthemList = nullptr, *TimeZoneList = nullptr, *TeamTypeList = nullptr, *TeamSexList = nullptr,
            *TeamDraftList = nullptr;
  QListWidget* YearList = nullptr;
  QPushButton* YEARCommand = nullptr;
  QScrollBar* SkedScroll = nullptr;
  QLabel* SkedLabel = nullptr;
  QLabel *TeamLabel = nullptr, *RoadTeamLabel = nullptr, *ThirdLabel = nullptr;
  std::vector<QPushButton*> ColorButtons;  // FOREGROUNDCommand .. Command7
  QTabWidget* SSTab1 = nullptr;
  std::vector<QListWidget*> FileList;      // by picture
  std::vector<QLabel*> Image;              // by picture
  std::vector<QLabel*> FileNameLabel;      // 0..6
  std::vector<QPushButton*> AssignButton;  // by picture
  std::vector<QPushButton*> DeleteButton;  // by picture
  QPushButton* Command1 = nullptr;         // "&Ok"
  QPushButton* Command2 = nullptr;         // "&Cancel"

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildPictureTab(int kind, const char* tab, const char* list, const char* image, const char* assign,
                       const char* assignCaption, const char* del, const char* deleteCaption,
                       const char* hint);
  void Draw();
  void DrawPictures();
  void FillFileLists();
  void Preview(int kind);

  Program& p_;
  ::ZQMODIFYTEAM::TeamEditorForm f_;
  bool leagueScope_ = false;
  bool drawing_ = false;
};

}  // namespace ui
