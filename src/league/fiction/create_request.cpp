#include "league/fiction/create_request.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "base/numtext.h"
#include "league/fiction/fictional_player.h"
#include "program/league_limits.h"
#include "program/program.h"

namespace ZqCreateFictionalPlayer {
namespace {

constexpr std::array<const char*, 6> kPositions = {"Mixed Positions", "PG", "SG", "SF", "PF", "C"};

// The team being worked on when `team` names a league team (1..998), else nullptr.
const TeamRecord* WorkedTeam(const Program& p, int team) {
  if (team <= 0 || team >= kFreeAgentTeam) return nullptr;
  return &p.league.Teams.at(static_cast<std::size_t>(team));
}

}  // namespace

std::vector<std::string> LimitEntries() {
  std::vector<std::string> entries{"None"};
  for (int n = 1; n <= 30; ++n) entries.push_back(std::to_string(n));
  return entries;
}

std::vector<std::string> YearEntries() {
  std::vector<std::string> entries;
  for (int y = kFirstListYear; y <= kLastListYear; ++y) entries.push_back(std::to_string(y));
  return entries;
}

std::vector<std::string> QualityEntries() {
  return {"Replacement Value", "Rookie Mix", "Veteran Mix", "Veteran/Rookie Mix"};
}

std::vector<std::string> PositionEntries() { return {kPositions.begin(), kPositions.end()}; }

std::vector<std::string> QuantityEntries() {
  std::vector<std::string> entries;
  for (int n = 1; n <= 99; ++n) entries.push_back(std::to_string(n));
  for (int n = 100; n <= kMaxQuantity; n += 100) entries.push_back(std::to_string(n));
  return entries;
}

void OpenFromMainWindow(Program& p) {
  p.fiction.AssignedPlayerCount = 0;
  p.fiction.FreeAgentCount = 0;
  // The main window's run starts on free agency, the team the maker's request then works on.
  ZqFictionTools::LeaveTeamRatedFor(p, kFreeAgentTeam);
}

void OpenFromTeamWindow(Program& p, int worked) {
  int open = 0;
  if (const TeamRecord* team = WorkedTeam(p, worked)) {
    for (int place = 1; place <= 30; ++place) open += team->Roster[place] == 0 ? 1 : 0;
  }
  p.fiction.OpenRosterSlots = static_cast<std::int16_t>(open);
  p.fiction.AssignedPlayerCount = 0;
  p.fiction.FreeAgentCount = 0;
}

ActivationView Activate(Program& p, Opening opening, int worked) {
  ActivationView view;
  if (const TeamRecord* team = WorkedTeam(p, worked)) {
    const int year = team->SeasonYear;
    if (year >= kFirstTeamYear && year <= kLastTeamYear) {
      view.fixedYear = year;
      p.fiction.FictionYear = static_cast<std::int16_t>(year);
    }
  }
  view.singleQuantity = opening == Opening::TeamWindow;
  return view;
}

std::string CreateCaption(int position, bool singleQuantity) {
  if (position < 0 || position > 5) return {};
  if (position == 0) return singleQuantity ? "Create Player" : "Create Players";
  return std::string("Create ") + kPositions[static_cast<std::size_t>(position)];
}

bool EmptiesQuantity(std::string_view typed) { return numtext::Val(typed) < 0; }

int QuantityOf(std::string_view text) {
  // Bounded first, so that any size of number converts safely and still reads as too many.
  const double asked = std::clamp(numtext::Val(text), -1.0, kMaxQuantity + 1.0);
  return static_cast<int>(numtext::RoundHalfEven(asked));
}

std::string StoreRequest(Program& p, const Choices& choices, int worked) {
  if (choices.position < 0) return "Please Select A Position!";
  if (choices.quality < 0) return "Please Select A Player Quality!";
  const int quantity = QuantityOf(choices.quantity);
  if (quantity < 1) return "Select A Quantity Of Players To Create!";
  if (quantity > kMaxQuantity) return "The Maximum Quantity Of Players To Create Is 5000!";
  const TeamRecord* team = WorkedTeam(p, worked);
  if (worked != kFreeAgentTeam && quantity > p.fiction.OpenRosterSlots) {
    return "A Maximum Of " + std::to_string(p.fiction.OpenRosterSlots) + " Players May Be Created For " +
           (team != nullptr ? team->City.trimmed() : std::string()) + "!";
  }

  FictionState& f = p.fiction;
  f.FictionQuantity = static_cast<std::int16_t>(quantity);
  f.FictionYear = static_cast<std::int16_t>(kFirstListYear + choices.year);
  f.FictionPosition = f.FictionChosenPosition = static_cast<std::int16_t>(choices.position);
  f.FictionQuality = static_cast<std::int16_t>(choices.quality);
  if (team != nullptr) f.FictionYear = team->SeasonYear;
  f.FictionRosterLimit = static_cast<std::int16_t>(choices.limit);
  return {};
}

}  // namespace ZqCreateFictionalPlayer
