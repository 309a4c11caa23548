// The about window "Veltro! Ruduvadodu": the program's edition and version. "Ok" hides it; the owner
// keeps it for the next showing.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
struct Program;

namespace ui {

class ZqAbout : public QDialog {
  Q_OBJECT
 public:
  explicit ZqAbout(Program& p, QWidget* parent = nullptr);

  // Shows the window modally; returns when "Ok" (or the close box) hides it.
  void ShowModal();

  QLabel* CurrentFileLabel = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Image1 = nullptr;
  QLabel* Image2 = nullptr;
  QPushButton* Command1 = nullptr;
};

}  // namespace ui
