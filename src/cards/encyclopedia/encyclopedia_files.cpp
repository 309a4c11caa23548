#include "cards/encyclopedia/encyclopedia_files.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "program/program.h"
#include "storage/encyclopedia_file.h"
#include "storage/setup_file.h"

namespace ZQENCYCLOPEDIA {
namespace {

std::size_t SeasonIndex(int year) { return static_cast<std::size_t>(year - kEncFirstSeason); }

template <class R>
std::vector<R> ReadRecords(const std::string& path) {
  std::vector<R> records;
  if (path.empty()) return records;
  // Opening makes a missing file empty; one that cannot be made reads as empty, told to no one.
  try {
    base::CreateIfMissing(path);
  } catch (const base::FileError&) {
    return records;
  }
  base::RecordFile file(path, kEncRecordLength);
  const std::string bytes = file.readAll();
  const std::int64_t count = ZQLOAD::EncyclopediaRecordCount(bytes.size());
  records.resize(static_cast<std::size_t>(count));
  for (std::int64_t r = 0; r < count; ++r) {
    const std::size_t at = static_cast<std::size_t>(r) * kEncRecordLength;
    const std::size_t have = std::min(sizeof(R), bytes.size() - at);
    std::memcpy(static_cast<void*>(&records[static_cast<std::size_t>(r)]), bytes.data() + at, have);
  }
  return records;
}

template <class R>
void AppendRecords(const std::string& path, const std::vector<R>& records) {
  if (records.empty()) return;
  if (path.empty()) throw base::FileError("no encyclopedia file");
  base::RecordFile file(path, kEncRecordLength);
  const std::int64_t count = ZQLOAD::EncyclopediaRecordCount(file.length());
  std::string bytes(records.size() * kEncRecordLength, '\0');
  for (std::size_t i = 0; i < records.size(); ++i)
    std::memcpy(bytes.data() + i * kEncRecordLength, &records[i], sizeof(R));
  // The last record's slot is one byte short when the record is shorter than its slot.
  bytes.resize(bytes.size() - (kEncRecordLength - sizeof(R)));
  file.write(count + 1, bytes.data(), bytes.size());
}

// Replaces the file with an empty one, making it where it is missing.
void EmptyFile(const std::string& path) {
  if (path.empty()) return;
  base::RewriteRecordFile(path, kEncRecordLength, false, [](base::RecordFile&) {});
}

// All 15 characters of a name field, blanks included, in upper case.
std::string Upper15(const FixedText<15>& text) {
  std::string out = text.str();
  for (char& ch : out) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return out;
}

struct DuplicateKey {
  std::string first, last;
  std::array<int, 7> numbers{};
  bool operator==(const DuplicateKey&) const = default;
};

DuplicateKey KeyOf(const PlayerRecord& r) {
  const StatLine real = r.Stats[1], replay = r.Stats[2];
  return {Upper15(r.FirstName),
          Upper15(r.LastName),
          {r.BaseYear, real.Minutes, replay.Minutes, real.FieldGoalsAttempted, replay.FieldGoalsAttempted,
           real.FreeThrowsAttempted, replay.FreeThrowsAttempted}};
}

bool AskTwice(Program& p, const std::string& first, const std::string& second) {
  return p.prompts->AskYesNo(first, first) && p.prompts->AskYesNo(second, second);
}

void Tell(Program& p, const std::string& text) { p.prompts->Message(text, text); }

}  // namespace

std::string CurrentName(const Program& p) { return ZQLOAD::EncyclopediaName(p); }

std::string PlayerFilePathOf(const Program& p, const std::string& name) {
  if (name.empty() || !base::IsBareFileName(name) || p.folders.DataRoot.empty()) return "";
  return base::ResolveCase(base::JoinPath(p.folders.DataRoot, name));
}

std::string TeamFilePathOf(const Program& p, const std::string& name) {
  if (name.empty()) return "";
  return PlayerFilePathOf(p, name + "-Team");
}

std::string PlayerFilePath(const Program& p) { return PlayerFilePathOf(p, CurrentName(p)); }
std::string TeamFilePath(const Program& p) { return TeamFilePathOf(p, CurrentName(p)); }

std::int64_t RecordCount(const std::string& path) {
  if (path.empty()) return 0;
  return ZQLOAD::EncyclopediaRecordCount(base::FileLength(path));
}

std::vector<PlayerRecord> ReadPlayerFile(const std::string& path) { return ReadRecords<PlayerRecord>(path); }
std::vector<TeamRecord> ReadTeamFile(const std::string& path) { return ReadRecords<TeamRecord>(path); }

void AppendPlayers(const std::string& path, const std::vector<PlayerRecord>& players) {
  AppendRecords(path, players);
}
void AppendTeams(const std::string& path, const std::vector<TeamRecord>& teams) {
  AppendRecords(path, teams);
}

bool CountedPlayerSeason(const PlayerRecord& r) {
  return r.TeamNumber != 0 && r.TeamNumber != 999 && r.TeamNumber <= 720 && r.BaseYear >= kEncFirstSeason &&
         r.BaseYear <= kEncLastSeason;
}

std::string SeasonLabel(const Program& p, int year) {
  if (year < kEncFirstSeason || year > kEncLastSeason) return "";
  const bool player = p.encyclopedia.EncPlayerSeasons[SeasonIndex(year)] == 1;
  const bool team = p.encyclopedia.EncTeamSeasons[SeasonIndex(year)] == 1;
  if (player && team) return std::to_string(year) + " (Player and Team)";
  if (player) return std::to_string(year) + " (Player)";
  if (team) return std::to_string(year) + " (Team))";
  return "";
}

std::vector<std::string> SeasonLabels(const Program& p) {
  std::vector<std::string> labels;
  for (int year = kEncFirstSeason; year <= kEncLastSeason; ++year) {
    std::string label = SeasonLabel(p, year);
    if (!label.empty()) labels.push_back(std::move(label));
  }
  return labels;
}

std::vector<std::string> BuildSeasonsIncludedList(Program& p) {
  EncyclopediaState& e = p.encyclopedia;
  e.EncPlayerSeasons.fill(0);
  e.EncTeamSeasons.fill(0);
  for (const PlayerRecord& r : ReadPlayerFile(PlayerFilePath(p)))
    if (CountedPlayerSeason(r)) e.EncPlayerSeasons[SeasonIndex(r.BaseYear)] = 1;
  for (const TeamRecord& t : ReadTeamFile(TeamFilePath(p)))
    if (t.SeasonYear >= 1880 && t.SeasonYear <= kEncLastSeason && t.InUse == 1)
      e.EncTeamSeasons[SeasonIndex(t.SeasonYear)] = 1;
  std::vector<std::string> list = SeasonLabels(p);
  if (list.empty()) return {"None"};
  list.push_back("Seasons: All " + std::to_string(list.size()));
  return list;
}

std::string SeasonsListText(const std::vector<std::string>& list) {
  if (list.size() == 1 && list.front() == "None") return "";
  return "Seasons:" + std::to_string(list.empty() ? 0 : list.size() - 1);
}

std::vector<std::string> EncyclopediaList_Click(Program& p, int index) {
  if (index >= 0 && index < 10) p.settings.QXsetup.CurrentEncyclopedia = static_cast<std::uint8_t>(index + 1);
  ZQLOAD::SaveSetup(p);
  return BuildSeasonsIncludedList(p);
}

std::optional<std::string> SeasonsIncludedList_Click(const std::vector<std::string>& list,
                                                     const std::string& chosen) {
  if (list.size() == 1 && list.front() == "None") return std::nullopt;
  if (chosen.rfind("Seasons", 0) == 0) return std::string();
  return chosen;
}

bool CLEANENCYCLOPEDIA_Click(Program& p, const std::function<void(bool working)>& working) {
  const char* question = "Clean encyclopedia and remove duplicate entries?";
  if (!p.prompts->AskYesNo(question, question)) return false;
  const std::string path = PlayerFilePath(p);
  if (path.empty()) return false;
  // The look at the length makes a missing file empty; one that cannot be made holds nothing to clean.
  try {
    base::CreateIfMissing(path);
  } catch (const base::FileError&) {
    return false;
  }
  if (base::FileLength(path) <= 999) return false;
  // Kept (b): holding the file in AllPlayers would let the draft room save its seasons as league players.
  const std::vector<PlayerRecord> records = ReadPlayerFile(path);
  if (working) working(true);
  std::vector<DuplicateKey> keys;
  keys.reserve(records.size());
  for (const PlayerRecord& r : records) keys.push_back(KeyOf(r));
  std::vector<bool> duplicate(records.size(), false);
  std::vector<PlayerRecord> kept;
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (duplicate[i]) continue;
    for (std::size_t j = i + 1; j < records.size(); ++j)
      if (!duplicate[j] && keys[j] == keys[i]) duplicate[j] = true;
    kept.push_back(records[i]);
  }
  // The file is rebuilt beside the old one and renamed over it: a failure leaves it as it was.
  base::RewriteRecordFile(path, kEncRecordLength, false, [&kept](base::RecordFile& file) {
    for (std::size_t k = 0; k < kept.size(); ++k) file.writeRecord(static_cast<std::int64_t>(k) + 1, kept[k]);
  });
  if (working) working(false);
  Tell(p, "Cleanup Complete!");
  return true;
}

