#include "dashboard/images.h"

#include <filesystem>
#include <system_error>

#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "program/program.h"

namespace ZQMAINMENU {

namespace {

std::string WithoutTrailingBlanks(std::string s) {
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

}  // namespace

std::string LogoPath(const Program& p, const std::string& field) {
  const std::string name = WithoutTrailingBlanks(field);
  if (!base::IsBareFileName(name)) return {};
  const std::string path = base::ExistingPath(base::JoinPath(p.folders.LogoFolder, name));
  if (path.empty()) return {};
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return {};
  if (base::FileLength(path) > kLargestLogoBytes) return {};
  return path;
}

std::string LeagueLogoPath(const Program& p) { return LogoPath(p, p.league.LeagueRules.LeagueLogo.str()); }

std::string TeamLogoPath(const Program& p, int team) {
  if (team < 1 || team >= static_cast<int>(p.league.Teams.size())) return {};
  return LogoPath(p, p.league.Teams[static_cast<std::size_t>(team)].LogoFile.str());
}

ImagePlace LeagueLogoPlace(const ImagePlace& actionShape) {
  ImagePlace logo;
  logo.Height = actionShape.Height;
  logo.Width = logo.Height;
  logo.Left = numtext::CLng(actionShape.Left - 1.2 * logo.Width);
  logo.Top = actionShape.Top;
  return logo;
}

ImagePlace TeamLogoPlace(double viewAreaWidth, double viewListTop) {
  ImagePlace logo;
  logo.Width = numtext::CLng(0.12 * viewAreaWidth);
  logo.Height = logo.Width;
  logo.Left = numtext::CLng(viewAreaWidth - logo.Width - 40);
  logo.Top = numtext::CLng(viewListTop - logo.Height - 150);
  return logo;
}

}  // namespace ZQMAINMENU
