// The statistics rows of the text box score: the column header, a player's row and a side's totals
// with its percentages.
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "postgame/box_files.h"
#include "postgame/box_tools.h"
#include "program/program.h"

namespace ZQBOXTOOLS {

using postgame::Ix;

namespace {

bool HasThreePointLine(const Program& p) { return p.league.LeagueRules.ThreePointShot == 1; }

// numtext::Format(made / attempted, "#.000") (0 without attempts), in whole numbers: the thousandths
// rounded half up, as Format rounds the ratio of two counts (a half exactly, or far from one).
std::string Percentage(int made, int attempted) {
  if (attempted < 1 || made < 0) {
    const double ratio = attempted < 1 ? 0.0 : static_cast<double>(made) / attempted;
    return numtext::Format(ratio, "#.000");
  }
  const std::int64_t thousandths = (std::int64_t{2000} * made + attempted) / (std::int64_t{2} * attempted);
  char text[24];
  char* at = text;
  if (thousandths >= 1000) at = std::to_chars(at, text + 16, thousandths / 1000).ptr;
  const auto rest = static_cast<int>(thousandths % 1000);
  *at++ = '.';
  *at++ = static_cast<char>('0' + rest / 100);
  *at++ = static_cast<char>('0' + rest / 10 % 10);
  *at++ = static_cast<char>('0' + rest % 10);
  return std::string(text, at);
}

std::string SignedText(int value) { return value > 0 ? "+" + numtext::CStr(value) : numtext::CStr(value); }

// The fields of a statistics row from the column where its line stands, laid out as PrintLine lays out
// its pieces and handed to the line at once. Every piece is ASCII, a character a byte, so the column is
// counted as the text grows; a tab to a column the text has passed goes on on a new line.
class RowFields {
 public:
  explicit RowFields(const numtext::PrintLine& line) {
    const std::string_view text = line.str();
    const std::size_t start = text.rfind('\n');
    column_ = numtext::CharCount(start == std::string_view::npos ? text : text.substr(start + 1)) + 1;
    text_.reserve(kRoomForARow);
  }
  RowFields& text(std::string_view piece) {
    text_ += piece;
    column_ += piece.size();
    return *this;
  }
  RowFields& newLine() {
    text_ += '\n';
    column_ = 1;
    return *this;
  }
  RowFields& tab(int n) {
    const std::size_t target = n < 1 ? 1 : static_cast<std::size_t>(n);
    if (column_ > target) newLine();
    if (column_ < target) {
      text_.append(target - column_, ' ');
      column_ = target;
    }
    return *this;
  }
  // A text right-aligned in w columns, keeping its last w characters (numtext::RightField).
  RowFields& right(std::string_view piece, std::size_t w) {
    if (piece.size() >= w) return text(piece.substr(piece.size() - w));
    text_.append(w - piece.size(), ' ');
    column_ += w - piece.size();
    return text(piece);
  }
  // A count in its Str form (" 7") right-aligned in w columns (R).
  RowFields& count(int value, std::size_t w) {
    char digits[16];
    char* begin = digits + 1;
    char* const end = std::to_chars(begin, digits + sizeof digits, value).ptr;
    if (value >= 0) *--begin = ' ';
    return right(std::string_view(begin, static_cast<std::size_t>(end - begin)), w);
  }
  // A number as CStr writes it ("7", "-2") (T).
  RowFields& whole(int value) {
    char digits[16];
    char* const end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return text(std::string_view(digits, static_cast<std::size_t>(end - digits)));
  }
  void into(numtext::PrintLine& line) const { line << text_; }

