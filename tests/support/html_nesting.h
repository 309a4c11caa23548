// A strict check of an HTML page's element structure, for pages the program writes: one HTML element
// holding a HEAD and then a BODY; every element closed in the order it was opened (void elements such
// as HR, IMG and BASEFONT take no end tag); head elements only in the HEAD, text only in the BODY or
// the TITLE; every "<" opening a tag and every "&" a character reference.
#pragma once

#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace testsupport {

namespace html_nesting_detail {

inline std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

inline bool Blank(const std::string& s) {
  for (char c : s) {
    if (!std::isspace(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// The length of the character reference at `at` ("&amp;", "&#39;"), or 0 when there is none.
inline std::size_t ReferenceLength(const std::string& s, std::size_t at) {
  std::size_t i = at + 1;
  if (i < s.size() && s[i] == '#') ++i;
  const std::size_t first = i;
  while (i < s.size() && std::isalnum(static_cast<unsigned char>(s[i]))) ++i;
  return i > first && i < s.size() && s[i] == ';' ? i + 1 - at : 0;
}

// The first stray "&" of a text, as a fault, or "".
inline std::string ReferenceFault(const std::string& text) {
  for (std::size_t i = text.find('&'); i != std::string::npos; i = text.find('&', i + 1)) {
    if (ReferenceLength(text, i) == 0) return "a bare '&' in \"" + text.substr(i, 20) + "\"";
  }
  return "";
}

}  // namespace html_nesting_detail

// The first fault of the page's structure, described, or "" when there is none.
inline std::string HtmlNestingFault(const std::string& page) {
  using namespace html_nesting_detail;
  static const std::set<std::string> kVoid = {"area", "base",  "basefont", "br",   "col",    "embed", "hr",
                                              "img",  "input", "link",     "meta", "source", "track", "wbr"};
  static const std::set<std::string> kHeadOnly = {"title", "meta", "link", "style", "script", "base"};
  std::vector<std::string> open;  // the elements open, outermost first
  std::set<std::string> seen;     // html, head and body once opened
  bool ended = false;             // the HTML element has been closed
  const auto inside = [&open](const std::string& name) {
    for (const std::string& e : open) {
      if (e == name) return true;
    }
    return false;
  };
  std::size_t i = 0;
  while (i < page.size()) {
    if (page[i] != '<') {
      const std::size_t next = page.find('<', i);
      const std::string text = page.substr(i, next == std::string::npos ? std::string::npos : next - i);
      i = next == std::string::npos ? page.size() : next;
      if (Blank(text)) continue;
      if (!inside("body") && !inside("title")) return "text outside the BODY: \"" + text.substr(0, 30) + "\"";
      const std::string fault = ReferenceFault(text);
      if (!fault.empty()) return fault;
      continue;
    }
    if (page.compare(i, 4, "<!--") == 0) {
      const std::size_t end = page.find("-->", i + 4);
      if (end == std::string::npos) return "an unclosed comment";
      i = end + 3;
      continue;
    }
    if (page.compare(i, 2, "<!") == 0) {  // a document type
      const std::size_t end = page.find('>', i);
      if (end == std::string::npos || !open.empty() || !seen.empty()) return "a misplaced <!...>";
      i = end + 1;
      continue;
    }
    const bool closing = i + 1 < page.size() && page[i + 1] == '/';
    std::size_t at = i + (closing ? 2 : 1);
    const std::size_t nameStart = at;
    while (at < page.size() && std::isalnum(static_cast<unsigned char>(page[at]))) ++at;
    if (at == nameStart) return "a '<' that opens no tag at \"" + page.substr(i, 20) + "\"";
    const std::string name = Lower(page.substr(nameStart, at - nameStart));
    // The attributes: names with bare or quoted values, up to the ">".
    while (at < page.size() && page[at] != '>') {
      const char c = page[at];
      if (c == '"' || c == '\'') {
        const std::size_t end = page.find(c, at + 1);
        if (end == std::string::npos) return "an unclosed quote in <" + name + ">";
        const std::string fault = ReferenceFault(page.substr(at + 1, end - at - 1));
        if (!fault.empty()) return fault;
        at = end + 1;
      } else if (c == '<') {
        return "a '<' inside the tag <" + name + ">";
      } else {
        ++at;
      }
    }
    if (at >= page.size()) return "an unclosed tag <" + name;
    if (closing && at != nameStart + name.size()) return "attributes in the end tag </" + name + ">";
    i = at + 1;
    if (ended) return "<" + std::string(closing ? "/" : "") + name + "> after the end of the HTML element";

    if (closing) {
      if (kVoid.count(name) != 0) return "an end tag </" + name + "> of a void element";
      if (open.empty()) return "</" + name + "> closes nothing";
      if (open.back() != name) return "</" + name + "> closes <" + open.back() + ">";
      open.pop_back();
      if (name == "html") ended = true;
      continue;
    }
    // Where the element may stand.
    if (name == "html") {
      if (!open.empty() || seen.count("html") != 0) return "a second or nested <html>";
    } else if (open.empty()) {
      return "<" + name + "> outside the HTML element";
    } else if (name == "head") {
      if (open.back() != "html" || seen.count("head") != 0 || seen.count("body") != 0)
        return "<head> not the first element of the HTML element";
    } else if (name == "body") {
      if (open.back() != "html" || seen.count("body") != 0) return "<body> not in the HTML element";
    } else if (open.back() == "html") {
      return "<" + name + "> between the HEAD and the BODY";
    } else if (kHeadOnly.count(name) != 0 ? !inside("head") : !inside("body")) {
      return "<" + name + "> in the " + (inside("head") ? "HEAD" : "BODY");
    }
    if (name == "html" || name == "head" || name == "body") seen.insert(name);
    if (kVoid.count(name) == 0) open.push_back(name);
  }
  if (!open.empty()) return "<" + open.back() + "> is not closed";
  if (seen.count("body") == 0) return "no BODY";
  return "";
}

}  // namespace testsupport
