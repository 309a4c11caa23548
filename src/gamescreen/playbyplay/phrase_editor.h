// The phrase editor as logic: the variants of phrase slots 1 to 250 shown and edited in the phrase
// table, the usage level, a search of all phrases, and the phrase files of the program folder
// (switch, save, save under a new name, delete). The window draws PhraseEditor and forwards each act.
#pragma once

#include <array>
#include <string>
#include <vector>

struct Program;

namespace ZQDESCRIPS {

constexpr int kEditedSlots = 250;

// What the editor shows, and its own variables.
struct PhraseEditor {
  int CurrentSlot = 1;
  std::vector<std::string> PBPlist;     // rows for slots 1..250
  int PBPlistIndex = -1;                // selected row, -1 = none
  std::string PBPframe;                 // variant 1 between single quotes
  std::array<std::string, 21> PBPtext;  // variants 1..20
  std::array<std::string, 5> UsageLabel{"", "50% Usage", "10% Usage", "1% Usage", ".5% Usage"};
  int DescriptionUsageIndex = -1;  // row of the usage list, -1 = none
  std::string SampleUsageLabel;
  std::vector<std::string> SearchList;
  std::string Label8;  // "Current Play-By-Play File: " and the file
  bool SaveAsFrameVisible = false;
  bool Hidden = false;
};

// The five rows of the usage list.
const std::array<const char*, 5>& UsageRows();
// The phrase files of the program folder (names holding ".ZQp" in any case), sorted.
std::vector<std::string> PhraseFiles(const Program& p);
// Variant 1 of `slot` placed where the narration puts the names around it.
std::string SamplePlacement(int slot, const std::string& phrase);

void Form_Activate(Program& p, PhraseEditor& e);
void DisplayPbp(Program& p, PhraseEditor& e);
void PBPlist_Click(Program& p, PhraseEditor& e, int row);
void PBPtext_Change(Program& p, PhraseEditor& e, int index, const std::string& text);
void DescriptionUsageList_Click(Program& p, PhraseEditor& e, int row);
void SearchCommand_Click(Program& p, PhraseEditor& e, const std::string& searchText);
void SearchList_Click(Program& p, PhraseEditor& e, int row);
void PbpFileList_Click(Program& p, PhraseEditor& e, const std::string& name);
void SaveCommand_Click(Program& p, PhraseEditor& e);
void CancelCommand_Click(Program& p, PhraseEditor& e);
void DeleteCommand_Click(Program& p, PhraseEditor& e);
void SaveAsCommand_Click(Program& p, PhraseEditor& e);
void Label9_Click(Program& p, PhraseEditor& e);
// Saves the table under `saveAsText` + ".ZQp" and makes that file current. False (nothing done) for an
// empty name or one that is not a single file name of the program folder.
bool SmallSaveAsCommandCommand_Click(Program& p, PhraseEditor& e, const std::string& saveAsText);

}  // namespace ZQDESCRIPS
