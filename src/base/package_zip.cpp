#include "base/package_zip.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include "base/paths.h"

namespace fs = std::filesystem;

namespace package_zip {
namespace {

struct ZipCloser {
  void operator()(zip_t* z) const { zip_discard(z); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipCloser>;

struct MemberCloser {
  void operator()(zip_file_t* f) const { zip_fclose(f); }
};
using MemberHandle = std::unique_ptr<zip_file_t, MemberCloser>;

std::string Refusal(const std::string& packagePath, const std::string& why) {
  return "The package \"" + base::LastComponent(packagePath) + "\" cannot be unpacked: " + why + ".";
}

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

// Why a stored member name may not be unpacked ("" when it may): it must stay inside its folder.
std::string NameProblem(std::string name) {
  for (char& c : name) {
    if (c == '\\') c = '/';
  }
  if (name.empty() || name == "/") return "a member has no name";
  if (name.front() == '/') return "its member " + Quoted(name) + " has an absolute path";
  if (name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0]))) {
    return "its member " + Quoted(name) + " names a drive";
  }
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    if (name.compare(start, end - start, "..") == 0) {
      return "its member " + Quoted(name) + " lies outside its folder";
    }
    start = end + 1;
  }
  return "";
}

// The base name of a stored member name; "" for a folder entry.
std::string BaseName(std::string name) {
  for (char& c : name) {
    if (c == '\\') c = '/';
  }
  if (!name.empty() && name.back() == '/') return "";
  const std::size_t slash = name.rfind('/');
  std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
  return base == "." ? "" : base;
}

struct Member {
  zip_uint64_t index;
  std::string name;  // base name
  zip_uint64_t size;
};

// Opens the package and checks every member; on success `members` holds its file members. `unreadable`,
// when given, tells whether the package could not be read at all.
std::string OpenChecked(const std::string& packagePath, ZipHandle& zip, std::vector<Member>& members,
                        bool* unreadable = nullptr) {
  std::error_code ec;
  if (unreadable != nullptr) *unreadable = true;
  if (!fs::is_regular_file(packagePath, ec)) return Refusal(packagePath, "it is not a file");
  int error = 0;
  zip.reset(zip_open(packagePath.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error));
  if (unreadable != nullptr) *unreadable = !zip;
  if (!zip) {
    zip_error_t ze;
    zip_error_init_with_code(&ze, error);
    std::string why = std::string("it cannot be read (") + zip_error_strerror(&ze) + ")";
    zip_error_fini(&ze);
    return Refusal(packagePath, why);
  }
  const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
  if (count < 0 || count > kMostMembers) return Refusal(packagePath, "it holds too many members");
  std::uint64_t total = 0;
  for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(zip.get(), i, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) {
      return Refusal(packagePath, "a member cannot be read");
    }
    const std::string stored = st.name;
    if (std::string why = NameProblem(stored); !why.empty()) return Refusal(packagePath, why);
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(zip.get(), i, 0, &opsys, &attributes) == 0 &&
        opsys == ZIP_OPSYS_UNIX) {
      const mode_t type = (attributes >> 16) & S_IFMT;
      if (type == S_IFLNK) return Refusal(packagePath, "its member " + Quoted(stored) + " is a link");
      if (type != 0 && type != S_IFREG && type != S_IFDIR) {
        return Refusal(packagePath, "its member " + Quoted(stored) + " is not a plain file");
      }
    }
    const std::string name = BaseName(stored);
    if (name.empty()) continue;  // a folder entry: members are taken by their base names
    if (!(st.valid & ZIP_STAT_SIZE) || st.size > kLargestMember) {
      return Refusal(packagePath, "its member " + Quoted(stored) + " is too large");
    }
    total += st.size;
    if (total > kLargestUnpacked) return Refusal(packagePath, "its members are too large");
    members.push_back({i, name, st.size});
  }
  return "";
}

