#include "base/record_file.h"

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "base/paths.h"

namespace fs = std::filesystem;

namespace base {

RecordFile::RecordFile(const std::string& path, std::size_t recordLength)
    : path_(ResolveCase(path)), recordLength_(recordLength) {
  if (recordLength_ == 0) throw FileError("record length 0 for " + path_);
  file_ = std::fopen(path_.c_str(), "r+b");
  if (!file_) {
    std::error_code ec;
    if (fs::is_directory(path_, ec)) throw FileError("cannot open folder as file: " + path_);
    file_ = std::fopen(path_.c_str(), "w+b");
  }
  if (!file_) throw FileError("cannot open " + path_);
}

RecordFile::~RecordFile() {
  if (file_) std::fclose(file_);
}

void RecordFile::read(std::int64_t n, void* dest, std::size_t size) {
  if (n < 1) throw FileError("bad record number in " + path_);
  std::memset(dest, 0, size);
  auto offset = static_cast<long long>((n - 1) * static_cast<std::int64_t>(recordLength_));
  if (fseeko(file_, offset, SEEK_SET) != 0) throw FileError("seek failed in " + path_);
  std::size_t got = std::fread(dest, 1, size, file_);
  (void)got;  // a short read leaves zeros
  std::clearerr(file_);
}

void RecordFile::write(std::int64_t n, const void* src, std::size_t size) {
  if (n < 1) throw FileError("bad record number in " + path_);
  auto offset = static_cast<long long>((n - 1) * static_cast<std::int64_t>(recordLength_));
  if (fseeko(file_, offset, SEEK_SET) != 0) throw FileError("seek failed in " + path_);
  if (std::fwrite(src, 1, size, file_) != size) throw FileError("write failed in " + path_);
}

std::uint64_t RecordFile::length() {
  std::fflush(file_);
  if (fseeko(file_, 0, SEEK_END) != 0) throw FileError("seek failed in " + path_);
  return static_cast<std::uint64_t>(ftello(file_));
}

void RecordFile::flush() {
  if (std::fflush(file_) != 0) throw FileError("write failed in " + path_);
}

void RewriteRecordFile(const std::string& path, std::size_t recordLength, bool keepOldBytes,
                       const std::function<void(RecordFile&)>& build) {
  std::string target = ResolveCase(path);
  std::string temp = target + ".new~";
  std::error_code ec;
  fs::remove(temp, ec);
  if (keepOldBytes && fs::exists(target, ec)) {
    fs::copy_file(target, temp, fs::copy_options::overwrite_existing, ec);
    if (ec) throw FileError("cannot copy " + target);
  }
  {
    RecordFile file(temp, recordLength);
    build(file);
    file.flush();
    // Make the new contents durable before the rename makes them the file.
    std::FILE* f = std::fopen(temp.c_str(), "rb");
    if (f) {
      fsync(fileno(f));
      std::fclose(f);
    }
  }
  fs::rename(temp, target, ec);
  if (ec) {
    fs::remove(temp, ec);
    throw FileError("cannot replace " + target);
  }
}

std::uint64_t FileLength(const std::string& path) {
  std::error_code ec;
  auto size = fs::file_size(ResolveCase(path), ec);
  return ec ? 0 : static_cast<std::uint64_t>(size);
}

}  // namespace base
