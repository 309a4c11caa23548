// What the era editor window shows of a season and what an edit of one of its boxes does to the era
// tables; the window only shows these texts and forwards the user's edits.
#pragma once

#include <array>
#include <string>

struct EraYearRecord;

namespace ZQERAFORM {

// The editor opens on this season.
constexpr int kEraEditorFirstSeason = 2019;

// An item of the season list: the year followed by three blanks ("2019   ").
std::string EraYearListItem(int seasonYear);
// A season as the editor shows it: "2019-2020".
std::string EraSeasonText(int seasonYear);
// The caption of a side's frame: "Pro: 2019-2020" (side 0) or "College: 2019-2020" (side 1).
std::string EraFrameCaption(int side, int seasonYear);

// The value boxes of one side, in the order of EraSideTexts::Values.
enum class EraBox { FGA, FGM, ThreePA, ThreePM, FTA, FTM, Reb, OffReb, Ast, TO, Blk, Stl, PF };
constexpr int kEraValueBoxes = 13;

// The texts of one side's boxes and percentage labels.
struct EraSideTexts {
  std::string Games;                               // empty when games per team is below 1
  std::array<std::string, kEraValueBoxes> Values;  // indexed by EraBox, one decimal each
  std::array<std::string, 3> Percentages;          // field goals, threes, free throws ("#.000")
};

// The box texts of one record: FGA with the pattern "##0.0", the others with "#0.0".
EraSideTexts EraSideDisplay(const EraYearRecord& record);
// A shooting percentage from the texts of its boxes, each read as a number: made / attempts shown as
// "#.000", or ".000" when the attempts read 0 or less.
std::string EraPercentText(const std::string& made, const std::string& attempts);

// What an edit did: whether the value was stored, and whether the window shows the season again.
struct EraEditResult {
  bool Stored = false;
  bool Redisplay = false;
};

// Stores the text of the games box into the record when it reads as a number from 0 to 32767 (taken
// to the nearest whole number, halves to the even neighbour). A text that fails leaves the record as
// it was.
EraEditResult ApplyEraGamesEdit(EraYearRecord& record, const std::string& text);
// Stores the text of a value box into its field when the number it reads is at least 0 (above 0 for
// rebounds) and fits a single. Rebounds also set the offensive rebounds to the integer part of
// 0.33 x rebounds + 0.5, and then the season is shown again. A text that fails leaves the record as it
// was.
EraEditResult ApplyEraValueEdit(EraYearRecord& record, EraBox box, const std::string& text);

}  // namespace ZQERAFORM
