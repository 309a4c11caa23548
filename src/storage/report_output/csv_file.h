// The save-as-CSV window's logic: a grid of texts (row 0 the heading row of most callers) written as a
// comma-separated file, one line a row, columns of width 0 left out. Cells are written bare (a comma in
// a cell is not escaped), and a cell that a spreadsheet would take for a formula is written with a
// leading apostrophe.
#pragma once

#include <string>
#include <vector>

struct Program;

namespace ZqCsv {

// The window's own grid, filled by the caller: cells by row and column, and the column widths in twips.
struct CsvGrid {
  std::vector<std::vector<std::string>> cells;
  std::vector<int> widths;
};

// One cell as written: trimmed; starting with =, +, -, @, a tab or a carriage return and not a number,
// an apostrophe in front; never quoted.
std::string CsvField(const std::string& text);

// The lines of the file. In every row below 0, a cell of a column whose heading (row 0 without blanks, in
// upper case) begins with "VAL" or "SAL" is written as a bare whole number when it reads as an amount
// ("$1,234,567" is 1234567); other texts stay. The heading line gets one more "," after each of its
// columns 0..4 whose row 1 cell holds a comma.
std::vector<std::string> CsvLines(const CsvGrid& grid);

// The file's bytes: the lines in Windows-1252, each ended by CR LF.
std::string CsvBytes(const CsvGrid& grid);

// Activation: the extension of the export is ".csv".
void Activate(Program& p);

// The files of `folder` whose names hold ".csv": the window's file list.
std::vector<std::string> ListFiles(const std::string& folder);

// "Save" with the folder shown and the typed name: ExportFolder and ExportFileName (the trimmed name and
// ".csv") are set; a name that is blank or not one file name gives "Please select a valid file name!";
// a file of that name holding bytes is only replaced after "<path> Already Exists. Overwrite?"; a file
// that cannot be written is told. True when the file was written (the window hides), false when it
// stays open.
bool SaveCommand_Click(Program& p, const std::string& folder, const std::string& typedName,
                       const CsvGrid& grid);

// Writes `grid` to the file at `path` (replacing it); throws base::FileError when it cannot.
void WriteCsvFile(const std::string& path, const CsvGrid& grid);

}  // namespace ZqCsv
