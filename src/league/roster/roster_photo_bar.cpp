#include "league/roster/roster_photo_bar.h"

#include <exception>
#include <filesystem>
#include <system_error>

#include "base/index.h"
#include "base/numtext.h"
#include "base/paths.h"
#include "program/program.h"
#include "storage/records/team_record.h"
#include "storage/rules_file.h"

namespace ZQROSTER {

namespace {

using base::Ix;

std::string PhotoPath(const Program& p, const PlayerRecord& pl) {
  const std::string n = pl.PhotoFile.trimmed();
  const std::string last4 = numtext::UCase(numtext::Right(n, 4));
  if (last4 != ".BMP" && last4 != ".GIF" && last4 != ".JPG" && last4 != "JPEG") return "";
  const std::string inFolder = base::PathInFolder(p.folders.PhotoFolder, n);
  if (inFolder.empty()) return "";
  const std::string path = base::ExistingPath(inFolder);
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec) ? path : "";
}

// The first slot of a bar reads the league's rules again, which sets the photo folder anew and saves
// the rules.
void ReadRulesAgain(Program& p) {
  // Kept (b): team 1 read as stored would undo its unsaved roster changes, which its next save then loses.
  const TeamRecord team1 = p.league.Teams[1];
  try {
    ZQLOAD::LoadRules(p);
  } catch (const std::exception&) {
    // Kept (a): rules that can be neither read nor saved would end the program; the folder stays.
  }
  p.league.Teams[1] = team1;
}

}  // namespace

std::vector<PhotoSlot> DisplayRosterPhotoBar(Program& p, TeamSlot slot, int team,
                                             const RosterGridModel& grid) {
  std::vector<PhotoSlot> slots;
  p.roster.PhotoBarCount = 0;
  if (grid.Rows() == 0 || grid.Cols() < 2 || grid.Text(0, 1) == "Status") return slots;
  const bool teamPlayed = team >= 0 && team < static_cast<int>(p.league.Teams.size()) &&
                          p.league.Teams[Ix(team)].Wins + p.league.Teams[Ix(team)].Losses >= 1;
  for (int r = 0; r < grid.Rows(); ++r) {
    const int place = numtext::CInt(numtext::Val(grid.Text(r, 0)));
    if (place < 0 || place >= TeamSlots::kPlacesPerSlot) continue;
    const PlayerRecord& pl = p.teamSlots.Player(slot, place);
    PhotoSlot s;
    std::string positions;
    for (int pos : {static_cast<int>(pl.PrimaryPosition), static_cast<int>(pl.SecondaryPosition),
                    static_cast<int>(pl.SpotPosition)}) {
      if (pos == 0) continue;
      if (!positions.empty()) positions += " ";
      if (pos >= 1 && pos <= 5) positions += p.settings.PositionAbbrev[Ix(pos)];
    }
    const bool replay =
        teamPlayed || pl.Stats[kReplaySet].Games >= 1 || p.league.LeagueRules.HideRealStats == 1;
    const StatLine& line = pl.Stats[replay ? kReplaySet : kRealSet];
    const std::string points =
        line.Games > 0 ? numtext::Format(static_cast<double>(line.Points()) / line.Games, "##0.0") : "";
    const std::string name = pl.LastName.trimmed();
    s.NarrowFont = numtext::CharCount(name) > 12;
    s.Caption = name + "\n" + positions + "\n" + points;
    if (p.roster.PhotoBarCount == 0) ReadRulesAgain(p);
    s.PhotoFile = PhotoPath(p, pl);
    if (s.PhotoFile.empty() && pl.PrimaryPosition >= 1 && pl.PrimaryPosition <= 5)
      s.GenericPosition = pl.PrimaryPosition;
    slots.push_back(s);
    ++p.roster.PhotoBarCount;
    if (p.roster.PhotoBarCount >= p.roster.PhotoBarSlots) break;
  }
  return slots;
}

}  // namespace ZQROSTER
