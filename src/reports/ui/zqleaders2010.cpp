#include "reports/ui/zqleaders2010.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <string>
#include <utility>

#include "base/numtext.h"
#include "platform/choice_controls.h"
#include "platform/fixed_font.h"
#include "platform/form_kit.h"
#include "platform/qt_conversions.h"
#include "platform/scale_with_window.h"
#include "platform/wait_cursor.h"
#include "program/program.h"
#include "reports/ui/zqleaderboard.h"
#include "shell/ui/window_texture.h"
#include "storage/report_output/report_router.h"
#include "storage/setup_file.h"

namespace ui {

namespace lead = ::ZQLeaders2010;

// --- the panels ---

namespace {

constexpr int kPanelWidth = 960;  // the panels' design size, which the labels' places scale with
constexpr int kPanelHeight = 650;
constexpr int kPanelRow = 15;       // pixels a label row takes
constexpr int kPrimaryWidth = 430;  // the primary panel's labels
constexpr int kSecondaryLeft = 440;
constexpr int kSecondaryWidth = 250;
// Twips of the secondary panel's spacing: its second column stands 200 to the right of the first and
// its rows 4 apart; the first column's rows touch, with 30 more before each group of six.
constexpr double kColumnGapTwips = 200;
constexpr double kRowGapTwips = 4;
constexpr double kGroupGapTwips = 30;
constexpr double kPixelsPerTwip = 1.0 / 15;

}  // namespace

LeaderPanels::LeaderPanels(const lead::LeadersWindow& model, QWidget* parent)
    : QWidget(parent), model_(model) {
  setObjectName("LeaderPanels");
  setFont(platform::FixedColumnFont(8));
  setAutoFillBackground(true);
}

const lead::PanelLabel& LeaderPanels::MainLeaderLabel(int i) const {
  return model_.MainLeaderLabel.at(static_cast<std::size_t>(i));
}
const lead::PanelLabel& LeaderPanels::SecLabel(int i) const {
  return model_.SecLabel.at(static_cast<std::size_t>(i));
}

QFont LeaderPanels::LabelFont(const lead::PanelLabel& label) const {
  QFont f = font();
  f.setBold(label.Bold);
  f.setUnderline(label.Bold);
  return f;
}

QRect LeaderPanels::MainLeaderRect(int i) const {
  // The header and the 35 lines size themselves to their text.
  const lead::PanelLabel& label = MainLeaderLabel(i);
  const int width = i <= lead::kPrimaryShown
                        ? QFontMetrics(LabelFont(label)).horizontalAdvance(platform::Q(label.Caption))
                        : kPrimaryWidth;
  const QRectF at = Scaled(QRectF(4, 4 + i * kPanelRow, 0, kPanelRow));
  return QRect(qRound(at.left()), qRound(at.top()), width, qRound(at.height()));
}

QRectF LeaderPanels::SecRect(int i) const {
  const int row = i % 36;
  if (i < 36)
    return Scaled(QRectF(kSecondaryLeft, 4 + row * kPanelRow + (row / 6) * kGroupGapTwips * kPixelsPerTwip,
                         kSecondaryWidth, kPanelRow));
  return Scaled(QRectF(kSecondaryLeft + kSecondaryWidth + kColumnGapTwips * kPixelsPerTwip,
                       4 + row * (kPanelRow + kRowGapTwips * kPixelsPerTwip), kSecondaryWidth, kPanelRow));
}

QRectF LeaderPanels::Scaled(const QRectF& design) const {
  const double sx = static_cast<double>(width()) / kPanelWidth;
  const double sy = static_cast<double>(height()) / kPanelHeight;
  return QRectF(design.left() * sx, design.top() * sy, design.width() * sx, design.height() * sy);
}

void LeaderPanels::PaintLabel(QPainter& painter, const lead::PanelLabel& label, const QRectF& at) const {
  if (label.Caption.empty()) return;
  painter.fillRect(at, platform::StoredColor(label.BackColor));
  painter.setFont(LabelFont(label));
  painter.setPen(platform::StoredColor(label.ForeColor));
  painter.drawText(at, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, platform::Q(label.Caption));
}

void LeaderPanels::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  for (int i = 0; i < lead::kPrimaryLabels; ++i) PaintLabel(painter, MainLeaderLabel(i), MainLeaderRect(i));
  for (int i = 0; i < lead::kSecondaryLabels; ++i) PaintLabel(painter, SecLabel(i), SecRect(i));
}

// --- the window ---

ZQLeaders2010::ZQLeaders2010(Program& p, const LeaderBoardsState& tables, QWidget* parent)
    : QDialog(parent), p_(p), tables_(tables) {
  setObjectName("ZQLeaders2010");
  setWindowTitle("Veltro! Ruduvadodu Leader Boards");
  TakeOwnerIcon(*this);
  ZQLOAD::LoadSetup(p_);
  BuildControls();
  lead::Load(p_, model_);
  Select(LeaderZlist, model_.StatChoice - 1);
}

