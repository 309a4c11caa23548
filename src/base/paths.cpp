#include "base/paths.h"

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

std::string ResolveCase(const std::string& path) {
  std::error_code ec;
  if (path.empty() || fs::exists(path, ec)) return path;
  std::vector<std::string> parts = Split(path, '/');
  std::string current = path[0] == '/' ? "/" : "";
  bool first = true;
  bool searching = true;
  for (const std::string& part : parts) {
    if (part.empty()) {
      first = false;
      continue;
    }
    std::string candidate =
        current.empty() ? part : (current.back() == '/' ? current + part : current + "/" + part);
    if (searching && !fs::exists(candidate, ec)) {
      std::string dir = current.empty() ? "." : current;
      bool found = false;
      if (fs::is_directory(dir, ec)) {
        for (const auto& entry : fs::directory_iterator(dir, ec)) {
          std::string name = entry.path().filename().string();
          if (EqualNoCase(name, part)) {
            candidate =
                current.empty() ? name : (current.back() == '/' ? current + name : current + "/" + name);
            found = true;
            break;
          }
        }
      }
      if (!found) searching = false;
    }
    current = candidate;
    first = false;
  }
  (void)first;
  if (!path.empty() && path.back() == '/' && (current.empty() || current.back() != '/')) current += '/';
  return current;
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

bool EnsureFolder(const std::string& path) {
  std::error_code ec;
  std::string resolved = ResolveCase(path);
  if (fs::is_directory(resolved, ec)) return true;
  fs::create_directories(resolved, ec);
  return fs::is_directory(resolved, ec);
}

bool PathExists(const std::string& path) {
  std::error_code ec;
  return fs::exists(ResolveCase(path), ec);
}

std::string LastComponent(const std::string& path) {
  std::string s = path;
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  auto pos = s.find_last_of('/');
  return pos == std::string::npos ? s : s.substr(pos + 1);
}

}  // namespace base
