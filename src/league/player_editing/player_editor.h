// The player editor "Modify Player" as logic: what each control shows of the player at a place of a
// team slot, the controls that write into his record at once (primary position, the two defence
// ratings), the overall defence labels, the checks and writes of Save, the real playing-time
// adjustment and the Create Stats command that builds a season line and ratings from attribute levels.
// The window draws the form and copies the user's entries back into it before each command.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "program/roster_place.h"
#include "program/team_slot.h"

struct Program;
struct PlayerRecord;

namespace ZqModifyPlayer {

inline constexpr int kStatBoxes = 17;
inline constexpr int kRatingLists = 17;
inline constexpr int kAttributeLists = 10;
inline constexpr int kAverageLevel = 3;  // "Avg"

// The captions of the statistic boxes, the rating lists and the attribute lists, by element.
extern const std::array<const char*, kStatBoxes> kStatCaptions;
extern const std::array<const char*, kRatingLists> kRatingCaptions;
extern const std::array<const char*, kAttributeLists> kAttributeCaptions;

// The entries of every list, in order: the position of an entry is what Save stores.
struct Lists {
  std::vector<std::string> PlayerType, Sex, FavoriteShot, Positions, Feet, Inches, Weight, Age, Year;
  std::vector<std::string> Rating, RealInside, Attribute, Games, Minutes;
  std::vector<std::string> Months, Days, InactiveMonths, InactiveDays;
};
Lists BuildLists(const Program& p);

// The state of the window's controls. List choices are entry positions, -1 = none chosen.
struct Form {
  std::string Caption, PlayerLabel, TeamLabel;
  std::int32_t LabelBackColor = 0, LabelForeColor = 0;  // the team's colours, crossed

  bool UseFirstName = false;
  std::string Salary;
  bool SalaryEnabled = true;
  int PlayerType = -1, Sex = -1;
  std::string OriginalTeam, Suspension, FirstName, LastName, ShortName, Nickname, Uniform, College, Notes;
  std::string DebutYear;
  int FavoriteShot = -1;
  std::string FavoriteShotText;
  int Age = -1, Year = -1, HeightFeet = -1, HeightInches = -1, Weight = -1;
  int Primary = -1, Secondary = -1, Spot = -1;
  std::array<int, kRatingLists> Ratings{};
  std::array<std::string, 4> OverallLabels;  // 1..3: at the primary, secondary and spot position
  int StartMonth = -1, EndMonth = -1, StartDay = -1, EndDay = -1;
  std::array<int, 6> InactiveStartMonth{}, InactiveStartDay{}, InactiveStopMonth{},
      InactiveStopDay{};  // 1..5
  std::array<std::string, kStatBoxes> Stats;

  std::string PhotoPath;            // the picture shown (a path in the photo folder); empty = none
  std::string ChosenPhoto;          // the photo file picked in the photo list since the display
  std::vector<std::string> Photos;  // the photo list: the files of the photo folder

  // Kept from one showing to the next: the display does not touch them.
  bool AllowStatEditing = false;
  std::string Projection = "10";
  int Games = -1, Minutes = -1;
  std::array<int, kAttributeLists> Attributes{kAverageLevel, kAverageLevel, kAverageLevel, kAverageLevel,
                                              kAverageLevel, kAverageLevel, kAverageLevel, kAverageLevel,
                                              kAverageLevel, kAverageLevel};
};

class Editor {
 public:
  explicit Editor(Program& p) : p_(p) {}

  // Each showing, on the player at `place` of team slot `slot`, of team `team`: the caption and the
  // header in the team's colours, then the display.
  void Form_Activate(TeamSlot slot, RosterPlace place, int team);
  // Every control from the record; clears in the record an inactive period without a valid stop month
  // and the first-name flag whose marker is not set.
  void DisplayPlayer();

  // The primary position list and the Def-Outside (11) and Def-Inside (12) rating lists write their
  // choice into the record at once and refresh the overall defence labels; other rating lists only
  // keep the choice for Save.
  void PrimaryPositionList_Click(int index);
  void RatingList_Click(int element, int index);
  void DisplayOverallDefenseLabels();

  // A file picked in the photo list: the name kept for Save; the path of the picture to show (the window
  // keeps the picture it shows when that one cannot be loaded).
  std::string ImageList_Click(const std::string& fileName);

  // "Save": true when every check passed and the record was written (the window then hides).
  bool SaveCommand_Click();
  // "-" (0) and "+" (1) of the playing-time adjustment.
  void ProjectionAdjustmentCommand_Click(int index);
  // "Create Stats": the statistic boxes and the rating lists from games, minutes and attribute levels.
  void CreateStatsCommand_Click();

  Form form;
  TeamSlot slot() const { return slot_; }
  int place() const { return place_; }

 private:
  PlayerRecord& Player();
  void Tell(const std::string& text, const std::string& title = "");
  void SetRatingsFromAttributes();

  Program& p_;
  TeamSlot slot_{1};
  int place_ = 1, team_ = 0;
};

}  // namespace ZqModifyPlayer
