#include "gamescreen/panels/score_ticker.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>

#include "base/index.h"
#include "base/numtext.h"
#include "base/record_file.h"
#include "league/autoplay/autoplay_step.h"
#include "program/program.h"
#include "storage/league_file_path.h"
#include "storage/records/ticker_record.h"

namespace ZqGameDisplay {

namespace {

using base::Ix;

constexpr int kMostEntries = 34000;  // a longer ticker file is emptied
constexpr std::int32_t kWhite = 0xFFFFFF;

// The team numbers the "shown" table holds: 0 to the last league team.
bool LeagueTeam(int team) { return team >= 0 && team <= kLeagueTeams; }

// The entries of the ticker file; a file of more than 34000 entries is emptied first. A missing file
// reads as none and is made, empty (no league folder: none, and nothing made).
std::vector<TickerRecord> ReadTickerEntries(Program& p) {
  std::vector<TickerRecord> entries;
  if (p.folders.LeagueFolder.empty()) return entries;
  const std::string path = ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, kTickerFileName);
  std::string bytes;
  std::string found;  // the file's name as it is stored
  bool tooLong = false;
  bool missing = false;
  {
    base::RecordFile file(path, kTickerRecordLength);
    const std::uint64_t length = file.length();
    missing = length == 0 && !std::filesystem::exists(file.path());
    // The last entry may end 5 bytes short of its slot.
    const std::uint64_t count = (length + kTickerRecordLength / 2) / kTickerRecordLength;
    tooLong = count > static_cast<std::uint64_t>(kMostEntries);
    if (!tooLong && length > 0) bytes = file.readAll();
    found = file.path();
  }
  if (missing) {
    try {
      base::RewriteWholeFile(path, std::string(), p.journal.OpenJournal);
    } catch (const base::FileError&) {
      // A folder that takes no file leaves the ticker empty.
    }
  }
  if (bytes.empty() && !tooLong) return entries;
  if (tooLong) {
    base::RewriteWholeFile(found, std::string(), p.journal.OpenJournal);
    return entries;
  }
  const std::size_t count = (bytes.size() + kTickerRecordLength / 2) / kTickerRecordLength;
  entries.resize(count);
  for (std::size_t r = 0; r < count; ++r) {
    std::array<char, sizeof(TickerRecord)> slot{};
    const std::size_t at = r * kTickerRecordLength;
    std::memcpy(slot.data(), bytes.data() + at, std::min(slot.size(), bytes.size() - at));
    std::memcpy(&entries[r], slot.data(), slot.size());
  }
  return entries;
}

// Places the labels of one group under the last group, one empty row between them.
class TickerGroups {
 public:
  TickerGroups(ScoreTickerView& view, const TickerMeasures& m) : view_(view), m_(m) {}

  TickerLabelView& Header(const std::string& caption) {
    TickerLabelView v;
    v.Place = {m_.LabelLeft, 0, view_.LabelWidth, m_.LabelHeight};
    v.Place.Top = view_.Labels.empty() ? numtext::CLng(90 - 1.2 * m_.ScrollValue * m_.LabelHeight)
                                       : numtext::CLng(view_.Labels.back().Place.Top + 2 * m_.LabelHeight);
    v.Caption = caption;
    v.ForeColor = kWhite;
    v.BackColor = 0;
    v.Centered = v.Bold = true;
    view_.Labels.push_back(v);
    return view_.Labels.back();
  }
  TickerLabelView& Line(const std::string& caption, std::int32_t fore, std::int32_t back, bool centred) {
    TickerLabelView v;
    const Rect& above = view_.Labels.back().Place;
    v.Place = {above.Left, above.Top + m_.LabelHeight, view_.LabelWidth, m_.LabelHeight};
    v.Caption = caption;
    v.ForeColor = fore;
    v.BackColor = back;
    v.Centered = centred;
    view_.Labels.push_back(v);
    return view_.Labels.back();
  }

 private:
  ScoreTickerView& view_;
  const TickerMeasures& m_;
};

}  // namespace

