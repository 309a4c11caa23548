// The window "Game Finished" that closes a game: the final score in the teams' colours, the game MVP
// with his photo, the game's reports (box score, scoring summary, play log), its film, and the mailing
// of a league game's result.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

#include "base/mail_composer.h"
#include "program/game_tables.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QShowEvent;
struct Program;

namespace ui {

class ZQGAMEDONE : public QDialog {
  Q_OBJECT
 public:
  explicit ZQGAMEDONE(Program& p, QWidget* parent = nullptr);

  // Shows the window modally for the finished game; when it is closed, GameDoneShown is cleared.
  static void ShowFor(Program& p, QWidget* parent = nullptr);

  // The mail composer the two mail buttons open (the desktop's own unless a test puts another).
  void setMailComposer(std::unique_ptr<base::MailComposer> mail) { mail_ = std::move(mail); }
  // The film window that replays FilmPlays once "Film" has read them; none until it is installed.
  void setFilmWindow(std::function<void(Program&)> show) { filmWindow_ = std::move(show); }

  // Works out and shows the view again (the window's activation).
  void Refresh();

  BySide<QLabel*> TeamLabel{};
  BySide<QLabel*> PointsLabel{};
  QLabel* MVPLabel = nullptr;
  QLabel* MvpImage = nullptr;
  QPushButton* Command2 = nullptr;  // "View Box"
  QPushButton* ScoringCommand = nullptr;
  QPushButton* Command3 = nullptr;  // "PBP"
  QPushButton* GameFilmCommand = nullptr;
  QPushButton* Command1 = nullptr;  // "Exit"
  QGroupBox* EmailFrame = nullptr;
  QPushButton* SendBoxScoreCommand = nullptr;
  QPushButton* StatisticianCommand = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Runs a button's act, then activates the window again as it comes back from the report or film.
  void Act(const std::function<void()>& act);

  Program& p_;
  std::unique_ptr<base::MailComposer> mail_;
  std::function<void(Program&)> filmWindow_;
};

}  // namespace ui
