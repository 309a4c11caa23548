#include "shell/ui/window_texture.h"

#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <string>

#include "base/paths.h"
#include "program/program.h"

namespace ui {

void SetWindowTexture(QWidget& window, const Program& p) {
  const std::string& texture = p.shell.TextureFile;
  SetWindowTexture(window, p, texture);
}

void SetWindowTexture(QWidget& window, const Program& p, const std::string& texture) {
  if (!base::IsBareFileName(texture) || p.folders.ProgramFolder.empty()) return;
  QPixmap background;
  const std::string path = base::ResolveCase(base::JoinPath(p.folders.ProgramFolder, texture));
  if (!background.load(QString::fromStdString(path))) return;
  QPalette pal = window.palette();
  pal.setBrush(QPalette::Window, QBrush(background));
  window.setPalette(pal);
  window.setAutoFillBackground(true);
}

namespace {

// The background colour of the main window's label named `name`, or `fallback`.
QColor MainLabelBack(const char* name, const QColor& fallback) {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->objectName() != "ZQMAINMENU") continue;
    if (auto* label = top->findChild<QLabel*>(name)) {
      // A colour set by a style sheet reaches the palette when the label is polished.
      label->ensurePolished();
      return label->palette().color(label->backgroundRole());
    }
  }
  return fallback;
}

}  // namespace

QColor MainCurrentLabelBack(const QColor& fallback) { return MainLabelBack("CurrentLabel", fallback); }

QColor MainSeasonModeLabelBack(const QColor& fallback) { return MainLabelBack("SeasonModeLabel", fallback); }

void TakeOwnerIcon(QWidget& window) {
  if (QWidget* owner = window.parentWidget()) window.setWindowIcon(owner->window()->windowIcon());
}

}  // namespace ui
