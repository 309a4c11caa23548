#include "storage/injury_names.h"

#include <gtest/gtest.h>

#include "program/program.h"

namespace {

TEST(InjuryNamesTest, NamesByCode) {
  Program p;
  ZQLOAD::LoadInjuryNames(p);
  const auto& names = p.settings.InjuryNames;
  struct Case {
    int code;
    const char* name;
  };
  for (const Case& c :
       {Case{0, "shaken"}, Case{2, "knee"}, Case{4, "knee"}, Case{20, "undisclosed"}, Case{21, "ribs"},
        Case{22, ""}, Case{50, ""}, Case{51, "intestinal"}, Case{58, "hip pointer"}, Case{59, "calf"},
        Case{60, ""}, Case{79, ""}, Case{80, "knee"}, Case{82, "knee"}, Case{91, "ACL"},
        Case{100, "torn patellar tendon"}, Case{101, "bruised rib"}, Case{102, ""}, Case{199, ""}}) {
    EXPECT_EQ(names[c.code], c.name) << c.code;
  }
  int named = 0;
  for (const auto& name : names) named += name.empty() ? 0 : 1;
  EXPECT_EQ(named, 53);

  auto once = names;
  ZQLOAD::LoadInjuryNames(p);
  EXPECT_EQ(names, once);
}

}  // namespace
