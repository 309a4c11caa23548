#include "storage/list_file.h"

#include "base/delimited_text.h"
#include "base/paths.h"
#include "program/program.h"

namespace storage {

std::optional<std::string> ReadProgramListFile(Program& p, const std::string& name, bool tellUser) {
  const std::string path = base::JoinPath(p.folders.ProgramFolder, name);
  std::optional<std::string> bytes = base::ReadOrCreateFile(path);
  if (!bytes && tellUser) {
    p.prompts->Message("The list file \"" + base::ResolveCase(path) +
                           "\" could not be read (a folder or an unreadable file is in its place). The "
                           "program goes on with that list empty.",
                       "Lists");
  }
  return bytes;
}

}  // namespace storage
