// ZqEncEditNames ("Edit Encyclopedia Names"): edits the ten encyclopedia names; a renamed encyclopedia's
// seasons are copied to its new name. Kept after its first showing.
#pragma once

#include <QDialog>
#include <array>
#include <string>

#include "shell/ui/command_registry.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;
struct Program;

namespace ui {

class ZqEncEditNames : public QDialog {
  Q_OBJECT
 public:
  explicit ZqEncEditNames(Program& p, QWidget* parent = nullptr);

  std::array<QLineEdit*, 11> EncText{};  // 1..10
  std::array<QLabel*, 11> EncLabel{};    // 1..10
  QPushButton* Command1 = nullptr;       // "Save"
  QPushButton* Command2 = nullptr;       // "Cancel"

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Activate();
  void Command1Click();

  Program& p_;
  std::array<std::string, 10> oldNames_;
};

// ZqEditEncyclopediaTeamAbbreviations ("Edit Encyclopedia Team Abbreviations"): replaces one team
// abbreviation by another in every player season of the current encyclopedia. Kept after its first
// showing.
class ZqEditEncyclopediaTeamAbbreviations : public QDialog {
  Q_OBJECT
 public:
  explicit ZqEditEncyclopediaTeamAbbreviations(Program& p, QWidget* parent = nullptr);

  QLabel* Label1 = nullptr;
  QLineEdit* OldText = nullptr;
  QLineEdit* NewText = nullptr;
  QPushButton* EditCommand = nullptr;  // "Make Changes"
  QPushButton* Command1 = nullptr;     // "Exit"

 private:
  Program& p_;
};

// The owner's kept windows shown through `runModal`.
void ShowEncEditNames(Program& p, QWidget* owner, const ModalRunner& runModal);
void ShowEditEncyclopediaTeamAbbreviations(Program& p, QWidget* owner, const ModalRunner& runModal);

}  // namespace ui
