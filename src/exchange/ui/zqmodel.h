// The window "Veltro! Ruduvadodu Model League": the team league's folder (teams and rules), the
// folder to take the players from and the new league's folder, each chosen in a folder list or typed;
// "&Begin Model" writes the new league and hides the window.
#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QShowEvent;
struct Program;

namespace ui {

class ZQMODEL : public QDialog {
  Q_OBJECT
 public:
  explicit ZQMODEL(Program& p, QWidget* parent = nullptr);

  void ShowModal() { exec(); }

  // Opens a frame's folder list at `path` (its folders listed).
  void OpenFolderList(QListWidget* list, const QString& path);

  QGroupBox* OldFrame = nullptr;
  QComboBox* OldDrive = nullptr;
  QListWidget* OldDir = nullptr;
  QLineEdit* OldText = nullptr;
  QGroupBox* FromFrame = nullptr;
  QLineEdit* SourceText = nullptr;
  QComboBox* FromDrive = nullptr;
  QListWidget* FromDir = nullptr;
  QGroupBox* NewFrame = nullptr;
  QLineEdit* NewText = nullptr;
  QComboBox* NewDrive = nullptr;
  QListWidget* NewDir = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* CancelCommand = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void MakeFrame(QGroupBox*& frame, const char* caption, const char* prefix, QComboBox*& drive,
                 QListWidget*& dir, QLineEdit*& text, int x);
  void Command1Click();

  Program& p_;
};

}  // namespace ui