// Writes one member to a new file in `folder` and renames it over `name`, so that the member lands
// whole or not at all.
std::string UnpackMember(const std::string& packagePath, zip_t* zip, const Member& m,
                         const std::string& folder) {
  MemberHandle in(zip_fopen_index(zip, m.index, 0));
  if (!in) return Refusal(packagePath, "its member " + Quoted(m.name) + " cannot be read");
  std::string temp = base::JoinPath(folder, ".unpack-XXXXXX");
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return Refusal(packagePath, "the folder " + Quoted(folder) + " cannot be written");
  std::string problem;
  std::uint64_t written = 0;
  char buffer[1 << 15];
  for (;;) {
    const zip_int64_t got = zip_fread(in.get(), buffer, sizeof buffer);
    if (got < 0) {
      problem = "its member " + Quoted(m.name) + " is damaged";
      break;
    }
    if (got == 0) break;
    written += static_cast<std::uint64_t>(got);
    if (written > m.size) {  // more bytes than the member declares
      problem = "its member " + Quoted(m.name) + " is damaged";
      break;
    }
    const char* at = buffer;
    zip_int64_t left = got;
    while (left > 0 && problem.empty()) {
      const ssize_t n = ::write(fd, at, static_cast<std::size_t>(left));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) problem = Quoted(m.name) + " cannot be written (" + std::strerror(errno) + ")";
      at += n > 0 ? n : 0;
      left -= n > 0 ? n : 0;
    }
    if (!problem.empty()) break;
  }
  if (::close(fd) != 0 && problem.empty()) problem = Quoted(m.name) + " cannot be written";
  if (problem.empty()) {
    const std::string target = base::ResolveCase(base::JoinPath(folder, m.name));
    ::chmod(temp.c_str(), 0644);
    if (std::rename(temp.c_str(), target.c_str()) != 0) {
      problem = Quoted(m.name) + " cannot be written (" + std::strerror(errno) + ")";
    }
  }
  if (!problem.empty()) {
    ::unlink(temp.c_str());
    return Refusal(packagePath, problem);
  }
  return "";
}

}  // namespace

Listing ListPackage(const std::string& packagePath) {
  Listing out;
  ZipHandle zip;
  std::vector<Member> members;
  bool unreadable = false;
  out.problem = OpenChecked(packagePath, zip, members, &unreadable);
  out.unreadable = !out.problem.empty() && unreadable;
  if (out.problem.empty()) {
    for (const Member& m : members) out.names.push_back(m.name);
  }
  return out;
}

static std::string Unpack(const std::string& packagePath, const std::string& folder,
                          const std::vector<std::string>* names, bool goOn = false) {
  ZipHandle zip;
  std::vector<Member> members;
  if (std::string problem = OpenChecked(packagePath, zip, members); !problem.empty()) return problem;
  const std::string target = base::ResolveCase(folder);
  std::error_code ec;
  if (!fs::is_directory(target, ec))
    return Refusal(packagePath, "the folder " + Quoted(folder) + " is missing");
  std::string first;
  for (const Member& m : members) {
    if (names != nullptr && std::none_of(names->begin(), names->end(), [&](const std::string& n) {
          return strcasecmp(n.c_str(), m.name.c_str()) == 0;
        })) {
      continue;
    }
    if (std::string problem = UnpackMember(packagePath, zip.get(), m, target); !problem.empty()) {
      if (!goOn) return problem;
      if (first.empty()) first = problem;
    }
  }
  return first;
}

std::string UnpackPackage(const std::string& packagePath, const std::string& folder) {
  return Unpack(packagePath, folder, nullptr);
}

std::string UnpackMembers(const std::string& packagePath, const std::string& folder,
                          const std::vector<std::string>& names) {
  return Unpack(packagePath, folder, &names);
}

std::string UnpackWhatCanBe(const std::string& packagePath, const std::string& folder) {
  return Unpack(packagePath, folder, nullptr, true);
}

std::string WritePackage(const std::string& packagePath, const std::vector<std::string>& files) {
  int error = 0;
  ZipHandle zip(zip_open(packagePath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error));
  if (!zip) return "The package \"" + base::LastComponent(packagePath) + "\" cannot be written.";
  for (const std::string& file : files) {
    const std::string name = base::LastComponent(file);
    zip_source_t* source = zip_source_file(zip.get(), file.c_str(), 0, 0);
    if (!source) {
      return "The package \"" + base::LastComponent(packagePath) + "\" cannot be written: " + Quoted(file) +
             " cannot be read.";
    }
    if (zip_file_add(zip.get(), name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
      zip_source_free(source);
      return "The package \"" + base::LastComponent(packagePath) + "\" cannot be written: " + Quoted(name) +
             " cannot be added.";
    }
  }
  if (zip_close(zip.get()) != 0) {
    std::string why = zip_strerror(zip.get());
    return "The package \"" + base::LastComponent(packagePath) + "\" cannot be written: " + why + ".";
  }
  zip.release();  // zip_close freed it
  return "";
}

}  // namespace package_zip
