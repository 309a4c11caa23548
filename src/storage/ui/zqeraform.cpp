#include "storage/ui/zqeraform.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <exception>
#include <string>

#include "platform/qt_conversions.h"
#include "platform/scale_with_window.h"
#include "program/program.h"
#include "storage/editors/era_editor.h"
#include "storage/era_file.h"

namespace ui {

namespace {

constexpr int kBoxWidth = 56;
constexpr int kBoxStep = 62;
constexpr int kBoxHeight = 22;

using platform::Q;

// Column headings laid out over boxes kBoxStep pixels apart.
QString Headings(const QStringList& names) {
  QString html = "<table cellspacing=0 cellpadding=0><tr>";
  for (const QString& n : names) html += QString("<td width=%1 align=center>%2</td>").arg(kBoxStep).arg(n);
  return html + "</tr></table>";
}

QLineEdit* MakeBox(QWidget* parent, const QString& name, int side, int x, int y) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(QString("%1_%2").arg(name).arg(side));
  box->setGeometry(x, y, kBoxWidth, kBoxHeight);
  box->setAlignment(Qt::AlignRight);
  return box;
}

}  // namespace

ZQERAFORM::ZQERAFORM(Program& p, QWidget* parent)
    : QDialog(parent), p_(p), currentSeason_(::ZQERAFORM::kEraEditorFirstSeason) {
  setObjectName("ZQERAFORM");
  setWindowTitle("Yearly Per Game Averages");
  setFont(QFont("Arial", 9));
  if (parent) setWindowIcon(parent->window()->windowIcon());
  resize(760, 470);

  YearList = new QListWidget(this);
  YearList->setObjectName("YearList");
  YearList->setGeometry(10, 10, 90, 450);

  YearLabel = new QLabel(this);
  YearLabel->setObjectName("YearLabel");
  YearLabel->setGeometry(120, 8, 200, 28);
  QFont big = font();
  big.setPointSize(14);
  big.setBold(true);
  YearLabel->setFont(big);

  Label5 = new QLabel(this);
  Label5->setObjectName("Label5");
  Label5->setGeometry(120, 40, 630, 20);

  for (int side = 0; side <= 1; ++side) BuildSide(side);

  Label10 = new QLabel(
      "Note: The highlighted era is for display purposes only. A league era for game play may be selected "
      "from the league rules form.",
      this);
  Label10->setObjectName("Label10");
  Label10->setWordWrap(true);
  Label10->setGeometry(120, 400, 510, 40);

  OkCommand = new QPushButton("&Ok", this);
  OkCommand->setObjectName("OkCommand");
  OkCommand->setGeometry(650, 405, 95, 32);
  OkCommand->setAutoDefault(false);

  connect(YearList, &QListWidget::currentRowChanged, this, &ZQERAFORM::YearListClick);
  connect(OkCommand, &QPushButton::clicked, this, &ZQERAFORM::OkCommandClick);

  // Load: the location of the era file, the seasons, and the opening season.
  Label5->setText(Q("ZQERA file location:" + p_.folders.ProgramFolder));
  {
    const QSignalBlocker blocker(YearList);
    YearList->clear();
    for (int y = EraSeasons::kFirstYear; y <= EraSeasons::kLastYear; ++y)
      YearList->addItem(Q(::ZQERAFORM::EraYearListItem(y)));
  }
  currentSeason_ = ::ZQERAFORM::kEraEditorFirstSeason;
  DisplayYear();

  ReSize1 = new platform::ScaleWithWindow(this);
}

void ZQERAFORM::BuildSide(int side) {
  auto* frame = new QGroupBox("League Average", this);
  frame->setObjectName(QString("Frame1_%1").arg(side));
  frame->setGeometry(115, 68 + side * 165, 635, 158);
  Frame1.push_back(frame);

  auto* games = new QLabel("Games", frame);
  games->setObjectName(QString("Label2_%1").arg(side));
  games->setGeometry(10, 45, 50, kBoxHeight);
  Label2.push_back(games);
  GText.push_back(MakeBox(frame, "GText", side, 60, 45));
  GText.back()->setToolTip("Games Per Team");

  constexpr int firstRowX = 140;
  auto* head1 = new QLabel(Headings({"FGA", "FGM", "3PA", "3PM", "FTA", "FTM"}), frame);
  head1->setObjectName(QString("Label3_%1").arg(side));
  head1->setGeometry(firstRowX - (kBoxStep - kBoxWidth) / 2, 25, 6 * kBoxStep, 18);
  Label3.push_back(head1);
  std::vector<QLineEdit*>* firstRow[] = {&FGAText, &FGMText, &F3AText, &F3MText, &FTAText, &FTMText};
  const char* firstNames[] = {"FGAText", "FGMText", "F3AText", "F3MText", "FTAText", "FTMText"};
  for (int i = 0; i < 6; ++i)
    firstRow[i]->push_back(MakeBox(frame, firstNames[i], side, firstRowX + i * kBoxStep, 45));

  // The percentages sit under the pair of boxes they come from.
  for (int k = 0; k < 3; ++k) {
    auto* pct = new QLabel("PctLabel", frame);
    pct->setObjectName(QString("Label6_%1").arg(3 * side + k));
    pct->setGeometry(firstRowX + 2 * k * kBoxStep, 70, 2 * kBoxStep - 6, 18);
    pct->setAlignment(Qt::AlignCenter);
    Label6.push_back(pct);
  }

  constexpr int secondRowX = 60;
  auto* head2 = new QLabel(Headings({"Reb", "Off", "Ast", "TO", "Blk", "ST", "PF"}), frame);
  head2->setObjectName(QString("Label4_%1").arg(side));
  head2->setGeometry(secondRowX - (kBoxStep - kBoxWidth) / 2, 98, 7 * kBoxStep, 18);
  Label4.push_back(head2);
  std::vector<QLineEdit*>* secondRow[] = {&RebText, &REBOText, &AstText, &TOText, &BlkText, &STText, &PFText};
  const char* secondNames[] = {"RebText", "REBOText", "AstText", "TOText", "BlkText", "STText", "PFText"};
  for (int i = 0; i < 7; ++i)
    secondRow[i]->push_back(MakeBox(frame, secondNames[i], side, secondRowX + i * kBoxStep, 118));

  for (auto* rowBoxes : firstRow) rowBoxes->back()->installEventFilter(this);
  for (auto* rowBoxes : secondRow) rowBoxes->back()->installEventFilter(this);
  GText.back()->installEventFilter(this);
}

