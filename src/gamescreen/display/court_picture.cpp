#include "gamescreen/display/court_picture.h"

#include "engine/flow/play_box.h"
#include "gamescreen/display/display_files.h"
#include "program/program.h"
#include "teams/team_loader.h"

namespace ZqGameDisplay {

BuiltinCourt BuiltinCourtFor(int courtSize, int threePointLine) {
  if ((courtSize != 0 && courtSize != 1) || (threePointLine != 0 && threePointLine != 1))
    return BuiltinCourt::None;
  if (courtSize == 0)
    return threePointLine == 0 ? BuiltinCourt::HalfCourtImage2 : BuiltinCourt::HalfCourtImage3;
  return threePointLine == 0 ? BuiltinCourt::FullCourtImage2 : BuiltinCourt::FullCourtImage3;
}

CourtPictureView LoadCourtImage(Program& p) {
  CourtPictureView v;
  const int home = p.teamSlots.SlotTeam[Side::Home];
  if (p.league.Teams.at(static_cast<std::size_t>(home)).HalfCourtMarker != 11)
    ZQLOADTEAM::AssignHalfCourtImage(p, home);
  ZQSETPLAYBOX::LoadArenaImage(p);
  const TeamRecord& team = p.league.Teams.at(static_cast<std::size_t>(home));
  const int courtSize = p.settings.QXsetup.CourtSize;
  if (courtSize != 0 && courtSize != 1) return v;
  const std::string name = courtSize == 0 ? team.HalfCourtPicture.trimmed() : team.FullCourtPicture.trimmed();
  const std::string path = PictureFile(p.folders.CourtsFolder, name, 100);
  v.Builtin = BuiltinCourtFor(courtSize, p.league.LeagueRules.ThreePointShot);
  if (path.empty()) {
    v.Changed = v.Builtin != BuiltinCourt::None;
    return v;
  }
  // A name of six characters or fewer leaves the court shown as it was.
  if (name.size() > 6) {
    v.Changed = true;
    v.File = path;
  }
  return v;
}

}  // namespace ZqGameDisplay
