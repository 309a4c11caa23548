#include "tools/maker_input.h"

#include "base/delimited_text.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "program/program.h"

namespace ZqMakersToolForm {

namespace {

std::optional<std::string> ReadInput(Program& p, const std::string& folder, const std::string& name) {
  const std::string path = folder.empty() ? std::string() : base::ExistingPath(base::JoinPath(folder, name));
  if (!path.empty()) {
    try {
      return base::ReadWholeFile(path);
    } catch (const base::FileError&) {
    }
  }
  p.prompts->Message(name + " cannot be read!");
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ReadProgramInput(Program& p, const std::string& name) {
  return ReadInput(p, p.folders.ProgramFolder, name);
}

std::optional<std::string> ReadMakerInput(Program& p, const std::string& name) {
  return ReadInput(p, p.folders.MakerFolder, name);
}

std::vector<std::vector<std::string>> MakerRows(const std::string& bytes, std::size_t headerFields,
                                                std::size_t rowFields) {
  base::DelimitedReader reader(bytes);
  std::string field;
  for (std::size_t i = 0; i < headerFields && reader.next(field); ++i) {
  }
  std::vector<std::vector<std::string>> rows;
  while (!reader.atEnd()) {
    std::vector<std::string> row(rowFields);
    for (std::size_t i = 0; i < rowFields && reader.next(field); ++i) row[i] = field;
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace ZqMakersToolForm
