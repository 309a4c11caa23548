#include "gamescreen/ui/zqtranslationeditor.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "platform/form_kit.h"
#include "program/program.h"

namespace ui {

namespace {

QLineEdit* Box(QWidget* parent, const char* name, int x, int y, int w) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setGeometry(x, y, w, 24);
  return box;
}

void SetText(QLineEdit* box, const std::string& text) {
  const QString t = QString::fromStdString(text);
  if (box->text() != t) box->setText(t);
}

}  // namespace

ZqTranslationEditor::ZqTranslationEditor(Program& p, ZqSoundSpeech::SpeechVoice& voice, QWidget* parent)
    : QDialog(parent), p_(p), voice_(voice) {
  setObjectName("ZqTranslationEditor");
  setWindowTitle("Narrator Translation Editor");
  setFont(QFont("Arial", 9));
  if (parent != nullptr) setWindowIcon(parent->window()->windowIcon());
  setFixedSize(440, 250);

  Label1 = platform::Label(this, "Player, Team or Word to Translate", 20, 14, 400);
  Label1->setObjectName("Label1");
  NameText = Box(this, "NameText", 20, 36, 250);
  Label2 = platform::Label(this, "Translation", 20, 70, 400);
  Label2->setObjectName("Label2");
  TranslationText = Box(this, "TranslationText", 20, 92, 250);
  Label3 = platform::Label(this, "Note: Text is not case sensitive.", 20, 124, 400);
  Label3->setObjectName("Label3");
  NameSpeechCommand = platform::Button(this, "NameSpeechCommand", "Test Current Pronunciation", 280, 35, 145);
  TestTranslationCommand = platform::Button(this, "TestTranslationCommand", "Test Translation", 280, 91, 145);
  SaveTranslationCommand = platform::Button(this, "SaveTranslationCommand", "Save", 20, 160, 120);
  ExitCommand = platform::Button(this, "ExitCommand", "Exit", 305, 160, 120);
  TranslationSaveLabel = platform::Label(this, "", 20, 205, 400);
  TranslationSaveLabel->setObjectName("TranslationSaveLabel");

  // Typing goes to the logic; what the program sets is drawn from the view and not sent again.
  connect(NameText, &QLineEdit::textEdited, this, [this](const QString& text) {
    ::ZqTranslationEditor::NameText_Change(p_, view_, text.toStdString());
    Show();
  });
  connect(TranslationText, &QLineEdit::textEdited, this, [this](const QString& text) {
    ::ZqTranslationEditor::TranslationText_Change(view_, text.toStdString());
    Show();
  });
  connect(NameSpeechCommand, &QPushButton::clicked, this,
          [this] { ::ZqTranslationEditor::NameSpeechCommand_Click(p_, view_, voice_); });
  connect(TestTranslationCommand, &QPushButton::clicked, this,
          [this] { ::ZqTranslationEditor::TestTranslationCommand_Click(p_, view_, voice_); });
  connect(SaveTranslationCommand, &QPushButton::clicked, this, [this] {
    ::ZqTranslationEditor::SaveTranslationCommand_Click(p_, view_);
    Show();
  });
  connect(ExitCommand, &QPushButton::clicked, this, &QDialog::hide);
}

void ZqTranslationEditor::showEvent(QShowEvent* event) {
  ::ZqTranslationEditor::Form_Activate(view_);
  Show();
  QDialog::showEvent(event);
}

void ZqTranslationEditor::Show() {
  SetText(NameText, view_.NameText);
  SetText(TranslationText, view_.TranslationText);
  TranslationSaveLabel->setText(QString::fromStdString(view_.TranslationSaveLabel));
  NameSpeechCommand->setEnabled(view_.NameSpeechEnabled);
  TestTranslationCommand->setEnabled(view_.TestTranslationEnabled);
  SaveTranslationCommand->setEnabled(view_.SaveTranslationEnabled);
}

void ShowTranslationEditor(Program& p, ZqSoundSpeech::SpeechVoice& voice, QWidget* parent) {
  ZqTranslationEditor window(p, voice, parent);
  window.exec();
}

}  // namespace ui
