// The two file-choice dialogs before a report is written to a file: the save dialog asks for a folder
// and a file name, the overwrite dialog what to do with a file that exists. Neither writes a file;
// their answers stay in p.exportFile for the caller.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Program;

namespace ZqMakerSaveFile {

// The dialog's showing: not cancelled, the folder is the open league's, no file name yet.
void Activate(Program& p);

// The files of `folder` whose names hold `extension` (in any case), sorted by name without regard to
// case: the dialog's file list.
std::vector<std::string> ListFiles(const std::string& folder, const std::string& extension);

// A click on a listed file: its name without the last four characters (the extension with its dot).
std::string ClickedFileName(const std::string& fileName);

// "Save" with the typed name: a blank name gives "You must enter a file name!" and false (the dialog
// stays); otherwise ExportFileName becomes the trimmed name and ExportExtension, and true (the dialog
// hides).
bool SaveCommand(Program& p, const std::string& typedName);

// "Cancel": folder and file name emptied, cancelled. Closing the window: cancelled only.
void CancelCommand(Program& p);
void CloseWindow(Program& p);

// The chosen file's path, or "" when the dialog gave no folder or no file name.
std::string ChosenPath(const Program& p);

}  // namespace ZqMakerSaveFile

namespace ZQDISKCHOICE {

// A file at `path` holding this many bytes or more is only written after the overwrite dialog.
inline constexpr std::uintmax_t kAskFromBytes = 20;

// True when the caller asks the overwrite dialog before writing the file at `path`.
bool MustAsk(const std::string& path);

// "&Overwrite file", "&Add to existing file", "&Cancel" (a beep comes first; closing the dialog in any
// other way answers the same).
void Command1(Program& p);
void Command2(Program& p);
void Command3(Program& p);

}  // namespace ZQDISKCHOICE
