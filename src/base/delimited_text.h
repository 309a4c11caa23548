// The program's list files: comma-separated fields, a field in double
// quotes may hold commas, a line end also ends a field. Bytes are Windows-1252; fields come out UTF-8.
#pragma once

#include <optional>
#include <string>

namespace base {

// The whole file as bytes. A missing file is created empty first; one that cannot be created gives no
// bytes. Something in its place that cannot be read (a folder, a file without read permission, a read
// error) gives nullopt.
std::optional<std::string> ReadOrCreateFile(const std::string& path);

class DelimitedReader {
 public:
  // With trimTrailingBlanks, an unquoted field loses the blanks before its delimiter.
  explicit DelimitedReader(std::string bytes, bool trimTrailingBlanks = true)
      : text_(std::move(bytes)), trimTrailingBlanks_(trimTrailingBlanks) {}

  bool atEnd() const { return pos_ >= text_.size(); }

  // Reads the next field into `field`: blanks before it are skipped; a quoted field is taken without
  // its quotes and anything between the closing quote and the delimiter is dropped; a quote that is
  // never closed ends at the line end. Returns false, reading nothing, when the text has ended.
  bool next(std::string& field);

  // Reads the rest of the current line without its line end and its leading and trailing blanks.
  std::string nextLine();

 private:
  void skipLineEnd();

  std::string text_;
  bool trimTrailingBlanks_;
  std::size_t pos_ = 0;
};

}  // namespace base
