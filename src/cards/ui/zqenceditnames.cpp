#include "cards/ui/zqenceditnames.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <exception>
#include <string>
#include <vector>

#include "cards/encyclopedia/encyclopedia_files.h"
#include "platform/form_kit.h"
#include "platform/qt_conversions.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"

namespace ui {

namespace {

QLineEdit* NameEditorBox(QWidget* parent, const std::string& name, int x, int y, int w) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(platform::Q(name));
  box->setGeometry(x, y, w, 22);
  return box;
}

void TellEditorFailure(Program& p, const std::exception& e, const char* title) {
  p.prompts->Message(e.what(), title);
}

}  // namespace

ZqEncEditNames::ZqEncEditNames(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZqEncEditNames");
  setWindowTitle("Edit Encyclopedia Names");
  setFixedSize(300, 360);
  for (int i = 1; i <= 10; ++i) {
    const std::size_t at = static_cast<std::size_t>(i);
    EncLabel[at] = platform::Label(this, "", 10, 10 + 28 * (i - 1), 30);
    EncLabel[at]->setObjectName(platform::Q("EncLabel" + std::to_string(i)));
    EncText[at] = NameEditorBox(this, "EncText" + std::to_string(i), 44, 10 + 28 * (i - 1), 240);
  }
  Command1 = platform::Button(this, "Command1", "Save", 44, 300, 110);
  Command2 = platform::Button(this, "Command2", "Cancel", 174, 300, 110);
  connect(Command1, &QPushButton::clicked, this, &ZqEncEditNames::Command1Click);
  connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
  TakeOwnerIcon(*this);
}

void ZqEncEditNames::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) Activate();
}

void ZqEncEditNames::Activate() {
  for (int i = 1; i <= 10; ++i) {
    const std::size_t at = static_cast<std::size_t>(i);
    const std::string name = p_.settings.QXsetup.EncName[i].trimmed();
    EncLabel[at]->setText(QString::number(i));
    EncText[at]->setText(platform::Q(name));
    oldNames_[at - 1] = name;
  }
}

void ZqEncEditNames::Command1Click() {
  std::vector<std::string> boxes;
  for (int i = 1; i <= 10; ++i) boxes.push_back(EncText[static_cast<std::size_t>(i)]->text().toStdString());
  try {
    ::ZqEncEditNames::Command1_Click(p_, boxes, {oldNames_.begin(), oldNames_.end()});
  } catch (const std::exception& e) {
    TellEditorFailure(p_, e, "Edit Encyclopedia Names");
    return;
  }
  accept();
}

ZqEditEncyclopediaTeamAbbreviations::ZqEditEncyclopediaTeamAbbreviations(Program& p, QWidget* parent)
    : QDialog(parent), p_(p) {
  setObjectName("ZqEditEncyclopediaTeamAbbreviations");
  setWindowTitle("Edit Encyclopedia Team Abbreviations");
  setFixedSize(380, 170);
  Label1 = platform::Label(this, "Edit Current Encyclopedia Team Abbreviations", 10, 10, 360);
  Label1->setObjectName("Label1");
  platform::Label(this, "Current Abbreviation", 10, 44, 150);
  OldText = NameEditorBox(this, "OldText", 170, 44, 80);
  platform::Label(this, "Change To", 10, 74, 150);
  NewText = NameEditorBox(this, "NewText", 170, 74, 80);
  EditCommand = platform::Button(this, "EditCommand", "Make Changes", 10, 120, 170);
  Command1 = platform::Button(this, "Command1", "Exit", 200, 120, 170);
  connect(EditCommand, &QPushButton::clicked, this, [this] {
    OldText->setText(OldText->text().trimmed());
    // The hourglass stands on this window while the records are changed, not over the questions.
    const auto working = [this](bool on) {
      if (on) {
        setCursor(Qt::WaitCursor);
      } else {
        unsetCursor();
      }
    };
    try {
      ::ZqEditEncyclopediaTeamAbbreviations::EditCommand_Click(p_, OldText->text().toStdString(),
                                                               NewText->text().toStdString(), working);
    } catch (const std::exception& e) {
      unsetCursor();
      TellEditorFailure(p_, e, "Edit Encyclopedia Team Abbreviations");
    }
  });
  connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
  TakeOwnerIcon(*this);
}

void ShowEncEditNames(Program& p, QWidget* owner, const ModalRunner& runModal) {
  auto* window = owner != nullptr
                     ? owner->findChild<ZqEncEditNames*>("ZqEncEditNames", Qt::FindDirectChildrenOnly)
                     : nullptr;
  if (window == nullptr) window = new ZqEncEditNames(p, owner);
  runModal(*window, [window] { window->exec(); });
}

void ShowEditEncyclopediaTeamAbbreviations(Program& p, QWidget* owner, const ModalRunner& runModal) {
  auto* window = owner != nullptr ? owner->findChild<ZqEditEncyclopediaTeamAbbreviations*>(
                                        "ZqEditEncyclopediaTeamAbbreviations", Qt::FindDirectChildrenOnly)
                                  : nullptr;
  if (window == nullptr) window = new ZqEditEncyclopediaTeamAbbreviations(p, owner);
  runModal(*window, [window] { window->exec(); });
}

}  // namespace ui
