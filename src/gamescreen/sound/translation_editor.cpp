#include "gamescreen/sound/translation_editor.h"

#include "base/numtext.h"
#include "gamescreen/sound/narrator_voice.h"
#include "gamescreen/sound/pronunciation.h"
#include "program/program.h"

namespace ZqTranslationEditor {

void Form_Activate(EditorView& v) { v = EditorView{}; }

void TranslationText_Change(EditorView& v, const std::string& translation) {
  v.TranslationText = translation;
  if (numtext::TrimView(translation).empty()) return;
  if (!numtext::TrimView(v.NameText).empty()) v.SaveTranslationEnabled = true;
  v.TestTranslationEnabled = true;
  v.TranslationSaveLabel.clear();
}

void NameText_Change(const Program& p, EditorView& v, const std::string& name) {
  v.NameText = name;
  TranslationText_Change(v, "");
  for (const TranslationEntry& e : p.sound.Translations) {
    if (ZqSoundSpeech::TranslationMatches(name, numtext::TrimView(e.Word)))
      TranslationText_Change(v, e.Replacement);
  }
  if (!numtext::TrimView(name).empty()) {
    v.NameSpeechEnabled = true;
    v.TranslationSaveLabel.clear();
  }
}

void NameSpeechCommand_Click(Program& p, const EditorView& v, ZqSoundSpeech::SpeechVoice& voice) {
  std::string text = numtext::Trim(v.NameText);
  if (text.empty()) {
    p.prompts->Beep();
    return;
  }
  for (const TranslationEntry& e : p.sound.Translations) {
    if (ZqSoundSpeech::TranslationMatches(v.NameText, numtext::TrimView(e.Word))) text = e.Replacement;
  }
  ZqSoundSpeech::SpeakText(p, voice, text);
}

void TestTranslationCommand_Click(Program& p, const EditorView& v, ZqSoundSpeech::SpeechVoice& voice) {
  if (numtext::TrimView(v.TranslationText).empty()) {
    p.prompts->Beep();
    return;
  }
  std::string text = v.TranslationText;
  ZqSoundSpeech::SpeakText(p, voice, text);
}

void SaveTranslationCommand_Click(Program& p, EditorView& v) {
  const std::string name = numtext::Trim(v.NameText), translation = numtext::Trim(v.TranslationText);
  if (name.empty() || translation.empty()) {
    p.prompts->Beep();
    return;
  }
  std::vector<TranslationEntry>& table = p.sound.Translations;
  bool matched = false;
  for (TranslationEntry& e : table) {
    if (ZqSoundSpeech::TranslationMatches(name, numtext::TrimView(e.Word))) {
      e.Replacement = v.TranslationText;
      matched = true;
    }
  }
  if (!matched) {
    if (static_cast<int>(table.size()) >= SoundState::kMaxTranslations) {
      p.prompts->Beep();
      return;
    }
    table.push_back({name, translation});
  }
  if (!ZqSoundSpeech::SaveTranslations(p)) {
    p.prompts->Message("The narrator translations could not be written to " +
                       ZqSoundSpeech::TranslationFilePath(p) + ". The change holds until the program ends.");
  }
  v.TranslationSaveLabel = "'" + name + "' - '" + translation + "' Saved!";
  NameText_Change(p, v, "");
  TranslationText_Change(v, "");
  v.SaveTranslationEnabled = v.TestTranslationEnabled = v.NameSpeechEnabled = false;
}

}  // namespace ZqTranslationEditor
