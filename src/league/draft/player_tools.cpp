#include "league/draft/player_tools.h"

#include <map>
#include <tuple>

#include "base/paths.h"
#include "base/record_file.h"
#include "league/draft/agent_grid.h"
#include "league/draft/draft_pool.h"
#include "league/draft/draft_room.h"
#include "program/program.h"
#include "program/team_slot.h"
#include "storage/league_file_path.h"
#include "storage/league_journal.h"
#include "teams/team_left.h"

namespace ZQDRAFTFORM {

namespace {

// The scratch file through which "&View" hands the chosen player to the card.
constexpr const char* kViewedPlayerFileName = "TEMPPLAYER";
// The card shows the viewed player alone, at place 1 of this slot.
constexpr TeamSlot kViewedSlot{1};

}  // namespace

std::string PanelCaption(const Program& p, const PlayerRecord& player) {
  const int position = player.PrimaryPosition;
  return player.FirstName.rtrimmed() + " " + player.LastName.rtrimmed() + " " +
         (position >= 1 && position <= 5 ? p.settings.PositionAbbrev[static_cast<std::size_t>(position)]
                                         : "");
}

std::vector<std::pair<std::string, int>> RatingRows(const PlayerRecord& r) {
  return {{"Offense", OffenseShown(r.OffenseRating)},
          {"Inside", r.InsideRating},
          {"Outside", r.OutsideRating},
          {"Drive", r.DriveRating},
          {"Three", r.ThreeRating},
          {"Fastbreak", r.FastbreakRating},
          {"Passing", r.PassingRating},
          {"Dunk", r.DunkRating},
          {"Durability", r.DurabilityRating},
          {"Sportsmanship", r.SportsmanshipRating},
          {"Def - Man", r.ManDefense},
          {"Def - Force To", r.ForceTurnoverRating},
          {"Def - Inside", r.InsideDefense},
          {"Reb - Def", r.DefReboundRating},
          {"Reb - Off", r.OffReboundRating}};
}

PlayerRecord PanelPlayer(const Program& p, const DraftRoom& room) {
  const int id = room.SelectedPlayer;
  if (id < 1 || id > p.league.AllPlayersCount || id >= static_cast<int>(p.league.AllPlayers.size()))
    return {};
  return p.league.AllPlayers[static_cast<std::size_t>(id)];
}

void PutViewedPlayer(Program& p, const PlayerRecord& player) {
  PlayerRecord viewed{};
  {
    base::RecordFile scratch(
        base::ResolveCase(base::JoinPath(p.folders.ProgramFolder, kViewedPlayerFileName)),
        kPlayerRecordLength);
    scratch.writeRecord(1, player);
    scratch.readRecord(1, viewed);
  }
  p.teamSlots.Player(kViewedSlot, 1) = viewed;
  ZQLOADTEAM::LeaveSlotCurrent(p, kViewedSlot);
  p.roster.SelectedPlayer = 1;
  p.roster.RosterRowCount = 1;
}

namespace {

void WritePlayers(Program& p, const std::vector<int>& ids) {
  if (ids.empty()) return;
  storage::LeagueJournalScope scope(p);
  base::RecordFile file(ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, kPlayerFileName), kPlayerRecordLength,
                        &scope.journal());
  for (int id : ids) file.writeRecord(id, p.league.AllPlayers[static_cast<std::size_t>(id)]);
  scope.Commit();
}

}  // namespace

bool DeletePlayer(Program& p, DraftRoom& room) {
  const int id = room.SelectedPlayer;
  if (id < 1 || id > p.league.AllPlayersCount || id >= static_cast<int>(p.league.AllPlayers.size())) {
    p.prompts->Message("You must specify a player!", "You must specify a player!");
    return false;
  }
  PlayerRecord& player = p.league.AllPlayers[static_cast<std::size_t>(id)];
  const std::string name = player.ShortName.trimmed();
  const std::string first = "Delete " + name + "?";
  if (!p.prompts->AskYesNoStop(first, first)) return false;
  const std::string second = "Please Confirm..Delete " + name + "?";
  if (!p.prompts->AskYesNoStop(second, second)) return false;
  const std::int16_t team = player.TeamNumber;
  player.TeamNumber = 0;
  try {
    WritePlayers(p, {id});
  } catch (...) {
    player.TeamNumber = team;
    throw;
  }
  return true;
}

bool DeletePartialPlayers(Program& p, DraftRoom& room) {
  LeagueState& league = p.league;
  const int count = std::min(league.AllPlayersCount, static_cast<int>(league.AllPlayers.size()) - 1);
  using Key = std::tuple<std::string, std::string, int, int>;
  auto key = [&](int i) {
    const PlayerRecord& r = league.AllPlayers[static_cast<std::size_t>(i)];
    return Key{std::string(r.FirstName.bytes, 15), std::string(r.LastName.bytes, 15), r.HeightInches,
               r.HeightFeet};
  };
  std::map<Key, int> most;
  for (int i = 1; i <= count; ++i) {
    const int games = league.AllPlayers[static_cast<std::size_t>(i)].Stats[kRealSet].Games;
    auto [at, fresh] = most.try_emplace(key(i), games);
    if (!fresh) at->second = std::max(at->second, games);
  }
  std::vector<int> taken;
  for (int i = 1; i <= count; ++i) {
    PlayerRecord& r = league.AllPlayers[static_cast<std::size_t>(i)];
    if (r.Stats[kRealSet].Games < most[key(i)]) {
      r.TeamNumber = 0;
      taken.push_back(i);
    }
  }
  WritePlayers(p, taken);
  LoadAgents(p, room);
  return true;
}

}  // namespace ZQDRAFTFORM
