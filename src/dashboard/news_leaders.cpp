#include "dashboard/news_leaders.h"

#include <cmath>
#include <filesystem>

#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "program/program.h"

namespace ZQMAINMENU {

namespace {

std::int32_t Twips(double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }

constexpr std::uint64_t kSmallestLogo = 50;  // bytes

bool HasLogoEnding(const std::string& name) {
  const std::string upper = numtext::UCase(name);
  const auto endsWith = [&](std::string_view end) {
    return upper.size() >= end.size() && upper.compare(upper.size() - end.size(), end.size(), end) == 0;
  };
  return endsWith(".JPG") || endsWith(".JPE") || endsWith(".GIF") || endsWith(".BMP") || endsWith(".WMF") ||
         endsWith(".JPEG");
}

}  // namespace

std::string AcceptedLogoPath(const std::string& logoFolder, const std::string& name) {
  const std::string file = numtext::Trim(name);
  if (!HasLogoEnding(file) || file.find('/') != std::string::npos || !base::IsBareFileName(file) ||
      file.front() == '.' || file.size() < 6)
    return "";
  const std::string path = base::ResolveCase(base::JoinPath(logoFolder, file));
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return "";
  const std::uintmax_t length = std::filesystem::file_size(path, error);
  if (error || length < kSmallestLogo) return "";
  return path;
}

void PlaceLeaderLogo(Program& p, const NewsArea& area, int group, int team, int& leader) {
  if (group < 1 || group > 36 || leader != 0 ||
      p.league.DivisionHasGames[static_cast<std::size_t>(group)] <= 0)
    return;
  leader = team;
  NewsLabels& n = p.dashboard.News;
  NewsImage& logo = n.DivisionLeaderImage[static_cast<std::size_t>(group)];
  const NewsLabel& nameCell = n.Slab[static_cast<std::size_t>(n.SlabCount - 4)];
  const NewsLabel& rowCell = n.Slab[static_cast<std::size_t>(n.SlabCount - 1)];
  logo.Height = Twips(1.5 * area.LabelHeight);
  logo.Width = logo.Height;
  logo.Left = nameCell.Left;
  logo.Top = rowCell.Top - logo.Height;

  // The leader's record as the team file holds it now, in place of the loaded one: a change made since
  // the teams were loaded shows, the logo's name with it.
  TeamRecord& record = p.league.Teams.at(static_cast<std::size_t>(team));
  try {
    TeamRecord fresh{};
    base::RecordFile file(base::JoinPath(p.folders.LeagueFolder, kTeamFileName), kTeamRecordLength);
    file.readRecord(team, fresh);
    record = fresh;
  } catch (const base::FileError&) {
    // An unreadable team file leaves the record as loaded.
  }
  const std::string path = AcceptedLogoPath(p.folders.LogoFolder, record.LogoFile.str());
  logo.File = path;
  logo.Visible = !path.empty();
}

StandingsScroll CloseStandings(Program& p, const NewsArea& area, int groupsShown) {
  NewsLabels& n = p.dashboard.News;
  const int teams = p.dashboard.ListCount;
  if (teams == 0) {
    n.SlabCount = 1;
    NewsLabel& label = n.Slab[1];
    label.Caption = " This League Contains No Teams. ";
    label.Left = Twips(0.013 * area.Width);
    label.Top = 298;
    label.Height = area.LabelHeight;
    label.Width = Twips(0.33 * area.Width);
    label.BackColor = 0;
    label.ForeColor = numtext::RGB(255, 255, 255);
    label.Alignment = 2;
  }
  n.LowestSlabTop = 0;
  for (int i = 1; i <= n.SlabCount; ++i) {
    NewsLabel& label = n.Slab[static_cast<std::size_t>(i)];
    label.Visible = true;
    if (label.Top > n.LowestSlabTop) n.LowestSlabTop = label.Top;
  }

  StandingsScroll scroll;
  scroll.HideGameLists = teams == 0;
  scroll.Left = Twips((area.Width - area.ScrollWidth) / 2);
  scroll.Top = Twips(area.Height - 1.5 * area.ScrollHeight);
  if (groupsShown < p.league.ActiveDivisionCount) {
    scroll.Max = p.league.ActiveDivisionCount;
    scroll.Visible = teams > 0;
  }
  return scroll;
}

}  // namespace ZQMAINMENU
