#include "gamescreen/sound/pronunciation.h"

#include <array>
#include <utility>
#include <vector>

#include "base/cp1252.h"
#include "base/delimited_text.h"
#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "program/program.h"

namespace ZqSoundSpeech {

namespace {

// The built-in words, compared in lower case; the first that matches applies.
constexpr std::array<std::pair<std::string_view, std::string_view>, 18> kBuiltInWords{{
    {"9", "nine"},
    {"ii", ""},
    {"iii", ""},
    {"jr.", ""},
    {"jr", ""},
    {"sr.", ""},
    {"sr", ""},
    {"1st", "first"},
    {"2nd", "second"},
    {"3rd", "third"},
    {"4th", "fourth"},
    {"5th", "fifth"},
    {"6th", "sixth"},
    {"7th", "seventh"},
    {"8th", "eighth"},
    {"9th", "ninth"},
    {"10th", "tenth"},
    // A first name the voice gets wrong.
    {"giannis", "yahnis"},
}};

// The dash between the teams of the opening is said as "and" during the game's first second.
bool OpeningSecond(const Program& p) {
  const GameState& g = p.session.game;
  return g.Period == 1 && g.GameClock >= p.league.LeagueRules.MinutesPerPeriod * 600 - 10;
}

// A field as the file holds it: as typed, with no quotes.
// Guard (b): a comma, a line break or a quote ahead of the text would split the field or swallow the next one
// when the file is read back, shifting every later pair; such a field is written in quotes, a quote inside it
// as an apostrophe and a line break as a blank.
std::string FileField(std::string_view text) {
  std::string f(text);
  const std::size_t first = f.find_first_not_of(" \t");
  const bool quote =
      f.find_first_of(",\r\n") != std::string::npos || (first != std::string::npos && f[first] == '"');
  if (!quote) return f;
  for (char& c : f) {
    if (c == '"') c = '\'';
    if (c == '\r' || c == '\n') c = ' ';
  }
  return "\"" + f + "\"";
}

}  // namespace

bool TranslationMatches(std::string_view word, std::string_view tableWord) {
  return numtext::UCase(numtext::TrimView(word)) == numtext::UCase(tableWord);
}

std::string PronounceWord(const Program& p, std::string_view word) {
  // Each entry is compared with the word as replaced so far, so that an entry may translate an earlier
  // entry's replacement again; and with the word itself, so that of two entries for one word the later
  // one is said.
  std::string w(word);
  for (const TranslationEntry& e : p.sound.Translations) {
    if (TranslationMatches(w, e.Word) || TranslationMatches(word, e.Word)) w = e.Replacement;
  }
  const std::string lower = numtext::LCase(w);
  if (!lower.empty()) {
    for (const auto& [from, to] : kBuiltInWords) {
      if (lower == from) return std::string(to);
    }
  }
  if (lower == "-" && OpeningSecond(p)) return "and";
  return w;
}

std::string PronounceText(const Program& p, std::string_view text) {
  const std::string_view trimmed = numtext::TrimView(text);
  std::vector<std::string> words(1);
  for (const char c : trimmed) {
    if (c == ' ') {
      words.emplace_back();
      continue;
    }
    if (static_cast<int>(words.size()) > kMostSpeechWords) return std::string(trimmed);
    words.back().push_back(c);
  }
  std::string out;
  out.reserve(trimmed.size() + 8);
  for (const std::string& w : words) {
    out += ' ';
    out += PronounceWord(p, numtext::TrimView(w));
  }
  return out;
}

std::string TranslationFilePath(const Program& p) {
  return base::ResolveCase(p.folders.SoundsFolder + kTranslationFileName);
}

void LoadTranslations(Program& p) {
  const std::optional<std::string> bytes = base::ReadOrCreateFile(TranslationFilePath(p));
  if (!bytes || bytes->size() <= static_cast<std::size_t>(kEmptyTranslationFileBytes)) return;
  base::DelimitedReader reader(*bytes);
  std::vector<TranslationEntry>& table = p.sound.Translations;
  while (!reader.atEnd() && static_cast<int>(table.size()) < SoundState::kMaxTranslations) {
    TranslationEntry e;
    reader.next(e.Word);
    reader.next(e.Replacement);  // an odd field count leaves the last word's replacement empty
    table.push_back(std::move(e));
  }
}

bool SaveTranslations(const Program& p) {
  std::string text;
  for (const TranslationEntry& e : p.sound.Translations) {
    text += FileField(e.Word);
    text += ',';
    text += FileField(e.Replacement);
    text += "\r\n";
  }
  try {
    base::RewriteWholeFile(TranslationFilePath(p), base::Utf8ToCp1252(text));
  } catch (const base::FileError&) {
    return false;
  }
  return true;
}

}  // namespace ZqSoundSpeech
