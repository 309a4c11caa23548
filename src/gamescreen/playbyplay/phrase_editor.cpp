#include "gamescreen/playbyplay/phrase_editor.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <utility>

#include "base/index.h"
#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "gamescreen/films/film_viewer.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/phrase_file.h"
#include "storage/setup_file.h"

namespace ZQDESCRIPS {

namespace {

using base::Ix;

using Ranges = std::initializer_list<std::pair<int, int>>;

bool In(int slot, Ranges ranges) {
  for (const auto& [from, to] : ranges) {
    if (slot >= from && slot <= to) return true;
  }
  return false;
}

// Usage labels of levels 0..4 for the four groups of variants.
constexpr std::array<std::array<const char*, 4>, 5> kUsageShares{{{"50%", "10%", "1%", ".5%"},
                                                                  {"35%", "10%", "3%", "1%"},
                                                                  {"20%", "10%", "4%", "2%"},
                                                                  {"15%", "5%", "5%", "4%"},
                                                                  {"5%", "5%", "5%", "5%"}}};

std::string CurrentFile(const Program& p) { return p.settings.QXsetup.PhraseFileName.trimmed(); }

void ShowCurrentFile(const Program& p, PhraseEditor& e) {
  e.Label8 = "Current Play-By-Play File: " + CurrentFile(p);
}

// Saves the table to the current file; a failure is reported and the editor goes on.
bool Save(Program& p) {
  try {
    ZQLOAD::SavePhraseFile(p);
    return true;
  } catch (const base::FileError& err) {
    p.prompts->Message(std::string("The play-by-play file could not be saved: ") + err.what(),
                       "Play-By-Play");
    return false;
  }
}

void Reload(Program& p) {
  try {
    ZQLOAD::LoadPhraseTables(p);
  } catch (const base::FileError& err) {
    p.prompts->Message(std::string("The play-by-play file could not be read: ") + err.what(), "Play-By-Play");
  }
}

void ShowSlotAgain(Program& p, PhraseEditor& e) {
  e.PBPlistIndex = e.CurrentSlot - 1;
  DisplayPbp(p, e);
  ShowCurrentFile(p, e);
}

}  // namespace

const std::array<const char*, 5>& UsageRows() {
  static constexpr std::array<const char*, 5> kRows{"50% / 10% / 1% / .5%", "35% / 10% / 3% / 1%",
                                                    "20% / 10% / 4% / 2%", "15% / 5% / 5% / 4%",
                                                    "5% / 5% / 5% / 5%"};
  return kRows;
}

std::vector<std::string> PhraseFiles(const Program& p) {
  return ZQGameFilmsList::FilesHolding(p.folders.ProgramFolder, ".ZQP");
}

std::string SamplePlacement(int slot, const std::string& phrase) {
  if (slot == 22) return "PLAYER " + phrase + " PLAYER";
  if (In(slot, {{71, 71}, {233, 234}})) return "PLAYER1 and PLAYER2 " + phrase;
  if (slot == 94) return "PLAYER/TEAM " + phrase;
  if (In(slot, {{206, 206}, {246, 247}})) return phrase + " PLAYER/TEAM";
  if (In(slot, {{81, 81}, {131, 134}, {161, 161}, {197, 197}})) return "TEAM " + phrase;
  if (In(slot,
         {{3, 3},     {5, 5},     {7, 21},    {25, 25},   {27, 27},   {32, 32},   {34, 35},   {37, 37},
          {39, 42},   {47, 49},   {55, 55},   {57, 62},   {67, 67},   {69, 70},   {72, 73},   {76, 76},
          {82, 84},   {86, 87},   {107, 107}, {109, 109}, {113, 113}, {118, 118}, {120, 120}, {125, 125},
          {128, 128}, {136, 138}, {140, 143}, {145, 145}, {147, 147}, {149, 149}, {152, 152}, {154, 154},
          {158, 158}, {164, 165}, {172, 173}, {175, 180}, {190, 193}, {195, 195}, {199, 199}, {207, 207},
          {209, 211}, {214, 218}, {220, 220}, {223, 223}, {225, 225}, {229, 229}, {235, 236}, {239, 240},
          {243, 243}, {248, 248}}))
    return "PLAYER " + phrase;
  if (In(slot,
         {{1, 2},     {4, 4},     {6, 6},     {23, 24},   {26, 26},   {30, 30},   {36, 36},   {51, 52},
          {68, 68},   {77, 79},   {103, 104}, {111, 111}, {117, 117}, {119, 119}, {121, 121}, {135, 135},
          {144, 144}, {148, 148}, {159, 160}, {162, 162}, {168, 168}, {174, 174}, {184, 189}, {200, 205},
          {208, 208}, {226, 227}, {232, 232}, {241, 242}, {249, 250}}))
    return phrase + " PLAYER";
  return phrase;
}

void Form_Activate(Program& p, PhraseEditor& e) {
  e.Hidden = false;
  ShowCurrentFile(p, e);
  DescriptionUsageList_Click(p, e, p.settings.QXsetup.DescriptionUsage);
  Reload(p);
  e.PBPlist.clear();
  e.PBPlistIndex = -1;
  const auto& defaults = p.phrases.DefaultPhrases;
  for (int slot = 1; slot <= kEditedSlots; ++slot) {
    e.PBPlist.push_back(numtext::CStr(slot) + " " + defaults[Ix(slot)] +
                        (slot >= 9 && slot <= 20 ? "*" : ""));
  }
  e.CurrentSlot = 1;
  DisplayPbp(p, e);
}

void DisplayPbp(Program& p, PhraseEditor& e) {
  e.CurrentSlot = std::clamp(e.CurrentSlot, 1, kEditedSlots);
  const auto& variants = p.phrases.PhraseTable.at(Ix(e.CurrentSlot));
  e.PBPframe = "'" + numtext::RTrim(variants[1]) + "'";
  for (int i = 1; i <= 20; ++i) {
    const std::string shown = numtext::Trim(variants[Ix(i)]);
    if (shown != e.PBPtext[Ix(i)]) PBPtext_Change(p, e, i, shown);
  }
  e.SampleUsageLabel = SamplePlacement(e.CurrentSlot, numtext::Trim(variants[1]));
}

void PBPlist_Click(Program& p, PhraseEditor& e, int row) {
  if (row < 0 || row >= kEditedSlots) return;
  e.PBPlistIndex = row;
  e.CurrentSlot = row + 1;
  DisplayPbp(p, e);
}

void PBPtext_Change(Program& p, PhraseEditor& e, int index, const std::string& text) {
  if (index < 1 || index > 20) return;
  e.PBPtext[Ix(index)] = text;
  p.phrases.PhraseTable.at(Ix(e.CurrentSlot))[Ix(index)] = numtext::RTrim(text);
}

void DescriptionUsageList_Click(Program& p, PhraseEditor& e, int row) {
  // A stored level outside the list shows no row and changes nothing.
  if (row < 0 || row > 4) {
    e.DescriptionUsageIndex = -1;
    return;
  }
  e.DescriptionUsageIndex = row;
  p.settings.QXsetup.DescriptionUsage = static_cast<std::uint8_t>(row);
  ZQLOAD::SaveSetup(p);
  for (int g = 1; g <= 4; ++g) e.UsageLabel[Ix(g)] = kUsageShares[Ix(row)][Ix(g - 1)];
}

void SearchCommand_Click(Program& p, PhraseEditor& e, const std::string& searchText) {
  e.SearchList.clear();
  const std::string wanted = numtext::UCase(numtext::Trim(searchText));
  for (int slot = 1; slot <= kEditedSlots; ++slot) {
    for (int v = 1; v <= 20; ++v) {
      const std::string& variant = p.phrases.PhraseTable.at(Ix(slot))[Ix(v)];
      const std::string text = numtext::UCase(numtext::Left(variant, 40 + wanted.size()));
      bool match = false;
      for (std::size_t from = 0; from < 40 && !match; ++from) {
        const std::string piece = from < text.size() ? text.substr(from, wanted.size()) : "";
        match = piece == wanted;
      }
      if (match) e.SearchList.push_back(numtext::RightField(numtext::CStr(slot), 3) + " " + variant);
    }
  }
}

void SearchList_Click(Program& p, PhraseEditor& e, int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= e.SearchList.size()) return;
  const int slot = static_cast<int>(numtext::Val(numtext::Left(e.SearchList[Ix(row)], 3)));
  if (slot >= 1 && slot <= kEditedSlots) PBPlist_Click(p, e, slot - 1);
}

