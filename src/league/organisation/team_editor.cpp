#include "league/organisation/team_editor.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "base/index.h"
#include "base/numtext.h"
#include "base/rollback_journal.h"
#include "league/transactions/all_or_nothing.h"
#include "league/transactions/transactions_window.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/records/game_plan_record.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"
#include "storage/team_file.h"
#include "teams/team_left.h"
#include "teams/team_loader.h"

namespace ZQMODIFYTEAM {

namespace {

using base::Ix;

constexpr std::int32_t kWhite = 16777215;

TeamRecord& Shown(Program& p, int team) { return p.league.Teams[Ix(std::clamp(team, 0, kTeamNumbers - 1))]; }
const TeamRecord& Shown(const Program& p, int team) {
  return p.league.Teams[Ix(std::clamp(team, 0, kTeamNumbers - 1))];
}

GamePlanRecord& Plan(Program& p, int team) {
  return p.teamSlots.GamePlans[Ix(std::clamp(team, 0, kGamePlanTeams - 1))];
}
const GamePlanRecord& Plan(const Program& p, int team) {
  return p.teamSlots.GamePlans[Ix(std::clamp(team, 0, kGamePlanTeams - 1))];
}

// The players at places 1..30 of the slot being edited, whether or not a place holds a player.
template <class F>
void ForEachPlace(Program& p, const TeamEditorForm& f, F change) {
  const TeamSlot slot{std::clamp(f.Slot.Number(), 0, TeamSlots::kSlotCount - 1)};
  for (int place = 1; place <= 30; ++place) change(p.teamSlots.Player(slot, place));
}

std::string FirstLetter(const char* entry) { return std::string(1, entry[0]); }

std::string TypeText(const TeamEditorForm& f) {
  return f.TeamTypeIndex >= 0 && f.TeamTypeIndex < 4 ? kTeamTypes[Ix(f.TeamTypeIndex)] : "";
}
std::string SexText(const TeamEditorForm& f) {
  return f.TeamSexIndex >= 0 && f.TeamSexIndex < 2 ? kTeamSexes[Ix(f.TeamSexIndex)] : "";
}
bool WomenAba(const TeamEditorForm& f) { return SexText(f).starts_with("W") && TypeText(f).starts_with("A"); }

void TeamTypeList_Click(Program& p, TeamEditorForm& f);
void TeamSexList_Click(Program& p, TeamEditorForm& f);

void TeamTypeList_Click(Program& p, TeamEditorForm& f) {
  if (f.FillingControls || f.TeamTypeIndex < 0) return;
  if (WomenAba(f)) {
    p.prompts->Message("Invalid Team Type!", "Invalid Team Type!");
    SelectTeamSex(p, f, 0);
    return;
  }
  const char* entry = kTeamTypes[Ix(f.TeamTypeIndex)];
  Shown(p, f.Team).TeamType.set(FirstLetter(entry));
  const std::string question = "Also switch all players on this team to " + numtext::UCase(entry) + "?";
  if (p.prompts->AskYesNo(question, question))
    ForEachPlace(p, f, [&](PlayerRecord& player) { player.PlayerType.set(FirstLetter(entry)); });
}

void TeamSexList_Click(Program& p, TeamEditorForm& f) {
  if (f.TeamSexIndex < 0) return;
  const char* entry = kTeamSexes[Ix(f.TeamSexIndex)];
  Shown(p, f.Team).Sex.set(FirstLetter(entry));
  if (f.FillingControls) return;
  if (WomenAba(f)) {
    p.prompts->Message("Invalid Team Type!", "Invalid Team Type!");
    SelectTeamSex(p, f, 0);
    return;
  }
  const std::string question = "Also switch all players on this team to " + numtext::UCase(entry) + "?";
  if (p.prompts->AskYesNo(question, question))
    ForEachPlace(p, f, [&](PlayerRecord& player) { player.Sex.set(FirstLetter(entry)); });
}

void DisplayFileNames(const Program& p, TeamEditorForm& f) {
  for (int k = 0; k < kPictures; ++k)
    f.FileNameLabels[Ix(k)] = "File: " + numtext::Trim(StoredPicture(p, f.Team, static_cast<Picture>(k)));
}

void ShowPicture(const Program& p, TeamEditorForm& f, Picture kind) {
  f.Shown[Ix(static_cast<int>(kind))] = numtext::RTrim(StoredPicture(p, f.Team, kind));
}

void ClearPicture(TeamEditorForm& f, Picture kind) { f.Shown[Ix(static_cast<int>(kind))].clear(); }

// A whole number typed in a box: its leading number rounded, halves to even.
double TypedNumber(const std::string& text) { return numtext::Val(numtext::Trim(text)); }

void StoreRecord(std::uint8_t& field, const std::string& text) {
  const double value = TypedNumber(text);
  if (value < 0) return;
  // A byte holds 0..255: a larger number stores 255.
  field = static_cast<std::uint8_t>(std::min<std::int32_t>(numtext::CLng(std::min(value, 1e6)), 255));
}

// The form's boxes and lists copied into the records: `ok` for "&Ok", else for a team switch.
void CopyControls(Program& p, TeamEditorForm& f, bool ok) {
  TeamRecord& team = Shown(p, f.Team);
  GamePlanRecord& plan = Plan(p, f.Team);
  team.City.set(numtext::Trim(f.City));
  if (!ok) {
    const std::string type = team.TeamType.str();
    if (type == "D") {
      team.TeamType.set("P");
      team.DraftFlag.set("D");
    } else if (type != "P" && type != "C" && type != "A" && type != "O") {
      team.TeamType.set("P");
    }
    if (team.DraftFlag.str() != "S" && team.DraftFlag.str() != "D") team.DraftFlag.set("S");
    if (team.Sex.str() != "M" && team.Sex.str() != "W") team.Sex.set("M");
  }
  for (int i = 1; i <= 3; ++i) {
    const std::string aka = numtext::RTrim(f.Aka[Ix(i)]);
    if (!aka.empty()) plan.AlsoKnownAs[i].set(aka);
  }
  if (f.TimeZoneIndex >= 0)
    team.TimeZone = static_cast<std::uint8_t>(f.TimeZoneIndex);
  else if (!ok && team.TimeZone > 4)
    team.TimeZone = 0;
  const std::string nickname = numtext::RTrim(f.Nickname);
  if (ok || !nickname.empty()) team.Nickname.set(nickname);
  const std::string abbreviation = ok ? numtext::RTrim(f.Abbreviation) : numtext::Trim(f.Abbreviation);
  if (ok || !abbreviation.empty()) team.Abbreviation.set(abbreviation);
  // Players who came from the team under its old abbreviation take the new one.
  const std::string stored = numtext::UCase(team.Abbreviation.trimmed());
  if (stored != f.ShownAbbreviation) {
    ForEachPlace(p, f, [&](PlayerRecord& player) {
      if (numtext::UCase(player.OriginalTeam.trimmed()) == f.ShownAbbreviation)
        player.OriginalTeam = team.Abbreviation;
    });
  }
  if (f.AnthemIndex >= 0) team.Anthem = static_cast<std::uint8_t>(f.AnthemIndex);
  team.Coach.set(numtext::RTrim(f.Coach));
  team.ArenaName.set(numtext::RTrim(f.Arena));
  StoreRecord(team.RealWins, f.Wins);
  StoreRecord(team.RealLosses, f.Losses);
  team.ArenaNameOld.set(numtext::RTrim(f.Arena));
  team.ArenaMarker = 123;
  if (!ok && team.ScheduleStrength > 10) team.ScheduleStrength = 0;
  if (!ok || !numtext::RTrim(f.City).empty()) team.InUse = 1;
  if (f.Slot.InRange()) p.teamSlots.SlotTeam[f.Slot] = static_cast<std::int16_t>(f.Team);
}

// Saves the shown team (with `allTeams`, also every team record) in one procedure; false (told) when
// it failed.
bool SaveShown(Program& p, const TeamEditorForm& f, bool team, bool allTeams) {
  const std::optional<std::string> failure = ZqTransactions::WriteAllOrNothing(
      p, "The team could not be saved", "the change", [&](base::RollbackJournal&) {
        if (team) ZQLOADTEAM::SaveTeam(p, f.Slot, f.Team);
        if (allTeams) ZQLOAD::SaveAllTeams(p);
      });
  if (failure) p.prompts->Message(*failure, "Modify Team");
  return !failure;
}

// Team `team` shown, loaded into slot 1. It stays current in slot 1 after the editor closes, for the
// window that opened it.
void LoadShown(Program& p, TeamEditorForm& f, int team) {
  f.Team = team;
  f.Slot = TeamSlot{1};
  ZQLOADTEAM::LeaveCurrentTeamInSlotOne(p, team);
  p.teamSlots.SlotTeam[TeamSlot{1}] = static_cast<std::int16_t>(team);
  ZQLOADTEAM::LoadTeam(p, TeamSlot{1}, team);
}

}  // namespace

std::string StoredPicture(const Program& p, int shownTeam, Picture kind) {
  const TeamRecord& team = Shown(p, shownTeam);
  const GamePlanRecord& plan = Plan(p, shownTeam);
  switch (kind) {
    case Picture::Logo:
      return team.LogoFile.str();
    case Picture::Coach:
      return plan.CoachPicture.str();
    case Picture::UniformRoad:
      return plan.UniformPictures[1].str();
    case Picture::UniformHome:
      return plan.UniformPictures[2].str();
    case Picture::HalfCourt:
      return team.HalfCourtPicture.str();
    case Picture::FullCourt:
      return team.FullCourtPicture.str();
    case Picture::Arena:
      return team.ArenaPicture.str();
  }
  return "";
}

std::string PictureFolder(const Program& p, Picture kind) {
  switch (kind) {
    case Picture::Logo:
      return p.folders.LogoFolder;
    case Picture::Coach:
      return p.folders.PhotoFolder;
    case Picture::UniformRoad:
    case Picture::UniformHome:
      return p.folders.UniformsFolder;
    case Picture::HalfCourt:
    case Picture::FullCourt:
      return p.folders.CourtsFolder;
    case Picture::Arena:
      return p.folders.ArenasFolder;
  }
  return "";
}

void AssignPicture(Program& p, TeamEditorForm& f, Picture kind, const std::string& name) {
  TeamRecord& team = Shown(p, f.Team);
  GamePlanRecord& plan = Plan(p, f.Team);
  switch (kind) {
    case Picture::Logo:
      team.LogoFile.set(name);
      break;
    case Picture::Coach:
      plan.CoachPicture.set(name);
      break;
    case Picture::UniformRoad:
      plan.UniformPictures[1].set(numtext::Trim(name));
      break;
    case Picture::UniformHome:
      plan.UniformPictures[2].set(numtext::Trim(name));
      break;
    case Picture::HalfCourt:
      team.HalfCourtPicture.set(numtext::Trim(name));
      team.HalfCourtMarker = 11;
      break;
    case Picture::FullCourt:
      team.FullCourtPicture.set(numtext::Trim(name));
      break;
    case Picture::Arena:
      team.ArenaPicture.set(name);
      break;
  }
  DisplayFileNames(p, f);
}

void DeletePicture(Program& p, TeamEditorForm& f, Picture kind) {
  TeamRecord& team = Shown(p, f.Team);
  GamePlanRecord& plan = Plan(p, f.Team);
  switch (kind) {
    case Picture::Logo:
      team.LogoFile.set("");
      break;
    case Picture::Coach:
      plan.CoachPicture.set("");
      break;
    case Picture::UniformRoad:
      plan.UniformPictures[1].set("");
      break;
    case Picture::UniformHome:
      plan.UniformPictures[2].set("");
      break;
    case Picture::HalfCourt:
      team.HalfCourtPicture.set("");
      break;
    case Picture::FullCourt:
      team.FullCourtPicture.set("");
      break;
    case Picture::Arena:
      team.ArenaPicture.set("");
      break;
  }
  ClearPicture(f, kind);
  DisplayFileNames(p, f);
}

std::int32_t InitialColor(const TeamEditorForm& f, int button) {
  switch (button) {
    case 0:
      return f.TeamLabel.Fore;
    case 1:
      return f.TeamLabel.Back;
    case 2:
      return f.RoadTeamLabel.Fore;
    case 3:
      return f.RoadTeamLabel.Back;
    default:
      return f.ThirdLabel.Fore;
  }
}

void ColorChosen(Program& p, TeamEditorForm& f, int button, std::int32_t color) {
  TeamRecord& team = Shown(p, f.Team);
  switch (button) {
    case 0:
      team.HomeForeColor = color;
      break;
    case 1:
      team.HomeBackColor = color;
      break;
    case 2:
      team.RoadForeColor = color;
      break;
    case 3:
      team.RoadBackColor = color;
      break;
    default:
      team.ThirdColor = color;
      break;
  }
  DisplayTeam(p, f);
}

void SelectTeamType(Program& p, TeamEditorForm& f, int index) {
  if (index == f.TeamTypeIndex || index < 0 || index >= 4) return;
  f.TeamTypeIndex = index;
  TeamTypeList_Click(p, f);
}

void SelectTeamSex(Program& p, TeamEditorForm& f, int index) {
  if (index == f.TeamSexIndex || index < 0 || index >= 2) return;
  f.TeamSexIndex = index;
  TeamSexList_Click(p, f);
}

void SelectTeamDraft(Program& p, TeamEditorForm& f, int index) {
  if (index == f.TeamDraftIndex || index < 0 || index >= 2) return;
  f.TeamDraftIndex = index;
  Shown(p, f.Team).DraftFlag.set(FirstLetter(kTeamDrafts[Ix(index)]));
}

void SetSkedScroll(Program& p, TeamEditorForm& f, int value) {
  value = std::clamp(value, 0, 10);
  if (value == f.SkedValue) return;
  f.SkedValue = value;
  Shown(p, f.Team).ScheduleStrength = static_cast<std::uint8_t>(value);
  f.SkedLabel = numtext::CStr(value);
  ForEachPlace(p, f,
               [&](PlayerRecord& player) { player.StrengthOfSchedule = static_cast<std::uint8_t>(value); });
}

void YEARCommand_Click(Program& p, TeamEditorForm& f) {
  if (f.YearIndex < 0 || f.YearIndex >= kYears) {
    p.prompts->Beep();
    return;
  }
  const int year = kFirstYear + f.YearIndex;
  TeamRecord& team = Shown(p, f.Team);
  team.SeasonYear = static_cast<std::int16_t>(year);
  if (team.DraftFlag.str() == "D") return;
  const std::string first = "Would you like to also change the base year for each player?";
  if (!p.prompts->AskYesNo(first, first)) return;
  if (!p.prompts->AskYesNoStop("Please confirm. " + first, "Please Confirm This Choice!")) return;
  ForEachPlace(p, f, [&](PlayerRecord& player) { player.BaseYear = static_cast<std::int16_t>(year); });
}

void DisplayTeam(Program& p, TeamEditorForm& f) {
  TeamRecord& team = Shown(p, f.Team);
  f.ShownAbbreviation = numtext::UCase(team.Abbreviation.trimmed());
  f.Caption = "Modify " + team.City.rtrimmed();
  if (team.TimeZone > 3) team.TimeZone = 0;
  if (team.Anthem > 1) team.Anthem = 1;
  f.AnthemIndex = team.Anthem;
  f.Nickname = team.Nickname.rtrimmed();
  f.Coach = team.Coach.rtrimmed();
  f.Abbreviation = team.Abbreviation.rtrimmed();
  f.Wins = numtext::CStr(static_cast<int>(team.RealWins));
  f.Losses = numtext::CStr(static_cast<int>(team.RealLosses));
  f.Arena = team.ArenaName.rtrimmed();
  const GamePlanRecord& plan = Plan(p, f.Team);
  for (int i = 1; i <= 3; ++i) f.Aka[Ix(i)] = plan.AlsoKnownAs[i].trimmed();
  f.TimeZoneIndex = team.TimeZone;
  if (team.InUse == 1) {
    if (team.ScheduleStrength > 10) team.ScheduleStrength = 0;
    f.SkedLabel = numtext::CStr(static_cast<int>(team.ScheduleStrength));
    SetSkedScroll(p, f, team.ScheduleStrength);
    for (Picture kind : {Picture::Logo, Picture::Coach, Picture::Arena, Picture::UniformRoad,
                         Picture::UniformHome, Picture::HalfCourt, Picture::FullCourt})
      ShowPicture(p, f, kind);
  } else {
    for (Picture kind :
         {Picture::Logo, Picture::HalfCourt, Picture::FullCourt, Picture::UniformRoad, Picture::UniformHome})
      ClearPicture(f, kind);
  }
  DisplayFileNames(p, f);
  const int yearIndex = team.SeasonYear - kFirstYear;
  f.YearIndex = yearIndex >= 0 && yearIndex < kYears ? yearIndex : -1;
  const std::string type = team.TeamType.str();
  for (int k = 0; k < 4; ++k)
    if (type == FirstLetter(kTeamTypes[Ix(k)])) SelectTeamType(p, f, k);
  SelectTeamDraft(p, f, team.DraftFlag.str() == "D" ? 1 : 0);
  SelectTeamSex(p, f, team.Sex.str() == "W" ? 1 : 0);
  f.City = team.City.trimmed();
  if (!p.folders.PhotoFolder.empty() && p.folders.PhotoFolder.back() != '/') p.folders.PhotoFolder += '/';
  if (team.InUse == 1) {
    if (team.HomeForeColor == 0 && team.HomeBackColor == 0) team.HomeBackColor = kWhite;
    f.TeamLabel = {team.HomeForeColor, team.HomeBackColor, team.City.rtrimmed()};
    f.RoadTeamLabel = {team.RoadForeColor, team.RoadBackColor, team.City.rtrimmed()};
    f.ThirdLabel.Fore = team.ThirdColor;
    f.ThirdLabel.Text = f.TeamLabel.Text;
  } else {
    f.TeamLabel = {0, kWhite, ""};
    f.RoadTeamLabel.Fore = kWhite;
    f.RoadTeamLabel.Back = 0;
    f.ThirdLabel.Fore = kWhite;
    ClearPicture(f, Picture::Coach);
  }
}

void Form_Activate(Program& p, TeamEditorForm& f, bool leagueScope) {
  f.FillingControls = true;
  f.LeagueScope = leagueScope;
  // The team and the slot shown are the ones the opener left current, taken at each activation; only
  // the team list moves them.
  const ZQLOADTEAM::TeamLeft opened = ZQLOADTEAM::CurrentTeamLeft(p);
  f.Team = opened.Team;
  f.Slot = opened.Slot;
  for (Picture kind : {Picture::Logo, Picture::HalfCourt, Picture::FullCourt}) ClearPicture(f, kind);
  for (Picture kind : {Picture::Logo, Picture::Coach, Picture::Arena}) ShowPicture(p, f, kind);
  f.YearIndex = f.Team > 0 ? std::clamp(Shown(p, f.Team).SeasonYear - kFirstYear, -1, kYears - 1) : 53;
  std::vector<int> listed{0};
  for (int team = 1; team <= kLeagueTeams; ++team)
    if (p.league.Teams[Ix(team)].InUse == 1) listed.push_back(team);
  const int count = static_cast<int>(listed.size()) - 1;
  // Cities compared as stored, blank-padded; equal cities keep their order against each other.
  for (int i = 1; i <= count; ++i)
    for (int j = i; j <= count; ++j)
      if (p.league.Teams[Ix(listed[Ix(i)])].City.str() > p.league.Teams[Ix(listed[Ix(j)])].City.str())
        std::swap(listed[Ix(i)], listed[Ix(j)]);
  f.ListedTeams = listed;
  f.TeamListItems.clear();
  for (int k = 1; k <= count; ++k)
    f.TeamListItems.push_back(p.league.Teams[Ix(listed[Ix(k)])].City.trimmed());
  f.TeamListIndex = -1;
  if (count > 0) {
    f.TeamListIndex = 0;
    TeamList_Click(p, f, 0);
    if (f.Team == 0 && listed[1] > 0) {
      LoadShown(p, f, listed[1]);
      DisplayTeam(p, f);
    }
  }
  DisplayTeam(p, f);
  f.FillingControls = false;
}

bool Command1_Click(Program& p, TeamEditorForm& f) {
  CopyControls(p, f, true);
  return SaveShown(p, f, f.LeagueScope, true);
}

void TeamList_Click(Program& p, TeamEditorForm& f, int index) {
  if (!f.LeagueScope || index < 0 || index + 1 >= static_cast<int>(f.ListedTeams.size())) return;
  f.TeamListIndex = index;
  f.FillingControls = true;
  if (f.Team > 0) {
    for (int k = 0; k < kPictures; ++k) f.Shown[Ix(k)].clear();
    CopyControls(p, f, false);
    SaveShown(p, f, true, false);
  }
  LoadShown(p, f, f.ListedTeams[Ix(index + 1)]);
  DisplayTeam(p, f);
  f.FillingControls = false;
}

}  // namespace ZQMODIFYTEAM
