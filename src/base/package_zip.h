// Zip packages: season, picture and sound packages are unpacked from them and league files packed into
// them. A package is checked whole before anything is unpacked: a member whose name climbs out of its
// folder ("..", an absolute or drive path), a link or other special file, and sizes or member counts
// past the limits below refuse the package, and then nothing is written.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace package_zip {

inline constexpr std::int64_t kMostMembers = 20000;
inline constexpr std::uint64_t kLargestMember = std::uint64_t{512} << 20;
inline constexpr std::uint64_t kLargestUnpacked = std::uint64_t{4} << 30;

// The file members of a package, each by its base name (folder entries are left out), in the
// package's order; or why the package cannot be unpacked, a text that names the package, and whether
// that is because it cannot be read at all (no file, or no zip).
struct Listing {
  std::string problem;
  std::vector<std::string> names;
  bool unreadable = false;  // the problem is that the package cannot be read at all
};
Listing ListPackage(const std::string& packagePath);

// Unpacks every file member of the package into `folder` (which must exist) by its base name,
// replacing a file of that name in any case; a later member of the same name replaces an earlier one.
// Each member lands whole or not at all. Returns "" when every member was written, otherwise the
// problem, naming the package; a package that fails the checks writes nothing.
std::string UnpackPackage(const std::string& packagePath, const std::string& folder);

// UnpackPackage going on past a member that cannot be read or written: every other member is unpacked,
// and the first such member's problem is returned ("" when every member was written).
std::string UnpackWhatCanBe(const std::string& packagePath, const std::string& folder);

// UnpackPackage for the members whose base names are among `names` (in any case) only.
std::string UnpackMembers(const std::string& packagePath, const std::string& folder,
                          const std::vector<std::string>& names);

// Writes a package at `packagePath` (replacing one there) holding each of `files` under its base
// name. Returns "" or the problem, naming the package; a failed write leaves no package behind.
std::string WritePackage(const std::string& packagePath, const std::vector<std::string>& files);

}  // namespace package_zip
