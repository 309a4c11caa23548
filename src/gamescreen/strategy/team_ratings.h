// The team ratings comparison: the two sides' five on court in ten team ratings, each as a level word.
#pragma once

#include <string>
#include <vector>

struct Program;

namespace ZQGAMERATINGS {

inline constexpr int kRatingRows = 10;

// The level 1..10 of rating row 1..10 for a side's total: the row's formula, rounded to the nearest
// whole number (halves to the even one) and held within 1..10.
int RatingLevel(int row, double total);

// The grid's texts, [row 0..10][column 0..2]: the two team names in row 0, the labels in column 0, and
// each side's level word. Works the court totals out afresh from the five on court.
std::vector<std::vector<std::string>> RatingsGrid(Program& p);

}  // namespace ZQGAMERATINGS
