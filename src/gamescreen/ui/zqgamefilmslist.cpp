#include "gamescreen/ui/zqgamefilmslist.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>

#include "gamescreen/films/film_viewer.h"
#include "gamescreen/ui/tool_controls.h"
#include "gamescreen/ui/zqfilm.h"
#include "platform/form_kit.h"
#include "shell/ui/window_texture.h"

namespace ui {

using tool::NamedLabel;
using tool::Q;

ZQGameFilmsList::ZQGameFilmsList(Program& p, QWidget* parent)
    : QDialog(parent),
      p_(p),
      runModal_([](QDialog&, const std::function<void()>& showModal) { showModal(); }) {
  setObjectName("ZQGameFilmsList");
  setWindowTitle("Game Films");
  resize(420, 400);
  TakeOwnerIcon(*this);
  SetWindowTexture(*this, p_);
  Label2 = NamedLabel(this, "Label2", "", 10, 8, 400);
  File1 = tool::List(this, "File1", 10, 32, 400, 280);
  Label1 = NamedLabel(this, "Label1", "Double-click to view game.", 10, 318, 400);
  Command1 = platform::Button(this, "Command1", "Ok", 150, 360, 120);
  connect(File1, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { File1_DblClick(item->text()); });
  connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
}

ZQGameFilmsList& ZQGameFilmsList::For(Program& p, QWidget* owner) {
  return tool::Kept<ZQGameFilmsList>(p, owner);
}
void ZQGameFilmsList::ShowFor(Program& p, QWidget* owner) { For(p, owner).ShowModal(); }

void ZQGameFilmsList::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  Activate();
}

void ZQGameFilmsList::Activate() {
  // The list is pointed at the program folder and then at the league folder: read afresh, no row chosen.
  File1->clear();
  tool::Fill(File1, ::ZQGameFilmsList::FilmFiles(p_), -1);
  Label2->setText(Q(::ZQGameFilmsList::FolderLabel(p_)));
}

void ZQGameFilmsList::File1_DblClick(const QString& name) {
  // A film that cannot be read is shown as a film without plays.
  ::ZQGameFilmsList::File1_DblClick(p_, name.toStdString());
  if (viewer_ == nullptr) viewer_ = new ZQFILM(p_, this);
  ZQFILM* film = viewer_;
  runModal_(*film, [film] { film->ShowModal(); });
  Activate();  // the list comes to the front again
}

}  // namespace ui
