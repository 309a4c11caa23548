#include "tools/ui/zqmakerstoolform.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/setup/test_panel.h"
#include "exchange/ui/zqimportplayerbiodata.h"
#include "league/ui/zqcreatefictionalplayer.h"
#include "platform/choice_controls.h"
#include "platform/form_kit.h"
#include "platform/kept_child.h"
#include "platform/wait_cursor.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"
#include "tools/college_era_import.h"
#include "tools/data_check_lists.h"
#include "tools/fiction_averages.h"
#include "tools/fiction_opening.h"
#include "tools/numbers_import.h"
#include "tools/position_import.h"
#include "tools/rpm_import.h"
#include "tools/schedule_imports.h"
#include "tools/season_rescaling.h"
#include "tools/test_panel.h"

namespace ui {

ZqMakersToolForm::ZqMakersToolForm(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZqMakersToolForm");
  setWindowTitle("ZqMakersToolForm");
  setFixedSize(18855 / 15, 8010 / 15);

  auto frame = [this](const char* name, const char* caption, int x, int y, int w, int h) {
    auto* f = new QGroupBox(caption, this);
    f->setObjectName(name);
    f->setGeometry(x, y, w, h);
    return f;
  };
  // The tools frame as wide as its longest caption.
  ToolsFrame = frame("ToolsFrame", "Tools", 10, 10, 340, 250);
  Frame2 = frame("Frame2", "New Season Tools", 360, 10, 300, 250);
  TestToolsFrame = frame("TestToolsFrame", "Test Tools", 670, 10, 575, 460);
  Frame1 = frame("Frame1", "Fiction Tools", 10, 270, 300, 160);

  // A tool's button, connected to its run when built; a tool not built yet stays disabled. Only the
  // combined ratings and the position import show the busy pointer while they run.
  auto button = [this](QWidget* in, const char* name, const char* caption, int x, int y, int w,
                       std::function<void()> run) {
    auto* b = new QPushButton(caption, in);
    b->setObjectName(name);
    b->setGeometry(x, y, w, 36);
    if (run) {
      connect(b, &QPushButton::clicked, this, run);
    } else {
      b->setEnabled(false);
    }
    Buttons[name] = b;
    return b;
  };
  button(ToolsFrame, "Command3", "Build Missing College And Debut List", 10, 24, 320,
         [this] { ::ZqMakersToolForm::Command3_Click(p_); });
  button(ToolsFrame, "CreateListOfPlayersThatNeedDebutYearAndCollegeCommand",
         "Create List Of Debut Players That Need College And Debut Year", 10, 66, 320,
         [this] { ::ZqMakersToolForm::CreateListOfPlayersThatNeedDebutYearAndCollegeCommand_Click(p_); });
  button(ToolsFrame, "CollegeEraDataImportCommand", "College Era Data Import", 10, 108, 320,
         [this] { ::ZqMakersToolForm::CollegeEraDataImportCommand_Click(p_); });
  button(ToolsFrame, "ImportScheduleCommand", "Import Schedule", 10, 150, 320, [this] {
    // A bad month or an unknown team ends the program.
    if (::ZqMakersToolForm::ImportScheduleCommand_Click(p_) == ::ZqMakersToolForm::kScheduleEndsProgram)
      QCoreApplication::exit(0);
  });
  button(ToolsFrame, "CollegeConferenceScheduleImportCommand", "College Conference Schedule Import", 10, 192,
         320, [this] { ::ZqMakersToolForm::CollegeConferenceScheduleImportCommand_Click(p_); });
  button(Frame2, "ComboPlayerRatingsCommand", "COMBO PLAYER RATINGS", 10, 24, 280, [this] {
    // The busy pointer while the tool runs, back to normal just before "DONE!".
    std::optional<platform::WaitCursor> busy(std::in_place);
    ::ZqMakersToolForm::ComboPlayerRatingsCommand_Click(p_, ::ZqMakersToolForm::ComboNameCorrections(),
                                                        [&busy] { busy.reset(); });
  });
  button(Frame2, "ImportRPMCommand", "Import RPM From ESPN", 10, 66, 280,
         [this] { ::ZqMakersToolForm::ImportRPMCommand_Click(p_); });
  button(Frame2, "ImportNumbersCommand", "Import Numbers And Colleges From ZQ2018Info.csv", 10, 108, 280,
         [this] { ::ZqMakersToolForm::ImportNumbersCommand_Click(p_); });
  button(Frame2, "ImportPositionsFromBasketballReferenceCommand",
         "Import Positions From Ruduvadodu-Reference", 10, 150, 280, [this] {
           int result = 0;
           {
             platform::WaitCursor busy;
             result = ::ZqMakersToolForm::ImportPositionsFromBasketballReferenceCommand_Click(p_);
           }
           // A share file naming a team the league does not hold closes the window.
           if (result == ::ZqMakersToolForm::kPositionsUnknownTeam) reject();
         });
  button(Frame1, "FictionLeagueAveragesCommand", "Fiction - Calculate League Averages", 10, 24, 280,
         [this] { ::ZqMakersToolForm::FictionLeagueAveragesCommand_Click(p_); });
  button(Frame1, "FbFictionOnePlayerCommand", "Fiction - One Player TEST", 10, 66, 280, [this] {
    ::ZqMakersToolForm::FbFictionOnePlayerCommand_Click(p_);
    // The window that the main window keeps (this window where there is none).
    auto& fiction = platform::KeptChild<ZqCreateFictionalPlayer>(platform::SharedKeeper(this), p_);
    fiction.SetOpening(ZqCreateFictionalPlayer::Opening::MakersTools);
    fiction.ShowModal();
  });
  // Enabled, with nothing to do.
  button(Frame1, "FictionCommand", "Fiction - Shortcut", 10, 108, 280, [] {});
  button(this, "ImportPlayerBioCommand", "&Import Player Bio", 320, 270, 300, [this] {
    ZqImportPlayerBioData bio(p_, this);
    bio.exec();
  });
  button(this, "Base82StatsCommand", "Base 82 STATS", 320, 312, 300,
         [this] { ::ZqMakersToolForm::Base82StatsCommand_Click(p_); });
  button(this, "PelanMissingPositionsOrHeightsCommand",
         "Pelan - Identify teams missing positions or heights.", 320, 354, 300,
         [this] { ::ZqMakersToolForm::PelanMissingPositionsOrHeightsCommand_Click(p_); });
  button(this, "CorrectWombrelFileWithMakerCommand", "DELETE! Correct Wombrel file with MAKER File!", 320,
         396, 300, {});
  // The back colours that group the tools.
  const QColor green(0, 255, 0), yellow(255, 255, 0), red(255, 0, 0), teal(0, 128, 128),
      lightBlue(173, 216, 230);
  const std::pair<const char*, QColor> backColours[] = {
      {"Base82StatsCommand", green},
      {"PelanMissingPositionsOrHeightsCommand", yellow},
      {"CorrectWombrelFileWithMakerCommand", red},
      {"ComboPlayerRatingsCommand", teal},
      {"ImportRPMCommand", teal},
      {"ImportNumbersCommand", teal},
      {"ImportPositionsFromBasketballReferenceCommand", teal},
      {"FictionLeagueAveragesCommand", lightBlue},
      {"FbFictionOnePlayerCommand", lightBlue},
      {"FictionCommand", lightBlue},
      {"Command3", red},
      {"CollegeConferenceScheduleImportCommand", green}};
  for (const auto& [name, colour] : backColours) {
    QPushButton* b = Buttons.at(name);
    QPalette palette = b->palette();
    palette.setColor(QPalette::Button, colour);
    b->setPalette(palette);
  }
  ExitCommand = new QPushButton("Exit", this);
  ExitCommand->setObjectName("ExitCommand");
  ExitCommand->setGeometry(1090, 480, 150, 36);
  connect(ExitCommand, &QPushButton::clicked, this, [this] { reject(); });
  BuildTestPanel();
  TakeOwnerIcon(*this);
}

void ZqMakersToolForm::BuildTestPanel() {
  QGroupBox* f = TestToolsFrame;
  QLabel* x = platform::Label(f, "X", 535, 18, 30);
  x->setObjectName("Label8");
  x->setFrameShape(QFrame::Box);
  x->setAlignment(Qt::AlignCenter);
  DefenseRatingsCheck =
      platform::CheckBox(f, "DefenseRatingsCheck", "Defender and Help Defensive Ratings ", 10, 20, 320);
  DefenseRatingsCheck->setChecked(true);
  DefenseRatingsCheck->setVisible(false);
  QLabel* head = platform::Label(
      f, "Man-Out   Man-In           Help-Out (from OUT-  IN)          Help-In (From OUT -  IN)", 72, 46,
      520);
  head->setObjectName("Label2");
  // Rows top to bottom: OffReb, Drive, Inside, Outside, Three.
  struct RowLabel {
    const char* name;
    const char* caption;
  };
  static constexpr RowLabel kRows[6] = {{"", ""},
                                        {"Label6", "OffReb"},
                                        {"Label4", "Drive"},
                                        {"Label1", "Inside"},
                                        {"Label5", "Outside"},
                                        {"Label3", "Three"}};
  std::vector<std::string> weights;
  for (int v = 0; v <= ::ZqMakersToolForm::kTestPanelHighestWeight; ++v) weights.push_back(std::to_string(v));
  for (int row = 1; row <= 5; ++row) {
    const int y = 72 + 34 * (row - 1);
    QLabel* label = platform::Label(f, kRows[row].caption, 6, y, 60);
    label->setObjectName(kRows[row].name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (int column = 0; column < 6; ++column) {
      const std::string name =
          std::string(::ZqMakersToolForm::kTestPanelColumns[static_cast<std::size_t>(column)]) + "_" +
          std::to_string(row);
      TestToolLists[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
          platform::DropDown(f, name.c_str(), weights, 72 + 86 * column, y, 70);
    }
  }
  TestDefaultCommand = platform::Button(f, "TestDefaultCommand", "Default Above Adjustments", 72, 250, 220);
  connect(TestDefaultCommand, &QPushButton::clicked, this, [this] { DefaultTestDefaultCommand(); });
  auto* line = new QFrame(f);
  line->setObjectName("Line1");
  line->setFrameShape(QFrame::HLine);
  line->setGeometry(10, 290, 580, 2);
  TeamDefensiveRatingAdjustmentCheck = platform::CheckBox(f, "TeamDefensiveRatingAdjustmentCheck",
                                                          "Team Defensive Rating Adjustment", 10, 300, 320);
  TeamDefensiveRatingAdjustmentCheck->setChecked(true);
  TestShotAdjCheck =
      platform::CheckBox(f, "TestShotAdjCheck", "Defensive Play Call Adjustments", 10, 330, 320);
  TestShotAdjCheck->setChecked(true);
  DefaultTestDefaultCommand();

  // The engine reads the frame's visibility and the defense-ratings box.
  setup::SetTestPanel(p_, !TestToolsFrame->isHidden(), DefenseRatingsCheck->isChecked());
  connect(DefenseRatingsCheck, &QCheckBox::toggled, this,
          [this](bool ticked) { setup::SetDefenseRatingsCheck(p_, ticked); });
}

void ZqMakersToolForm::DefaultTestDefaultCommand() {
  for (int row = 1; row <= 5; ++row) {
    for (int column = 0; column < 6; ++column) {
      const auto r = static_cast<std::size_t>(row), c = static_cast<std::size_t>(column);
      TestToolLists[r][c]->setCurrentIndex(::ZqMakersToolForm::kTestPanelDefaults[r][c]);
    }
  }
}

}  // namespace ui
