#include "league/player_editing/ui/grid_editor_window.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "base/index.h"
#include "league/player_editing/roster_grids.h"
#include "platform/flex_grid.h"
#include "platform/form_kit.h"
#include "platform/qt_conversions.h"
#include "platform/scale_with_window.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"

namespace ui {

using platform::Q;

GridEditorWindow::GridEditorWindow(Program& p, QWidget* parent, const char* name, const char* caption,
                                   const char* gridName, int maxLength)
    : QDialog(parent), p_(p) {
  setObjectName(name);
  setWindowTitle(caption);
  resize(860, 520);
  EditGrid = new platform::FlexGrid(this);
  EditGrid->setObjectName(gridName);
  EditGrid->setGeometry(8, 38, 844, 430);
  // The columns are as narrow as their twips say, in a small font.
  QFont small = EditGrid->font();
  small.setPointSize(8);
  EditGrid->setFont(small);
  EditGrid->setWordWrap(false);
  Text1 = new QLineEdit(EditGrid->viewport());
  Text1->setObjectName("Text1");
  if (maxLength > 0) Text1->setMaxLength(maxLength);
  Text1->hide();
  connect(EditGrid, &platform::FlexGrid::CellPressed, this, [this](int row, int col) { EditCell(row, col); });
  // Every change of the box, typed or set, is the cell's text.
  connect(Text1, &QLineEdit::textChanged, this, [this](const QString& text) {
    EditGrid->SetTextMatrix(row_, col_, GridEditing::CellText(text.toStdString()));
  });
  connect(Text1, &QLineEdit::returnPressed, this, [this] { Enter(); });
}

QPushButton* GridEditorWindow::MakeButton(const char* name, const char* caption, int x, int y, int w) {
  QPushButton* button = platform::Button(this, name, caption, x, y, w);
  // Enter belongs to the cell editor: no button takes it.
  button->setAutoDefault(false);
  button->setDefault(false);
  return button;
}

GridEditing::Grid GridEditorWindow::Texts() const {
  GridEditing::Grid grid = GridEditing::EmptyGrid(EditGrid->Rows(), EditGrid->Cols());
  for (int r = 0; r < EditGrid->Rows(); ++r)
    for (int c = 0; c < EditGrid->Cols(); ++c) grid[base::Ix(r)][base::Ix(c)] = EditGrid->TextMatrix(r, c);
  return grid;
}

void GridEditorWindow::ShowView(const GridEditing::GridView& view) {
  EditGrid->ClearTexts();
  const int rows = static_cast<int>(view.Cells.size());
  EditGrid->SetRows(rows);
  EditGrid->SetCols(static_cast<int>(view.ColWidths.size()));
  EditGrid->SetFixedRows(1);
  EditGrid->SetFixedCols(1);
  for (std::size_t c = 0; c < view.ColWidths.size(); ++c)
    EditGrid->SetColWidthTwips(static_cast<int>(c), view.ColWidths[c]);
  EditGrid->SetTexts(view.Cells);
  // Kept (e): a column too narrow for its texts in this machine's face is widened, so that no figure is cut.
  for (int c = 0; c < EditGrid->Cols(); ++c) {
    const int width = EditGrid->columnWidth(c);
    EditGrid->resizeColumnToContents(c);
    if (EditGrid->columnWidth(c) < width) EditGrid->setColumnWidth(c, width);
  }
  row_ = col_ = -1;
}

void GridEditorWindow::EditCell(int row, int col) {
  if (row < 1 || col < 1 || row >= EditGrid->Rows() || col >= EditGrid->Cols()) return;
  row_ = row;
  col_ = col;
  EditGrid->setCurrentCell(row, col);
  Text1->setGeometry(EditGrid->visualItemRect(EditGrid->item(row, col)));
  Text1->show();
  Text1->setFocus();
  Text1->setText(Q(GridEditing::CellText(EditGrid->TextMatrix(row, col))));
}

void GridEditorWindow::Enter() {
  if (row_ < 1 || col_ < 1) return;
  const GridEditing::Cell next =
      GridEditing::NextCell({row_, col_}, EditGrid->Rows() - 1, EditGrid->Cols() - 1);
  EditCell(next.Row, next.Col);
}

// --- Edit Roster ---

ZQEDITROSTER::ZQEDITROSTER(Program& p, QWidget* parent)
    : GridEditorWindow(p, parent, "ZQEDITROSTER", "Edit Roster", "EDITGRID", 0) {
  TakeOwnerIcon(*this);
  SAVECHANGES = MakeButton("SAVECHANGES", "&Save Changes", 600, 480, 120);
  Command1 = MakeButton("Command1", "&Cancel", 730, 480, 120);
  connect(SAVECHANGES, &QPushButton::clicked, this, [this] {
    Text1->hide();
    ::ZQEDITROSTER::SAVECHANGES_Click(p_, slot_, Texts());
    accept();
  });
  connect(Command1, &QPushButton::clicked, this, [this] { reject(); });
}

void ZQEDITROSTER::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ShowView(::ZQEDITROSTER::DisplayRoster(p_, slot_));
}

