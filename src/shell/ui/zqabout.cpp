#include "shell/ui/zqabout.h"

#include <QLabel>
#include <QPushButton>

#include "folders/help_documents.h"
#include "shell/ui/window_texture.h"

namespace ui {

ZqAbout::ZqAbout(Program& p, QWidget* parent) : QDialog(parent) {
  setObjectName("ZqAbout");
  setWindowTitle("Veltro! Ruduvadodu");
  setFixedSize(420, 260);

  // The two pictures of the window; the program ships none, so they stay empty.
  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setGeometry(20, 20, 120, 90);
  Image2 = new QLabel(this);
  Image2->setObjectName("Image2");
  Image2->setGeometry(280, 20, 120, 90);

  CurrentFileLabel = new QLabel(QString::fromStdString(::ZqAbout::EditionLine()), this);
  CurrentFileLabel->setObjectName("CurrentFileLabel");
  CurrentFileLabel->setAlignment(Qt::AlignCenter);
  CurrentFileLabel->setGeometry(20, 124, 380, 24);
  Label1 = new QLabel(QString::fromStdString(::ZqAbout::AboutWebLine()), this);
  Label1->setObjectName("Label1");
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setWordWrap(true);
  Label1->setGeometry(20, 154, 380, 44);

  Command1 = new QPushButton("Ok", this);
  Command1->setObjectName("Command1");
  Command1->setGeometry(160, 210, 100, 32);
  connect(Command1, &QPushButton::clicked, this, [this] { accept(); });

  // Form_Load: the owner's icon and the background picture.
  TakeOwnerIcon(*this);
  SetWindowTexture(*this, p);
}

void ZqAbout::ShowModal() { exec(); }

}  // namespace ui
