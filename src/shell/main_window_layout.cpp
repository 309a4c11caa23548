#include "shell/main_window_layout.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "base/numtext.h"
#include "base/paths.h"
#include "program/folders.h"
#include "program/league_limits.h"
#include "storage/random_number.h"

namespace fs = std::filesystem;

namespace ZQMAINMENU {

PixelBox ToPixels(const Box& box) {
  const base::PixelRect r = base::TwipsRectToPixels(box.left, box.top, box.width, box.height);
  return {r.left, r.top, r.width, r.height};
}

const std::array<std::string_view, kMainCommandCount>& MainCommandCaptions() {
  static const std::array<std::string_view, kMainCommandCount> captions = {
      "Play",     "Exhibition",   "Rosters", "Standings", "Compare", "Team Reports", "Leaders",
      "Database", "Encyclopedia", "Rules",   "Tools",     "Setup",   "Season",       "Exit"};
  return captions;
}

const std::array<double, kMainCommandCount>& MainCommandWidthAdjustments() {
  // "Exit" gives up six gaps more than its own 300 (-390 in all), so the row ends 20 before the edge.
  static const std::array<double, kMainCommandCount> adjustments = {
      300, 0, 0, 0, 0, 300, -100, 0, 300, -200, -200, 0, 0, -300 - 6 * 15};
  return adjustments;
}

std::array<Box, kMainCommandCount> MainCommandRow(double windowWidth, double newsTop, double height) {
  const double common = (windowWidth - 16 * kMainCommandGap) / kMainCommandCount;
  std::array<Box, kMainCommandCount> row{};
  for (int i = 0; i < kMainCommandCount; ++i) {
    Box& b = row[i];
    b.width = common + MainCommandWidthAdjustments()[i];
    b.height = height;
    b.top = (newsTop - height) / 2;
    b.left = i == 0 ? kMainCommandGap : row[i - 1].left + row[i - 1].width + kMainCommandGap;
  }
  return row;
}

std::vector<double> StandingsLabelTops(double firstTop, double height, int count) {
  std::vector<double> tops(static_cast<std::size_t>(std::max(count, 0)) + 1, 0.0);
  if (count >= 1) tops[1] = firstTop;
  for (int k = 2; k <= count; ++k) tops[k] = tops[k - 1] + height - 5;
  return tops;
}

LogoLayout LayOutLogo(double windowWidth, const Box& newsPicture, double imageWidth, double imageHeight) {
  LogoLayout l;
  l.image = {windowWidth / 2 - imageWidth / 2, newsPicture.top + newsPicture.height + 0.1 * imageHeight + 20,
             imageWidth, imageHeight};
  l.frame.width = imageWidth * 1.1;
  l.frame.height = imageHeight * 1.1;
  l.frame.left = l.image.left + imageWidth / 2 - l.frame.width / 2;
  l.frame.top = l.image.top + imageHeight / 2 - l.frame.height / 2;
  return l;
}

double LeagueLabelPointSize(double pointSize) { return pointSize > 9 ? 10 : pointSize; }

double SettleTwips(double twips) { return PixelsToTwips(TwipsToPixels(twips)); }

Box PlaceSplashPanel(double windowWidth, double windowHeight, double panelWidth, double panelHeight) {
  return {SettleTwips(windowWidth * 0.5 - panelWidth / 2), SettleTwips(windowHeight * 0.47 - panelHeight / 2),
          panelWidth, panelHeight};
}

SplashLayout LayOutSplash(double screenWidth, double windowWidth, double windowHeight, double labelWidth,
                          double labelHeight) {
  SplashLayout s;
  const double W = SettleTwips(screenWidth * 0.4);
  const double H = SettleTwips(W * 0.7);
  s.panel = PlaceSplashPanel(windowWidth, windowHeight, W, H);

  Box& logo = s.logo;
  logo.width = SettleTwips(W * 0.6);
  logo.height = SettleTwips(logo.width * 705 / 2865);
  logo.left = SettleTwips(W / 2 - logo.width / 2);
  logo.top = SettleTwips(H / 2 - logo.height / 2 - labelHeight);

  s.frame.width = SettleTwips(logo.width * 1.06);
  s.frame.height = SettleTwips(logo.height * 1.1);
  s.frame.left = SettleTwips(logo.left - logo.width * 0.05);
  s.frame.top = SettleTwips(logo.top - logo.height * 0.05);

  s.loadingLabel = {SettleTwips(W / 2 - labelWidth / 2), SettleTwips(logo.top + logo.height * 1.15),
                    labelWidth, labelHeight};

  const double g = numtext::CLng(H * 0.03);
  const double w = (W - 9 * g) / 8;
  const double h = w * 1.5;
  for (int j = 0; j < kSplashSlots; ++j) {
    const bool top = j < 8;
    const double x = numtext::CLng((w + g) * (top ? j : j - 8) + g);
    const double y = top ? numtext::CLng(g) : numtext::CLng(H - h - 2 * g);
    s.photoSlots[j] = {SettleTwips(x), SettleTwips(y), SettleTwips(w), SettleTwips(h)};
  }
  return s;
}

std::string SplashPhotoFolder(const Folders& folders) {
  return base::JoinPath(folders.DataRoot, kPlayerPhotosFolderName);
}

bool IsSplashPhotoName(std::string_view name) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (std::string_view ext : {".jpg", ".wmf", ".bmp", ".jpeg", ".gif"}) {
    if (lower.find(ext) != std::string::npos) return true;
  }
  return false;
}

std::vector<std::string> SplashPhotoFiles(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  fs::directory_iterator it(folder, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    std::error_code fileEc;
    if (!it->is_regular_file(fileEc)) continue;
    std::string name = it->path().filename().string();
    if (IsSplashPhotoName(name)) names.push_back(std::move(name));
  }
  auto lower = [](std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
  };
  std::sort(names.begin(), names.end(),
            [&](const std::string& a, const std::string& b) { return lower(a) < lower(b); });
  return names;
}

std::vector<int> DrawSplashPhotos(Program& p, int fileCount) {
  std::vector<int> drawn;
  if (fileCount <= 20) return drawn;
  // The list's count is taken as a 16-bit number.
  const auto n = static_cast<std::int16_t>(std::min(fileCount, 32767));
  for (int j = 0; j < kSplashSlots; ++j) drawn.push_back(static_cast<int>(ZQLOAD::RandomNumber(p, n)));
  return drawn;
}

}  // namespace ZQMAINMENU
