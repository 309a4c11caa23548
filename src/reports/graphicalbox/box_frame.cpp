#include <algorithm>
#include <filesystem>
#include <string>

#include "base/index.h"
#include "base/numtext.h"
#include "base/paths.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "reports/graphicalbox/box_cells.h"
#include "reports/graphicalbox/box_page.h"
#include "storage/setup_file.h"
#include "teams/team_left.h"

namespace graphicalbox {

using base::Ix;

std::string Columns(const std::string& line, int from, int to) {
  if (to < from || from < 1) return {};
  // Columns count characters: an accented letter is one column, however many bytes it takes.
  const std::size_t start = numtext::Left(line, Ix(from - 1)).size();
  return numtext::LeftField(std::string_view(line).substr(start), Ix(to - from + 1));
}

const std::string& ReportLine(const Program& p, int i) {
  static const std::string kEmpty;
  const ReportState& r = p.reports;
  if (i < 1 || i > r.ReportLineCount || Ix(i) >= r.ReportLines.size()) return kEmpty;
  return r.ReportLines[Ix(i)];
}

// Kept (a): a team number outside the team table would read past it, so it shows an empty team.
const TeamRecord& SideTeam(const Program& p, Side side) {
  static const TeamRecord kNone{};
  if (side != Side::Visitor && side != Side::Home) return kNone;
  const int team = p.teamSlots.SlotTeam[side];
  if (team < 0 || team >= kTeamNumbers || Ix(team) >= p.league.Teams.size()) return kNone;
  return p.league.Teams[Ix(team)];
}

// Kept (a): a team number outside the team table would read past it, so it shows an empty team.
const TeamRecord& NumberedTeam(const Program& p, int team) {
  static const TeamRecord kNone{};
  if (team < 0 || team >= kTeamNumbers || Ix(team) >= p.league.Teams.size()) return kNone;
  return p.league.Teams[Ix(team)];
}

int Round(double x) { return numtext::CLng(x); }

BoxCell* NextCell(BoxPage& page) {
  static BoxCell scratch;
  if (page.TempLong >= kBoxCells) {
    scratch = BoxCell{};
    return &scratch;
  }
  ++page.TempLong;
  return &page.BoxLabel[Ix(page.TempLong)];
}

bool CellsFull(const BoxPage& page) { return page.TempLong >= kBoxCells; }

void Place(BoxCell& cell, CellAlign align, double width, std::string caption, double left, double top) {
  cell.align = align;
  cell.box.width = width;
  cell.caption = std::move(caption);
  cell.box.left = left;
  cell.box.top = top;
}

namespace {

// The team's name on the line score: trimmed, without a final " L", " C", " N" or " A".
std::string LineScoreName(const TeamRecord& team) {
  std::string name = team.City.trimmed();
  if (name.size() >= 2 && name[name.size() - 2] == ' ') {
    const char last = name.back();
    if (last == 'L' || last == 'C' || last == 'N' || last == 'A') name.resize(name.size() - 2);
  }
  return name;
}

void SetUpLineScore(Program& p, BoxPage& page) {
  const BoxScoreRecord& box = p.session.box.BoxScores;
  LineScore& grid = page.ScoreGrid;
  grid = LineScore{};
  // One column per period played, within the box record's ten.
  const int periods = std::clamp<int>(box.Period, 1, 10);
  // Wider period columns on a screen more than twice as wide as high (in twips).
  const double periodWidth =
      page.window.screenWidth / (page.window.screenHeight + 1) > 2.0 ? Round(500 * 1.1) : 500;
  // The line score names the box record's own teams.
  grid.columns.push_back({"", "  " + LineScoreName(NumberedTeam(p, box.TeamNumbers[1])),
                          "  " + LineScoreName(NumberedTeam(p, box.TeamNumbers[2])), ""});
  grid.widths.push_back(2000);
  for (int period = 1; period <= periods; ++period) {
    grid.columns.push_back({std::to_string(period), std::to_string(box.PeriodScoreTable(period, 1)),
                            std::to_string(box.PeriodScoreTable(period, 2)), ""});
    grid.widths.push_back(periodWidth);
  }
  grid.columns.push_back({"   Final", numtext::RightField(std::to_string(box.FinalScore[1]), 8),
                          numtext::RightField(std::to_string(box.FinalScore[2]), 8), ""});
  grid.widths.push_back(1000);
  grid.leftAlignedColumn = static_cast<int>(grid.columns.size()) - 2;
  double width = 100;
  for (double w : grid.widths) width += w;
  const double height = page.window.lineScoreHeight;
  grid.rowHeights = {static_cast<double>(Round(height * 0.32)), static_cast<double>(Round(height * 0.30)),
                     static_cast<double>(Round(height * 0.30)), static_cast<double>(Round(height * 0.08))};
  const double centre = page.window.width / 2 - page.window.scrollBarWidth;
  grid.box = {centre - width / 2, page.window.header.bottom() - height - 140, width, height};
  grid.visible = true;
}

}  // namespace
}  // namespace graphicalbox