std::array<QLineEdit*, ::ZQERAFORM::kEraValueBoxes> ZQERAFORM::ValueBoxes(std::size_t side) const {
  return {FGAText[side], FGMText[side], F3AText[side],  F3MText[side], FTAText[side],
          FTMText[side], RebText[side], REBOText[side], AstText[side], TOText[side],
          BlkText[side], STText[side],  PFText[side]};
}

bool ZQERAFORM::ShowModal() { return exec() == QDialog::Accepted; }

void ZQERAFORM::DisplayYear() {
  const int y = currentSeason_;
  YearLabel->setText(Q(::ZQERAFORM::EraSeasonText(y)));
  for (int side = 0; side <= 1; ++side) {
    const auto s = static_cast<std::size_t>(side);
    Frame1[s]->setTitle(Q(::ZQERAFORM::EraFrameCaption(side, y)));
    if (YearList->currentRow() != y - EraSeasons::kFirstYear) {
      // Selecting another season would show the same season again; it is shown below.
      const QSignalBlocker blocker(YearList);
      YearList->setCurrentRow(y - EraSeasons::kFirstYear);
    }
    const EraYearRecord& record = side == 0 ? p_.era.EraPro(y) : p_.era.EraCollege(y);
    const ::ZQERAFORM::EraSideTexts texts = ::ZQERAFORM::EraSideDisplay(record);
    GText[s]->setText(Q(texts.Games));
    const auto boxes = ValueBoxes(s);
    for (std::size_t i = 0; i < texts.Values.size(); ++i) boxes[i]->setText(Q(texts.Values[i]));
    for (std::size_t k = 0; k < 3; ++k) Label6[3 * s + k]->setText(Q(texts.Percentages[k]));
  }
}

void ZQERAFORM::YearListClick(int row) {
  if (row < 0 || row >= EraSeasons::kCount) return;
  currentSeason_ = EraSeasons::kFirstYear + row;
  DisplayYear();
}

bool ZQERAFORM::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    // Only focus moving to another control counts, not the window losing activation.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
      if (auto* box = qobject_cast<QLineEdit*>(watched)) BoxLostFocus(box);
    }
  }
  return QDialog::eventFilter(watched, event);
}

void ZQERAFORM::BoxLostFocus(QLineEdit* box) {
  const std::string text = box->text().toStdString();
  for (std::size_t side = 0; side <= 1; ++side) {
    EraYearRecord& record = side == 0 ? p_.era.EraPro(currentSeason_) : p_.era.EraCollege(currentSeason_);
    if (box == GText[side]) {
      ::ZQERAFORM::ApplyEraGamesEdit(record, text);
      return;
    }
    const auto boxes = ValueBoxes(side);
    for (int i = 0; i < ::ZQERAFORM::kEraValueBoxes; ++i) {
      if (box != boxes[static_cast<std::size_t>(i)]) continue;
      if (::ZQERAFORM::ApplyEraValueEdit(record, static_cast<::ZQERAFORM::EraBox>(i), text).Redisplay)
        DisplayYear();
      return;
    }
  }
}

void ZQERAFORM::OkCommandClick() {
  // The question carries the stop icon: a save changes the era of every game.
  const bool save = p_.prompts->AskYesNoStop("Save Era Changes?", "Save Era Changes?");
  try {
    if (save) ZQLOAD::SaveEraTable(p_);
    ZQLOAD::LoadEraTable(p_);
  } catch (const std::exception& e) {
    // Kept (a): an era file that cannot be written or read would end the program; its error is shown.
    p_.prompts->Message(e.what(), "Yearly Per Game Averages");
  }
  done(QDialog::Accepted);
}

}  // namespace ui
