// The narrator translation editor: the user types a word, hears how the narrator says it, types how it
// should be said, hears that and saves it into the translation table, which is written at once.
#pragma once

#include <string>

#include "gamescreen/sound/sound_devices.h"

struct Program;

namespace ZqTranslationEditor {

// What the window shows: its two boxes, the confirmation label and which buttons are enabled.
struct EditorView {
  std::string NameText;
  std::string TranslationText;
  std::string TranslationSaveLabel;
  bool NameSpeechEnabled = false;
  bool TestTranslationEnabled = false;
  bool SaveTranslationEnabled = false;
};

// Each time the window comes up: empty boxes and label, the three buttons disabled.
void Form_Activate(EditorView& v);

// The user changed the name: the translation box shows the last table entry for it (or empties).
void NameText_Change(const Program& p, EditorView& v, const std::string& name);
// The translation changed (by the user or by the name's look-up).
void TranslationText_Change(EditorView& v, const std::string& translation);

// "Test Current Pronunciation": the name as the table says it, spoken; a beep without a name.
void NameSpeechCommand_Click(Program& p, const EditorView& v, ZqSoundSpeech::SpeechVoice& voice);
// "Test Translation": the translation as typed, spoken; a beep without one.
void TestTranslationCommand_Click(Program& p, const EditorView& v, ZqSoundSpeech::SpeechVoice& voice);
// "Save": every entry of the name gets the translation, or a new entry is added; the table is written.
// A beep without a name or a translation, or when the table is full.
void SaveTranslationCommand_Click(Program& p, EditorView& v);

}  // namespace ZqTranslationEditor
