#include "gamescreen/setup/preferences.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <system_error>

#include "base/numtext.h"
#include "base/paths.h"
#include "engine/control/game_calls.h"
#include "engine/control/setup_calls.h"
#include "engine/control/strategy_calls.h"
#include "engine/flow/game_tools.h"
#include "engine/setup/point_spread.h"
#include "program/program.h"
#include "storage/rules_file.h"
#include "storage/setup_file.h"
#include "teams/team_left.h"

namespace ZQGAMEsetup {

namespace {

std::size_t At(PrefList l) { return static_cast<std::size_t>(l); }
std::size_t At(PrefCheck c) { return static_cast<std::size_t>(c); }
std::size_t At(PrefScroll s) { return static_cast<std::size_t>(s); }

bool InGame(const Program& p) { return p.session.flags.GameInProgress; }
bool Underway(const Program& p) { return p.session.flow.GameUnderway; }

// A team number that indexes the team table.
bool TableTeam(const Program& p, int team) {
  return team >= 1 && team < static_cast<int>(p.league.Teams.size());
}
int SideTeam(const Program& p, Side side) { return p.teamSlots.SlotTeam[side]; }

// The entry of a list that shows a stored index: -1 when the index has no entry (the list then shows no
// selection, and Ok leaves the field as stored).
int ShownEntry(int stored, std::size_t entries) {
  return stored >= 0 && static_cast<std::size_t>(stored) < entries ? stored : -1;
}

// Rows of the play-calling editor: a list without a selection counts as its first row.
int PeriodRow(const PrefsView& v) { return std::max(v.periodSelection, 0) + 1; }
int BandRow(const PrefsView& v) { return std::max(v.timeSelection, 0) + 1; }

void DrawPlayCallLabel(PrefsView& v) {
  v.playCallLabel = std::to_string(10 * v.scrolls[At(PrefScroll::PlayCallScroll)]) + "%";
}

// The play-calling scroll bar shows the selected element; its change handler stores it back.
void ShowSelectedElement(Program& p, PrefsView& v) {
  ScrollChange(p, v, PrefScroll::PlayCallScroll,
               p.settings.QXsetup.PlayCallPercent(PeriodRow(v), BandRow(v)));
}

// The game is neutral when the box is checked, when the league plays every game on a neutral court, or
// when the scheduled game being played is marked neutral.
bool NeutralByRule(const Program& p, bool boxChecked) {
  if (boxChecked || p.league.LeagueRules.NeutralCourts == 1) return true;
  const int game = p.session.game.CurrentGame;
  return game > 0 && game <= p.league.ScheduleCount &&
         static_cast<std::size_t>(game) < p.league.Schedule.size() &&
         p.league.Schedule[static_cast<std::size_t>(game)].Neutral == 1;
}

// The file of a picture name in its folder, with the size rules of its kind.
std::string PictureFile(const std::string& folder, const std::string& name, std::uintmax_t leastBytes) {
  if (!base::IsBareFileName(name)) return "";
  const std::string found = base::ExistingPath(base::JoinPath(folder, name));
  std::error_code ec;
  if (found.empty() || !std::filesystem::is_regular_file(found, ec)) return "";
  const std::uintmax_t bytes = std::filesystem::file_size(found, ec);
  if (ec || bytes < leastBytes) return "";
  return found;
}

void ShowSettingsTabs(Program& p, PrefsView& v, const std::vector<std::string>& voices) {
  SetupRecord& s = p.settings.QXsetup;
  // Values the controls cannot show are first brought within them.
  if (s.CourtPlayerData > 3) s.CourtPlayerData = 0;
  if (s.PbpStyle > 1) s.PbpStyle = 0;
  if (s.TeamColorPbp > 1) s.TeamColorPbp = 1;
  if (s.BallMovement > 1) s.BallMovement = 1;
  if (s.PlayByPlaySpeed < 0 || s.PlayByPlaySpeed > ScrollMaximum(PrefScroll::PBPscroll))
    s.PlayByPlaySpeed = 0;
  if (s.PauseBetweenPlays < 0 || s.PauseBetweenPlays > ScrollMaximum(PrefScroll::PBPdelayscroll)) {
    s.PauseBetweenPlays = 0;
  }
  if (s.BallSpeed > ScrollMaximum(PrefScroll::BallspeedScroll)) s.BallSpeed = 0;
  if (s.DashboardFontSize > 15) s.DashboardFontSize = 15;
  v.voices = voices;
  if (s.NarratorVoice > static_cast<int>(voices.size()) - 1) s.NarratorVoice = 0;

  // Setting a list, an option or a scroll bar runs its handler, as the user's change does.
  for (int i = 0; i < kListCount; ++i) {
    const auto list = static_cast<PrefList>(i);
    const std::size_t entries = list == PrefList::VoiceList ? voices.size() : ListEntries(list).size();
    const int shown = ShownEntry(ListField(s, list), entries);
    if (shown >= 0) {
      ListClick(p, v, list, shown);
    } else {
      v.lists[At(list)] = -1;
    }
  }
  for (int i = 0; i < kCheckCount; ++i) {
    const auto check = static_cast<PrefCheck>(i);
    v.checks[At(check)] = CheckField(s, check) == 1;
  }
  for (int c = 1; c <= kRosterChecks; ++c) {
    v.rosterChecks[static_cast<std::size_t>(c)] =
        RosterColumnField(s, RosterCheckCourt(c), RosterCheckColumn(c)) == 1;
  }
  for (int court = 0; court <= 1; ++court) {
    v.nameLengthText[static_cast<std::size_t>(court)] = std::to_string(s.NameLength[court]);
  }
  CourtStatOptionClick(p, v, s.CourtPlayerData);
  PBPOptionClick(p, v, s.PbpStyle);
  for (int i = 0; i < kScrollCount; ++i) {
    const auto scroll = static_cast<PrefScroll>(i);
    if (scroll == PrefScroll::PlayCallScroll) continue;  // shown with the play-calling editor
    ScrollChange(p, v, scroll, std::clamp(ScrollField(s, scroll), 0, ScrollMaximum(scroll)));
  }
}

void ShowTeamLabel(const Program& p, PrefsView& v, Side side) {
  const std::size_t i = static_cast<std::size_t>(side);
  const int team = SideTeam(p, side);
  v.teamLabel[i].clear();
  v.teamColorsSet[i] = false;
  if (team < 1 || team > kLeagueTeams + 1 || !TableTeam(p, team)) return;
  const TeamRecord& t = p.league.Teams[static_cast<std::size_t>(team)];
  v.teamLabel[i] = numtext::RTrim(t.City.str());
  v.teamBackColor[i] = t.HomeForeColor;
  v.teamForeColor[i] = t.HomeBackColor;
  v.teamColorsSet[i] = true;
}

}  // namespace

int DefaultPlayCall(int period, int band) {
  static constexpr int kTable[5][3] = {{2, 2, 2}, {2, 2, 10}, {2, 2, 2}, {3, 5, 10}, {10, 10, 10}};
  return kTable[std::clamp(period, 1, 5) - 1][std::clamp(band, 1, 3) - 1];
}

PrefsView Create() {
  PrefsView v;
  v.lists.fill(-1);
  v.tab = Tab::GameScreen;
  for (std::string& label : v.teamLabel) label.clear();
  return v;
}

void Open(Program& p, PrefsView& v, const std::vector<std::string>& voices) {
  SetupRecord& s = p.settings.QXsetup;
  const GameState& g = p.session.game;
  const bool inGame = InGame(p), underway = Underway(p);
  // 1-3. The tab, the auto-substitution defaults (seen but not changed during a game), the folder.
  if (inGame && !underway) v.tab = Tab::GameSetup;
  v.defaultSubFrameEnabled = !(inGame && underway);
  v.gameFolderLabel = "  Game Folder: " + p.folders.ProgramFolder + "  ";
  // 4. The settings of the other tabs and the auto-substitution defaults; a game reads its rules again.
  ShowSettingsTabs(p, v, voices);
  if (inGame) ZQLOAD::LoadRules(p);
  // 5. Today's game. The neutral-court box keeps its state from the last showing: a box checked for one
  // game makes the next game neutral too, until the user clears it.
  if (!inGame) {
    v.todaysGameVisible = v.pointSpreadVisible = v.neutralVisible = v.coachFramesVisible = false;
    v.teamImage = {};
    v.arenaImage.clear();
    v.coachOptionsEnabled = v.frame4Enabled = v.zoomOptionsEnabled = v.zoomListEnabled = false;
  } else {
    if (p.league.LeagueRules.NeutralCourts == 1) v.neutralCheck = true;
    setup::SetNeutralCourt(p, NeutralByRule(p, v.neutralCheck));
    v.neutralVisible = v.coachFramesVisible = true;
    v.coachOptionsEnabled = v.frame4Enabled = v.zoomOptionsEnabled = v.zoomListEnabled = true;
    ZQGAMETOOLS::CalculatePointSpread(p);
    v.pointSpreadVisible = true;
    DisplayArenaImage(p, v);
    DisplayTeamImage(p, v, Side::Visitor);
    DisplayTeamImage(p, v, Side::Home);
    const int home = SideTeam(p, Side::Home);
    v.arenaLabel = TableTeam(p, home)
                       ? numtext::Trim(p.league.Teams[static_cast<std::size_t>(home)].ArenaName.str())
                       : "";
    v.todaysGameVisible = true;
  }
  // 6, 7. The zoom starts at "No".
  ZQGAMECALLS::SetComputerPlaysUntil(p, StopPoint::None);
  DisplayPointSpreadLabel(p, v);
  ZoomOptionClick(p, v, 1);
  // 8. The internet client cannot zoom.
  v.frame4Enabled = !p.exchange.NetClientSide;
  // 9. The coaches.
  for (Side side : kSides) {
    ShowTeamLabel(p, v, side);
    v.computerOption[static_cast<std::size_t>(side)] = g.Controllers[side] == Controller::Computer;
  }
  // 10. A stored value other than 0 and 1 shows unchecked (the table shows only 1 as checked).
  // 11. An internet game keeps its coaches.
  v.coachFramesEnabled = !(p.exchange.NetHostSide || p.exchange.NetClientSide);
  // 13. The zoom points.
  v.zoomEntries.clear();
  for (int i = 1; i < static_cast<int>(stop_point_detail::kPoints.size()); ++i) {
    v.zoomEntries.emplace_back(StopPointCode(static_cast<StopPoint>(i)));
  }
  v.zoomSelection = -1;
  v.zoomListEnabled = false;
  // 14, 15. Play-calling help, and shares out of range cleared.
  if (s.PlayCallHelp == 1 || s.PlayCallHelp == 2) HelpOptionClick(p, v, s.PlayCallHelp);
  for (int period = 1; period <= 5; ++period) {
    for (int band = 1; band <= 3; ++band) {
      if (s.PlayCallPercent(period, band) > 10) s.PlayCallPercent(period, band) = 0;
    }
  }
  // 16, 17. The play-calling editor opens on the current period (the last game's outside a game).
  v.periodEntries = {"1st Period", "2nd Period", "3rd Period", "4th Period", "Overtime"};
  v.timeEntries = {"More Than 6 Minutes", "Less Than 6 Minutes", "Less Than 2 Minutes"};
  v.periodSelection = v.timeSelection = -1;
  const int period = g.Period;
  PeriodListClick(p, v, period >= 1 && period <= 4 ? period - 1 : period > 4 ? 4 : 0);
  TimeListClick(p, v, 0);
  // 18. In an internet game nobody changes the coaches.
  if (p.session.flow.NetHostTeam) v.coachOptionsEnabled = false;
}

bool Ok(Program& p, PrefsView& v, const HostSend& host) {
  SetupRecord& s = p.settings.QXsetup;
  const GameState& g = p.session.game;
  const bool inGame = InGame(p), underway = Underway(p);
  // 1, 2. A zoomed game shows the busy pointer while the computer plays ahead, and starts each side's
  // defense afresh.
  ZQGAMECALLS::ClearGameOver(p);
  if (g.ComputerPlaysUntil != StopPoint::None) {
    p.session.screen.BusyPointer = true;
    ZQGAMECALLS::ClearDefenses(p, true);
  }
  // 3. The controls that wait for Ok. A list without a selection keeps its field.
  for (int i = 0; i < kListCount; ++i) {
    const auto list = static_cast<PrefList>(i);
    const int index = v.lists[At(list)];
    if (!ListWritesAtOnce(list) && index >= 0) StoreListField(s, list, index);
  }
  for (int i = 0; i < kCheckCount; ++i) {
    const auto check = static_cast<PrefCheck>(i);
    StoreCheckField(s, check, v.checks[At(check)]);
  }
  for (int i = 0; i < kScrollCount; ++i) {
    const auto scroll = static_cast<PrefScroll>(i);
    if (!ScrollWritesAtOnce(scroll)) StoreScrollField(s, scroll, v.scrolls[At(scroll)]);
  }
  for (int c = 1; c <= kRosterChecks; ++c) {
    StoreRosterColumnField(s, RosterCheckCourt(c), RosterCheckColumn(c),
                           v.rosterChecks[static_cast<std::size_t>(c)]);
  }
  // A name length is the whole number in the box's text; any other text keeps the field.
  for (int court = 0; court <= 1; ++court) {
    const std::string text = numtext::Trim(v.nameLengthText[static_cast<std::size_t>(court)]);
    const bool digits = !text.empty() && text.size() <= 3 &&
                        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (digits && std::stoi(text) <= 255) s.NameLength[court] = static_cast<std::uint8_t>(std::stoi(text));
  }
  // 4. Before the tip the sides take the auto-substitution defaults.
  if (inGame && !underway) {
    for (Side side : kSides)
      ZQGAMECALLS::SetSubstitutionOptions(p, side, s.SubWhenTired, s.SubWhenInFoulTrouble, s.UseRotationGrid);
  }
  // 5, 6. Play-calling help and the coaches.
  s.PlayCallHelp = static_cast<std::uint8_t>(v.helpOption == 1 ? 1 : 2);
  for (Side side : kSides) {
    ZQGAMECALLS::SetController(
        p, side, v.computerOption[static_cast<std::size_t>(side)] ? Controller::Computer : Controller::Human);
  }
  // 7. A game of two computer coaches that nobody watches runs fast, without the defenses' extras.
  ZQGAMECALLS::SetFastMode(p, 0);
  if (g.Controllers[Side::Visitor] == Controller::Computer &&
      g.Controllers[Side::Home] == Controller::Computer && s.WatchComputerGames == 0) {
    ZQGAMECALLS::SetFastMode(p, 1);
    ZQGAMECALLS::ClearDefenses(p, false);
  }
  // 8. The settings are saved in every situation.
  ZQLOAD::SaveSetup(p);
  // 9. The internet host sends a game not yet tipped off, or resumed, once the opponent's side is chosen.
  if ((!underway || p.gameStart.ResumedGame) && p.exchange.NetHostSide) {
    ZQGAMECALLS::SetNetOpponentSide(p, std::nullopt);
    if (host.chooseOpponentSide) host.chooseOpponentSide(p);
    if (!p.session.flow.NetOpponentSide) return false;
    if (host.sendGame) host.sendGame(p);
    p.gameStart.ResumedGame = false;
  }
  // 10. A checked box makes the game neutral; an unchecked one keeps what the rules or schedule made it.
  if (v.neutralCheck) setup::SetNeutralCourt(p, true);
  return true;
}

void ListClick(Program& p, PrefsView& v, PrefList list, int index) {
  v.lists[At(list)] = index;
  if (!ListWritesAtOnce(list) || index < 0) return;
  StoreListField(p.settings.QXsetup, list, index);
  if (list == PrefList::OpeningFontList) ZQLOAD::SaveSetup(p);
}

void CheckClick(PrefsView& v, PrefCheck check, bool checked) { v.checks[At(check)] = checked; }

void ScrollChange(Program& p, PrefsView& v, PrefScroll scroll, int value) {
  value = std::clamp(value, 0, ScrollMaximum(scroll));
  v.scrolls[At(scroll)] = value;
  SetupRecord& s = p.settings.QXsetup;
  switch (scroll) {
    case PrefScroll::PBPscroll:
      v.playSpeedLabel = std::to_string(value);
      break;
    case PrefScroll::PBPdelayscroll:
      v.pausePlaySpeedLabel = std::to_string(value);
      break;
    case PrefScroll::PlayCallScroll:
      s.PlayCallPercent(PeriodRow(v), BandRow(v)) = static_cast<std::uint8_t>(value);
      DrawPlayCallLabel(v);
      return;
    default:
      break;
  }
  if (ScrollWritesAtOnce(scroll)) StoreScrollField(s, scroll, value);
}

void CourtStatOptionClick(Program& p, PrefsView& v, int index) {
  v.courtStatOption = index;
  p.settings.QXsetup.CourtPlayerData = static_cast<std::uint8_t>(index);
}

void PBPOptionClick(Program& p, PrefsView& v, int index) {
  v.pbpOption = index;
  p.settings.QXsetup.PbpStyle = static_cast<std::uint8_t>(index);
}

void HelpOptionClick(Program& p, PrefsView& v, int index) {
  v.helpOption = index;
  p.settings.QXsetup.PlayCallHelp = static_cast<std::uint8_t>(index);
}

void ZoomOptionClick(Program& p, PrefsView& v, int index) {
  v.zoomOption = index;
  if (index == 1) {
    ZQGAMECALLS::SetComputerPlaysUntil(p, StopPoint::None);
    v.zoomListEnabled = false;
  } else {
    v.zoomListEnabled = true;
  }
}

void ZoomListClick(Program& p, PrefsView& v, int index) {
  v.zoomSelection = index;
  if (index < 0 || static_cast<std::size_t>(index) >= v.zoomEntries.size()) return;
  ZQGAMECALLS::SetComputerPlaysUntil(
      p, StopPointFromCode(v.zoomEntries[static_cast<std::size_t>(index)]).value_or(StopPoint::None));
}

void BothOffensesCheckMouseUp(PrefsView& v) { v.checks[At(PrefCheck::BothDefensesCheck)] = false; }
void BothDefensesCheckMouseUp(PrefsView& v) { v.checks[At(PrefCheck::BothOffensesCheck)] = false; }

void NeutralCheckClick(Program& p, PrefsView& v, bool checked) {
  v.neutralCheck = checked;
  if (!InGame(p)) return;  // Ok takes the box
  setup::SetNeutralCourt(p, NeutralByRule(p, checked));
  ZQGAMETOOLS::CalculatePointSpread(p);
  DisplayPointSpreadLabel(p, v);
}

void PeriodListClick(Program& p, PrefsView& v, int index) {
  v.periodSelection = index;
  ShowSelectedElement(p, v);
}

void TimeListClick(Program& p, PrefsView& v, int index) {
  v.timeSelection = index;
  ShowSelectedElement(p, v);
}

void CallNoPlaysCommandClick(Program& p, PrefsView& v) {
  p.settings.QXsetup.PlayCallPercent.fill(0);
  ScrollChange(p, v, PrefScroll::PlayCallScroll, 0);
}

void CallAllPlaysCommandClick(Program& p, PrefsView& v) {
  p.settings.QXsetup.PlayCallPercent.fill(10);
  ScrollChange(p, v, PrefScroll::PlayCallScroll, 10);
}

void UseDefaultCommandClick(Program& p, PrefsView& v) {
  for (int period = 1; period <= 5; ++period) {
    for (int band = 1; band <= 3; ++band) {
      p.settings.QXsetup.PlayCallPercent(period, band) =
          static_cast<std::uint8_t>(DefaultPlayCall(period, band));
    }
  }
  ShowSelectedElement(p, v);
}

void DisplayPointSpreadLabel(Program& p, PrefsView& v) {
  v.pointSpreadLabel = "No Line";
  const FlowState& f = p.session.flow;
  const int visitor = SideTeam(p, Side::Visitor), home = SideTeam(p, Side::Home);
  const int favorite = f.SpreadFavorite;
  if (!TableTeam(p, visitor) || !TableTeam(p, home) || favorite < 0 || favorite > 2 ||
      !std::isfinite(f.PointSpread)) {
    // The line cannot be told: both teams lose their power values until they are rated again.
    for (int team : {visitor, home}) {
      if (TableTeam(p, team)) p.league.Teams[static_cast<std::size_t>(team)].PowerValue = 0;
    }
    return;
  }
  const TeamRecord& v1 = p.league.Teams[static_cast<std::size_t>(visitor)];
  const TeamRecord& v2 = p.league.Teams[static_cast<std::size_t>(home)];
  if (v1.PowerValue > 0 && favorite != 0 && v2.PowerValue > 0) {
    const TeamRecord& fav = favorite == 1 ? v1 : v2;
    v.pointSpreadLabel = numtext::Trim(fav.City.str()) + " by" + numtext::Str(std::fabs(f.PointSpread));
  }
}

void DisplayArenaImage(Program& p, PrefsView& v) {
  const int home = SideTeam(p, Side::Home);
  ZQLOADTEAM::LeaveCurrentTeam(p, home);
  v.arenaImage = TableTeam(p, home)
                     ? ArenaPictureFile(p.folders.ArenasFolder,
                                        p.league.Teams[static_cast<std::size_t>(home)].ArenaPicture.str())
                     : "";
}

void DisplayTeamImage(Program& p, PrefsView& v, Side side) {
  const int team = SideTeam(p, side);
  ZQLOADTEAM::LeaveCurrentTeam(p, team);
  v.teamImage[static_cast<std::size_t>(side)] =
      TableTeam(p, team) ? LogoPictureFile(p.folders.LogoFolder,
                                           p.league.Teams[static_cast<std::size_t>(team)].LogoFile.str())
                         : "";
}

std::string ArenaPictureFile(const std::string& folder, const std::string& storedName) {
  const std::string name = numtext::Trim(storedName);
  const std::string upper = numtext::UCase(name);
  const std::string four = numtext::Right(upper, 4);
  const bool accepted = four == ".JPG" || four == ".JPE" || four == ".GIF" || four == ".BMP" ||
                        four == ".WMF" || numtext::Right(upper, 5) == ".JPEG";
  if (!accepted || numtext::CharCount(name) <= 5) return "";
  return PictureFile(folder, name, 50);
}

std::string LogoPictureFile(const std::string& folder, const std::string& storedName) {
  const std::string name = numtext::Trim(storedName);
  const std::string four = numtext::Right(numtext::UCase(name), 4);
  const bool accepted =
      four == ".BMP" || four == ".JPG" || four == ".JPE" || four == ".GIF" || four == "JPEG";
  if (!accepted) return "";
  return PictureFile(folder, name, 11);
}

}  // namespace ZQGAMEsetup
