// The key reports' layout editor "Report Layout": a report renamed, a column slot chosen and filled with
// a category from one of nine category lists, or emptied. The default reports 1 to 8 refuse changes.
#pragma once

#include <array>
#include <string>
#include <vector>

struct Program;

namespace ZQVIEWDATAPREFERENCES {

inline constexpr int kEditedSlots = 20;
inline constexpr const char* kDefaultRefused = "You can't change default reports 1 thru 8";

// The nine category lists: "All Categories", "Per Game", "Per 48 Minutes", "At Home", "On Road",
// "High Games", "Shooting", "Special Stats", "Ratings"; each the names of its categories in number order.
enum List { Main, PerGame, Per48, Home, Road, High, Shooting, Special, Ratings, kLists };
std::vector<std::string> CategoryList(const Program& p, List list);

// The editor's state kept while it is loaded.
struct Editor {
  int report = 0;        // CurrentKeyReport
  int selectedSlot = 0;  // SelectedKeyColumn 0..20
};

// The ReportList entries: "r name" for reports 1..100.
std::vector<std::string> ReportItems(const Program& p);
// The rows of the column grid for the current report ("  1-Games Played"); repairs slots out of range
// and empties hidden categories in the record.
std::vector<std::string> DisplayKeyReport(Program& p, Editor& e);

void ChooseReport(Program& p, Editor& e, int report);
void Rename(Program& p, const Editor& e, const std::string& name);
// A click on slot row `row` (0..19); false (with the message) for a default report.
bool ChooseSlot(Program& p, Editor& e, int row);
// A category chosen by its name in list `list`; false (with the message) for a default report.
bool ChooseCategory(Program& p, Editor& e, List list, const std::string& name);
void DeleteColumn(Program& p, Editor& e);

}  // namespace ZQVIEWDATAPREFERENCES
