#include "postgame/unfinished_game.h"

#include <algorithm>

#include "base/paths.h"
#include "base/record_file.h"
#include "engine/control/game_calls.h"
#include "engine/setup/game_choice.h"
#include "postgame/box_files.h"
#include "postgame/box_tools.h"
#include "program/program.h"

namespace ZqSaveGame {

using postgame::Ix;

namespace {

// A text field as the resume files hold it: in double quotes, a quote it holds doubled.
std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    out += c;
    if (c == '"') out += '"';
  }
  return out + "\"";
}

// A part of a file name taken from data: one name in the league folder, so separators, drive colons
// and control characters become "_".
std::string SafePart(std::string text) {
  for (char& c : text) {
    if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 32) c = '_';
  }
  return text;
}

std::string Abbreviation(const Program& p, Side side) {
  return SafePart(p.league.Teams.at(Ix(p.teamSlots.SlotTeam[side])).Abbreviation.trimmed());
}

}  // namespace

std::string ClockTag(const Program& p) {
  const GameState& g = p.session.game;
  const int m = static_cast<int>(numtext::Int(g.GameClock / 600.0));
  const std::string minutes = m < 1 ? "" : numtext::CStr(m);
  int s = static_cast<int>(numtext::Int((g.GameClock - 600.0 * m) / 10));
  const int t = g.GameClock - 600 * m - 10 * s;
  if (s == 0 && t > 0 && p.league.LeagueRules.DisplayTenths == 0) s = 1;
  const std::string seconds = s == 0 ? "00" : s <= 9 ? "0" + numtext::CStr(s) : numtext::CStr(s);
  const std::string period = p.league.LeagueRules.PeriodsPerGame == 2 ? "H" : "Q";
  return " " + period + numtext::CStr(static_cast<int>(g.Period)) + " " + minutes + seconds;
}

std::string SaveBaseName(const Program& p, const std::string& tag) {
  const GameState& g = p.session.game;
  std::string date;
  if (p.session.flags.GameType == GameType::Exhibition) {
    date = "Ex ";
  } else {
    const int order = std::clamp<int>(g.CurrentMonthOrder, 0, 12);
    date = postgame::ComputerDateText() + " " + numtext::Left(p.phrases.MonthNames[Ix(order)], 3) + "-" +
           numtext::CStr(static_cast<int>(g.CurrentDay));
  }
  std::string teams = Abbreviation(p, Side::Visitor) + " at " + Abbreviation(p, Side::Home);
  if (!tag.empty() && numtext::Trim(tag) != "Previous Play") {
    teams = Abbreviation(p, Side::Visitor) + numtext::Str(static_cast<int>(g.Score[Side::Visitor])) + " " +
            Abbreviation(p, Side::Home) + numtext::Str(static_cast<int>(g.Score[Side::Home]));
  }
  return date + " " + teams + SafePart(tag);
}

void SaveUnfinishedGame(Program& p) {
  const GameState& g = p.session.game;
  const PossessionState& ps = p.session.possession;
  if (g.ComputerPlaysUntil != StopPoint::None || g.FastMode == 1) return;
  std::string tag = ps.SaveGameKind;
  if (tag == "TIME") tag = ClockTag(p);
  const std::string base = SaveBaseName(p, tag);
  setup::NameBoxFile(p, base + ".hal");

  // The event log and the play-by-play lines.
  {
    postgame::ReportRows rows;
    const std::vector<EventLogEntry>& log = p.session.log.EventLog;
    const int count = std::clamp(p.session.log.EventLogCount, 0, static_cast<int>(log.size()) - 1);
    rows.row(numtext::CStr(count));
    for (int i = 1; i <= count; ++i) {
      const EventLogEntry& e = log[Ix(i)];
      rows.row(numtext::CStr(static_cast<int>(e.Quarter)) + "," + Quoted(e.ClockText.str()) + "," +
               Quoted(e.ScoreText.str()) + "," + Quoted(e.TeamAbbrev.str()) + "," +
               Quoted(e.PlayerName.str()) + "," + Quoted(e.EventWord.str()) + "," +
               Quoted(e.ResultCode.str()) + "," + Quoted(e.Detail.str()));
    }
    for (const std::string& line : p.presentation->PlayByPlayListLines(p)) rows.row(Quoted(line));
    rows.save(postgame::LeagueFile(p, base + ".Ha2"));
  }
  // Time and points by court position: 300 lines, the position running fastest.
  {
    postgame::ReportRows rows;
    for (Side side : kSides) {
      for (int player = 1; player <= 30; ++player) {
        for (int pos = 1; pos <= 5; ++pos) {
          rows.row(numtext::CStr(static_cast<std::int64_t>(
                       p.session.flow.PeriodPlayingTime[Ix(pos)][side][Ix(player)])) +
                   "," +
                   numtext::CStr(
                       static_cast<int>(p.session.booking.PointsByCourtSlot[Ix(pos)][side][Ix(player)])));
        }
      }
    }
    rows.save(postgame::LeagueFile(p, base + ".Ha3"));
  }
  // The box record of the game so far, written last.
  if (g.FastMode == 0) {
    setup::NameBoxFile(p, base + ".ZAZ");
    ZQBOXTOOLS::SaveBoxScore(p);
  }
  ZQGAMECALLS::ClearSaveGameKind(p);
}

std::vector<std::string> ReadResumeFields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t i = 0;
  while (i <= line.size()) {
    std::string field;
    if (i < line.size() && line[i] == '"') {
      ++i;
      while (i < line.size()) {
        if (line[i] == '"') {
          if (i + 1 < line.size() && line[i + 1] == '"') {
            field += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        field += line[i++];
      }
      while (i < line.size() && line[i] != ',') ++i;
    } else {
      while (i < line.size() && line[i] != ',') field += line[i++];
    }
    fields.push_back(field);
    ++i;  // the comma
  }
  return fields;
}

}  // namespace ZqSaveGame
