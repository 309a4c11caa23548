// The window that gives the player on the card a new photo from the photo folder, removes his photo
// or searches the web for pictures of him.
#pragma once

#include <QDialog>
#include <QPixmap>

#include "cards/photos/player_photos.h"
#include "platform/shell_open.h"

class QLabel;
class QListWidget;
class QPushButton;
struct Program;

namespace ui {

class ZqPlayerPhotoAssignment : public QDialog {
  Q_OBJECT
 public:
  ZqPlayerPhotoAssignment(Program& p, TeamSlot slot, int place, QWidget* parent = nullptr);

  // Form_Activate: the folder's pictures, the captions and the card's picture.
  void Activate(const QPixmap& current);
  void setUrlOpener(platform::UrlOpener open) { openUrl_ = std::move(open); }

  QListWidget* File1 = nullptr;
  QLabel* TempImage = nullptr;
  QLabel* CurrentImage = nullptr;
  QPushButton* AssignCommand = nullptr;
  QPushButton* DeleteCommand = nullptr;
  QPushButton* InternetCommand = nullptr;
  QPushButton* ExitCommand = nullptr;

 private:
  void File1_Click(const QString& name);

  Program& p_;
  TeamSlot slot_;
  int place_;
  ::ZqPlayerPhotoAssignment::Window w_;
  platform::UrlOpener openUrl_ = platform::DesktopOpenUrl;
};

// Shows the window modally for the player at `place` of `slot`; `current` is the card's picture.
void ShowPlayerPhotoAssignment(Program& p, TeamSlot slot, int place, const QPixmap& current,
                               const platform::UrlOpener& open, QWidget* owner);

}  // namespace ui