bool ERASEENCYCLOPEDIA_Click(Program& p) {
  if (!AskTwice(p, "Delete the entire encyclopedia?", "Confirm...Delete the entire encyclopedia?"))
    return false;
  const std::string players = PlayerFilePath(p), teams = TeamFilePath(p);
  EmptyFile(players);
  EmptyFile(teams);
  return true;
}

bool DELETEFOUNDRECORDS_Click(Program& p) {
  EncyclopediaState& e = p.encyclopedia;
  if (e.FoundRecords.empty()) {
    Tell(p, "No records found to delete!");
    return false;
  }
  if (!AskTwice(p, "Delete all found records?", "Confirm..Delete all found records?")) return false;
  const std::string path = e.FoundInTeamFile ? TeamFilePath(p) : PlayerFilePath(p);
  // A number past the end of the file (one shortened since the search) writes a deleted record there.
  if (!path.empty()) {
    base::RecordFile file(path, kEncRecordLength);
    for (const std::int32_t r : e.FoundRecords) {
      if (r < 1) continue;
      if (e.FoundInTeamFile) {
        TeamRecord t{};
        file.readRecord(r, t);
        t.InUse = 0;
        file.writeRecord(r, t);
      } else {
        PlayerRecord pr{};
        file.readRecord(r, pr);
        pr.TeamNumber = 0;
        file.writeRecord(r, pr);
      }
    }
  }
  BuildSeasonsIncludedList(p);
  return true;
}

}  // namespace ZQENCYCLOPEDIA

