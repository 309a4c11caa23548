#include "folders/strategy_pictures.h"

#include <filesystem>
#include <system_error>

#include "base/numtext.h"
#include "base/paths.h"
#include "program/league_limits.h"
#include "program/program.h"

namespace ZQDEFENSE {

std::string PictureFile(const std::string& folder, const std::string& storedName) {
  const std::string name = numtext::Trim(storedName);
  const std::string upper = numtext::UCase(name);
  const std::string four = numtext::Right(upper, 4);
  const bool accepted = four == ".JPG" || four == ".JPE" || four == ".GIF" || four == ".BMP" ||
                        four == ".WMF" || numtext::Right(upper, 5) == ".JPEG";
  // The name is one file name inside its folder, never a path out of it.
  if (!accepted || numtext::CharCount(name) < 6 || !base::IsBareFileName(name)) return "";
  const std::string found = base::ExistingPath(base::JoinPath(folder, name));
  std::error_code ec;
  if (found.empty() || !std::filesystem::is_regular_file(found, ec)) return "";
  return found;
}

std::string CoachPictureFile(const Program& p, int team) {
  if (team < 0 || team >= static_cast<int>(p.teamSlots.GamePlans.size())) return "";
  return PictureFile(p.folders.PhotoFolder,
                     p.teamSlots.GamePlans[static_cast<std::size_t>(team)].CoachPicture.trimmed());
}

std::string LogoFile(const Program& p, int team) {
  if (team < 1 || team > kLeagueTeams) return "";
  return PictureFile(p.folders.LogoFolder, p.league.Teams[static_cast<std::size_t>(team)].LogoFile.trimmed());
}

}  // namespace ZQDEFENSE
