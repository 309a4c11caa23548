// The window "Narrator Translation Editor": the user types a word, hears how the narrator says it,
// types how it should be said, hears that and saves it into the narrator's translation table.
#pragma once

#include <QDialog>

#include "gamescreen/sound/sound_devices.h"
#include "gamescreen/sound/translation_editor.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;
struct Program;

namespace ui {

class ZqTranslationEditor : public QDialog {
  Q_OBJECT
 public:
  ZqTranslationEditor(Program& p, ZqSoundSpeech::SpeechVoice& voice, QWidget* parent = nullptr);

  QLabel* Label1 = nullptr;
  QLineEdit* NameText = nullptr;
  QLabel* Label2 = nullptr;
  QLineEdit* TranslationText = nullptr;
  QLabel* Label3 = nullptr;
  QPushButton* NameSpeechCommand = nullptr;
  QPushButton* TestTranslationCommand = nullptr;
  QPushButton* SaveTranslationCommand = nullptr;
  QPushButton* ExitCommand = nullptr;
  QLabel* TranslationSaveLabel = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Show();  // draws the view

  Program& p_;
  ZqSoundSpeech::SpeechVoice& voice_;
  ::ZqTranslationEditor::EditorView view_;
};

// Shows the editor modally.
void ShowTranslationEditor(Program& p, ZqSoundSpeech::SpeechVoice& voice, QWidget* parent = nullptr);

}  // namespace ui
