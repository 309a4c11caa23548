// The maker's tools window "ZqMakersToolForm": the maker's data tools grouped in frames. Tools not built
// yet keep their buttons, disabled.
#pragma once

#include <QDialog>
#include <map>
#include <string>

class QGroupBox;
class QPushButton;
struct Program;

namespace ui {

class ZqMakersToolForm : public QDialog {
  Q_OBJECT
 public:
  explicit ZqMakersToolForm(Program& p, QWidget* parent = nullptr);
  void ShowModal() { exec(); }

  QGroupBox *ToolsFrame = nullptr, *Frame2 = nullptr, *Frame1 = nullptr, *TestToolsFrame = nullptr;
  std::map<std::string, QPushButton*> Buttons;  // by object name
  QPushButton* ExitCommand = nullptr;

 private:
  Program& p_;
};

}  // namespace ui