namespace ZqEncEditNames {

bool ValidName(const std::string& name) {
  return !name.empty() && numtext::CharCount(name) <= 20 && base::IsBareFileName(name) &&
         numtext::Trim(name) == name;
}

bool Command1_Click(Program& p, const std::vector<std::string>& boxes,
                    const std::vector<std::string>& oldNames) {
  SetupRecord& s = p.settings.QXsetup;
  for (int i = 1; i <= 10; ++i) {
    const std::size_t at = static_cast<std::size_t>(i - 1);
    const std::string typed = at < boxes.size() ? boxes[at] : "";
    if (numtext::Trim(typed).empty()) continue;
    // The name is the text as typed, cut to 20 characters.
    const std::string name = numtext::Left(typed, 20);
    const std::string text = numtext::Trim(name);
    if (!ValidName(text)) {
      const std::string message = "\"" + text +
                                  "\" cannot be an encyclopedia name: a name is 1 to 20 "
                                  "characters and one file name.";
      p.prompts->Message(message, "Edit Encyclopedia Names");
      continue;
    }
    s.EncName[i].set(name);
  }
  ZQLOAD::SaveSetup(p);
  for (int i = 1; i <= 10; ++i) {
    const std::size_t at = static_cast<std::size_t>(i - 1);
    const std::string oldName = at < oldNames.size() ? numtext::Trim(oldNames[at]) : "";
    const std::string newName = s.EncName[i].trimmed();
    if (numtext::UCase(oldName) == numtext::UCase(newName) || !ValidName(oldName)) continue;
    // Only the player file is carried over, under the new name in upper case; the team file keeps the old
    // name. A missing player file is created empty, under the old name in upper case, by the look at its
    // length.
    const std::string oldPlayers = ZQENCYCLOPEDIA::PlayerFilePathOf(p, numtext::UCase(oldName));
    const std::string newPlayers = ZQENCYCLOPEDIA::PlayerFilePathOf(p, numtext::UCase(newName));
    try {
      base::CreateIfMissing(oldPlayers);
      if (base::FileLength(oldPlayers) <= 100) continue;
    } catch (const base::FileError&) {
      continue;  // a player file that cannot be made holds nothing to carry over
    }
    if (base::PathExists(newPlayers)) {
      const std::string message = "The player file of \"" + newName + "\" exists already: the seasons of \"" +
                                  oldName + "\" were not copied to them.";
      p.prompts->Message(message, "Edit Encyclopedia Names");
      continue;
    }
    try {
      base::CopyFileSafely(oldPlayers, newPlayers);
    } catch (const base::FileError& e) {
      const std::string message = std::string("The seasons could not be copied: ") + e.what();
      p.prompts->Message(message, "Edit Encyclopedia Names");
    }
  }
  return true;
}

}  // namespace ZqEncEditNames

