// Packs the files of a folder into a package that the program unpacks again, as the sound package
// "BasketballSoundPackage.zip" that Install, Reinstall Sound Effects unpacks into the sounds folder.
// Every member carries one fixed time, so that the package is the same wherever it is built. A folder
// without files makes no package (an old one is removed): the program then has none to offer.
//
// Usage: build_package <package path> <folder> <stamp file>
// The stamp file is written when the run ends, package or not.
#include <sys/stat.h>
#include <utime.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "base/package_zip.h"

namespace fs = std::filesystem;

namespace {

// The time every member of the package carries: 1 October 2019, 12:00 UTC.
constexpr std::time_t kPackageTime = 1569931200;

int Fail(const std::string& why) {
  std::fprintf(stderr, "build_package: %s\n", why.c_str());
  return 1;
}

int Build(const std::string& packagePath, const std::string& folder, const std::string& stamp) {
  // Member times are stored as local times: the package is written in UTC wherever it is built.
  ::setenv("TZ", "UTC", 1);
  ::tzset();
  std::vector<std::string> files;
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
    if (!entry.is_regular_file() || entry.path().filename().string().starts_with(".")) continue;
    const std::string path = entry.path().string();
    const struct utimbuf times { kPackageTime, kPackageTime };
    if (::utime(path.c_str(), &times) != 0) return Fail("cannot set the time of " + path);
    files.push_back(path);
  }
  std::sort(files.begin(), files.end());
  fs::remove(packagePath, ec);
  if (!files.empty()) {
    if (const std::string problem = package_zip::WritePackage(packagePath, files); !problem.empty()) {
      return Fail(problem);
    }
  } else {
    std::fprintf(stderr, "build_package: %s holds no files: no package is made\n", folder.c_str());
  }
  std::ofstream(stamp) << files.size() << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return Fail("usage: build_package <package path> <folder> <stamp file>");
  try {
    return Build(argv[1], argv[2], argv[3]);
  } catch (const std::exception& e) {
    return Fail(e.what());
  }
}
