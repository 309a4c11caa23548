// The help documents of the program folder and the texts of the about box.
#pragma once

#include <string>
#include <string_view>

struct Program;

namespace ZQMAINMENU {

// The maker's home page as the caption of "Visit ..." names it.
inline constexpr std::string_view kMakerWebAddress = "www.veltro.example";

// A document of the program folder and the message shown when it is missing.
struct ProgramDocument {
  std::string fileName;
  std::string missingMessage;
};

ProgramDocument ManualDocument(const Program& p);
ProgramDocument StrategyGuideDocument(const Program& p);

// The path of the document in the program folder when the file holds at least 100 bytes; "" when it
// is missing, shorter or unreadable.
std::string DocumentToOpen(const Program& p, const ProgramDocument& document);

}  // namespace ZQMAINMENU

namespace ZqAbout {

// The program's version: major, minor and revision.
inline constexpr int kVersionMajor = 2021;
inline constexpr int kVersionMinor = 5;
inline constexpr int kVersionRevision = 21;

// The about box's edition line: "2020 Edition: " and minor-revision-major.
std::string EditionLine();

// The about box's line pointing to the maker's web site.
std::string AboutWebLine();

}  // namespace ZqAbout
