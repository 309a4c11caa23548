#include "base/paths.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace base {
namespace {

bool EqualNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> parts;
  std::string cur;
  for (char c : s) {
    if (c == sep) {
      parts.push_back(cur);
      cur.clear();
    } else {
      cur.push_back(c);
    }
  }
  parts.push_back(cur);
  return parts;
}

}  // namespace

namespace {

bool Exists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

// The name of the entry of `folder` that matches `name` without regard to case (ASCII), or an empty
// string. Read straight from the folder without building a path per entry: a league folder holds a
// box file for every game played.
std::string FindNoCase(const std::string& folder, const std::string& name) {
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return std::string();
  std::string found;
  while (const dirent* entry = ::readdir(dir)) {
    if (::strcasecmp(entry->d_name, name.c_str()) == 0) {
      found = entry->d_name;
      break;
    }
  }
  ::closedir(dir);
  return found;
}

std::string Append(const std::string& current, const std::string& part) {
  if (current.empty()) return part;
  return current.back() == '/' ? current + part : current + "/" + part;
}

}  // namespace

std::string ResolveCase(const std::string& path) {
  if (path.empty() || Exists(path)) return path;
  // When the folder exists as given, only the last name can differ in case: one search of the folder.
  const std::size_t slash = path.find_last_of('/');
  if (slash != std::string::npos && slash + 1 < path.size()) {
    const std::string folder = slash == 0 ? "/" : path.substr(0, slash);
    const std::string name = path.substr(slash + 1);
    struct stat info {};
    if (::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && name != "." && name != "..") {
      const std::string found = FindNoCase(folder, name);
      return found.empty() ? path : path.substr(0, slash + 1) + found;
    }
  }
  std::vector<std::string> parts = Split(path, '/');
  std::string current = path[0] == '/' ? "/" : "";
  bool searching = true;
  for (const std::string& part : parts) {
    if (part.empty()) continue;
    std::string candidate = Append(current, part);
    if (searching && !Exists(candidate)) {
      struct stat info {};
      const std::string dir = current.empty() ? "." : current;
      std::string found;
      if (::stat(dir.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) found = FindNoCase(current, part);
      if (found.empty()) {
        searching = false;
      } else {
        candidate = Append(current, found);
      }
    }
    current = candidate;
  }
  if (!path.empty() && path.back() == '/' && (current.empty() || current.back() != '/')) current += '/';
  return current;
}

std::string ExistingPath(const std::string& path) {
  if (path.empty()) return std::string();
  if (Exists(path)) return path;
  std::string found = ResolveCase(path);
  return found != path && Exists(found) ? found : std::string();
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  if (folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

bool IsBareFileName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos) return false;
  if (name.find(':') != std::string::npos) return false;
  if (name.find('\0') != std::string::npos) return false;
  return true;
}

std::string ConvertStoredPath(const std::string& stored, const std::string& dataRoot) {
  bool windowsForm =
      stored.find('\\') != std::string::npos ||
      (stored.size() >= 2 && std::isalpha(static_cast<unsigned char>(stored[0])) && stored[1] == ':');
  if (!windowsForm) return stored;
  std::string s = stored;
  if (s.size() >= 2 && s[1] == ':') s = s.substr(2);
  std::replace(s.begin(), s.end(), '\\', '/');
  std::vector<std::string> parts;
  for (const std::string& part : Split(s, '/')) {
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
      continue;
    }
    parts.push_back(part);
  }
  // Drop the data root's own prefix when the stored path carries it.
  if (parts.size() >= 2 && EqualNoCase(parts[0], "veltro-data") && EqualNoCase(parts[1], "basketball")) {
    parts.erase(parts.begin(), parts.begin() + 2);
  }
  std::string out = dataRoot;
  for (const std::string& part : parts) out = JoinPath(out, part);
  return out;
}

bool IsNameInFolder(const std::string& name) {
  if (name.find('\\') == std::string::npos) return IsBareFileName(name);
  if (name.find('/') != std::string::npos) return false;
  const std::vector<std::string> parts = Split(name, '\\');
  return std::all_of(parts.begin(), parts.end(),
                     [](const std::string& part) { return IsBareFileName(part); });
}

std::string PathInFolder(const std::string& folder, const std::string& name) {
  if (!IsNameInFolder(name)) return "";
  return name.find('\\') == std::string::npos ? JoinPath(folder, name) : ConvertStoredPath(name, folder);
}

bool EnsureFolder(const std::string& path) {
  std::error_code ec;
  std::string resolved = ResolveCase(path);
  if (fs::is_directory(resolved, ec)) return true;
  fs::create_directories(resolved, ec);
  return fs::is_directory(resolved, ec);
}

bool PathExists(const std::string& path) {
  // The name as given first: what is found so needs no search.
  if (Exists(path)) return true;
  std::error_code ec;
  return fs::exists(ResolveCase(path), ec);
}

std::string WithoutTrailingSeparators(std::string path) {
  while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
  return path;
}

std::string LastComponent(const std::string& path) {
  std::string s = path;
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  auto pos = s.find_last_of('/');
  return pos == std::string::npos ? s : s.substr(pos + 1);
}

}  // namespace base
