#include "cards/print/card_values.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "program/program.h"

namespace ZQPrintPlayerCards {

std::vector<int> SelectedPlaces(const Program& p, const std::vector<bool>& selected) {
  const RosterScreenState& roster = p.roster;
  const int rows =
      std::min<int>(static_cast<int>(selected.size()), std::min<int>(roster.RosterRowCount, 100));
  std::vector<int> places;
  for (int r = 0; r < rows && static_cast<int>(places.size()) < kMaxCards; ++r) {
    if (!selected[static_cast<std::size_t>(r)]) continue;
    const int place = roster.RosterOrder[static_cast<std::size_t>(r + 1)];
    if (place >= 0 && place < TeamSlots::kPlacesPerSlot) places.push_back(place);
  }
  return places;
}

const PlayerRecord& CardPlayer(const Program& p, TeamSlot slot, int place) {
  return p.teamSlots.Player(slot, place);
}

const TeamRecord& CardTeam(const Program& p, int team) {
  static const TeamRecord kBlank{};
  if (team < 0 || team >= static_cast<int>(p.league.Teams.size())) return kBlank;
  return p.league.Teams[static_cast<std::size_t>(team)];
}

const StatLine& CardStats(const PlayerRecord& r, int line) {
  return r.Stats[line >= 1 && line <= 3 ? line : 1];
}

std::string CardName(const PlayerRecord& r) { return r.FirstName.trimmed() + " " + r.LastName.trimmed(); }

std::string PositionText(const Program& p, int code) {
  if (code < 1 || code > 5) return "";
  return p.settings.PositionAbbrev[static_cast<std::size_t>(code)];
}

std::string UsablePhoto(const Program& p, const PlayerRecord& r) {
  const std::string name = r.PhotoFile.trimmed();
  const std::string inFolder = base::PathInFolder(p.folders.PhotoFolder, name);
  if (p.folders.PhotoFolder.empty() || inFolder.empty()) return "";
  const std::string path = base::ExistingPath(inFolder);
  std::error_code error;
  if (path.empty() || !std::filesystem::is_regular_file(path, error)) return "";
  return base::FileLength(path) > 50 ? path : "";
}

std::string CountText(int n) { return numtext::Right("  " + numtext::Str(n), 4); }

std::string RatioText(int made, int attempted) {
  const double ratio = attempted < 1 ? 0.0 : static_cast<double>(made) / attempted;
  return numtext::Format(ratio, "#.000");
}

std::string AverageText(int points, int games) {
  const double average = games < 1 ? 0.0 : static_cast<double>(points) / games;
  return numtext::Right("    " + numtext::Format(average, "#0.0"), 4);
}

std::string RatingText(int n, bool capped) { return capped && n > 10 ? "10+" : std::to_string(n); }

}  // namespace ZQPrintPlayerCards