 private:
  static constexpr std::size_t kRoomForARow = 128;  // the widest row with every column, and its second line
  std::string text_;
  std::size_t column_ = 1;
};

double GameScore(const StatLine& l, double fgaWeight) {
  const int points = 2 * l.FieldGoalsMade + l.ThreesMade + l.FreeThrowsMade;
  return points + 0.4 * l.FieldGoalsMade - fgaWeight * l.FieldGoalsAttempted -
         0.4 * (l.FreeThrowsAttempted - l.FreeThrowsMade) + 0.7 * l.OffensiveRebounds +
         0.3 * (l.Rebounds - l.OffensiveRebounds) + l.Steals + 0.7 * l.Assists + 0.7 * l.BlockedShots -
         0.4 * l.PersonalFouls - l.Turnovers;
}

}  // namespace

void WriteBoxColumnHeader(const Program& p, numtext::PrintLine& line) {
  line.tab(17);
  line << (HasThreePointLine(p) ? "Min     FG    3PT     FT    Reb  Ast To St Bk PF Pts"
                                : "Min     FG     FT    Reb  Ast To St Bk PF Pts");
  if (p.settings.QXsetup.BoxPlusMinus == 1) line << "    +/-";
  if (p.settings.QXsetup.BoxGameScore == 1) line << "    GS";
}

void WriteBoxPlayerLine(const Program& p, Side side, int place, numtext::PrintLine& line) {
  const StatLine l = p.teamSlots.Player(side, place).Stats[kGameSet];
  const bool three = HasThreePointLine(p);
  const int seconds =
      static_cast<int>(numtext::Int(p.session.game.PlayingTime[side][Ix(place)] / 10.0 + 0.49));
  const int minutes = seconds / 60;
  const int rest = seconds - 60 * minutes;
  RowFields row(line);
  {
    char digits[16];
    char* const end = std::to_chars(digits, digits + sizeof digits, minutes).ptr;
    row.right(std::string_view(digits, static_cast<std::size_t>(end - digits)), 3).text(":");
  }
  if (rest <= 9) row.text("0");
  row.whole(rest);
  row.count(l.FieldGoalsMade, 4).text("-").whole(l.FieldGoalsAttempted);
  row.tab(28);
  if (three) {
    row.count(l.ThreesMade, 4).text("-").whole(l.ThreesAttempted);
    row.tab(35);
  }
  row.count(l.FreeThrowsMade, 4).text("-").whole(l.FreeThrowsAttempted);
  row.tab(three ? 42 : 35);
  row.count(l.OffensiveRebounds, 4).text("-").whole(l.Rebounds);
  row.tab(three ? 50 : 43);
  row.count(l.Assists, 3).count(l.Turnovers, 3).count(l.Steals, 3).count(l.BlockedShots, 3);
  row.count(l.PersonalFouls, 3).text(" ").count(l.Points(), 3);
  if (p.settings.QXsetup.BoxPlusMinus == 1)
    row.text("  ").right(SignedText(p.session.booking.GamePlusMinus[side][Ix(place)]), 5);
  if (p.settings.QXsetup.BoxGameScore == 1) row.right(numtext::Format(GameScore(l, 0.7), "#0.0"), 6);
  row.into(line);
}

void WriteBoxTotalsLine(const Program& p, Side side, numtext::PrintLine& line) {
  const StatLine& t = p.session.box.TeamGameTotals[side];
  const bool three = HasThreePointLine(p);
  RowFields row(line);
  row.text("  TOTAL");
  row.tab(21);
  row.count(t.FieldGoalsMade, 4).text("-").whole(t.FieldGoalsAttempted);
  row.tab(29);
  if (three) {
    row.count(t.ThreesMade, 3).text("-").whole(t.ThreesAttempted);
    row.tab(35);
    row.count(t.FreeThrowsMade, 4).text("-").whole(t.FreeThrowsAttempted);
    row.tab(42);
  } else {
    row.count(t.FreeThrowsMade, 3).text("-").whole(t.FreeThrowsAttempted);
    row.tab(35);
  }
  row.count(t.OffensiveRebounds, 4).text("-").whole(t.Rebounds);
  row.tab(three ? 49 : 42);
  row.count(t.Assists, 4).count(t.Turnovers, 3).count(t.Steals, 3).count(t.BlockedShots, 3);
  row.count(t.PersonalFouls, 3).text(" ").count(t.Points(), 3);
  if (p.settings.QXsetup.BoxPlusMinus == 1) {
    const Side other = Opposite(side);
    row.right(SignedText(p.session.game.Score[side] - p.session.game.Score[other]), 7);
  }
  if (p.settings.QXsetup.BoxGameScore == 1) row.right(numtext::Format(GameScore(t, 0.4), "#0.0"), 6);
  row.newLine();
  row.tab(23);
  row.text(Percentage(t.FieldGoalsMade, t.FieldGoalsAttempted));
  row.tab(30);
  if (three) {
    row.text(Percentage(t.ThreesMade, t.ThreesAttempted));
    row.tab(37);
  }
  row.text(Percentage(t.FreeThrowsMade, t.FreeThrowsAttempted));
  row.into(line);
}

}  // namespace ZQBOXTOOLS
