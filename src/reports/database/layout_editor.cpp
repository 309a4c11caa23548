#include "reports/database/layout_editor.h"

#include <algorithm>

#include "base/index.h"
#include "base/numtext.h"
#include "program/program.h"

namespace ZQVIEWDATAPREFERENCES {

namespace {

using base::Ix;

const std::string& NameOf(const Program& p, int c) {
  static const std::string kEmpty;
  return c >= 0 && Ix(c) < p.settings.StatisticNames.size() ? p.settings.StatisticNames[Ix(c)] : kEmpty;
}

bool Refused(Program& p, const Editor& e) {
  if (e.report >= 9) return false;
  p.prompts->Message(kDefaultRefused);
  return true;
}

}  // namespace

std::vector<std::string> CategoryList(const Program& p, List list) {
  std::vector<std::string> out;
  auto add = [&](int from, int to, auto keep) {
    for (int c = from; c <= to; ++c) {
      const std::string& name = NameOf(p, c);
      if (keep(name)) out.push_back(name);
    }
  };
  auto named = [](const std::string& n) { return !numtext::RTrim(n).empty(); };
  auto endsWith = [](const char* tail) {
    return [tail](const std::string& n) { return numtext::Right(n, std::string(tail).size()) == tail; };
  };
  switch (list) {
    case Main:
      add(1, 299, named);
      break;
    case Shooting:
      add(140, 159, named);
      break;
    case Special:
      add(250, 275, named);
      break;
    case PerGame:
      add(1, 300, endsWith("/Game"));
      break;
    case Per48:
      add(1, 300, [](const std::string& n) {
        return numtext::Right(n, 3) == "/48" && numtext::Left(n, 7) != "Minutes";
      });
      break;
    case Home:
      add(1, 300, endsWith("/Home"));
      break;
    case Road:
      add(1, 300, endsWith("/Road"));
      break;
    case High:
      add(1, 300, endsWith("/High"));
      break;
    case Ratings:
      add(200, 213, [](const std::string& n) { return !numtext::Trim(n).empty(); });
      break;
    case kLists:
      break;
  }
  return out;
}

std::vector<std::string> ReportItems(const Program& p) {
  std::vector<std::string> items;
  for (int r = 1; r <= 100; ++r)
    items.push_back(std::to_string(r) + " " + p.settings.QXsetup.PlayerViewLayoutNames[r].str());
  return items;
}

std::vector<std::string> DisplayKeyReport(Program& p, Editor& e) {
  e.report = std::clamp(e.report, 0, 100);
  std::vector<std::string> rows;
  SetupRecord& s = p.settings.QXsetup;
  for (int c = 1; c <= kEditedSlots; ++c) {
    int value = s.PlayerViewLayoutColumns(e.report, c);
    value = std::clamp(value, 0, 300);
    s.PlayerViewLayoutColumns(e.report, c) = static_cast<std::int16_t>(value);
    const std::string& name = NameOf(p, value);
    std::string row =
        numtext::RightField(std::to_string(c), 3) + "-" + (value > 0 ? numtext::RTrim(name) : "");
    if (value > 0 && numtext::Left(name, 6) == "Hidden") row.clear();
    if (row.empty()) s.PlayerViewLayoutColumns(e.report, c) = 0;
    rows.push_back(row);
  }
  return rows;
}

void ChooseReport(Program& p, Editor& e, int report) {
  (void)p;
  e.report = std::clamp(report, 1, 100);
}

void Rename(Program& p, const Editor& e, const std::string& name) {
  if (e.report < 0 || e.report > 100) return;
  p.settings.QXsetup.PlayerViewLayoutNames[e.report].set(name);
}

bool ChooseSlot(Program& p, Editor& e, int row) {
  if (Refused(p, e)) return false;
  if (row >= 0 && row < kEditedSlots) e.selectedSlot = row + 1;
  return true;
}

bool ChooseCategory(Program& p, Editor& e, List list, const std::string& name) {
  if (Refused(p, e)) return false;
  if (e.selectedSlot == 0) return true;
  const int last = list == Ratings || list == Special ? 299 : 300;
  for (int c = 1; c <= last; ++c)
    if (NameOf(p, c) == name)
      p.settings.QXsetup.PlayerViewLayoutColumns(e.report, e.selectedSlot) = static_cast<std::int16_t>(c);
  return true;
}

void DeleteColumn(Program& p, Editor& e) {
  if (e.selectedSlot >= 1) p.settings.QXsetup.PlayerViewLayoutColumns(e.report, e.selectedSlot) = 0;
}

}  // namespace ZQVIEWDATAPREFERENCES
