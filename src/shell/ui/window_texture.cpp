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

QColor MainCurrentLabelBack(const QColor& fallback) {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->objectName() != "ZQMAINMENU") continue;
    if (const auto* label = top->findChild<QLabel*>("CurrentLabel"))
      return label->palette().color(label->backgroundRole());
  }
  return fallback;
}

void TakeOwnerIcon(QWidget& window) {
  if (QWidget* owner = window.parentWidget()) window.setWindowIcon(owner->window()->windowIcon());
}

}  // namespace ui
