// Each player's last-game line and the league's highlights file.
#include <string>
#include <vector>

#include "base/cp1252.h"
#include "base/record_file.h"
#include "postgame/game_records.h"
#include "postgame/highlights.h"
#include "program/program.h"
#include "storage/league_file_path.h"

namespace ZQGAMEDONEMODULE {

int GameCalendarMonth(const Program& p) { return (p.session.game.CurrentMonthOrder + 7) % 12 + 1; }

void StoreLastGameLines(Program& p) {
  for (Side side : kSides) {
    const int team = p.teamSlots.SlotTeam[side];
    const int otherTeam = p.teamSlots.SlotTeam[Opposite(side)];
    const std::string opponent = otherTeam >= 0 && static_cast<std::size_t>(otherTeam) < p.league.Teams.size()
                                     ? p.league.Teams[static_cast<std::size_t>(otherTeam)].City.str()
                                     : std::string();
    for (int place = 1; place <= 30; ++place) {
      PlayerRecord& player = p.teamSlots.Player(side, place);
      if (player.TeamNumber != team) continue;
      const StatLine line = player.Stats[kGameSet];
      // The fields are bytes: a figure outside 0..255 is kept within them.
      auto toByte = [](int v) { return static_cast<std::uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v)); };
      player.LastGamePoints = toByte(line.Points());
      player.LastGameRebounds = toByte(line.Rebounds);
      player.LastGameAssists = toByte(line.Assists);
      player.LastGameOpponent = opponent;  // the first 15 characters of the team's first name field
    }
  }
}

namespace {

// One quoted text per line, a double quote inside the text written as it is.
std::string HighlightLineBytes(const std::string& datePrefix, const std::string& subject,
                               const std::string& eventText) {
  return base::Utf8ToCp1252("\"" + datePrefix + subject + eventText + "\"\r\n");
}

void AppendToHighlights(Program& p, const std::string& raw) {
  // An append through the record-file layer (slots of one byte), so that a journal of the game's
  // booking can take it back.
  base::RecordFile file(ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, kHighlightsFileName), 1,
                        p.journal.OpenJournal);
  const auto length = static_cast<std::int64_t>(file.length());
  file.write(length + 1, raw.data(), raw.size());
}

// The highlight on top of the auto-play window's list, while the window is shown: its text, or 99
// asterisks while the rules' "Ticker (Hide Scores)" is on.
void ShowInAutoPlay(Program& p, const std::string& text) {
  if (p.autoplay.Window)
    p.autoplay.Window->AddHighlight(p, HighlightShownText(text, p.league.LeagueRules.ScoreTicker == 1));
}

}  // namespace

std::string HighlightShownText(const std::string& text, bool hideScores) {
  return hideScores ? std::string(99, '*') : text;
}

void AddHighlightLine(Program& p, const std::string& datePrefix, const std::string& subject,
                      const std::string& eventText) {
  ShowInAutoPlay(p, datePrefix + subject + eventText);
  AppendToHighlights(p, HighlightLineBytes(datePrefix, subject, eventText));
}

void AddHighlightLines(Program& p, const std::string& datePrefix, const std::vector<HighlightLine>& lines) {
  if (lines.empty()) return;
  std::string raw;
  for (const HighlightLine& line : lines) {
    ShowInAutoPlay(p, datePrefix + line.subject + line.fact);
    raw += HighlightLineBytes(datePrefix, line.subject, line.fact);
  }
  AppendToHighlights(p, raw);
}

void PutHighlightInGrid(std::vector<std::string>& rows, const std::string& text, bool hideScores) {
  if (rows.empty()) rows.emplace_back();
  if (!rows[0].empty()) {
    rows.emplace_back();
    for (std::size_t r = rows.size() - 1; r >= 1; --r) rows[r] = rows[r - 1];
  }
  rows[0] = HighlightShownText(text, hideScores);
}

}  // namespace ZQGAMEDONEMODULE
