// The maker's input files: comma-separated files read whole before a tool changes anything. The
// season tools read theirs from the program folder, the college era import from the maker's folder.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct Program;

namespace ZqMakersToolForm {

// The bytes of `name` in the program folder; when it is missing or cannot be read the user is told
// ("<name> cannot be read!") and nothing is returned.
std::optional<std::string> ReadProgramInput(Program& p, const std::string& name);

// The same for `name` in the maker's folder (Folders::MakerFolder).
std::optional<std::string> ReadMakerInput(Program& p, const std::string& name);

// The fields of a comma-separated text after `headerFields` header fields, in rows of `rowFields`
// fields (line ends count as field ends, so rows need not follow lines). A short last row is filled
// with empty fields.
std::vector<std::vector<std::string>> MakerRows(const std::string& bytes, std::size_t headerFields,
                                                std::size_t rowFields);

}  // namespace ZqMakersToolForm
