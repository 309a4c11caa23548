#include "dashboard/ui/news_view.h"

#include <QHelpEvent>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <utility>

#include "base/record_file.h"
#include "dashboard/images.h"
#include "program/dashboard_state.h"
#include "shell/main_window_layout.h"

namespace ui {

namespace {

// The largest picture the view decodes, in pixels each way.
constexpr int kLargestLogoSide = 4096;

QColor ColorOf(std::int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

QRect PixelRect(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
  const ::ZQMAINMENU::PixelBox px =
      ::ZQMAINMENU::ToPixels({static_cast<double>(left), static_cast<double>(top), static_cast<double>(width),
                              static_cast<double>(height)});
  return {px.left, px.top, px.width, px.height};
}

QRect RectOf(const NewsLabel& l) { return PixelRect(l.Left, l.Top, l.Width, l.Height); }

// "Slab_5" as the array and the index; false for another name.
bool ParseName(const QString& name, bool& view, int& index) {
  const QStringList parts = name.split('_');
  if (parts.size() != 2 || (parts[0] != "Slab" && parts[0] != "Llab")) return false;
  bool ok = false;
  index = parts[1].toInt(&ok);
  view = parts[0] == "Llab";
  return ok && index >= 1 && index <= NewsLabels::kLabels;
}

}  // namespace

NewsView::NewsView(const NewsLabels& news, QWidget* parent, Layer layer)
    : QWidget(parent), news_(news), layer_(layer) {
  setObjectName(layer == Layer::View ? "LlabView" : "NewsView");
  setAttribute(Qt::WA_TranslucentBackground);
  setMouseTracking(true);
  QFont f("Arial");
  f.setPointSizeF(8.25);
  setFont(f);
}

QString NewsView::LabelAt(const QPoint& point) const {
  for (int i = NewsLabels::kLabels; i >= 1 && layer_ != Layer::News; --i) {
    const NewsLabel& l = news_.Llab[static_cast<std::size_t>(i)];
    if (l.Visible && RectOf(l).contains(point)) return QString("Llab_%1").arg(i);
  }
  for (int i = NewsLabels::kLabels; i >= 1 && layer_ != Layer::View; --i) {
    const NewsLabel& l = news_.Slab[static_cast<std::size_t>(i)];
    if (l.Visible && RectOf(l).contains(point)) return QString("Slab_%1").arg(i);
  }
  return {};
}

QRect NewsView::LabelRect(const QString& name) const {
  bool view = false;
  int index = 0;
  if (!ParseName(name, view, index)) return {};
  if ((view && layer_ == Layer::News) || (!view && layer_ == Layer::View)) return {};
  const NewsLabel& l = (view ? news_.Llab : news_.Slab)[static_cast<std::size_t>(index)];
  return l.Visible ? RectOf(l) : QRect();
}

QPixmap LoadDashboardPicture(const std::string& path) {
  // Only a file small enough, of a size the reader can tell, is decoded.
  if (path.empty() || base::FileLength(path) > ::ZQMAINMENU::kLargestLogoBytes) return {};
  QImageReader reader(QString::fromStdString(path));
  const QSize size = reader.size();
  if (!size.isValid() || size.width() > kLargestLogoSide || size.height() > kLargestLogoSide) return {};
  return QPixmap::fromImageReader(&reader);
}

QPixmap LoadLogoPicture(const std::string& path) {
  if (path.empty()) return {};
  QImageReader probe(QString::fromStdString(path));
  probe.setDecideFormatFromContent(true);
  const QByteArray format = probe.format();
  if (format != "jpeg" && format != "gif" && format != "bmp") return {};
  return LoadDashboardPicture(path);
}

QPixmap NewsView::Logo(const std::string& path) const {
  const QString key = QString::fromStdString(path);
  if (auto it = logos_.constFind(key); it != logos_.constEnd()) return *it;
  const QPixmap picture = LoadDashboardPicture(path);
  logos_.insert(key, picture);
  return picture;
}

QPixmap NewsView::LeaderImage(int group) const {
  if (group < 1 || group > 36) return {};
  const NewsImage& image = news_.DivisionLeaderImage[static_cast<std::size_t>(group)];
  return image.Visible && !image.File.empty() ? Logo(image.File) : QPixmap();
}

void NewsView::Refresh() {
  logos_.clear();
  update();
}

void NewsView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  auto drawLabels = [&](const auto& labels) {
    for (int i = 1; i <= NewsLabels::kLabels; ++i) {
      const NewsLabel& l = labels[static_cast<std::size_t>(i)];
      if (!l.Visible) continue;
      const QRect r = RectOf(l);
      painter.fillRect(r, ColorOf(l.BackColor));
      if (l.Caption.empty()) continue;
      QFont f = font();
      f.setBold(l.FontBold);
      painter.setFont(f);
      painter.setPen(ColorOf(l.ForeColor));
      const Qt::Alignment align = l.Alignment == 1   ? Qt::AlignRight
                                  : l.Alignment == 2 ? Qt::AlignHCenter
                                                     : Qt::AlignLeft;
      // Captions come from league data: drawn as plain text, clipped to the label.
      painter.drawText(r, static_cast<int>(align | Qt::AlignTop | Qt::TextSingleLine),
                       QString::fromStdString(l.Caption));
    }
  };
  if (layer_ != Layer::View) drawLabels(news_.Slab);
  for (int g = 1; g <= 36 && layer_ != Layer::View; ++g) {
    const NewsImage& image = news_.DivisionLeaderImage[static_cast<std::size_t>(g)];
    const QPixmap picture = LeaderImage(g);
    if (!picture.isNull())
      painter.drawPixmap(PixelRect(image.Left, image.Top, image.Width, image.Height), picture);
  }
  if (layer_ != Layer::News) drawLabels(news_.Llab);
}

void NewsView::mousePressEvent(QMouseEvent* event) {
  pressed_ = LabelAt(event->position().toPoint());
  event->setAccepted(!pressed_.isEmpty());
}

void NewsView::mouseReleaseEvent(QMouseEvent* event) {
  const QString pressed = std::exchange(pressed_, QString());
  if (pressed.isEmpty() || LabelAt(event->position().toPoint()) != pressed) return;
  bool view = false;
  int index = 0;
  if (!ParseName(pressed, view, index)) return;
  if (view)
    emit LlabClicked(index);
  else
    emit SlabClicked(index);
}

bool NewsView::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    bool view = false;
    int index = 0;
    const QString name = LabelAt(help->pos());
    if (ParseName(name, view, index)) {
      const NewsLabel& l = (view ? news_.Llab : news_.Slab)[static_cast<std::size_t>(index)];
      if (!l.ToolTip.empty()) {
        // Tooltips come from league data: shown as plain text.
        const QString text = QString::fromStdString(l.ToolTip).toHtmlEscaped();
        QToolTip::showText(help->globalPos(), "<p style='white-space:pre'>" + text + "</p>", this,
                           LabelRect(name));
        return true;
      }
    }
    QToolTip::hideText();
    event->ignore();
    return true;
  }
  return QWidget::event(event);
}

}  // namespace ui