namespace ZQSTATREPORT {

using namespace graphicalbox;

void SetupBoxScore2014(Program& p, BoxPage& page) {
  SetUpLineScore(p, page);
  const BoxWindow& w = page.window;
  page.scrollBarHeight = w.height + 50;
  page.BackgroundPicture = {w.header.left, w.header.bottom() + 20, w.header.width,
                            page.scrollBarHeight - w.header.height - w.header.top - 110 - w.buttonHeight};
  page.BoxPicture = {0, 0, page.BackgroundPicture.width, page.BackgroundPicture.height * 5};
  const double buttonWidth = page.BoxPicture.width / kBoxTabs;
  const std::string captions[kBoxTabs + 1] = {"",
                                              kComplete,
                                              kPlayerStatistics,
                                              SideTeam(p, Side::Visitor).City.trimmed(),
                                              SideTeam(p, Side::Home).City.trimmed(),
                                              kScoring,
                                              kByQuarter,
                                              kPlayingTime,
                                              kGameFilm};
  for (int n = 1; n <= kBoxTabs; ++n) {
    TabButton& b = page.BoxButton[Ix(n)];
    b.caption = captions[n];
    b.chosen = false;
    b.box = {(n - 1) * buttonWidth, w.height - w.buttonHeight - 20, buttonWidth, w.buttonHeight};
  }
  SetupRecord& setup = p.settings.QXsetup;
  if (setup.BoxViewMarker != 222) {
    setup.BoxViewMarker = 222;
    setup.BoxViewTab = 2;
  }
  // Kept (a): a stored tab outside 1..8 names no button, whose use would end the page; it opens on tab 2.
  const int tab = setup.BoxViewTab >= 1 && setup.BoxViewTab <= kBoxTabs ? setup.BoxViewTab : 2;
  page.BoxButton[Ix(tab)].chosen = true;
  p.reports.BoxTabCaption = page.BoxButton[Ix(tab)].caption;
  p.reports.BoxTabIndex = static_cast<std::int16_t>(tab);
}

void SetBoxHighlightColors(const Program& p, BoxPage& page, Side side) {
  if (page.TempLong < 1 || page.TempLong > kBoxCells) return;
  BoxCell& cell = page.BoxLabel[Ix(page.TempLong)];
  const TeamRecord& team = SideTeam(p, side);
  cell.back = team.RoadBackColor;
  cell.fore = team.RoadForeColor;
}

namespace {

void FillPlayerNames(const Program& p, BoxPage& page) {
  for (auto& side : page.BoxPlayerNames) side.fill("");
  for (Side side : kSides) {
    const TeamRecord& team = SideTeam(p, side);
    for (int i = 1; i <= 30; ++i) {
      const int player = team.Roster[i];
      std::string name(15, ' ');
      if (player >= 1 && Ix(player) < p.league.AllPlayers.size())
        name = p.league.AllPlayers[Ix(player)].ShortName.str();
      page.BoxPlayerNames[Ix(SideNumber(side))][Ix(i)] = name;
    }
  }
}

void DrawTab(Program& p, BoxPage& page) {
  const std::string& tab = p.reports.BoxTabCaption;
  if (tab == kComplete) {
    BoxCell* title = NextCell(page);
    title->align = CellAlign::Center;
    title->box.width = page.W() - 2 * page.BoxLeftMargin;
    title->caption = numtext::Trim(ReportLine(p, 1));
    title->back = kBlack;
    title->fore = kWhite;
    title->box.left = page.BoxLeftMargin;
    title->box.top = page.BoxTopMargin;
    page.LayoutY = Round(title->box.height + page.BoxTopMargin + page.BoxRowHeight);
    BoxscorePlayerStats(p, page, Side::Visitor);
    BoxscorePlayerStats(p, page, Side::Home);
    BoxScoreMisc(p, page);
    BoxScoreScoring(p, page);
  } else if (tab == kPlayerStatistics) {
    page.LayoutY = 2 * page.BoxTopMargin;
    BoxscorePlayerStats(p, page, Side::Visitor);
    BoxscorePlayerStats(p, page, Side::Home);
  } else if (tab == SideTeam(p, Side::Visitor).City.trimmed()) {
    page.LayoutY = 200;
    BoxscorePlayerStats(p, page, Side::Visitor);
  } else if (tab == SideTeam(p, Side::Home).City.trimmed()) {
    page.LayoutY = 200;
    BoxscorePlayerStats(p, page, Side::Home);
  } else if (tab == kScoring) {
    page.LayoutY = 200;
    BoxScoreScoring(p, page);
  } else if (tab == kByQuarter) {
    page.LayoutY = 200;
    BoxScoreByQuarter(p, page);
  } else if (tab == kPlayingTime) {
    page.LayoutY = 200;
    BoxScorePlayingTime(p, page);
  } else if (tab == kGameFilm) {
    page.LayoutY = 200;
    const Rect& grid = page.ScoreGrid.box;
    page.SearchFrame.left = grid.left - 200 - page.SearchFrame.width;
    page.SearchFrame.top = grid.top + grid.height / 2 - page.SearchFrame.height / 2;
    page.searchVisible = true;
    BoxScoreGameFilm(p, page);
  }
}

void LayOutPhotos(Program& p, BoxPage& page);

}  // namespace

void DisplayBoxScore2014(Program& p, BoxPage& page) {
  FillPlayerNames(p, page);
  page.TempLong = 0;
  page.searchVisible = false;
  page.logoVisible = false;
  std::uint8_t& fontSetting = p.settings.QXsetup.BoxFontSize;
  if (fontSetting > 2) fontSetting = 0;
  page.fontPoints = page.W() * 0.96 / 14678 * 10 + (fontSetting - 1) * 2.0;
  page.cellHeight = page.fontPoints * 285 / 12 * 1.1;
  page.BoxPicture.left = 0;
  page.BoxPicture.top = 0;
  const double k = p.reports.BoxTabCaption == kGameFilm ? 0.7 : 1.0;
  for (int i = 1; i <= kBoxCells; ++i) {
    BoxCell& cell = page.BoxLabel[Ix(i)];
    cell.tip.clear();
    cell.visible = false;
    cell.back = kWhite;
    cell.fore = kBlack;
    cell.align = CellAlign::Right;
    cell.fontPoints = page.fontPoints * k;
    cell.box.height = page.cellHeight * k;
  }
  for (int j = 1; j <= kPhotoSlots; ++j) page.photos[Ix(j)].visible = false;
  page.arenaVisible = false;
  page.BoxColumnGap = 45;
  page.BoxTopMargin = 100;
  page.BoxLeftMargin = 100;
  page.BoxRowHeight = page.BoxLabel[1].box.height + 30;
  page.TempLong = 0;
  if (p.reports.ReportLineCount == 0) return;

  DrawTab(p, page);

  page.TempLong = std::min(page.TempLong, kBoxCells);
  for (int i = 1; i <= page.TempLong; ++i) page.BoxLabel[Ix(i)].visible = true;
  double bottom = 0;
  for (int i = 1; i <= page.TempLong; ++i) {
    const BoxCell& cell = page.BoxLabel[Ix(i)];
    if (cell.visible && cell.box.top + 1.2 * cell.box.height > bottom)
      bottom = cell.box.top + 1.2 * cell.box.height;
  }
  page.LayoutY = Round(bottom);

  page.OvgImage.width = page.window.logo.width;
  page.OvgImage.height = page.window.logo.height;
  StatReportDisplayArena(p, page);
  page.ArenaImage.left = page.W() / 2 - page.ArenaImage.width / 2;
  page.ArenaImage.top = page.LayoutY + page.OvgImage.height / 5;
  if (page.arenaVisible) page.LayoutY = Round(page.ArenaImage.bottom() + 60);

  const double logoHeight = page.OvgImage.height;
  double y = page.LayoutY + logoHeight / 5;
  const double nearBottom = page.BackgroundPicture.height - 1.2 * logoHeight;
  if (y + 1.2 * logoHeight < nearBottom) y = nearBottom;
  page.OvgImage.left = page.W() / 2 - page.OvgImage.width / 2;
  page.OvgImage.top = y;
  page.logoVisible = true;
  page.LayoutY = Round(page.OvgImage.bottom());

  page.BoxPicture.height = page.LayoutY + logoHeight;
  page.scrollMaximum = std::max(1, Round((page.BoxPicture.height - page.BackgroundPicture.height) / 300));

  LayOutPhotos(p, page);
}

bool BoxButton_Click(Program& p, BoxPage& page, int index) {
  if (index < 1 || index > kBoxTabs) return false;
  p.reports.BoxTabIndex = static_cast<std::int16_t>(index);
  if (page.BoxButton[Ix(index)].chosen) return false;
  for (int n = 1; n <= kBoxTabs; ++n) page.BoxButton[Ix(n)].chosen = n == index;
  p.settings.QXsetup.BoxViewTab = static_cast<std::uint8_t>(index);
  p.reports.BoxTabCaption = page.BoxButton[Ix(index)].caption;
  ZQLOAD::SaveSetup(p);
  DisplayBoxScore2014(p, page);
  return true;
}

// ---- The leaders' photos --------------------------------------------------------------------------

namespace {

double LeaderGameScore(const StatLine& s) {
  const double points = 2.0 * s.FieldGoalsMade + s.ThreesMade + s.FreeThrowsMade;
  return points + 0.4 * s.FieldGoalsMade - 0.7 * s.FieldGoalsAttempted -
         0.4 * (s.FreeThrowsAttempted - s.FreeThrowsMade) + 0.7 * s.OffensiveRebounds +
         0.3 * (s.Rebounds - s.OffensiveRebounds) + s.Steals + 0.7 * s.Assists + 0.7 * s.BlockedShots -
         0.4 * s.PersonalFouls - s.Turnovers;
}

}  // namespace

std::string LeaderStatsText(int points, int rebounds, int assists, int steals, int blocks) {
  std::string text;
  bool broken = false;
  auto breakWhenLong = [&] {
    if (!broken && text.size() > 13) {
      text += '\r';
      broken = true;
    }
  };
  if (points >= 10) text += std::to_string(points) + " Pts";
  if (rebounds >= 5) text += "  " + std::to_string(rebounds) + " Reb";
  breakWhenLong();
  if (assists >= 5) text += "  " + std::to_string(assists) + " Ast";
  breakWhenLong();
  if (steals >= 3) text += "  " + std::to_string(steals) + " St";
  breakWhenLong();
  if (blocks >= 3) text += "  " + std::to_string(blocks) + " Bk";
  breakWhenLong();
  if (text.empty()) text = std::to_string(points) + " Pts";
  // The blanks at both ends go; a final line break stays.
  const std::size_t first = text.find_first_not_of(' ');
  text = text.substr(first == std::string::npos ? text.size() : first);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

namespace {

bool PhotoEnding(const std::string& name) {
  const std::string upper = numtext::UCase(name);
  const std::string last4 = numtext::Right(upper, 4);
  return last4 == ".BMP" || last4 == ".GIF" || last4 == ".JPG" || last4 == "JPEG";
}

void FillPhoto(Program& p, PhotoSlot& slot, const PlayerRecord& player) {
  // The photo folder keeps the closing separator it is given here.
  std::string& folder = p.folders.PhotoFolder;
  if (!folder.empty() && folder.back() != '/') folder += '/';
  slot.picture.clear();
  slot.genericPosition = 0;
  const std::string name = player.PhotoFile.trimmed();
  std::uintmax_t length = 0;
  if (const std::string path = base::PathInFolder(p.folders.PhotoFolder, name);
      PhotoEnding(name) && !path.empty()) {
    std::error_code error;
    const std::string found = base::ExistingPath(path);
    if (!found.empty()) {
      length = std::filesystem::file_size(found, error);
      if (error) length = 0;
      if (length >= 50) slot.picture = found;
    }
  }
  if (length < 50 && player.PrimaryPosition >= 1 && player.PrimaryPosition <= 5)
    slot.genericPosition = player.PrimaryPosition;
  slot.visible = true;
}

void LayOutPhotos(Program& p, BoxPage& page) {
  const double imageHeight =
      0.3 * (page.BackgroundPicture.height - page.window.header.height - 2 * page.window.buttonHeight);
  const double imageWidth = 0.66 * imageHeight;
  const double cellHeight = page.BoxLabel[1].box.height;
  const bool complete = p.reports.BoxTabCaption == kComplete;
  for (int j = 1; j <= kPhotoSlots; ++j) {
    PhotoSlot& slot = page.photos[Ix(j)];
    slot.visible = false;
    slot.caption.visible = false;
    slot.image.width = imageWidth;
    slot.image.height = imageHeight;
    slot.caption.box.width = imageWidth;
    slot.caption.box.height = 2.3 * cellHeight;
    slot.caption.fontPoints = page.fontPoints;
    slot.caption.align = CellAlign::Center;
    page.LayoutY = complete ? Round(2 * cellHeight + 100) : 200;
    if (j == 1 || j == 11) {
      const Rect& team = page.window.teamImage[j == 1 ? 0 : 1];
      page.LayoutX = Round(team.left + team.width / 2 - imageWidth / 2 - (j == 1 ? 50 : 0));
    } else {
      const BoxCell& above = page.photos[Ix(j - 1)].caption;
      page.LayoutY = Round(above.box.top + above.box.height + 100);
      page.LayoutX = Round(above.box.left);
    }
    slot.image.left = page.LayoutX;
    slot.image.top = page.LayoutY;
    slot.caption.box.left = page.LayoutX;
    slot.caption.box.top = slot.image.bottom() + 20;
  }
  if (p.reports.BoxTabIndex == 0) {
    for (int n = 1; n <= kBoxTabs; ++n)
      if (page.BoxButton[Ix(n)].chosen) p.reports.BoxTabIndex = static_cast<std::int16_t>(n);
  }
  const std::string& tab = p.reports.BoxTabCaption;
  if (tab == kGameFilm || tab == kByQuarter || tab == kPlayingTime) return;
  const BoxScoreRecord& box = p.session.box.BoxScores;
  for (Side side : kSides) {
    if ((side == Side::Visitor && p.reports.BoxTabIndex == 4) ||
        (side == Side::Home && p.reports.BoxTabIndex == 3))
      continue;
    int slotNumber = side == Side::Visitor ? 0 : 10;
    const int last = side == Side::Visitor ? 3 : 13;
    for (int k = 150; k >= 1 && slotNumber < last; --k) {
      for (int place = 1; place <= 30 && slotNumber < last; ++place) {
        const int id = box.PlayerIds(place, SideNumber(side));
        if (id <= 0) continue;
        const StatLine line = box.GameLines(place, SideNumber(side));
        if (static_cast<int>(numtext::Int(LeaderGameScore(line) + 0.5)) != k) continue;
        ++slotNumber;
        PhotoSlot& slot = page.photos[Ix(slotNumber)];
        const PlayerRecord none{};
        const PlayerRecord& player = Ix(id) < p.league.AllPlayers.size() ? p.league.AllPlayers[Ix(id)] : none;
        const int points = 2 * line.FieldGoalsMade + line.ThreesMade + line.FreeThrowsMade;
        slot.caption.caption =
            player.LastName.trimmed() + "\r" +
            LeaderStatsText(points, line.Rebounds, line.Assists, line.Steals, line.BlockedShots);
        FillPhoto(p, slot, player);
        const TeamRecord& team = SideTeam(p, side);
        slot.caption.fore = team.RoadForeColor;
        slot.caption.back = team.RoadBackColor;
        slot.caption.visible = true;
      }
    }
  }
}

}  // namespace

// ---- The arena picture -----------------------------------------------------------------------------

void LeaveArenaTeam(Program& p, int home) { ZQLOADTEAM::LeaveCurrentTeam(p, home); }

void StatReportDisplayArena(Program& p, BoxPage& page) {
  const int home = p.teamSlots.SlotTeam[Side::Home];
  page.arenaVisible = false;
  page.arenaPicture.clear();
  if (home >= 0 && home < kTeamNumbers && Ix(home) < p.league.Teams.size()) {
    LeaveArenaTeam(p, home);
    TeamRecord& team = p.league.Teams[Ix(home)];
    const std::string name = team.ArenaPicture.trimmed();
    team.ArenaPicture.set(name);
    const std::string upper = numtext::UCase(name);
    const std::string last4 = numtext::Right(upper, 4);
    const bool picture = last4 == ".JPG" || last4 == ".JPE" || last4 == ".GIF" || last4 == ".BMP" ||
                         last4 == ".WMF" || numtext::Right(upper, 5) == ".JPEG";
    // Kept (d): a name from the team record that would leave the arenas folder is not shown.
    if (picture && name.size() >= 6 && base::IsBareFileName(name)) {
      const std::string found = base::ExistingPath(base::JoinPath(p.folders.ArenasFolder, name));
      if (!found.empty()) {
        page.arenaVisible = true;
        page.arenaPicture = found;
      }
    }
  }
  page.ArenaImage.height = (page.window.header.height - 2 * page.window.teamImage[1].top) * 1.3;
  page.ArenaImage.width = 2 * page.ArenaImage.height;
}

}  // namespace ZQSTATREPORT
