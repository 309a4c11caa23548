#include "storage/report_output/report_kind.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

namespace {

// Every kind has its own key, and the key leads back to the kind: the router's choice of output and
// the viewer's styles go by the key, so two kinds sharing one, or a key lost, would route a report
// the wrong way.
TEST(ReportKindTest, EachKindHasItsOwnKeyThatLeadsBackToIt) {
  std::set<std::string_view> keys;
  for (int k = 0; k <= static_cast<int>(ReportKind::Tournament); ++k) {
    const auto kind = static_cast<ReportKind>(k);
    const std::string_view key = reports::ReportKey(kind);
    EXPECT_EQ(key.empty(), kind == ReportKind::None) << k;
    EXPECT_TRUE(keys.insert(key).second) << key;
    EXPECT_EQ(reports::ReportKindOfKey(key), kind) << key;
  }
}

TEST(ReportKindTest, KeysAreTheReportsOwnTextsComparedExactly) {
  const struct {
    const char* key;
    ReportKind kind;
  } cases[] = {{"BOX", ReportKind::Box},
               {"BOX-OLD", ReportKind::BoxOld},
               {".BOXSCORE", ReportKind::BoxScoreDotted},
               {"BOXSCORE--xxx", ReportKind::BoxScoreDraft},
               {"Highlights", ReportKind::Highlights},
               {"TEAM-VERSUS-GAME-LOGS", ReportKind::TeamVersusGameLogs},
               {"ALT-L", ReportKind::AltL},
               {"", ReportKind::None},
               {"box", ReportKind::None},
               {"HIGHLIGHTS", ReportKind::None},
               {"BOX ", ReportKind::None}};
  for (const auto& c : cases) EXPECT_EQ(reports::ReportKindOfKey(c.key), c.kind) << c.key;
}

}  // namespace
