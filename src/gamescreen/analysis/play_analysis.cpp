#include "gamescreen/analysis/play_analysis.h"

#include <algorithm>
#include <cstring>

#include "base/numtext.h"
#include "engine/control/analysis_calls.h"
#include "engine/control/lineup_calls.h"
#include "engine/control/play_calls.h"
#include "engine/control/strategy_calls.h"
#include "gamescreen/analysis/analysis_internal.h"
#include "program/dashboard_requests.h"
#include "program/roster_place.h"
#include "storage/random_number.h"
#include "storage/rules_file.h"
#include "teams/team_left.h"
#include "teams/team_loader.h"

namespace ZqPlayAnalysis {

using detail::Ix;
using detail::Position;

const std::array<const char*, 7> kCoverageNames{"------", "Off", "Loose", "Normal", "Tight", "Deny", "Foul"};

AnalysisWindow::AnalysisWindow() = default;
AnalysisWindow::~AnalysisWindow() = default;
AnalysisWindow::AnalysisWindow(AnalysisWindow&&) noexcept = default;
AnalysisWindow& AnalysisWindow::operator=(AnalysisWindow&&) noexcept = default;

namespace detail {

void StraightMatchups(Program& p, Side side) { ZQGAMECALLS::StraightMatchupsForPlay(p, side); }

}  // namespace detail

namespace {

// Both sides' pace "Normal" (the home side's set first).
void BothPaces(Program& p) {
  ZQGAMECALLS::SetStrategy(p, Side::Home, ZQGAMECALLS::StrategySetting::Pace, 2);
  ZQGAMECALLS::SetStrategy(p, Side::Visitor, ZQGAMECALLS::StrategySetting::Pace, 2);
}

void BothStraight(Program& p) {
  detail::StraightMatchups(p, Side::Visitor);
  detail::StraightMatchups(p, Side::Home);
}

std::string PlayerLine(const Program& p, const PlayerRecord& r) {
  const auto& abbrev = p.settings.PositionAbbrev;
  auto ab = [&](int pos) { return pos >= 1 && pos <= 5 ? abbrev[Ix(pos)] : std::string(); };
  std::string text = r.LastName.trimmed() + "," + r.FirstName.trimmed() + "  ";
  if (r.PrimaryPosition != 0) text += ab(r.PrimaryPosition) + " ";
  if (r.SecondaryPosition != 0) text += ab(r.SecondaryPosition) + " ";
  if (r.SpotPosition != 0) text += ab(r.SpotPosition);
  return text;
}

std::int32_t SortKey(const PlayerRecord& r, int k) {
  const StatLine line = r.Stats[1];
  std::int32_t key = numtext::CLng(line.Minutes / (line.Games + 0.1) + 1);
  key += 1000 * r.DepthRank[k];
  if (r.PrimaryPosition == k) key += 500;
  if (r.SecondaryPosition == k) key += 500;
  if (r.SpotPosition == k) key += 500;
  return key;
}

// Builds the player list of court slot k from the players of team `team` in game side `side` into
// `items` and `table`; returns the number of players listed.
int BuildPlayerList(Program& p, Side side, int team, int k, std::vector<std::string>& items,
                    std::array<std::array<int, kSlots>, 31>& table) {
  items.assign(1, std::string(99, '-'));
  std::array<std::int32_t, 31> keys{};
  int count = 0;
  for (int place = 1; place <= 30; ++place) {
    const PlayerRecord& r = p.teamSlots.Player(side, place);
    if (r.TeamNumber != team || team == 0) continue;
    p.teamSlots.PlayerInactive[side][Ix(place)] = 0;
    ++count;
    table[Ix(count)][Ix(k)] = place;
    keys[Ix(count)] = SortKey(r, k);
  }
  for (int a = 1; a <= count; ++a) {
    for (int b = a; b <= count; ++b) {
      if (keys[Ix(a)] < keys[Ix(b)]) {
        std::swap(keys[Ix(a)], keys[Ix(b)]);
        std::swap(table[Ix(a)][Ix(k)], table[Ix(b)][Ix(k)]);
      }
    }
  }
  for (int a = 1; a <= count; ++a)
    items.push_back(PlayerLine(p, p.teamSlots.Player(side, table[Ix(a)][Ix(k)])));
  return count;
}

void SetTeamLabel(Program& p, AnalysisWindow& w, Side side) {
  const TeamRecord& t = p.league.Teams.at(Ix(p.teamSlots.SlotTeam[side]));
  w.TeamLabel[Ix(SideNumber(side))] = t.City.trimmed();
  w.TeamLabelBack[Ix(SideNumber(side))] = t.HomeForeColor;
  w.TeamLabelFore[Ix(SideNumber(side))] = t.HomeBackColor;
  w.TeamLabelShowsTeam[Ix(SideNumber(side))] = true;
}

void SaveChoice(Program& p) {
  try {
    ZQLOAD::SaveRules(p);
  } catch (const base::FileError& err) {
    p.prompts->Message(std::string("The league's rules could not be saved: ") + err.what(), "Play Analysis");
  }
}

int TeamAt(const AnalysisWindow& w, int position) {
  const std::size_t i = Ix(position + 1);
  return position >= 0 && i < w.TeamListOrder.size() ? w.TeamListOrder[i] : 0;
}

void ClearPerGameState(Program& p) {
  ZQLOADTEAM::LeaveSlotCurrent(p, TeamSlot{1});
  ZQGAMECALLS::ClearAnalysisGame(p);
  dashboard::WithdrawRefresh(p);
  for (Side side : kSides) {
    for (int place = 0; place <= 30; ++place) p.teamSlots.Player(side, place).Stats[3] = StatLine{};
  }
}

}  // namespace

std::string EnergyItem(int position) { return numtext::Right("   " + numtext::Str(100 - position), 3); }

void Show(Program& p, AnalysisWindow& w) {
  w.Shown = true;
  ZQGAMECALLS::SetPlayAnalysisShown(p, true);
  Form_Activate(p, w);
}

void Form_Load(Program&, AnalysisWindow& w) {
  w.Loading = true;
  w.PlayTab = PlayTabKind::Play;
  for (int k = 1; k <= 5; ++k) {
    w.TiredIndex[Ix(k)] = w.DefTiredIndex[Ix(k)] = 0;
    w.UsageIndex[Ix(k)] = w.DefUsageIndex[Ix(k)] = 0;
    w.LocationIndex[Ix(k)] = w.OpenIndex[Ix(k)] = -1;
  }
  w.ResultGrid[0] = {"", "", "     Shoot", "       FG%", "           To", "        Foul", "     Other"};
  w.TeamLabel = {"", "Offense", "Defense"};
  w.InsideIndex = w.OutsideIndex = w.ThreeIndex = -1;
  w.DoubleInIndex = w.DoubleOutIndex = w.DoubleThreeIndex = -1;
}

void Form_Activate(Program& p, AnalysisWindow& w) {
  if (p.session.flags.GameInProgress) return;
  if (w.ReturningFromCard) {
    w.ReturningFromCard = false;
    return;
  }
  ClearPerGameState(p);
  w.Loading = true;
  ZQGAMECALLS::SetWhatIfMode(p, 1);
  BothPaces(p);

  w.TeamListOrder.assign(1, 0);
  for (int t = 1; t <= kLeagueTeams && Ix(t) < p.league.Teams.size(); ++t) {
    if (p.league.Teams[Ix(t)].InUse == 1) w.TeamListOrder.push_back(t);
  }
  const int count = static_cast<int>(w.TeamListOrder.size()) - 1;
  auto name = [&](int i) { return p.league.Teams[Ix(w.TeamListOrder[Ix(i)])].City.bytes; };
  for (int i = 1; i <= count; ++i) {
    for (int j = i; j <= count; ++j) {
      if (std::memcmp(name(i), name(j), 20) > 0) std::swap(w.TeamListOrder[Ix(i)], w.TeamListOrder[Ix(j)]);
    }
  }
  w.TeamItems.clear();
  for (int i = 1; i <= count; ++i) {
    const int t = w.TeamListOrder[Ix(i)];
    const TeamRecord& team = p.league.Teams[Ix(t)];
    std::string text = team.City.str();
    if (team.TeamType.str() == "C") {
      const int division = p.league.TeamDivision[Ix(t)];
      const std::string divName =
          division >= 1 && division <= 36 ? p.league.LeagueRules.DivisionNames[division].trimmed() : "";
      if (numtext::CharCount(divName) > 1) text = divName + " - " + team.City.trimmed();
    }
    w.TeamItems.push_back(text);
  }
  if (count > 0) {
    const int off = p.league.LeagueRules.PlayAnalysisOffenseTeam;
    OffenseTeamList_Click(p, w, off >= 0 && off < count ? off : 0);
    const int def = p.league.LeagueRules.PlayAnalysisDefenseTeam;
    DefenseTeamList_Click(p, w, def >= 0 && def < count ? def : 0);
  }
  w.TypeItems = {"Man"};
  if (p.league.LeagueRules.ZoneLegal == 1) {
    for (const char* zone : {"2-1-2 Zone", "2-3 Zone", "3-2 Zone"}) w.TypeItems.emplace_back(zone);
  }
  TypeList_Click(p, w, 0);
  ZQGAMECALLS::SetStrategy(p, Side::Home, ZQGAMECALLS::StrategySetting::DefenseHelp, 0);
  HelpList_Click(p, w, 0);
  ZQGAMECALLS::SetStrategy(p, Side::Home, ZQGAMECALLS::StrategySetting::DefensePressure, 0);
  PressureList_Click(p, w, 0);
  ZQGAMECALLS::SetStrategy(p, Side::Visitor, ZQGAMECALLS::StrategySetting::Pace, 2);
  PaceList_Click(p, w, 2);
}

void ExitCommand_Click(Program& p, AnalysisWindow& w) {
  w.Shown = false;
  // What the tool set stays; only the what-if mode, which a game's possessions read, ends here.
  ZQGAMECALLS::SetWhatIfMode(p, 0);
  ZQGAMECALLS::SetPlayAnalysisShown(p, false);
}

int ResultGrid_DblClick(Program& p, AnalysisWindow& w, int row) {
  w.ReturningFromCard = true;
  ZQLOADTEAM::LeaveSlotCurrent(p, TeamSlot{1});
  ZQLOADTEAM::LeaveCurrentTeam(p, p.teamSlots.SlotTeam[Side::Visitor]);
  return row >= 1 && row <= 5 ? p.session.game.OnCourt[Side::Visitor][Ix(row)] : 0;
}

void OffenseTeamList_Click(Program& p, AnalysisWindow& w, int position) {
  const int team = TeamAt(w, position);
  if (team == 0) return;
  w.OffenseTeamIndex = position;
  p.league.LeagueRules.PlayAnalysisOffenseTeam = static_cast<std::int16_t>(position);
  SaveChoice(p);
  BothStraight(p);
  ZQLOADTEAM::LeaveSlotCurrent(p, TeamSlot{1});
  p.teamSlots.SlotTeam[Side::Visitor] = static_cast<std::int16_t>(team);
  ZQLOADTEAM::LeaveCurrentTeam(p, team);
  ZQLOADTEAM::LoadTeam(p, TeamSlot{1}, team);
  ZQGAMECALLS::SetStrategy(p, Side::Visitor, ZQGAMECALLS::StrategySetting::InsideOffense, 3);
  SetTeamLabel(p, w, Side::Visitor);
  w.OffenseListPlayers = {};
  for (int k = 1; k <= 5; ++k) ZQGAMECALLS::PutOnCourt(p, Side::Visitor, k, RosterPlace{0});
  w.Loading = true;
  BothPaces(p);
  for (int k = 1; k <= 5; ++k) {
    const int listed =
        BuildPlayerList(p, Side::Visitor, team, k, w.OffensePlayerItems[Ix(k)], w.OffenseListPlayers);
    if (listed == 0) {
      ZQGAMECALLS::PutOnCourt(p, Side::Visitor, k, RosterPlace{0});
      w.OffensePlayerIndex[Ix(k)] = -1;  // the list was built anew: nothing chosen
    } else {
      OffensePlayerList_Click(p, w, k, 1);  // the best-placed player of the position
    }
  }
  for (int pl = 1; pl <= 30; ++pl) {
    for (int place = 2; place >= 0; --place)
      ZQGAMECALLS::SetCoverage(p, Side::Visitor, RosterPlace{pl}, place, 3);
    for (int place = 2; place >= 0; --place)
      ZQGAMECALLS::SetDoubleTeam(p, Side::Visitor, RosterPlace{pl}, place, 0);
    ZQGAMECALLS::SetPlayerCondition(p, Side::Visitor, RosterPlace{pl}, 100, 0);
  }
  ZQGAMECALLS::ClearSlotOpenStatus(p);
  w.Loading = false;
  UpdateGrid(p, w);
}

void DefenseTeamList_Click(Program& p, AnalysisWindow& w, int position) {
  const int team = TeamAt(w, position);
  if (team == 0) return;
  w.Loading = true;
  w.DefenseTeamIndex = position;
  p.league.LeagueRules.PlayAnalysisDefenseTeam = static_cast<std::int16_t>(position);
  SaveChoice(p);
  BothStraight(p);
  ZQLOADTEAM::LeaveSlotCurrent(p, TeamSlot{2});
  ZQGAMECALLS::SetDefenseSide(p, Side::Home);
  p.teamSlots.SlotTeam[Side::Home] = static_cast<std::int16_t>(team);
  ZQLOADTEAM::LeaveCurrentTeam(p, team);
  ZQLOADTEAM::LoadTeam(p, TeamSlot{2}, team);
  BothPaces(p);
  SetTeamLabel(p, w, Side::Home);
  for (int k = 1; k <= 5; ++k) ZQGAMECALLS::PutOnCourt(p, Side::Home, k, RosterPlace{0});
  w.DefenseListPlayers = {};
  for (int k = 1; k <= 5; ++k) {
    const int listed =
        BuildPlayerList(p, Side::Home, team, k, w.DefensePlayerItems[Ix(k)], w.DefenseListPlayers);
    if (listed == 0) {
      ZQGAMECALLS::PutOnCourt(p, Side::Home, k, RosterPlace{0});
      w.DefensePlayerIndex[Ix(k)] = -1;
    } else {
      DefensePlayerList_Click(p, w, k, 1);
    }
  }
  for (int pl = 1; pl <= 30; ++pl) ZQGAMECALLS::SetPlayerCondition(p, Side::Home, RosterPlace{pl}, 100, 0);
  w.Loading = false;
  UpdateGrid(p, w);
}

void OffensePlayerList_Click(Program& p, AnalysisWindow& w, int slot, int line) {
  if (!detail::IsSlot(slot) || line < 0 || line > 30) return;
  w.OffensePlayerIndex[Ix(slot)] = line;
  const int pl = w.OffenseListPlayers[Ix(line)][Ix(slot)];
  ZQGAMECALLS::PutOnCourt(p, Side::Visitor, slot, RosterPlace{pl});
  const PlayerRecord& r = detail::Player(p, Side::Visitor, pl);
  int option = 1;
  if (r.RealInsidePct < 50) option = 2;
  const StatLine stats = r.Stats[1];
  if (0.5 * stats.FieldGoalsAttempted < stats.ThreesAttempted) option = 3;
  ZQGAMECALLS::SetShotOption(p, Side::Visitor, RosterPlace{pl}, option);
  LocationList_Click(p, w, slot, option - 1);
  const int off = r.OffenseRating;
  OpenList_Click(p, w, slot, off >= 70 ? 3 : off >= 50 ? 2 : off < 20 ? 0 : 1);
  DisplayMatchupGrid(p, w);
  UpdateGrid(p, w);
}

void DefensePlayerList_Click(Program& p, AnalysisWindow& w, int slot, int line) {
  if (!detail::IsSlot(slot) || line < 0 || line > 30) return;
  w.DefensePlayerIndex[Ix(slot)] = line;
  ZQGAMECALLS::PutOnCourt(p, Side::Home, slot, RosterPlace{w.DefenseListPlayers[Ix(line)][Ix(slot)]});
  detail::StraightMatchups(p, Side::Home);
  DisplayMatchupGrid(p, w);
  UpdateGrid(p, w);
}

void LocationList_Click(Program& p, AnalysisWindow& w, int slot, int position) {
  if (!detail::IsSlot(slot) || position < 0 || position > 2) return;
  w.LocationIndex[Ix(slot)] = position;
  ZQGAMECALLS::SetShotOption(p, Side::Visitor, RosterPlace{p.session.game.OnCourt[Side::Visitor][Ix(slot)]},
                             position + 1);
  UpdateGrid(p, w);
}

void OpenList_Click(Program& p, AnalysisWindow& w, int slot, int position) {
  if (!detail::IsSlot(slot) || position < 0 || position > 4) return;
  w.OpenIndex[Ix(slot)] = position;
  ZQGAMECALLS::SetSlotOpenStatus(p, slot, position);
  UpdateGrid(p, w);
}

namespace {

void SetSlotList(Program& p, AnalysisWindow& w, std::array<int, kSlots>& list, int slot, int position,
                 int last) {
  if (!detail::IsSlot(slot) || position < 0 || position > last) return;
  list[Ix(slot)] = position;
  UpdateGrid(p, w);
}

}  // namespace

void TiredList_Click(Program& p, AnalysisWindow& w, int slot, int position) {
  SetSlotList(p, w, w.TiredIndex, slot, position, 100);
}
void UsageList_Click(Program& p, AnalysisWindow& w, int slot, int position) {
  SetSlotList(p, w, w.UsageIndex, slot, position, 3);
}
void DefTiredList_Click(Program& p, AnalysisWindow& w, int slot, int position) {
  SetSlotList(p, w, w.DefTiredIndex, slot, position, 100);
}
void DefUsageList_Click(Program& p, AnalysisWindow& w, int slot, int position) {
  SetSlotList(p, w, w.DefUsageIndex, slot, position, 3);
}

namespace {

// A choice of one of the defence and pace lists: the position shown and the value it stands for.
void SetChoice(Program& p, AnalysisWindow& w, int& index, Side side, ZQGAMECALLS::StrategySetting setting,
               int position, int last) {
  if (position < 0 || position > last) return;
  index = position;
  ZQGAMECALLS::SetStrategy(p, side, setting, position);
  UpdateGrid(p, w);
}

}  // namespace

void TypeList_Click(Program& p, AnalysisWindow& w, int position) {
  SetChoice(p, w, w.TypeIndex, Side::Home, ZQGAMECALLS::StrategySetting::DefenseType, position,
            static_cast<int>(w.TypeItems.size()) - 1);
}
void PressureList_Click(Program& p, AnalysisWindow& w, int position) {
  SetChoice(p, w, w.PressureIndex, Side::Home, ZQGAMECALLS::StrategySetting::DefensePressure, position, 4);
}
void HelpList_Click(Program& p, AnalysisWindow& w, int position) {
  SetChoice(p, w, w.HelpIndex, Side::Home, ZQGAMECALLS::StrategySetting::DefenseHelp, position, 4);
}
void PaceList_Click(Program& p, AnalysisWindow& w, int position) {
  SetChoice(p, w, w.PaceIndex, Side::Visitor, ZQGAMECALLS::StrategySetting::Pace, position, 4);
}

void CoverageList_Click(Program& p, AnalysisWindow& w, int kind, int position) {
  if (kind < 0 || kind > 2 || position < 0 || position > 5) return;
  (kind == 0 ? w.InsideIndex : kind == 1 ? w.OutsideIndex : w.ThreeIndex) = position;
  for (int pl = 1; pl <= 30; ++pl)
    ZQGAMECALLS::SetCoverage(p, Side::Visitor, RosterPlace{pl}, kind, position + 1);
  UpdateGrid(p, w);
}

void DoubleList_Click(Program& p, AnalysisWindow& w, int kind, int position) {
  if (kind < 0 || kind > 2 || position < 0 || position > 1) return;
  (kind == 0 ? w.DoubleInIndex : kind == 1 ? w.DoubleOutIndex : w.DoubleThreeIndex) = position;
  for (int pl = 1; pl <= 30; ++pl)
    ZQGAMECALLS::SetDoubleTeam(p, Side::Visitor, RosterPlace{pl}, kind, position);
  UpdateGrid(p, w);
}

void DefGrid_Click(Program& p, AnalysisWindow& w, int row, int col) {
  if (row < 2 || row > 6) return;
  const int pl = p.session.game.OnCourt[Side::Visitor][Ix(row - 1)];
  ZQLOADTEAM::LeaveSlotCurrent(p, TeamSlot{1});
  const PossessionState& s = p.session.possession;
  if (col >= 0 && col <= 2) {
    const auto& table = col == 0 ? s.CoverageInside : col == 1 ? s.CoverageOutside : s.CoverageThree;
    const int v = table[Side::Visitor][Ix(pl)];
    ZQGAMECALLS::SetCoverage(p, Side::Visitor, RosterPlace{pl}, col, v + 1 > 6 ? 1 : v + 1);
  } else if (col >= 3 && col <= 5) {
    const auto& table = col == 3 ? s.DoubleTeamInside : col == 4 ? s.DoubleTeamOutside : s.DoubleTeamThree;
    const int v = table[Side::Visitor][Ix(pl)];
    ZQGAMECALLS::SetDoubleTeam(p, Side::Visitor, RosterPlace{pl}, col - 3, v == 1 ? 0 : 1);
  }
  UpdateGrid(p, w);
}

void PlayTab_Click(Program& p, AnalysisWindow& w, PlayTabKind tab) {
  w.PlayTab = tab;
  UpdateGrid(p, w);
}

void NewCourtSetupCommand_Click(Program& p, AnalysisWindow& w) {
  w.Loading = true;
  const GameState& g = p.session.game;
  for (int k = 1; k <= 5; ++k) {
    const int pl = g.OnCourt[Side::Visitor][Ix(k)];
    const PlayerRecord& r = detail::Player(p, Side::Visitor, pl);
    ZQGAMECALLS::SetShotOption(p, Side::Visitor, RosterPlace{pl}, 1);
    const int insideDraw = ZQLOAD::RandomWhole(p, 100);
    if (r.RealInsidePct < insideDraw) ZQGAMECALLS::SetShotOption(p, Side::Visitor, RosterPlace{pl}, 2);
    const StatLine stats = r.Stats[1];
    const int threeDraw = ZQLOAD::RandomWhole(
        p, static_cast<std::int16_t>(std::clamp(stats.FieldGoalsAttempted + 1, 1, 32767)));
    if (threeDraw <= stats.ThreesAttempted) ZQGAMECALLS::SetShotOption(p, Side::Visitor, RosterPlace{pl}, 3);
    LocationList_Click(p, w, k, g.ShotOption[Side::Visitor][Ix(pl)] - 1);
    int open = 0;
    for (int i = 0; i < 3; ++i) {
      const int draw = ZQLOAD::RandomWhole(p, 100);
      if (r.OffenseRating >= draw) ++open;
    }
    OpenList_Click(p, w, k, open);
  }
  w.Loading = false;
  UpdateGrid(p, w);
}

}  // namespace ZqPlayAnalysis