ZQLeaders2010::~ZQLeaders2010() = default;

void ZQLeaders2010::Select(QComboBox* list, int entry) {
  const QSignalBlocker quiet(list);
  list->setCurrentIndex(entry);
}

void ZQLeaders2010::BuildControls() {
  resize(1230, 900);
  SSTab1 = new QTabWidget(this);
  SSTab1->setObjectName("SSTab1");
  SSTab1->setGeometry(8, 8, 960, 28);
  for (int tab = 0; tab < lead::kTabCount; ++tab)
    SSTab1->addTab(new QWidget(SSTab1), platform::Q(lead::TabCaption(p_, tab)));
  connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) {
    if (settingUp_) return;
    platform::WaitCursor wait;
    lead::ChooseTab(p_, tables_, model_, tab);
    Redraw();
  });

  Panels = new LeaderPanels(model_, this);
  Panels->setGeometry(8, 40, kPanelWidth, kPanelHeight);
  ComputerOnlyLabel = platform::Label(this, lead::kComputerOnlyText, 200, 300, 500);
  ComputerOnlyLabel->setObjectName("ComputerOnlyLabel");
  ComputerOnlyLabel->hide();

  const int x = 980;
  platform::Frame(this, "Frame4", "Conference", x - 4, 8, 240, 140);
  ConferenceList = platform::DropDown(this, "ConferenceList", {}, x, 30, 230);
  LeaderZlist = platform::DropDown(this, "LeaderZlist", {"Real Statistics", "Replay Statistics"}, x, 58, 230);
  platform::Label(this, "Highlight Team", x, 86, 230)->setObjectName("Label7");
  HighlightList = platform::DropDown(this, "HighlightList", {}, x, 106, 230);
  // A list with a text of its own: a typed text names the team the next display highlights.
  HighlightList->setEditable(true);
  HighlightList->setInsertPolicy(QComboBox::NoInsert);
  HighlightList->setCompleter(nullptr);
  HighlightList->setToolTip("Click to change highlighted team.");
  Command6 = platform::Button(this, "Command6", "Refresh", x, 154, 110);
  Command2 = platform::Button(this, "Command2", "Exit ", x + 120, 154, 110);

  platform::Frame(this, "Frame1", "Custom Report", x - 4, 190, 240, 500);
  LeaderCheck.assign(11, nullptr);
  for (int k = 1; k <= 10; ++k) {
    const std::string name = "LeaderCheck" + std::to_string(k);
    LeaderCheck[static_cast<std::size_t>(k)] =
        platform::CheckBox(this, name.c_str(), "Basic", x, 212 + 24 * (k - 1), 230);
  }
  Command4 = platform::Button(this, "Command4", "Select All Categories", x, 456, 230);
  Command5 = platform::Button(this, "Command5", "Clear Choices", x, 486, 230);
  platform::Label(this, "Primary Leaders", x, 518, 110)->setObjectName("Label5");
  std::vector<std::string> tops;
  for (int k = 1; k <= 10; ++k) tops.push_back("Top " + std::to_string(5 * k));
  std::vector<std::string> primary = tops;
  primary.push_back("All");
  PrimaryList = platform::DropDown(this, "PrimaryList", primary, x + 115, 518, 115);
  platform::Label(this, "Secondary Leaders", x, 546, 110)->setObjectName("Label6");
  std::vector<std::string> secondary{"None"};
  secondary.insert(secondary.end(), tops.begin(), tops.end());
  secondary.push_back("All");
  SecondaryList = platform::DropDown(this, "SecondaryList", secondary, x + 115, 546, 115);
  VIEWCommand = platform::Button(this, "VIEWCommand", "Build/View Report", x, 590, 230);
  CustomCommand = platform::Button(this, "CustomCommand", "Custom Leaders", x, 622, 230);

  // What the computations leave: the tab computed, its column header and the lists.
  platform::Label(this, "Sort Options", 8, 698, 200)->setObjectName("Label1");
  Label3 = platform::Label(this, "", 8, 718, 200);
  Label3->setObjectName("Label3");
  Label4 = platform::Label(this, "", 216, 718, 500);
  Label4->setObjectName("Label4");
  const auto listBox = [this](const char* name, int left, int top, int width) {
    auto* list = new QListWidget(this);
    list->setObjectName(name);
    list->setGeometry(left, top, width, 150);
    list->setFont(platform::FixedColumnFont(8));
    return list;
  };
  List1 = listBox("List1", 8, 740, 500);
  List3 = listBox("List3", 516, 740, 200);
  platform::Label(this, "Optional Leaders", 724, 718, 200)->setObjectName("Label2");
  List2 = listBox("List2", 724, 740, 498);

  connect(Command6, &QPushButton::clicked, this, [this] {
    platform::WaitCursor wait;
    lead::DisplayLeadersByTab(p_, tables_, model_);
    Redraw();
  });
  connect(Command2, &QPushButton::clicked, this, &QWidget::hide);
  connect(ConferenceList, &QComboBox::currentIndexChanged, this, [this](int entry) {
    lead::ChooseConference(p_, tables_, model_, entry);
    Redraw();
  });
  connect(LeaderZlist, &QComboBox::currentIndexChanged, this, [this](int entry) {
    lead::ChooseStatistics(p_, tables_, model_, entry);
    Redraw();
  });
  connect(HighlightList, &QComboBox::currentIndexChanged, this, [this](int entry) {
    lead::ChooseHighlight(p_, tables_, model_, HighlightList->itemText(entry).toStdString());
    Redraw();
  });
  connect(HighlightList, &QComboBox::editTextChanged, this,
          [this](const QString& text) { lead::EditHighlight(model_, text.toStdString()); });
  connect(PrimaryList, &QComboBox::currentIndexChanged, this,
          [this](int entry) { lead::ChoosePrimaryLength(p_, entry); });
  connect(SecondaryList, &QComboBox::currentIndexChanged, this,
          [this](int entry) { lead::ChooseSecondaryLength(p_, entry); });
  connect(Command4, &QPushButton::clicked, this, [this] {
    for (int k = 1; k <= 10; ++k) LeaderCheck[static_cast<std::size_t>(k)]->setChecked(true);
  });
  connect(Command5, &QPushButton::clicked, this, [this] {
    for (int k = 1; k <= 10; ++k) LeaderCheck[static_cast<std::size_t>(k)]->setChecked(false);
  });
  connect(VIEWCommand, &QPushButton::clicked, this, &ZQLeaders2010::VIEWCommand_Click);
  connect(CustomCommand, &QPushButton::clicked, this, [this] {
    if (CustomBoard == nullptr) CustomBoard = new ZQLEADERBOARD(p_, tables_, this);
    RunModal(*CustomBoard);
  });
  ReSize1 = new platform::ScaleWithWindow(this);
}

