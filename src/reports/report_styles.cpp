#include "reports/report_styles.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>

#include "base/numtext.h"

namespace reports {

namespace {

std::string_view RTrim(std::string_view s) {
  const std::size_t end = s.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : s.substr(0, end + 1);
}

std::string_view Trim(std::string_view s) {
  s = RTrim(s);
  const std::size_t start = s.find_first_not_of(' ');
  return start == std::string_view::npos ? std::string_view() : s.substr(start);
}

std::string Upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

bool EndsWithAny(std::string_view s, std::initializer_list<std::string_view> ends) {
  return std::any_of(ends.begin(), ends.end(), [s](std::string_view e) { return s.ends_with(e); });
}

bool BeginsWithAny(std::string_view s, std::initializer_list<std::string_view> starts) {
  return std::any_of(starts.begin(), starts.end(), [s](std::string_view b) { return s.starts_with(b); });
}

// A "W  L" column heading: past a ten-character name field, the next six characters trimmed.
bool WonLostHeading(std::string_view line) {
  std::string_view r = RTrim(line);
  if (r.size() > 10) {
    r = Trim(r.substr(10));
    r = Trim(r.substr(0, std::min<std::size_t>(6, r.size())));
  }
  return r == "W  L";
}

// The leading number of a text, read leniently (blanks skipped, 0 when it begins with no number).
double LeadingNumber(std::string_view text) {
  const std::string_view t = Trim(text);
  if (t.starts_with("&")) return 0;  // no hexadecimal or octal prefix here
  return numtext::Val(t);
}

bool ViewerHeading(std::string_view key, std::string_view line) {
  const std::string_view r = RTrim(line);
  const std::string_view t = Trim(line);
  if (key == "PLAYERREPORT")
    return EndsWithAny(r, {"Avg", "Pts", "Points/36", "Usage", "Special Stats", "Ratings", "PER"});
  if (key == "SCORINGBYQUARTER") return r.ends_with("Tot") || t.starts_with("Total");
  if (key == "QUICKLEAGUEREPORT")
    return EndsWithAny(r, {"Performances", "Leaders", "Standings", "Teams", "Rankings", "Neutral", "Diff"}) ||
           WonLostHeading(line);
  if (key == "REALVSREPLAY") return t.ends_with("Avg");
  if (key == "GAMEPLAN") return BeginsWithAny(t, {"Depth", "Rotat"});
  if (key == "TEAMREPORT" || key == "TEAMREPORT-ALL")
    return EndsWithAny(r, {"  Ave", "Sport", "eturn", "  OR%", "  Avg"}) || t.starts_with("Total");
  if (key == "SCOUT") return BeginsWithAny(r, {"Offense", "Defense"});
  if (key == "BOXSCORE" || key == "BOX")
    return t.ends_with("Scoring") || EndsWithAny(r, {"Pts", "+/-", "GS"}) ||
           BeginsWithAny(line, {"  TOTAL", " Shooting"});
  if (key == "SHOTCHART") return r.ends_with("Fastbreak");
  if (key == "STANDINGS") return EndsWithAny(r, {"Neutral", "Diff"}) || WonLostHeading(line);
  if (key == "RECORDS")
    return Upper(r).ends_with("SEASON)") || EndsWithAny(Upper(t), {"GAME)", "A HALF", "A QUARTER"});
  if (key == "FINEPRINT") return Upper(line).starts_with("-----");
  return false;
}

}  // namespace

LineStyle ViewerLineStyle(std::string_view key, int i, std::string_view line) {
  LineStyle style;
  style.emphasised = i == 1 || ViewerHeading(key, line);
  if ((key == "DATABASE" || key == "LEADERS" || key == "POWER") && i > 3 && i % 5 == 0) {
    // A line that begins with a name (not a number, not blank) is underlined.
    style.underlined = LeadingNumber(std::string(Trim(line)) + "     99") == 0;
  }
  return style;
}

LineStyle PrintLineStyle(std::string_view key, int i, std::string_view line) {
  const std::string_view r = RTrim(line);
  const auto both = [](bool on) { return LineStyle{on, on}; };
  if (key == "TEAMREPORT")
    return both(EndsWithAny(r, {"  Ave", "Sport", "eturn", "  OR%", "  Avg"}) ||
                Trim(r).starts_with("Total"));
  if (key == "PLAYERREPORT")
    return both(EndsWithAny(r, {"Avg", "Pts", "Points/36", "Usage", "Special Stats", "Ratings"}));
  if (key == "QUICKLEAGUEREPORT")
    return both(
        EndsWithAny(r, {"Performances", "Leaders", "Standings", "Teams", "Rankings", "Neutral", "Diff"}) ||
        WonLostHeading(line));
  if (key == "REALVSREPLAY") return both(r.ends_with("Avg"));
  if (key == "SCOUT") return both(BeginsWithAny(r, {"Offense", "Defense"}));
  if (key == "BOX" || key == "BOXSCORE") {
    if (EndsWithAny(r, {"Scoring", "Pts", "+/-", "GS"})) return both(true);
    return {BeginsWithAny(line, {"  TOTAL", " Shooting"}), false};
  }
  if (key == "SHOTCHART") return {r.ends_with("Fastbreak"), false};
  if (key == "STANDINGS") return both(r.ends_with("Neutral"));
  if (key == "RECORDS")
    return {i == 1 || EndsWithAny(Upper(r), {"SEASON)", "GAME)", "A HALF", "A QUARTER"}), false};
  if (key == "LEADERS") return {i == 1, false};
  if (key == "DATABASE") return both(i == 1);
  return {};
}

int PrintFontSize(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    const std::string_view r = RTrim(line);
    // Characters, not UTF-8 bytes: continuation bytes are not counted.
    const auto chars = std::count_if(r.begin(), r.end(), [](char c) { return (c & 0xC0) != 0x80; });
    if (chars > 70) return 8;
  }
  return 9;
}

}  // namespace reports