namespace ZqEditEncyclopediaTeamAbbreviations {

int EditCommand_Click(Program& p, const std::string& oldText, const std::string& newText,
                      const std::function<void(bool working)>& working) {
  const std::string oldAbbrev = numtext::Trim(oldText);
  if (oldAbbrev.empty()) {
    const char* text = "You Must Specify A New Abbreviation!";
    p.prompts->Message(text, text);
    return 0;
  }
  const std::string question =
      "Confirm: Change All Players With '" + oldAbbrev + "' to '" + numtext::Trim(newText) + "?";
  if (!p.prompts->AskYesNoStop(question, question)) return 0;
  if (working) working(true);
  const std::string path = ZQENCYCLOPEDIA::PlayerFilePath(p);
  const std::int64_t count = ZQENCYCLOPEDIA::RecordCount(path);
  // Kept (a): a count past the end of AllPlayers would send the all-star ranking past the table's end.
  const std::int64_t table = static_cast<std::int64_t>(p.league.AllPlayers.size()) - 1;
  p.league.AllPlayersCount = static_cast<int>(std::min(count, std::max<std::int64_t>(0, table)));
  int changed = 0;
  if (count > 0) {
    base::RecordFile file(path, ZQENCYCLOPEDIA::kEncRecordLength);
    for (std::int64_t r = 1; r <= count; ++r) {
      PlayerRecord pr{};
      file.readRecord(r, pr);
      if (pr.SeasonTeamAbbrev.trimmed() != oldAbbrev) continue;
      pr.SeasonTeamAbbrev.set(newText);
      file.writeRecord(r, pr);
      ++changed;
    }
  }
  if (working) working(false);
  const char* done = "Modification Complete!";
  p.prompts->Message(done, done);
  return changed;
}

}  // namespace ZqEditEncyclopediaTeamAbbreviations