std::string TickerClockText(int tenths, bool displayTenths) {
  const int c = std::max(tenths, 0);
  const int minutes = c / 600;
  const int rest = c - 600 * minutes;
  int seconds = rest / 10;
  const int tenth = rest - 10 * seconds;
  if (!displayTenths && seconds == 0 && tenth > 0) seconds = 1;
  const std::string minutesPart = minutes >= 1 ? std::to_string(minutes) + ":" : "";
  const std::string secondsPart = seconds == 0   ? "00"
                                  : seconds < 10 ? "0" + std::to_string(seconds)
                                                 : std::to_string(seconds);
  if (!displayTenths) return minutes == 0 ? ":" + secondsPart : minutesPart + secondsPart;
  if (minutes < 2) return minutesPart + secondsPart + "." + std::to_string(tenth);
  return minutesPart + secondsPart;
}

ScoreTickerView ShowScoreTicker(Program& p, int tab, const TickerMeasures& m) {
  ScoreTickerView view;
  const int ticker = p.league.LeagueRules.ScoreTicker;
  const bool exhibition = p.session.flags.GameType == GameType::Exhibition;
  if (ticker == 0 || exhibition) view.PictureState = ScoreTickerView::Picture::Hidden;
  if (ticker != 1 || exhibition || tab != 4) return view;

  view.Rebuilt = true;
  view.Scroll = {m.PictureWidth - m.ScrollWidth - 30, 45, m.ScrollWidth, m.PictureHeight - 120};
  view.LabelWidth = m.PictureWidth * 2130 / 2490;

  std::array<bool, kLeagueTeams + 1> shown{};
  for (Side s : kSides) {
    const int team = p.teamSlots.SlotTeam[s];
    if (LeagueTeam(team)) shown[Ix(team)] = true;
  }
  const auto taken = [&](int a, int b) {
    if (!LeagueTeam(a) || !LeagueTeam(b) || shown[Ix(a)] || shown[Ix(b)]) return true;
    shown[Ix(a)] = shown[Ix(b)] = true;
    return false;
  };
  const auto team = [&p](int number) -> const TeamRecord& { return p.league.Teams.at(Ix(number)); };
  const auto teamLine = [&](const std::string& caption, int number, TickerGroups& groups) {
    const TeamRecord& t = team(number);
    groups.Line(caption, t.HomeBackColor, t.HomeForeColor, false);
  };

  const GameState& g = p.session.game;
  const int slot = p.sideFiles.TickerCounter;
  const std::vector<TickerRecord> entries = ReadTickerEntries(p);
  TickerGroups groups(view, m);
  const auto sameDate = [&g](int month, int day) {
    return month == g.CurrentMonthOrder && day == g.CurrentDay;
  };
  const auto scoreLines = [&](const TickerRecord& e) {
    for (Side s : kSides) {
      const int n = SideNumber(s);
      teamLine(" " + team(e.Teams[n]).City.trimmed() + " " + std::to_string(e.Scores[n]), e.Teams[n], groups);
    }
  };
  for (const TickerRecord& e : entries) {
    if (e.Number != slot || !sameDate(e.MonthOrder, e.Day) || e.Final != 0 || taken(e.Teams[1], e.Teams[2]))
      continue;
    groups.Header(" " + std::to_string(e.Period) + "    " +
                  TickerClockText(e.Clock, p.league.LeagueRules.DisplayTenths == 1));
    scoreLines(e);
    groups.Line(" " + e.Text.str(), 0, m.PictureBackColor, true);
  }
  for (const TickerRecord& e : entries) {
    if (e.Number > slot || !sameDate(e.MonthOrder, e.Day) || e.Final != 1 || taken(e.Teams[1], e.Teams[2]))
      continue;
    groups.Header("Final");
    scoreLines(e);
    groups.Line(" " + e.Text.trimmed(), 0, m.PictureBackColor, true);
  }
  const LeagueState& league = p.league;
  const int games = std::clamp(league.ScheduleCount, 0, static_cast<int>(league.Schedule.size()) - 1);
  for (int n = 1; n <= games; ++n) {
    const ScheduleGameRecord& e = league.Schedule[Ix(n)];
    if (!sameDate(ZQAUTOPLAY::SeasonMonthOrder(e.Month), e.Day) || taken(e.Teams[1], e.Teams[2])) continue;
    groups.Header("Later");
    teamLine("    " + team(e.Teams[1]).City.trimmed(), e.Teams[1], groups);
    teamLine(" @" + team(e.Teams[2]).City.trimmed(), e.Teams[2], groups);
  }
  view.PictureState = ScoreTickerView::Picture::Shown;
  return view;
}

}  // namespace ZqGameDisplay
