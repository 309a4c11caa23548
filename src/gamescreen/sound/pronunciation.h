// How the narrator says a text: each word looked up in the user's translation table, then a few rules
// of its own (ordinals spelled out, name suffixes dropped). The table is the file
// "VLT-ZQ-Translate.csv" of the sounds folder: one "word,replacement" pair a line.
#pragma once

#include <string>
#include <string_view>

struct Program;

namespace ZqSoundSpeech {

constexpr const char* kTranslationFileName = "VLT-ZQ-Translate.csv";
// A file of this many bytes or fewer holds no entries and is not read.
constexpr int kEmptyTranslationFileBytes = 9;
// A text of more words than this is spoken as it came, only trimmed.
constexpr int kMostSpeechWords = 999;

// True when `word` and the table word are the same, without regard to case or the word's blanks.
bool TranslationMatches(std::string_view word, std::string_view tableWord);

// One word as the narrator says it: the table's replacements in the table's order (a later entry may
// translate an earlier one's replacement again, and of two entries for the word the later one wins),
// then the built-in rules.
std::string PronounceWord(const Program& p, std::string_view word);

// The text as the narrator says it: a blank before each word, one blank for each blank of the trimmed
// text, words the rules drop left empty between their blanks.
std::string PronounceText(const Program& p, std::string_view text);

// Adds the entries of the translation file to the table (the file is created empty when missing; at
// most SoundState::kMaxTranslations entries are kept).
void LoadTranslations(Program& p);

// Writes the whole table to the translation file. A field holding a comma or blanks at its ends is
// written in quotes, so that it reads back as one field; a double quote in a text is written as an
// apostrophe. False when the file cannot be written (it is then unchanged).
bool SaveTranslations(const Program& p);

// The translation file's path.
std::string TranslationFilePath(const Program& p);

}  // namespace ZqSoundSpeech
