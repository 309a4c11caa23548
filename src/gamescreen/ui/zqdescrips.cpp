#include "gamescreen/ui/zqdescrips.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <string>
#include <vector>

#include "base/index.h"
#include "base/twips.h"
#include "gamescreen/ui/tool_controls.h"
#include "platform/fixed_font.h"
#include "platform/form_kit.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"

namespace ui {

namespace {

using tool::NamedLabel;
using tool::Q;

using base::Ix;

// The row of the current phrase file in the file list, -1 when it is not listed.
int CurrentFileRow(const std::vector<std::string>& files, const std::string& current) {
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (Q(files[i]).compare(Q(current), Qt::CaseInsensitive) == 0) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

ZQDESCRIPS::ZQDESCRIPS(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZQDESCRIPS");
  setWindowTitle("Veltro! Ruduvadodu Play-By-Play");
  resize(850, 660);  // room below Exit for the save-as frame
  TakeOwnerIcon(*this);
  SetWindowTexture(*this, p_);

  PBPlist = tool::List(this, "PBPlist", 10, 10, 300, 470);
  Label1 = NamedLabel(this, "Label1", "*Court Location Descriptions", 10, 484, 300);
  PbpFileList = tool::List(this, "PbpFileList", 10, 510, 300, 120);

  // The variant boxes in the four bands of the variant roll, each under its usage label.
  PBPframe = platform::Frame(this, "PBPframe", "", 320, 10, 520, 340);
  static constexpr std::array<const char*, 5> kUsageNames{"", "UsageLabel_1", "UsageLabel_2", "UsageLabel_3",
                                                          "UsageLabel_4"};
  static constexpr std::array<int, 5> kFirstVariant{0, 1, 2, 6, 11};
  static constexpr std::array<int, 5> kLabelY{0, 20, 66, 186, 20};
  for (int g = 1; g <= 4; ++g) {
    const int x = g == 4 ? 265 : 10;
    UsageLabel[Ix(g)] =
        NamedLabel(PBPframe, kUsageNames[Ix(g)], Q(e_.UsageLabel[Ix(g)]), x, kLabelY[Ix(g)], 245);
    const int last = g == 4 ? 20 : kFirstVariant[Ix(g + 1)] - 1;
    for (int i = kFirstVariant[Ix(g)]; i <= last; ++i) {
      const std::string name = "PBPtext_" + std::to_string(i);
      const int y = kLabelY[Ix(g)] + 20 + 24 * (i - kFirstVariant[Ix(g)]);
      PBPtext[Ix(i)] = tool::Edit(PBPframe, name.c_str(), 40, x, y, 245);
      connect(PBPtext[Ix(i)], &QLineEdit::textEdited, this, [this, i](const QString& text) {
        ::ZQDESCRIPS::PBPtext_Change(p_, e_, i, text.toStdString());
      });
    }
  }

  NamedLabel(this, "Label2", "Description Usage", 320, 360, 125);
  DescriptionUsageList = tool::Combo(this, "DescriptionUsageList", 450, 358, 200);
  for (const char* row : ::ZQDESCRIPS::UsageRows()) DescriptionUsageList->addItem(row);
  NamedLabel(this, "Label3", "Sample Usage:", 320, 388, 95);
  SampleUsageLabel = NamedLabel(this, "SampleUsageLabel", "", 420, 388, 420);
  SearchText = tool::Edit(this, "SearchText", 40, 320, 414, 300);
  SearchCommand = platform::Button(this, "SearchCommand", "Search PBP", 630, 412, 120);
  SearchCommand->setToolTip(" Search Play-By-Play For This Phrase. ");
  SearchList = tool::List(this, "SearchList", 320, 442, 520, 110);
  SearchList->setFont(platform::FixedColumnFont());
  Label8 = NamedLabel(this, "Label8", "", 320, 560, 520);

  SaveCommand = platform::Button(this, "SaveCommand", "&Save", 320, 600, 100);
  CancelCommand = platform::Button(this, "CancelCommand", "Exit", 430, 600, 100);
  DeleteCommand = platform::Button(this, "DeleteCommand", "Delete", 540, 600, 100);
  SaveAsCommand = platform::Button(this, "SaveAsCommand", "Save As", 650, 600, 100);

  SaveAsFrame = platform::Frame(this, "SaveAsFrame", "Save As Name", 10, 527, 300, 60);
  SaveAsText = tool::Edit(SaveAsFrame, "SaveAsText", 44, 10, 26, 175);
  SaveAsText->setText("NewPbpFile");
  NamedLabel(SaveAsFrame, "Label10", ".ZQp", 190, 28, 40);
  SmallSaveAsCommandCommand = platform::Button(SaveAsFrame, "SmallSaveAsCommandCommand", "Save", 232, 24, 60);
  Label9 = NamedLabel(SaveAsFrame, "Label9", "X", 284, 2, 12, 16);
  Label9->installEventFilter(this);
  SaveAsFrame->hide();

  connect(PBPlist, &QListWidget::currentRowChanged, this, [this](int row) {
    ::ZQDESCRIPS::PBPlist_Click(p_, e_, row);
    Draw();
  });
  connect(DescriptionUsageList, &QComboBox::activated, this, [this](int row) {
    ::ZQDESCRIPS::DescriptionUsageList_Click(p_, e_, row);
    Draw();
  });
  connect(SearchCommand, &QPushButton::clicked, this, [this] {
    ::ZQDESCRIPS::SearchCommand_Click(p_, e_, SearchText->text().toStdString());
    Draw();
  });
  connect(SearchList, &QListWidget::currentRowChanged, this, [this](int row) {
    ::ZQDESCRIPS::SearchList_Click(p_, e_, row);
    Draw();
  });
  connect(PbpFileList, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    ::ZQDESCRIPS::PbpFileList_Click(p_, e_, item->text().toStdString());
    Draw();
  });
  connect(SaveCommand, &QPushButton::clicked, this, [this] {
    ::ZQDESCRIPS::SaveCommand_Click(p_, e_);
    Draw();
  });
  connect(CancelCommand, &QPushButton::clicked, this, [this] {
    ::ZQDESCRIPS::CancelCommand_Click(p_, e_);
    Draw();
  });
  connect(DeleteCommand, &QPushButton::clicked, this, [this] {
    ::ZQDESCRIPS::DeleteCommand_Click(p_, e_);
    Draw();
  });
  connect(SaveAsCommand, &QPushButton::clicked, this, [this] {
    ::ZQDESCRIPS::SaveAsCommand_Click(p_, e_);
    SaveAsFrame->move(PbpFileList->x(), CancelCommand->y() - base::TwipsToPixels(200));
    Draw();
  });
  connect(SmallSaveAsCommandCommand, &QPushButton::clicked, this, [this] {
    if (!::ZQDESCRIPS::SmallSaveAsCommandCommand_Click(p_, e_, SaveAsText->text().toStdString()))
      p_.prompts->Beep();
    Draw();
  });
}

ZQDESCRIPS& ZQDESCRIPS::For(Program& p, QWidget* owner) { return tool::Kept<ZQDESCRIPS>(p, owner); }
void ZQDESCRIPS::ShowFor(Program& p, QWidget* owner) { For(p, owner).ShowModal(); }

void ZQDESCRIPS::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  ::ZQDESCRIPS::Form_Activate(p_, e_);
  Draw();
}

bool ZQDESCRIPS::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Label9 && event->type() == QEvent::MouseButtonRelease) {
    ::ZQDESCRIPS::Label9_Click(p_, e_);
    Draw();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void ZQDESCRIPS::DisplayPbp() {
  ::ZQDESCRIPS::DisplayPbp(p_, e_);
  Draw();
}

void ZQDESCRIPS::Draw() {
  tool::Fill(PBPlist, e_.PBPlist, e_.PBPlistIndex);
  PBPframe->setTitle(Q(e_.PBPframe).replace('&', "&&"));  // a phrase's "&" is shown, not a shortcut
  for (int i = 1; i <= 20; ++i) {
    const QString text = Q(e_.PBPtext[Ix(i)]);
    if (PBPtext[Ix(i)]->text() != text) PBPtext[Ix(i)]->setText(text);
  }
  for (int g = 1; g <= 4; ++g) UsageLabel[Ix(g)]->setText(Q(e_.UsageLabel[Ix(g)]));
  {
    const QSignalBlocker quiet(DescriptionUsageList);
    DescriptionUsageList->setCurrentIndex(e_.DescriptionUsageIndex);
  }
  SampleUsageLabel->setText(Q(e_.SampleUsageLabel));
  tool::Fill(SearchList, e_.SearchList, -1);
  const std::vector<std::string> files = ::ZQDESCRIPS::PhraseFiles(p_);
  tool::Fill(PbpFileList, files, CurrentFileRow(files, p_.settings.QXsetup.PhraseFileName.trimmed()));
  Label8->setText(Q(e_.Label8));
  SaveAsFrame->setVisible(e_.SaveAsFrameVisible);
  if (e_.Hidden && isVisible()) accept();
}

}  // namespace ui