// --- Edit Player Stats ---

ZQEDITSTATS::ZQEDITSTATS(Program& p, QWidget* parent)
    : GridEditorWindow(p, parent, "ZQEDITSTATS", "Edit Player Stats", "EDITGRID",
                       ::ZQEDITSTATS::kMaxCellLength) {
  TakeOwnerIcon(*this);
  SAVECommand = MakeButton("SAVECommand", "&Save Changes", 600, 480, 120);
  CANCELCommand = MakeButton("CANCELCommand", "&Cancel", 730, 480, 120);
  connect(SAVECommand, &QPushButton::clicked, this, [this] {
    Text1->hide();
    ::ZQEDITSTATS::SaveCommand_Click(p_, slot_, line_, Texts());
    accept();
  });
  connect(CANCELCommand, &QPushButton::clicked, this, [this] { reject(); });
}

void ZQEDITSTATS::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Text1->hide();
  ShowView(::ZQEDITSTATS::DisplayRoster(p_, slot_, line_));
}

// --- Edit Ratings ---

ZQEDITRATINGS::ZQEDITRATINGS(Program& p, QWidget* parent)
    : GridEditorWindow(p, parent, "ZQEDITRATINGS", "Edit Ratings", "EDITGRID", 0) {
  TakeOwnerIcon(*this);
  SAVECHANGES = MakeButton("SAVECHANGES", "&Save Changes", 600, 480, 120);
  Command1 = MakeButton("Command1", "&Cancel", 730, 480, 120);
  connect(SAVECHANGES, &QPushButton::clicked, this, [this] {
    Text1->hide();
    ::ZQEDITRATINGS::SAVECHANGES_Click(p_, slot_, Texts());
    accept();
  });
  connect(Command1, &QPushButton::clicked, this, [this] { reject(); });
}

void ZQEDITRATINGS::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ShowView(::ZQEDITRATINGS::DisplayRoster(p_, slot_));
}

// --- Real Team Stats ---

ZQREALTEAM::ZQREALTEAM(Program& p, QWidget* parent)
    : GridEditorWindow(p, parent, "ZQREALTEAM", "Real Team Stats", "EDITGrid", ::ZQREALTEAM::kMaxCellLength),
      logic_(p) {
  TakeOwnerIcon(*this);
  Label1 = platform::Label(this, "Real Team Stats", 10, 10, 200);
  Label1->setObjectName("Label1");
  Frame1 = platform::Frame(this, "Frame1", "Stat Type", 230, 472, 240, 44);
  Option1 = new QRadioButton("Offense", Frame1);
  Option1->setObjectName("Option1");
  Option1->setGeometry(10, 18, 100, 22);
  Option2 = new QRadioButton("Defense", Frame1);
  Option2->setObjectName("Option2");
  Option2->setGeometry(120, 18, 100, 22);
  SAVECOMMAND = MakeButton("SAVECOMMAND", "&Ok", 730, 480, 120);
  // Only a change of type is a choice: clicking the type already shown does nothing.
  connect(Option1, &QRadioButton::toggled, this, [this](bool on) {
    if (on) Option_Click(false);
  });
  connect(Option2, &QRadioButton::toggled, this, [this](bool on) {
    if (on) Option_Click(true);
  });
  connect(SAVECOMMAND, &QPushButton::clicked, this, [this] {
    const GridEditing::Grid grid = Texts();
    Text1->hide();
    if (const auto failure = logic_.SaveCommand_Click(grid)) {
      p_.prompts->Message(*failure, "Real Team Stats");
      return;
    }
    accept();
  });
  new platform::ScaleWithWindow(this);  // ReSize1
}

void ZQREALTEAM::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Text1->clear();
  ShowView(logic_.Form_Activate());
  DrawType();
}

void ZQREALTEAM::DrawType() {
  const QSignalBlocker block1(Option1), block2(Option2);
  Option1->setChecked(logic_.RealTeamStatType() == "O");
  Option2->setChecked(logic_.RealTeamStatType() == "D");
}

void ZQREALTEAM::Option_Click(bool defense) {
  ShowView(logic_.Option_Click(defense, Texts()));
  DrawType();
  Text1->hide();
}

}  // namespace ui
