#include "league/autoplay/autoplay_options.h"

#include "base/numtext.h"
#include "program/program.h"
#include "storage/rules_file.h"
#include "storage/setup_file.h"

namespace ZQAUTOPLAY {

void RememberSideTab(Program& p, int tab) {
  p.settings.QXsetup.AutoPlayTab = static_cast<std::uint8_t>(tab >= 0 && tab <= 2 ? tab : 0);
  ZQLOAD::SaveSetup(p);
}

void StandingsOption_Click(Program& p, bool conference) {
  p.league.LeagueRules.StandingsMode = conference ? 1 : 0;
  ZQLOAD::SaveRules(p);
  p.autoplay.Window->DisplayStandings(p);
}

void TickerCheck_Click(Program& p, bool ticked, bool setByCode) {
  p.league.LeagueRules.ScoreTicker = ticked ? 1 : 0;
  ZQLOAD::SaveRules(p);
  if (setByCode) return;
  p.autoplay.Window->DisplaySked(p);
  p.autoplay.Window->DisplayStandings(p);
}

double PanelAreaTop(double outerWidth, double scrollWidth, double frameWidth, double frameHeight, int v) {
  const double gap = 0.13 * 2 * (outerWidth - scrollWidth - 3 * frameWidth);
  return -v * (frameHeight + gap);
}

int PanelScrollValue(int panel, int v, int maximum) {
  const int row = numtext::CLng(panel / 3.0);
  if (panel < 3 * v + 1) return row < 0 ? 0 : row;
  if (panel > 3 * v + 18) return row > maximum ? maximum : row;
  return v;
}

int NowPlayingPanel(int panel) { return panel > 200 ? 1 : panel; }

std::vector<PanelPlace> PanelPlaces(double outerWidth, double scrollWidth, double frameLeft, double frameTop,
                                    double frameWidth, double frameHeight, int count) {
  std::vector<PanelPlace> places(static_cast<std::size_t>(count < 0 ? 1 : count + 1));
  places[0] = {frameLeft, frameTop};
  const double gap = numtext::CLng(0.03 * (outerWidth - scrollWidth - 3 * frameWidth));
  for (std::size_t k = 1; k < places.size(); ++k) {
    if (k <= 2) {
      places[k] = {static_cast<double>(numtext::CLng(places[k - 1].left + frameWidth + frameLeft + 7 * gap)),
                   frameTop};
    } else {
      // Every further panel continues the rows of three, however many the day needs.
      places[k] = {places[k - 3].left, places[k - 3].top + frameHeight + 5 * gap};
    }
  }
  return places;
}

}  // namespace ZQAUTOPLAY
