// The phrase editor "Veltro! Ruduvadodu Play-By-Play": the variants of the narration's phrase slots
// 1 to 250, how a phrase sits beside the names, the usage level, a search of all phrases, and the
// phrase files of the program folder (switch, save, save under a new name, delete). Shown modally; Save
// and Exit hide it, and each showing reloads the phrases and shows slot 1.
#pragma once

#include <QDialog>
#include <array>

#include "gamescreen/playbyplay/phrase_editor.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QShowEvent;
struct Program;

namespace ui {

class ZQDESCRIPS : public QDialog {
  Q_OBJECT
 public:
  explicit ZQDESCRIPS(Program& p, QWidget* parent = nullptr);

  void ShowModal() { exec(); }
  // The window of `owner`, made on its first opening and kept (hidden) between openings.
  static ZQDESCRIPS& For(Program& p, QWidget* owner);
  static void ShowFor(Program& p, QWidget* owner);
  // Shows CurrentSlot.
  void DisplayPbp();

  QListWidget* PBPlist = nullptr;
  QLabel* Label1 = nullptr;
  QGroupBox* PBPframe = nullptr;
  std::array<QLineEdit*, 21> PBPtext{};  // 1..20
  std::array<QLabel*, 5> UsageLabel{};   // 1..4
  QComboBox* DescriptionUsageList = nullptr;
  QLabel* SampleUsageLabel = nullptr;
  QLineEdit* SearchText = nullptr;
  QPushButton* SearchCommand = nullptr;
  QListWidget* SearchList = nullptr;
  QListWidget* PbpFileList = nullptr;
  QLabel* Label8 = nullptr;
  QPushButton* SaveCommand = nullptr;
  QPushButton* CancelCommand = nullptr;
  QPushButton* DeleteCommand = nullptr;
  QPushButton* SaveAsCommand = nullptr;
  QGroupBox* SaveAsFrame = nullptr;
  QLineEdit* SaveAsText = nullptr;
  QPushButton* SmallSaveAsCommandCommand = nullptr;
  QLabel* Label9 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Draws the editor's view, re-reads the file list, and hides the window once Save or Exit ran.
  void Draw();

  Program& p_;
  ::ZQDESCRIPS::PhraseEditor e_;
};

}  // namespace ui
