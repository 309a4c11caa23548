// The team editor "Modify ...": one team's city, names, colours, pictures, type, sex, stock or draft,
// schedule strength, base year, anthem, time zone and real-life record. The form below is what the
// window's controls hold; the window draws it and forwards each act to one of these calls. A list
// selection or scroll value set here runs that control's handler when the value changes, as a user's
// change does.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "program/team_slot.h"

struct Program;

namespace ZQMODIFYTEAM {

inline const std::array<const char*, 2> kAnthems = {"United States", "Canada"};
inline const std::array<const char*, 4> kTimeZones = {"Eastern", "Central", "Mountain", "Pacific"};
inline const std::array<const char*, 4> kTeamTypes = {"Pro", "College", "ABA", "Olympic"};
inline const std::array<const char*, 2> kTeamSexes = {"Men", "Women"};
inline const std::array<const char*, 2> kTeamDrafts = {"Stock", "Draft"};
inline constexpr int kFirstYear = 1946;
inline constexpr int kYears = 105;  // 1946 .. 2050

// A colour sample: text colour, background colour (red + 256 green + 65536 blue) and text.
struct ColorSample {
  std::int32_t Fore = 0;
  std::int32_t Back = 0xFFFFFF;
  std::string Text;
};

// The seven pictures of the tabs, in the order of the file-name labels.
enum class Picture { Logo, Coach, UniformRoad, UniformHome, HalfCourt, FullCourt, Arena };
inline constexpr int kPictures = 7;

struct TeamEditorForm {
  bool LeagueScope = false;  // opened from "Team Information": any team may be picked
  // The team shown and the slot holding its players: the ones left current at each activation, then
  // the team list's choice (which it also leaves current in slot 1).
  int Team = 0;
  TeamSlot Slot;
  bool FillingControls = false;
  std::vector<int> ListedTeams;            // the team of TeamList entry k is ListedTeams[k]
  std::vector<std::string> TeamListItems;  // the cities
  int TeamListIndex = -1;
  std::string ShownAbbreviation;
  std::string Caption;
  std::string City, Nickname, Abbreviation, Coach, Arena, Wins, Losses;
  std::array<std::string, 4> Aka;  // 1..3
  int AnthemIndex = -1, TimeZoneIndex = -1, TeamTypeIndex = 0, TeamSexIndex = 0, TeamDraftIndex = 0;
  int YearIndex = -1;
  int SkedValue = 0;
  std::string SkedLabel = "0";
  ColorSample TeamLabel, RoadTeamLabel{0xFFFFFF, 0, ""}, ThirdLabel{0xFFFFFF, 0, ""};
  std::array<std::string, kPictures> FileNameLabels{};
  // The picture each image shows (a name in its folder); an image not cleared by a display keeps what
  // it showed.
  std::array<std::string, kPictures> Shown{};
};

// The activation (league scope or not): the year list and the team list filled and sorted by city,
// its first entry selected (which in league scope loads and shows that team), then the team shown.
void Form_Activate(Program& p, TeamEditorForm& f, bool leagueScope);
// Shows team f.Team in the form, repairing a time zone, anthem or schedule strength out of range
// and a black-on-black home sample in its record (DisplayTeam).
void DisplayTeam(Program& p, TeamEditorForm& f);

// The picture name stored for `kind` of team `shownTeam`, and its folder.
std::string StoredPicture(const Program& p, int shownTeam, Picture kind);
std::string PictureFolder(const Program& p, Picture kind);
// Assign (the name chosen in its list; empty when none) and Delete: the record changed in memory and
// the file-name labels redrawn.
void AssignPicture(Program& p, TeamEditorForm& f, Picture kind, const std::string& name);
void DeletePicture(Program& p, TeamEditorForm& f, Picture kind);

// A colour chosen (or the dialog cancelled with the sample's colour): stored at once and the team
// shown again. `button` 0 home foreground, 1 home background, 2 road foreground, 3 road background,
// 4 the third colour. The colour the dialog opens on is InitialColor.
std::int32_t InitialColor(const TeamEditorForm& f, int button);
void ColorChosen(Program& p, TeamEditorForm& f, int button, std::int32_t color);

// The handlers of the lists, the scroll bar and the base-year button; each runs when its value changes.
void SelectTeamType(Program& p, TeamEditorForm& f, int index);
void SelectTeamSex(Program& p, TeamEditorForm& f, int index);
void SelectTeamDraft(Program& p, TeamEditorForm& f, int index);
void SetSkedScroll(Program& p, TeamEditorForm& f, int value);
void YEARCommand_Click(Program& p, TeamEditorForm& f);

// "&Ok": the boxes copied into the records, the team saved in league scope, all team records written,
// in one procedure. False (told) when the save failed; the window is hidden either way.
bool Command1_Click(Program& p, TeamEditorForm& f);
// A team picked in league scope: the shown team copied and saved, then the picked one loaded and shown.
void TeamList_Click(Program& p, TeamEditorForm& f, int index);

}  // namespace ZQMODIFYTEAM
