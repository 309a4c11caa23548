// The dashboard's leader photos: a player's photo from the photo folder, or the generic picture of his
// position, for a leader image; and the snapshot's five leader images sized and placed beside the first
// row of their boxes.
#pragma once

#include <string>

struct Program;
struct NewsImage;
struct NewsLabels;

namespace ZQMAINMENU {

// The leader images, by category.
enum class LeaderCategory { Scoring = 1, Rebounds = 2, Assists = 3, Steals = 4, Blocks = 5 };

// The category that a category word names ("SCORING", "REBOUNDS", "ASSISTS", "STEALS", "BLOCKS",
// exactly); 0 for another word.
int LeaderCategoryOf(const std::string& word);

// Fills `image` with the photo of player `player` (his index in AllPlayers): his stored photo name, when
// it is usable and names a file of at least 20 bytes in the photo folder (or a sub-folder of it); else
// the generic picture of his primary position 1..5, or nothing (hidden). An unusable stored name gives
// the player the default photo name, in memory only. A player outside the table leaves the image hidden.
void LoadLeaderPhoto(Program& p, NewsImage& image, int player);

// The leader image of `category` for player `player`, whose row ends at label LabelIndex: its tooltip,
// its size and place from that row's first label (LabelIndex - 5), label 1 and label 5 and the view
// area's width, then its photo. The rebounds image takes its width from the scoring image, the other
// three their width and left edge from the rebounds image, as those images stand.
void LoadMainMenuLeaderPictures(Program& p, int category, int player, double pictureWidth);

}  // namespace ZQMAINMENU
