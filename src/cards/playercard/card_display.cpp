// The card's display in its fixed order, the usage tab, the player list and the web search.
#include <cstdio>
#include <string>

#include "base/index.h"
#include "base/numtext.h"
#include "cards/playercard/player_card.h"
#include "program/program.h"

namespace ZQPLAYERCARD {

namespace {

using base::Ix;

}  // namespace

std::optional<CardView> DisplayPlayer(Program& p, Card& card, TeamSlot slot, int team, const Layout& layout) {
  if (slot.Number() < 1 || slot.Number() > 3) return std::nullopt;
  if (slot == kDraftRoomSlot && !card.DraftRoomVisible) return std::nullopt;
  if (card.SkipNextDisplay) {
    card.SkipNextDisplay = false;
    return std::nullopt;
  }
  const int place = p.roster.SelectedPlayer;
  if (place < 0 || place > 31) return std::nullopt;
  card.Slot = slot;
  card.Place = place;
  CardView v;
  v.Header = DisplayHeader(p, card, slot, RosterPlace{place}, team, layout.WindowWidth);
  PlayerRecord& r = p.teamSlots.Player(slot, place);
  v.PlayoffSeriesGrid = PlayoffSeriesGrid(r, layout.PlayoffSeriesWidth);
  v.RatingsGrid = RatingsGrid(p, slot, place);
  v.Grid = TotalsGrid(p, slot, place);
  v.GameGrid = GameGrid(p, r, layout.GameGridWidth, layout.WindowWidth);
  v.HomeRoadGrid = HomeRoadGrid(r, v.GameGrid);
  v.HiGrid = HiGrid(r, layout.WindowWidth);
  v.ShotGrid = ShotGrid(r, layout.ShotGridWidth);
  v.QuarterPointsGrid = QuarterPointsGrid(r, layout.QuarterPointsWidth);
  v.PositionGrid = PositionGrid(p, r, layout.PositionGridWidth);
  v.TripleDoubleGrid = TripleDoubleGrid(p, r);
  v.SpecialGrid = SpecialGrid(p, slot, RosterPlace{place}, layout.SpecialGridWidth);
  v.Usage = DisplayUsage(p, slot, place);
  return v;
}

UsageView DisplayUsage(Program& p, TeamSlot slot, int place) {
  UsageView u;
  const GameFlags& flags = p.session.flags;
  u.FramesVisible = p.card.CardFromDashboard != 1 && place <= 30 &&
                    !(flags.GameInProgress && flags.GameType == GameType::Exhibition);
  PlayerRecord& r = p.teamSlots.Player(slot, place);
  if (r.NeverPlayInBlowouts > 1 || r.DontPlayCrunchTime > 1) {
    r.OnlyPlayInBlowouts = 0;
    r.NeverPlayInBlowouts = 0;
    r.PlayAtCrunchTime = 0;
    r.DontPlayCrunchTime = 0;
    r.DontPlayWhenTired = 1;
  }
  bool outside = false;
  for (int k = 1; k <= 5; ++k) outside = outside || r.PreferredPositions[k] > 5;
  if (outside) {
    r.PreferredPositions.fill(0);
    for (int pos : {static_cast<int>(r.PrimaryPosition), static_cast<int>(r.SecondaryPosition),
                    static_cast<int>(r.SpotPosition)})
      if (pos >= 1 && pos <= 5) r.PreferredPositions[pos] = 1;
  }
  u.Controls = ZQAVAIL::DisplayPlayer(p, slot, place);
  // The card's warning: the preferred minutes above his real average by more than one.
  const StatLine real = r.Stats[kRealSet];
  const int average = real.Games >= 1 ? static_cast<int>(numtext::Int(double(real.Minutes) / real.Games)) : 0;
  u.MinutesRed = average + 1 < r.UsageMinutes;
  if (u.MinutesRed) u.MinutesToolTip = " " + r.LastName.trimmed() + " may play tired with this setting. ";
  u.ListsFilled = place >= 1 && place <= 30;
  return u;
}

std::vector<std::string> PlayerListEntries(const Program& p, const Card& card, TeamSlot slot) {
  std::vector<std::string> entries;
  const RosterScreenState& roster = p.roster;
  if (card.DraftRoomVisible || roster.RosterRowCount <= 1 || !slot.InRange()) return entries;
  const int rows = roster.RosterRowCount < 100 ? roster.RosterRowCount : 100;
  for (int o = 1; o <= rows; ++o) {
    const int place = roster.RosterOrder[Ix(o)];
    if (place < 0 || place > 31) {
      entries.emplace_back();
      continue;
    }
    const PlayerRecord& r = p.teamSlots.Player(slot, place);
    const std::string first = r.FirstName.trimmed();
    entries.push_back(first.empty() ? r.LastName.trimmed() : r.LastName.trimmed() + ", " + first);
  }
  return entries;
}

int PlayerListPlace(const Program& p, int index) {
  if (index < 0 || index + 1 > p.roster.RosterRowCount || index + 1 > 100) return 0;
  const int place = p.roster.RosterOrder[Ix(index + 1)];
  return place >= 0 && place <= 31 ? place : 0;
}

std::string WebSearchAddress(const std::string& text) {
  // Kept (d): a name from the league files holding "&", "#", "+" or "%" would add parameters to the
  // search, cut it or change its characters if passed as it stands; those are sent percent-encoded too.
  std::string out = std::string(kWebSearchPage) + "?q=";
  for (unsigned char c : text) {
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                            c == '-' || c == '.' || c == '_' || c == '~';
    if (unreserved) {
      out += static_cast<char>(c);
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      out += hex;
    }
  }
  return out;
}

std::string InternetAddress(const PlayerRecord& r) {
  return WebSearchAddress(" " + r.FirstName.trimmed() + " " + r.LastName.trimmed() + " Ruduvadodu" +
                          numtext::Str(static_cast<int>(r.BaseYear)));
}

std::string NameKey(const PlayerRecord& r) {
  return numtext::UCase(r.FirstName.trimmed()) + numtext::UCase(r.LastName.trimmed());
}

}  // namespace ZQPLAYERCARD