void ZQLeaders2010::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  platform::WaitCursor wait;
  SetWindowTexture(*this, p_);
  settingUp_ = true;
  SSTab1->setTabText(1, platform::Q(lead::TabCaption(p_, 1)));
  model_.SelectedTab = SSTab1->currentIndex();
  lead::Activate(p_, tables_, model_);
  {
    const QSignalBlocker a(ConferenceList), b(HighlightList);
    ConferenceList->clear();
    for (const std::string& item : model_.ConferenceItems) ConferenceList->addItem(platform::Q(item));
    ConferenceList->setCurrentIndex(model_.ConferenceChoice);
    HighlightList->clear();
    for (const std::string& item : model_.HighlightItems) HighlightList->addItem(platform::Q(item));
    // The stored abbreviation names the entry whose text, without its blanks, is the same; the list's
    // text is the stored one whether or not an entry has it.
    int stored = -1;
    for (int i = 0; i < HighlightList->count(); ++i)
      if (HighlightList->itemText(i).trimmed() == platform::Q(model_.HighlightText)) stored = i;
    HighlightList->setCurrentIndex(stored);
    HighlightList->setEditText(platform::Q(model_.HighlightText));
  }
  Select(PrimaryList, p_.settings.QXsetup.LeadersPrimary);
  Select(SecondaryList, p_.settings.QXsetup.LeadersSecondary);
  Select(LeaderZlist, model_.StatChoice - 1);
  for (int k = 1; k <= 10; ++k) LeaderCheck[static_cast<std::size_t>(k)]->setText(SSTab1->tabText(k - 1));
  settingUp_ = false;
  Redraw();
}

void ZQLeaders2010::closeEvent(QCloseEvent* event) {
  closed_ = true;
  QDialog::closeEvent(event);
}

void ZQLeaders2010::Redraw() {
  ComputerOnlyLabel->setVisible(model_.ComputerOnlyVisible);
  Label3->setText(platform::Q(model_.Label3));
  Label4->setText(platform::Q(model_.Label4));
  for (const auto& [list, lines] :
       {std::pair{List1, &model_.List1}, std::pair{List2, &model_.List2}, std::pair{List3, &model_.List3}}) {
    list->clear();
    for (const std::string& line : *lines) list->addItem(platform::Q(line));
  }
  List3->setCurrentRow(model_.List3Current);
  Panels->update();
}

void ZQLeaders2010::VIEWCommand_Click() {
  {
    platform::WaitCursor wait;
    for (int k = 1; k <= 10; ++k)
      model_.LeaderCheck[static_cast<std::size_t>(k)] = LeaderCheck[static_cast<std::size_t>(k)]->isChecked();
    lead::BuildViewReport(p_, tables_, model_);
    settingUp_ = true;
    SSTab1->setCurrentIndex(model_.SelectedTab);
    settingUp_ = false;
    Redraw();
  }
  ::ZQMAINMENU::StatReportXXX(p_);
}

}  // namespace ui
