#include "league/schedule/schedule_files.h"

#include <filesystem>
#include <string>

#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/league_file_path.h"
#include "storage/records/rules_record.h"
#include "storage/records/schedule_record.h"
#include "storage/rules_file.h"
#include "storage/schedule_file.h"

namespace {

constexpr const char* kExtension = ".skd";

void Tell(Program& p, const std::string& text) { p.prompts->Message(text, text); }

// Makes `name` the schedule in use in the rules, writes them and reads them again.
void StoreScheduleName(Program& p, const std::string& name) {
  p.league.LeagueRules.ScheduleFile.set(name);
  p.league.ScheduleFileName = name;
  ZQLOAD::SaveRules(p);
  ZQLOAD::LoadRules(p);
}

bool SameName(const std::string& a, const std::string& b) { return numtext::UCase(a) == numtext::UCase(b); }

}  // namespace

namespace ZQSCHEDULE {

bool ScheduleChoiceOpen(const Program& p) {
  for (int t = 1; t <= kLeagueTeams; ++t) {
    const TeamRecord& team = p.league.Teams[static_cast<std::size_t>(t)];
    if (team.InUse == 1 && (team.Wins > 0 || team.Losses > 0)) return false;
  }
  return true;
}

bool ChooseScheduleFile(Program& p, const std::string& name) {
  if (!ScheduleChoiceOpen(p) || !base::IsBareFileName(name)) return false;
  try {
    StoreScheduleName(p, name);
  } catch (const base::FileError& e) {
    Tell(p, std::string("The schedule could not be changed: ") + e.what());
    return false;
  }
  return true;
}

}  // namespace ZQSCHEDULE

namespace ZQNEWSCHEDULE {

std::string StartingText(const Program& p, NameMode mode) {
  if (mode == NameMode::New) return "NewSchedule";
  // The name in use without its last four characters (the extension, whatever they are); a shorter
  // name shows nothing.
  const std::string& name = p.league.ScheduleFileName;
  const std::size_t n = std::string(kExtension).size();
  return name.size() >= n ? name.substr(0, name.size() - n) : std::string();
}

std::string ScheduleFileNameFor(const std::string& typed) { return numtext::Trim(typed) + kExtension; }

std::string ScheduleNameProblem(const std::string& fileName) {
  RulesRecord rules{};
  rules.ScheduleFile.set(fileName);
  if (rules.ScheduleFile.trimmed() != fileName) {
    const std::size_t room = sizeof rules.ScheduleFile - std::string(kExtension).size();
    return "A schedule name holds at most " + std::to_string(room) + " letters, digits and common signs: \"" +
           fileName + "\"";
  }
  // Guard (d, b): a name the rules read back as another file (a path, "..", ":") puts the games out of reach.
  if (ZQLOAD::ScheduleFileNameOf(rules) != fileName)
    return "A schedule name must name one file in the league folder: \"" + fileName + "\"";
  return "";
}

bool Command1_Click(Program& p, NameMode mode, const std::string& typed) {
  const std::string name = ScheduleFileNameFor(typed);
  if (const std::string problem = ScheduleNameProblem(name); !problem.empty()) {
    Tell(p, problem);
    return false;
  }
  const std::string& folder = p.folders.LeagueFolder;
  try {
    const std::string path = base::ResolveCase(ZQLOAD::LeagueFilePath(folder, name));
    if (mode == NameMode::New) {
      base::RewriteWholeFile(path, "");
      p.league.ScheduleCount = 0;
      const std::string copy = ZQLOAD::LeagueFilePath(folder, kScheduleCopyFileName);
      if (SameName(name, kDefaultScheduleFileName) && base::FileLength(copy) > 0)
        base::RewriteWholeFile(base::ResolveCase(copy), "");
    } else {
      const std::string old = ZQLOAD::ScheduleFileNameOf(p.league.LeagueRules);
      const std::string oldPath = base::ExistingPath(ZQLOAD::LeagueFilePath(folder, old));
      if (SameName(old, name)) {
        // The same file: only the letter case of its name changes.
        if (!oldPath.empty() && base::LastComponent(oldPath) != name)
          std::filesystem::rename(oldPath, base::JoinPath(folder, name));
      } else if (!oldPath.empty()) {
        base::CopyFileSafely(oldPath, path);
        std::error_code ignored;  // the old file that cannot be removed stays beside the new one
        std::filesystem::remove(oldPath, ignored);
      }
    }
  } catch (const std::exception& e) {
    Tell(p, "The schedule \"" + name + "\" could not be written: " + e.what());
    return true;
  }
  try {
    StoreScheduleName(p, name);
    ZQLOAD::LoadSchedule(p);
  } catch (const base::FileError& e) {
    Tell(p, "The schedule \"" + name + "\" could not be opened: " + std::string(e.what()));
  }
  return true;
}

}  // namespace ZQNEWSCHEDULE
