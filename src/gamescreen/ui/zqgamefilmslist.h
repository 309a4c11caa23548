// The window "Game Films": the film files of the open league; a double-click loads the chosen film and
// shows it in the film viewer, modally, with the list behind it. "Ok" hides the list.
#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>

#include "gamescreen/ui/zqfilm.h"

class QLabel;
class QListWidget;
class QPushButton;
class QShowEvent;
struct Program;

namespace ui {

class ZQGameFilmsList : public QDialog {
  Q_OBJECT
 public:
  // Shows a window modally: `showModal` runs the window's own modal showing. The default runner just
  // calls it; a test puts a runner that works the window and returns without blocking.
  using ModalRunner = std::function<void(QDialog& window, const std::function<void()>& showModal)>;

  explicit ZQGameFilmsList(Program& p, QWidget* parent = nullptr);

  void ShowModal() { exec(); }
  // The window of `owner`, made on its first opening and kept (hidden) between openings.
  static ZQGameFilmsList& For(Program& p, QWidget* owner);
  static void ShowFor(Program& p, QWidget* owner);
  void setModalRunner(ModalRunner runner) { runModal_ = std::move(runner); }
  // The viewer, made on the first double-click and kept hidden afterwards.
  ZQFILM* viewer() const { return viewer_; }

  QListWidget* File1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QPushButton* Command1 = nullptr;

 protected:
  // Each showing lists the league folder's films afresh.
  void showEvent(QShowEvent* event) override;

 private:
  // Each time the window comes to the front: the league folder's films and the folder's name.
  void Activate();
  void File1_DblClick(const QString& name);

  Program& p_;
  ModalRunner runModal_;
  QPointer<ZQFILM> viewer_;
};

}  // namespace ui
