#include "storage/phrase_file.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/cp1252.h"
#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/builtin_phrases.h"
#include "storage/records/phrase_record.h"

namespace ZQLOAD {

namespace {

constexpr int kSlots = PhraseState::kSlots;
constexpr int kVariants = PhraseState::kVariants;
constexpr int kRecordCount = kSlots * kVariants;
constexpr std::uint64_t kCompleteReferenceLength = 150000;

// Index into a vector of all records of a file (record (s - 1) * 20 + v, numbered from 1).
std::size_t RecordIndex(int slot, int variant) {
  return static_cast<std::size_t>((slot - 1) * kVariants + variant - 1);
}

// The phrase comparisons test ASCII texts, so comparing bytes is comparing characters.
bool StartsWith(const std::string& text, std::string_view prefix) {
  return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}
bool EndsWith(const std::string& text, std::string_view suffix) {
  return text.size() >= suffix.size() &&
         text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Cuts the entry by `cut` and appends `ending`: the entry keeps its first (trimmed length - cut)
// characters, so that leading blanks stay at its front and the cut reaches as far into its words.
std::string ReplaceEnding(const std::string& text, std::size_t cut, std::string_view ending) {
  const std::size_t kept = numtext::CharCount(numtext::Trim(text)) - cut;
  return numtext::Left(text, kept) + std::string(ending);
}

// A phrase file name is a bare name in the program folder whose last three characters are "ZQP" in
// any case.
bool IsValidPhraseFileName(const std::string& name) {
  return base::IsBareFileName(name) && numtext::UCase(numtext::Right(name, 3)) == "ZQP";
}

void WriteAllRecords(base::RecordFile& file, const std::vector<PhraseRecord>& records) {
  file.write(1, records.data(), records.size() * sizeof(PhraseRecord));
}

// Keeps the reference file complete: one shorter than 150,000 bytes gets every slot's built-in phrase
// in all 20 variants.
void CompleteReferenceFile(Program& p) {
  std::string path = base::JoinPath(p.folders.ProgramFolder, kReferencePhraseFileName);
  if (base::FileLength(path) >= kCompleteReferenceLength) return;
  std::vector<PhraseRecord> records(kRecordCount);
  for (int s = 1; s <= kSlots; ++s) {
    for (int v = 1; v <= kVariants; ++v) records[RecordIndex(s, v)].Phrase.set(p.phrases.DefaultPhrases[s]);
  }
  base::RewriteRecordFile(path, sizeof(PhraseRecord), true,
                          [&](base::RecordFile& file) { WriteAllRecords(file, records); });
}

// Repairs wordings that older phrase files carry, in a fixed order. `table[s][1]` holds the slot's
// built-in phrase when this runs.
void RepairOldWordings(PhraseState& ph) {
  auto& table = ph.PhraseTable;

  // A file whose variant 2 of slot 201 does not end in "to" holds an older layout of slots 201..250:
  // they all take the built-in phrase.
  if (!EndsWith(numtext::Trim(table[201][2]), "to")) {
    for (int s = 201; s <= 250; ++s) {
      for (int v = 2; v <= kVariants; ++v) table[s][v] = numtext::Trim(table[s][1]);
    }
  }
  for (int v = 1; v <= kVariants; ++v) {
    if (StartsWith(table[119][v], "blocked")) table[119][v] = table[119][1];
  }
  table[208][4] = "rebound straight to";
  for (int v = 1; v <= kVariants; ++v) {
    if (numtext::Trim(table[221][v]) == "four point play opportunity!") table[221][v] = table[221][1];
  }
  for (int v = 1; v <= kVariants; ++v) {
    std::string& e = table[93][v];
    if (StartsWith(e, "stepped") || StartsWith(e, "his foo") || StartsWith(e, "dribble") ||
        StartsWith(e, "right o")) {
      e = "out of bounds";
    }
  }
  for (int v = 1; v <= kVariants; ++v) {
    if (StartsWith(table[223][v], "Euro")) table[223][v] = table[223][1];
  }
  for (int v = 1; v <= kVariants; ++v) {
    if (StartsWith(table[98][v], "that's that ball game")) table[98][v] = "that's the game";
  }
  for (int v = 1; v <= kVariants; ++v) {
    if (StartsWith(table[249][v], "give")) table[249][v] = table[249][1];
  }
  for (int v = 1; v <= kVariants; ++v) {
    if (StartsWith(table[250][v], "come")) table[250][v] = table[250][1];
  }
  for (int s : {102, 108}) {
    for (int v = 1; v <= kVariants; ++v) {
      std::string& e = table[s][v];
      if (EndsWith(e, "lay-up")) e = ReplaceEnding(e, 6, "layup");
      if (EndsWith(e, "Layup")) e = ReplaceEnding(e, 5, "layup");
    }
  }
  for (int v = 1; v <= kVariants; ++v) {
    if (EndsWith(table[120][v], "lay-up")) table[120][v] = ReplaceEnding(table[120][v], 6, "layup");
  }
  for (int v = 1; v <= kVariants; ++v) {
    if (EndsWith(table[120][v], "lay-up!")) table[120][v] = ReplaceEnding(table[120][v], 7, "layup!");
  }
  if (StartsWith(table[41][6], "quick")) table[41][6] = "shoots a quick jumper";
  if (StartsWith(table[37][5], "defended by")) table[37][5] = "fires a three";
  for (int v = 1; v <= kVariants; ++v) {
    std::string& e = table[42][v];
    if (StartsWith(e, "rebound")) e = "tips it in";
    if (StartsWith(e, "beautiful")) e = "tips it in";
  }
  for (int v = 1; v <= kVariants; ++v) {
    std::string& e = table[77][v];
    if (StartsWith(e, "followed")) e = "defended by";
    if (StartsWith(e, "chased")) e = "defended by";
    if (StartsWith(e, "watch")) e = "defended by";
  }
  for (int s : {128, 161}) {
    for (int v = 2; v <= kVariants; ++v) {
      if (StartsWith(table[s][v], "barks")) table[s][v] = "sets up the offense";
    }
  }
  for (int v = 10; v <= kVariants; ++v) {
    if (numtext::Trim(table[40][v]) == "a blur to the rim") table[40][v] = "drives to the hoop";
  }
  for (int v = 1; v <= kVariants; ++v) {
    if (StartsWith(numtext::Trim(table[106][v]), "he")) table[106][v] = "fakes";
  }
  if (StartsWith(table[74][2], "all alone")) {
    for (int v = 1; v <= 10; ++v) table[74][v] = "open jump shot";
    for (int v = 11; v <= 15; ++v) table[74][v] = "wide open jump shot";
    for (int v = 16; v <= 20; ++v) table[74][v] = "wide open jumper";
  }
  for (int s = 183; s <= 200; ++s) {
    for (int v = 1; v <= kVariants; ++v) {
      std::size_t length = numtext::CharCount(numtext::Trim(table[s][v]));
      if (length < 5) table[s][v] = ph.DefaultPhrases[s];
      if (s == 190 && length < 11) table[s][v] = ph.DefaultPhrases[s];
    }
  }
  if (StartsWith(table[20][20], "muscling")) table[20][20] = "in the paint";

  // An old misspelling in slot 147 ("didn't like that call"): the rest of the wording is kept.
  if (StartsWith(table[147][13], "doesn't loke")) {
    table[147][13] = "doesn't like" + table[147][13].substr(std::string_view("doesn't loke").size());
  }
  // Slot 221 ("chance for a four point play!") is a whole exclaimed line: a variant without its "!"
  // gets one, in place of its last character when it already fills a 40-character record, so that the
  // wording stays the same over saves and loads.
  for (int v = 1; v <= kVariants; ++v) {
    std::string& e = table[221][v];
    if (EndsWith(e, "!")) continue;
    if (numtext::CharCount(e) >= sizeof(PhraseRecord::Phrase)) {
      e = numtext::Left(e, sizeof(PhraseRecord::Phrase) - 1);
    }
    e += "!";
  }
}

}  // namespace

void LoadPhraseTables(Program& p) {
  PhraseState& ph = p.phrases;
  FillOrdinalWords(ph);
  FillPassPhrases(ph);
  FillMissPhrases(ph);
  FillDefaultPhrases(ph);

  CompleteReferenceFile(p);

  // The stored setting keeps any blanks around the name; only an invalid name is replaced.
  // Kept (d): a name from the settings file that is not a bare file name ("../x.zqp") would open or
  // create a file outside the program folder; it counts as invalid.
  std::string name = p.settings.QXsetup.PhraseFileName.trimmed();
  if (!IsValidPhraseFileName(name)) {
    p.settings.QXsetup.PhraseFileName.set(kDefaultPhraseFileName);
    name = kDefaultPhraseFileName;
  }

  // A missing file is created empty; one that cannot be made ends the load with the error. The bytes
  // past the end of a short file count as blanks; a zero byte the file holds stays a character.
  const std::string path = base::JoinPath(p.folders.ProgramFolder, name);
  base::CreateIfMissing(path);
  std::string bytes(kRecordCount * sizeof(PhraseRecord), ' ');
  {
    base::RecordFile file(path, sizeof(PhraseRecord));
    const std::uint64_t length = file.length();
    file.read(1, bytes.data(), bytes.size());
    if (length < bytes.size()) bytes.replace(length, bytes.size() - length, bytes.size() - length, ' ');
  }
  ph.PhraseTable.assign(kSlots + 1, PhraseState::SlotVariants{});
  for (int s = 1; s <= kSlots; ++s) {
    for (int v = 1; v <= kVariants; ++v) {
      const std::string_view record(bytes.data() + RecordIndex(s, v) * sizeof(PhraseRecord),
                                    sizeof(PhraseRecord));
      std::string phrase = base::Cp1252ToUtf8(record.substr(0, record.find_last_not_of(' ') + 1));
      ph.PhraseTable[s][v] = phrase.empty() ? ph.DefaultPhrases[s] : phrase;
    }
    ph.PhraseTable[s][1] = ph.DefaultPhrases[s];
  }

  RepairOldWordings(ph);
  FillMonthNames(ph);
}

void SavePhraseFile(Program& p) {
  std::string name = p.settings.QXsetup.PhraseFileName.trimmed();
  // Kept (d): a name from the settings file that is not a bare file name would write a file outside
  // the program folder; it ends the save as an invalid name does.
  if (!base::IsBareFileName(name)) throw base::FileError("invalid phrase file name: \"" + name + "\"");
  std::vector<PhraseRecord> records(kRecordCount);
  for (int s = 1; s <= kSlots; ++s) {
    for (int v = 1; v <= kVariants; ++v)
      records[RecordIndex(s, v)].Phrase.set(p.phrases.PhraseTable.at(s)[v]);
  }
  // The new file starts as a copy of the old one, so records beyond 6,000 are kept.
  base::RewriteRecordFile(base::JoinPath(p.folders.ProgramFolder, name), sizeof(PhraseRecord), true,
                          [&](base::RecordFile& file) { WriteAllRecords(file, records); });
}

}  // namespace ZQLOAD
