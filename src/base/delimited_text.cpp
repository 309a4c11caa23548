#include "base/delimited_text.h"

#include <fstream>
#include <iterator>

#include "base/cp1252.h"
#include "base/paths.h"

namespace base {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

std::string ReadOrCreateFile(const std::string& path) {
  std::string resolved = ResolveCase(path);
  if (!PathExists(resolved)) {
    std::ofstream create(resolved, std::ios::binary | std::ios::app);
  }
  std::ifstream in(resolved, std::ios::binary);
  if (!in) return {};
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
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
