#include "league/roster/roster_pictures.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "base/index.h"
#include "base/numtext.h"
#include "base/paths.h"
#include "program/program.h"

namespace ZQROSTER {

namespace {

using base::Ix;

// The path of stored name `stored` in `folder` when it is one file name there and the file exists;
// `minimumBytes` above 0 also asks that long a file.
std::string ExistingPicture(const std::string& folder, const std::string& stored, bool pictureTest,
                            std::uintmax_t minimumBytes = 0) {
  const std::string n = numtext::Trim(stored);
  if (!base::IsBareFileName(n)) return "";
  if (pictureTest && (!IsPictureName(n) || numtext::CharCount(n) < 6)) return "";
  const std::string path = base::ExistingPath(base::JoinPath(folder, n));
  if (path.empty()) return "";
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return "";
  if (minimumBytes > 0) {
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || size < minimumBytes) return "";
  }
  return path;
}

}  // namespace

bool IsPictureName(std::string_view name) {
  const std::string upper = numtext::UCase(name);
  const std::string last4 = numtext::Right(upper, 4);
  return last4 == ".JPG" || last4 == ".JPE" || last4 == ".GIF" || last4 == ".BMP" || last4 == ".WMF" ||
         numtext::Right(upper, 5) == ".JPEG";
}

TeamPictures FindTeamPictures(const Program& p, int team) {
  TeamPictures pics;
  const Folders& f = p.folders;
  pics.LeagueLogo = ExistingPicture(f.LogoFolder, p.league.LeagueRules.LeagueLogo.str(), false);
  if (team < 0 || team >= static_cast<int>(p.league.Teams.size())) return pics;
  const TeamRecord& t = p.league.Teams[Ix(team)];
  pics.Logo = ExistingPicture(f.LogoFolder, t.LogoFile.str(), true, 50);
  pics.Arena = ExistingPicture(f.ArenasFolder, t.ArenaPicture.str(), true);
  if (team < static_cast<int>(p.teamSlots.GamePlans.size())) {
    const GamePlanRecord& plan = p.teamSlots.GamePlans[Ix(team)];
    pics.RoadUniform = ExistingPicture(f.UniformsFolder, plan.UniformPictures[1].str(), true);
    pics.HomeUniform = ExistingPicture(f.UniformsFolder, plan.UniformPictures[2].str(), true);
    pics.Coach = ExistingPicture(f.PhotoFolder, plan.CoachPicture.str(), true);
  }
  return pics;
}

TeamPictureLayout PlaceTeamPictures(const TeamPictures& pictures, PictureBox logo, int teamLabelWidth,
                                    int wlLabelLeft, int coachLabelLeft, int arenaLabelLeft) {
  TeamPictureLayout l;
  logo.Visible = !pictures.Logo.empty();
  l.Logo = logo;
  l.TeamLabel = {logo.Left + (logo.Width + 100) * (logo.Visible ? 1 : 0), logo.Top, teamLabelWidth,
                 logo.Height, true};
  const int h = l.TeamLabel.Height;
  const int top = l.TeamLabel.Top;
  const int start = l.TeamLabel.Left + l.TeamLabel.Width + 100;
  const int portrait = numtext::CInt(0.666 * h);
  const auto step = [](const PictureBox& b) { return b.Visible ? b.Width + 100 : 0; };
  l.RoadUniform = {start, top, portrait, h, !pictures.RoadUniform.empty()};
  l.HomeUniform = {start + step(l.RoadUniform), top, portrait, h, !pictures.HomeUniform.empty()};
  l.Coach = {start + step(l.RoadUniform) + step(l.HomeUniform), top, portrait, h, !pictures.Coach.empty()};
  l.Arena = {start + step(l.RoadUniform) + step(l.HomeUniform) + step(l.Coach) + step(l.Logo), top, 2 * h, h,
             !pictures.Arena.empty()};
  const int leftmost = std::min({wlLabelLeft, coachLabelLeft, arenaLabelLeft});
  l.LeagueLogo = {numtext::CInt(leftmost - 1.5 * h), top, h, h, !pictures.LeagueLogo.empty()};
  return l;
}

}  // namespace ZQROSTER
