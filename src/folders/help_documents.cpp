#include "folders/help_documents.h"

#include "base/paths.h"
#include "base/record_file.h"
#include "program/program.h"

namespace ZQMAINMENU {

ProgramDocument ManualDocument(const Program& p) {
  return {"2020 Veltro Ruduvadodu Manual.pdf",
          "Unable to locate '2020 Veltro Ruduvadodu Manual.pdf' in " + p.folders.ProgramFolder};
}

ProgramDocument StrategyGuideDocument(const Program& p) {
  const std::string name = "Ruduvadodu Strategy Guide.pdf";
  return {name, "Unable to locate " + name + " in " + p.folders.ProgramFolder};
}

std::string DocumentToOpen(const Program& p, const ProgramDocument& document) {
  if (p.folders.ProgramFolder.empty() || !base::IsBareFileName(document.fileName)) return "";
  const std::string path = base::ResolveCase(base::JoinPath(p.folders.ProgramFolder, document.fileName));
  return base::FileLength(path) >= 100 ? path : "";
}

}  // namespace ZQMAINMENU

namespace ZqAbout {

std::string EditionLine() {
  return "2020 Edition: " + std::to_string(kVersionMinor) + "-" + std::to_string(kVersionRevision) + "-" +
         std::to_string(kVersionMajor);
}

std::string AboutWebLine() {
  return "For game and season disk information visit " + std::string(ZQMAINMENU::kMakerWebAddress);
}

}  // namespace ZqAbout