void PbpFileList_Click(Program& p, PhraseEditor& e, const std::string& name) {
  e.SaveAsFrameVisible = false;
  Save(p);
  const std::string question = "Change play-by-play file to " + name + "?";
  if (!p.prompts->AskYesNo(question, question)) return;
  Save(p);
  p.settings.QXsetup.PhraseFileName.set(name);
  ZQLOAD::SaveSetup(p);
  Reload(p);
  ShowSlotAgain(p, e);
}

void SaveCommand_Click(Program& p, PhraseEditor& e) {
  Save(p);
  e.Hidden = true;
}

void CancelCommand_Click(Program& p, PhraseEditor& e) {
  Save(p);
  Reload(p);
  e.Hidden = true;
}

void DeleteCommand_Click(Program& p, PhraseEditor& e) {
  const std::string name = CurrentFile(p);
  if (numtext::UCase(name) == numtext::UCase(kDefaultPhraseFileName)) {
    const std::string refusal = "You may not delete the standard play-by-play file!";
    p.prompts->Message(refusal, refusal);
    return;
  }
  const std::string question = "Delete " + name + "?";
  if (!p.prompts->AskYesNo(question, question)) return;
  // Kept (d): a name from the settings file that is no single file name would delete outside the folder.
  if (base::IsBareFileName(name)) {
    std::error_code ec;
    std::filesystem::remove(base::ResolveCase(base::JoinPath(p.folders.ProgramFolder, name)), ec);
  }
  p.settings.QXsetup.PhraseFileName.set(kDefaultPhraseFileName);
  Reload(p);
  ZQLOAD::SaveSetup(p);
  ShowSlotAgain(p, e);
}

void SaveAsCommand_Click(Program&, PhraseEditor& e) { e.SaveAsFrameVisible = true; }
void Label9_Click(Program&, PhraseEditor& e) { e.SaveAsFrameVisible = false; }

bool SmallSaveAsCommandCommand_Click(Program& p, PhraseEditor& e, const std::string& saveAsText) {
  std::string name = numtext::Trim(saveAsText);
  if (name.ends_with(".ZQp")) name.resize(name.size() - 4);
  // One file name of the program folder that the 50-character setting holds whole.
  if (name.empty() || !base::IsBareFileName(name + ".ZQp") || numtext::CharCount(name) + 4 > 50) return false;
  Save(p);
  e.SaveAsFrameVisible = false;
  p.settings.QXsetup.PhraseFileName.set(name + ".ZQp");
  Save(p);
  ZQLOAD::SaveSetup(p);
  Reload(p);
  ShowSlotAgain(p, e);
  return true;
}

}  // namespace ZQDESCRIPS
