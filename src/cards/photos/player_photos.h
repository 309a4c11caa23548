// The player photos: the roster screen's photos window (the team's players, the photo folder, the
// files that match a player's name, the photo, nickname and uniform edits and the default photo
// names), the card's window that assigns one new photo, and the editor of the team a player first
// played for. Every change goes to the player records of the team slot in memory; the window that
// loaded the team saves it.
#pragma once

#include <string>
#include <vector>

#include "program/team_slot.h"

struct Program;
struct PlayerRecord;

namespace ZQPHOTOS {

inline constexpr int kMaxPhotoFiles = 150000;

// The roster places 1..30 of `slot` whose team number is `team`, ordered by last name as stored
// (character codes, so capitals first; equal names keep their order).
std::vector<int> PlayerRows(const Program& p, TeamSlot slot, int team);
// A PLAYERlist line: the trimmed last name, a comma and the trimmed first name.
std::string PlayerListEntry(const PlayerRecord& r);

// The files of `folder` (no folders, no hidden files) in the order the listing gives them, at most
// kMaxPhotoFiles (a further name takes the last entry). A missing folder lists nothing.
std::vector<std::string> ListPhotoFolder(const std::string& folder);
// The photo list (1, 2 or 3) of entry j (1..count): the first, second and last third.
int PhotoListOf(int j, int count);

// 1 when `file` holds the player's last and first name (any case, anywhere), 2 his last name only, 0
// otherwise.
int MatchLevel(const std::string& file, const PlayerRecord& r);
// The suggested photos: the files of level 1 in order, then those of level 2.
std::vector<std::string> SuggestedPhotos(const std::vector<std::string>& files, const PlayerRecord& r);
// The entry (1..) of `files` that is the player's photo name without regard to case; 0 when none.
int PhotoEntryOf(const std::vector<std::string>& files, const PlayerRecord& r);

// What the nickname box stores for its text: trimmed, with a single quote at each end.
std::string NicknameToStore(const std::string& text);
// What the uniform box stores: blank for an empty box, else the leading number's shortest form cut to
// two characters ("07" stores 7, "00" 0, a letter 0).
std::string UniformToStore(const std::string& text);

// The edits of the player at `place` of `slot` (nothing for a place outside 1..30).
void SetNickname(Program& p, TeamSlot slot, int place, const std::string& text);
void SetUniform(Program& p, TeamSlot slot, int place, const std::string& text);
// "Use Photo": "No Photo Selected!" when nothing is chosen; else the photo name (cut to 25). True when
// stored.
bool UsePhoto(Program& p, TeamSlot slot, int place, const std::string& chosen);
void DeletePhoto(Program& p, TeamSlot slot, int place);
// "Delete All Assignments For This Team" and "Assign Photo To All Players", each after its question;
// rows 1..30 of the slot, filled or not. True on Yes.
bool DeleteAllPhotos(Program& p, TeamSlot slot);
bool AssignPhotoToAll(Program& p, TeamSlot slot, const std::string& chosen);

// "Default Photo Names": the format chosen (1 First_Last, 2 Last_First, 3 First,Last, 4 Last,First).
struct DefaultNames {
  bool FirstLast = false, LastFirst = false, ComaFirstLast = false, ComaLastFirst = false;
  bool YearPrefix = false, YearSuffix = false;
  std::string CustomSuffix;
  std::string Type = "jpg";
};
// The name built for first name `first`, last name `last`, year `year`: the format's name, the custom
// suffix or the year, cut to leave room for "." and the type within 25 characters and trimmed, then "."
// and the type.
std::string DefaultPhotoName(const DefaultNames& d, const std::string& first, const std::string& last,
                             int year);
// The command: the format check, the question with the sample of John Smith 1957, the names for rows
// 1..30 of the slot and "Player Photos Have Been Reset!". True when names were given.
bool DefaultPhotoCommand(Program& p, TeamSlot slot, const DefaultNames& d);

}  // namespace ZQPHOTOS

namespace ZqPlayerPhotoAssignment {

// The files File1 lists: names holding ".jpg", ".jpeg" or ".bmp" (any case), in the listing's order.
std::vector<std::string> PhotoFiles(const std::string& folder);

struct Window {
  std::string ChosenFile = "Blank.jpg";
  long long ChosenFileLength = 0;
};
// Form_Activate's captions for the player at `place` of `slot`.
struct Captions {
  std::string Caption, Assign, Delete, Internet;
};
Captions Activate(const Program& p, TeamSlot slot, int place, Window& w);
// File1_Click: the clicked name becomes the chosen file; its length counts when it is a picture name
// (".BMP", ".JPG", ".JPE", ".GIF", "JPEG" at its end) of more than 100 bytes, one file in the folder.
// Gives the path to preview (empty: no preview).
std::string FileClick(const std::string& folder, const std::string& name, Window& w);
// A preview that could not be drawn: the file counts for nothing.
void PreviewFailed(Window& w);
// Assign: "Can't assign a blank image!" while the chosen length is below 50; else the photo name (cut
// to 25). True when stored (the window closes).
bool Assign(Program& p, TeamSlot slot, int place, const Window& w);
// Delete: the photo name "Blank.jpg".
void Delete(Program& p, TeamSlot slot, int place);
// The web search for pictures of the player: an https address whose query q decodes to " First Last
// Ruduvadodu Images" (two blanks and " Ruduvadodu Images " for a place outside 1..30).
std::string InternetAddress(const Program& p, TeamSlot slot, int place);

}  // namespace ZqPlayerPhotoAssignment

namespace ZqChangeOriginalTeamForm {

// Form_Activate: the caption and the text the box shows.
std::string Caption(const Program& p, TeamSlot slot, int place);
std::string Text(const Program& p, TeamSlot slot, int place);
// SaveCommand: the text trimmed and padded to 3 characters as the original team.
void Save(Program& p, TeamSlot slot, int place, const std::string& text);

}  // namespace ZqChangeOriginalTeamForm
