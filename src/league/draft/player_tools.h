// The draft room's player panel and player tools: the chosen player's name line and fifteen ratings,
// deleting him, and taking out the partial records of players entered more than once.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct Program;
struct PlayerRecord;

namespace ZQDRAFTFORM {

struct DraftRoom;

// The panel's caption: first and last name and the primary position's abbreviation.
std::string PanelCaption(const Program& p, const PlayerRecord& player);
// The ratings grid's fifteen rows: label and value (the offence on the 0..10 scale).
std::vector<std::pair<std::string, int>> RatingRows(const PlayerRecord& player);

// The player the panel shows: the chosen pool player, or an empty record.
PlayerRecord PanelPlayer(const Program& p, const DraftRoom& room);

// "&View": the chosen player put into team slot 1, place 1 through the scratch file "TEMPPLAYER" of the
// program folder (record 1, left on disk), as the one player the card lists: SelectedPlayer 1,
// RosterRowCount 1, SlotIndex 1.
void PutViewedPlayer(Program& p, const PlayerRecord& player);

// "Delete": after two Yes answers the chosen player gets team 0 (on no team) in the pool and the player
// file. "You must specify a player!" with none chosen. True when he was deleted.
bool DeletePlayer(Program& p, DraftRoom& room);

// The players of the pool (every record up to kMaxPlayerRecord, of every team) that share a first name,
// last name and height with one who has more real games: each gets team 0, written in one journalled
// step, and the pool is loaded again, without a question. True when it ran.
bool DeletePartialPlayers(Program& p, DraftRoom& room);

}  // namespace ZQDRAFTFORM
