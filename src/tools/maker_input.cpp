#include "tools/maker_input.h"

#include "base/delimited_text.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "program/program.h"

namespace ZqMakersToolForm {

std::optional<std::string> ReadMakerInput(Program& p, const std::string& name) {
  const std::string path = p.folders.MakerFolder.empty()
                               ? std::string()
                               : base::ExistingPath(base::JoinPath(p.folders.MakerFolder, name));
  if (!path.empty()) {
    try {
      return base::ReadWholeFile(path);
    } catch (const base::FileError&) {
    }
  }
  p.prompts->Message(name + " cannot be read!");
  return std::nullopt;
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
