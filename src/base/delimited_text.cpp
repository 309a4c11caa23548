#include "base/delimited_text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

#include "base/cp1252.h"
#include "base/paths.h"
#include "base/rollback_journal.h"

namespace base {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

std::optional<std::string> ReadOrCreateFile(const std::string& path) {
  // A file whose writes an open journal holds back reads as the journal holds it (and is made there).
  if (std::string held; RollbackJournal::PendingWhole(path, held)) return held;
  std::string resolved = ResolveCase(path);
  if (!PathExists(resolved)) {
    std::ofstream create(resolved, std::ios::binary | std::ios::app);
    if (!PathExists(resolved)) return std::string();
  }
  // Read through the descriptor: a stream would throw on a folder opened as a file (and a pipe in the
  // place of the file must not block the start-up).
  const int fd = ::open(resolved.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  std::string bytes;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return std::nullopt;
    }
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return bytes;
}

void DelimitedReader::skipLineEnd() {
  if (pos_ < text_.size() && text_[pos_] == '\r') ++pos_;
  if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
}

bool DelimitedReader::next(std::string& field) {
  if (atEnd()) return false;
  while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
  std::string raw;
  if (pos_ < text_.size() && text_[pos_] == '"') {
    ++pos_;
    while (pos_ < text_.size() && text_[pos_] != '"' && !IsLineEnd(text_[pos_])) raw.push_back(text_[pos_++]);
    if (pos_ < text_.size() && text_[pos_] == '"') ++pos_;
    while (pos_ < text_.size() && text_[pos_] != ',' && !IsLineEnd(text_[pos_])) ++pos_;
  } else {
    while (pos_ < text_.size() && text_[pos_] != ',' && !IsLineEnd(text_[pos_])) raw.push_back(text_[pos_++]);
    if (trimTrailingBlanks_) {
      while (!raw.empty() && IsBlank(raw.back())) raw.pop_back();
    }
  }
  if (pos_ < text_.size() && text_[pos_] == ',') {
    ++pos_;
  } else {
    skipLineEnd();
  }
  field = Cp1252ToUtf8(raw);
  return true;
}

std::string DelimitedReader::nextLine() {
  std::size_t start = pos_;
  while (pos_ < text_.size() && !IsLineEnd(text_[pos_])) ++pos_;
  std::string line = text_.substr(start, pos_ - start);
  skipLineEnd();
  std::size_t first = line.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  std::size_t last = line.find_last_not_of(" \t");
  return Cp1252ToUtf8(line.substr(first, last - first + 1));
}

}  // namespace base
