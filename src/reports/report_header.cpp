#include "reports/report_header.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "base/numtext.h"
#include "base/paths.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "reports/team/shown_team_slot.h"

namespace reports {

namespace {

std::string Trim(const std::string& s) {
  const std::size_t start = s.find_first_not_of(' ');
  if (start == std::string::npos) return {};
  return s.substr(start, s.find_last_not_of(' ') - start + 1);
}

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

const TeamRecord* TeamOf(const Program& p, int team) {
  if (team < 0 || team >= kTeamNumbers) return nullptr;
  return &p.league.Teams[static_cast<std::size_t>(team)];
}

// The team's name as the box-score headline shows it: trimmed, without a trailing " L", " C", " N"
// or " A".
std::string HeadlineName(const Program& p, int team) {
  const TeamRecord* t = TeamOf(p, team);
  std::string name = t ? Trim(t->City.str()) : std::string();
  for (const char* tail : {" L", " C", " N", " A"})
    if (name.ends_with(tail)) {
      name.resize(name.size() - 2);
      break;
    }
  return name;
}

int Width(const HeaderWindow& w, const std::string& caption) {
  return w.headlineWidth ? w.headlineWidth(caption) : 0;
}

}  // namespace

bool IsBandKey(std::string_view key) {
  return key == "BOX" || key == "BOXSCORE" || key == ".BOXSCORE" || key == "BOXSCORE--xxx" ||
         key == "FINEPRINT";
}

std::optional<std::string> LogoPath(const Program& p, int team) {
  if (team == 0) return std::nullopt;
  const TeamRecord* t = TeamOf(p, team);
  if (!t) return std::nullopt;
  const std::string f = Trim(t->LogoFile.str());
  const std::string upper = Upper(f);
  static constexpr std::array<const char*, 6> kPictures = {".JPG", ".JPE", ".GIF", ".BMP", ".WMF", ".JPEG"};
  const bool picture =
      std::any_of(kPictures.begin(), kPictures.end(), [&upper](const char* e) { return upper.ends_with(e); });
  if (!picture || f.size() < 6 || f.find('/') != std::string::npos) return std::nullopt;
  // Kept (d): a name that leaves the logo folder (a ".." part, a drive) gives no logo.
  const std::string path = base::ExistingPath(base::PathInFolder(p.folders.LogoFolder, f));
  if (path.empty()) return std::nullopt;
  return path;
}

PageHeader ReportPageHeader(Program& p, const HeaderWindow& w) {
  const std::string_view key = ReportKey(p.reports.ReportType);
  PageHeader h;
  LogoView& logo1 = h.logos[0];
  LogoView& logo2 = h.logos[1];
  logo1.top = w.logoTop;
  logo1.height = w.logoHeight;
  logo1.width = w.logoWidth;
  const auto centred = [&w](const std::string& caption) {
    return numtext::NearestInt32((w.width - w.scrollBarWidth - 100) / 2.0 - Width(w, caption) / 2.0);
  };
  h.headline.top = 30;

  if (key == "TEAMREPORT") {
    h.headline.caption = " " + w.teamLabelCaption + " ";
    h.headline.left = centred(h.headline.caption);
    logo1.show = LogoShow::Keep;
    logo2.show = LogoShow::Keep;
    if (w.oneTeamOption) {
      logo2.show = LogoShow::Hide;
      p.teamSlots.SlotTeam[ZQTEAMREPORTS::kShownTeamSlot] = static_cast<std::int16_t>(w.shownTeam);
      h.headline.teamLabelLook = true;
      h.headline.foreColor = w.teamLabelForeColor;
      h.headline.backColor = w.teamLabelBackColor;
      h.headline.top = 120;
      if (const auto path = LogoPath(p, p.teamSlots.SlotTeam[ZQTEAMREPORTS::kShownTeamSlot])) {
        logo1.show = LogoShow::Show;
        logo1.picture = *path;
        h.headline.left = 200 + logo1.width + 200;
      } else {
        logo1.show = LogoShow::Hide;
        h.headline.left = 100;
      }
    }
    logo1.left = 200;
    logo1.top = 200;
    h.headline.visible = true;
    h.firstRowTop = logo1.top + logo1.height + 40;
  } else if (key == "BOX" || key == "BOXSCORE") {
    for (Side side : kSides) {
      LogoView& logo = h.logos[static_cast<std::size_t>(SideNumber(side) - 1)];
      const auto path = LogoPath(p, p.teamSlots.SlotTeam[side]);
      logo.show = path ? LogoShow::Show : LogoShow::Hide;
      if (path) logo.picture = *path;
    }
    logo1.width = logo1.height;
    logo2.width = logo1.height;
    logo2.height = logo1.height;
    logo1.left = 150;
    logo1.top = 100;
    logo2.top = 100;
    const GameState& g = p.session.game;
    h.headline.caption = HeadlineName(p, p.teamSlots.SlotTeam[Side::Visitor]) + " " +
                         numtext::CStr(int{g.Score[Side::Visitor]}) + " " +
                         HeadlineName(p, p.teamSlots.SlotTeam[Side::Home]) + " " +
                         numtext::CStr(int{g.Score[Side::Home]});
    h.headline.visible = true;
  } else {
    logo1.show = LogoShow::Hide;
    logo2.show = LogoShow::Hide;
  }

  if (IsBandKey(key)) {
    const int band = logo1.top + logo1.height + logo1.top;
    h.firstRowTop = band + 60;
    logo2.left = w.row1Left + w.row1Width - logo2.width - 70;
    h.headline.left = numtext::NearestInt32(numtext::NearestInt32(w.width / 2.0 - w.scrollBarWidth) -
                                            Width(w, h.headline.caption) / 2.0);
    h.band = {true, 10, 10, w.width - w.scrollBarWidth - 40, band};
  } else if (!key.starts_with("TEAMREPORT")) {
    h.headline.left = logo1.show == LogoShow::Show ? logo1.left + logo1.width + 100 : 40;
  }
  if (key != "TEAMREPORT" && !IsBandKey(key)) h.firstRowTop = 60;
  return h;
}

}  // namespace reports
