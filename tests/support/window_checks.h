// What window tests do with a window: find a control by its object name, count the colours a grab of
// the window shows (a drawn window shows more than its background), and press or release the mouse.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStackedWidget>
#include <QString>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace window_checks {

// The window's control of that object name (a failure when there is none).
template <class T>
T* Find(const QWidget& window, const char* name) {
  T* control = window.findChild<T*>(name);
  EXPECT_NE(control, nullptr) << name;
  return control;
}

inline int ColoursDrawn(QWidget& window) {
  const QImage image = window.grab().toImage();
  QSet<QRgb> seen;
  for (int y = 0; y < image.height(); y += 3)
    for (int x = 0; x < image.width(); x += 3) seen.insert(image.pixel(x, y));
  return static_cast<int>(seen.size());
}

// A press (the left button held) or a release at `at` of a widget.
inline void Mouse(QWidget* viewport, QPoint at, QEvent::Type type) {
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, QPointF(at), viewport->mapToGlobal(QPointF(at)), Qt::LeftButton, held,
                    Qt::NoModifier);
  QApplication::sendEvent(viewport, &event);
}

// The texts of a window that do not fit the room their control gives them, measured by the font each
// is drawn with: labels, buttons, check boxes and options, frame captions, tabs, the entries of
// drop-down lists, the items of lists and the headings and cells of grids. A control counts when it shows in
// the window at its present size; one that its parents cut counts with the part they leave. Each entry names
// the window, the control and the widest text cut, with the room it needs and the room it has.
namespace texts_cut {

// The text as drawn: "&x" marks an access key and "&&" stands for "&".
inline QString Shown(const QString& text) {
  QString out;
  for (int i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    out += text[i];
  }
  return out;
}

// What of the text takes room: a text clipped at its control's edge (not shortened with an ellipsis)
// and laid from the left shows nothing of its trailing blanks, nor of a rule of dashes after a blank that
// leads it to the edge (as the record books' headings have).
inline QString TakingRoom(const QString& text, Qt::Alignment align, bool clipped = true) {
  if (!clipped || (align & (Qt::AlignRight | Qt::AlignHCenter))) return text;
  qsizetype end = text.size();
  while (end > 0 && text[end - 1].isSpace()) --end;
  qsizetype rule = end;
  while (rule > 0 && text[rule - 1] == '-') --rule;
  if (end - rule >= 3 && rule > 1 && text[rule - 1] == ' ') {
    end = rule - 1;
    while (end > 0 && text[end - 1].isSpace()) --end;
  }
  return text.left(end);
}

// The part of the control that its parents leave in sight, in its own coordinates (a page scrolled
// inside a scroll area is not cut by the area).
inline QRect InSight(const QWidget* control, const QWidget* window) {
  QRect r = control->rect();
  QPoint origin;
  for (const QWidget* w = control; w != window && w->parentWidget() != nullptr; w = w->parentWidget()) {
    const QWidget* parent = w->parentWidget();
    origin += w->pos();
    const auto* area =
        parent->parentWidget() ? qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()) : nullptr;
    if (area != nullptr && area->viewport() == parent) break;
    r &= parent->rect().translated(-origin);
  }
  return r;
}

inline QString Name(const QWidget* control) {
  QString name = control->objectName();
  if (name.isEmpty()) {
    name = control->metaObject()->className();
    for (const QWidget* w = control->parentWidget(); w != nullptr; w = w->parentWidget()) {
      if (!w->objectName().isEmpty()) {
        name += " in " + w->objectName();
        break;
      }
    }
  }
  return name;
}

struct Cut {
  QString window;  // the window's class
  QString where;   // the control, and the tab, column or heading of it
  QString text;    // the text cut the most there
  QSize needs;
  QSize has;
  int more = 0;  // other texts of the same place that are cut too

  QString Place() const { return window + " " + where; }
  QString Entry() const {
    QString e = QString("%1 \"%2\" needs %3x%4, has %5x%6")
                    .arg(Place(), QString(text).replace('\n', "\\n"))
                    .arg(needs.width())
                    .arg(needs.height())
                    .arg(has.width())
                    .arg(has.height());
    return more > 0 ? e + QString(" (and %1 more)").arg(more) : e;
  }
};

// Texts left out of the measure (those the machine or the data make, not the program).
using Skip = std::function<bool(const QString& text)>;

class Measure {
 public:
  Measure(const QWidget& window, Skip skip) : window_(window), skip_(std::move(skip)) {}

  // `text`, needing `needs`, in `room` of `control`: an entry when it does not fit or its parents cut it.
  void Text(const QWidget* control, const QString& where, const QString& text, QSize needs, QRect room,
            Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter, bool inSight = true) {
    if (skip_ && skip_(text)) return;
    bool fits = needs.width() <= room.width() && needs.height() <= room.height();
    if (inSight) {
      const QRect seen = InSight(control, &window_);
      // A control put wholly out of sight (as hidden controls are) shows nothing.
      if ((seen & room).isEmpty()) return;
      if (fits) fits = seen.contains(QStyle::alignedRect(control->layoutDirection(), align, needs, room));
      // What its parents leave of the room is the room it has.
      room &= seen;
    }
    if (fits) return;
    for (Cut& c : cuts_) {
      if (c.where != where) continue;
      ++c.more;
      if (needs.width() - room.width() > c.needs.width() - c.has.width()) {
        c.text = text;
        c.needs = needs;
        c.has = room.size();
      }
      return;
    }
    cuts_.push_back({window_.metaObject()->className(), where, text, needs, room.size()});
  }

  void All() {
    for (const QWidget* w : window_.findChildren<QWidget*>()) {
      if (w->window() != &window_ || !w->isVisible()) continue;
      if (const auto* l = qobject_cast<const QLabel*>(w)) Label(l);
      if (const auto* b = qobject_cast<const QAbstractButton*>(w)) Button(b);
      if (const auto* g = qobject_cast<const QGroupBox*>(w)) Group(g);
      if (const auto* t = qobject_cast<const QTabBar*>(w)) Tabs(t);
      if (const auto* c = qobject_cast<const QComboBox*>(w)) Combo(c);
      if (const auto* v = qobject_cast<const QTableView*>(w)) Grid(v);
      if (const auto* h = qobject_cast<const QHeaderView*>(w)) Header(h);
      if (const auto* v = qobject_cast<const QListView*>(w)) List(v);
    }
  }

  const std::vector<Cut>& Cuts() const { return cuts_; }

 private:
  // Lines of text need the font's height each; a few pixels less still shows them whole (the font's
  // height holds room below its lowest letters).
  static constexpr int kHeightSlack = 2;

  static QSize Needs(const QFontMetrics& fm, const QString& text) {
    const QSize s = fm.size(0, text);
    return QSize(s.width(), std::max(0, s.height() - kHeightSlack));
  }

  void Label(const QLabel* l) {
    const QString text = l->text();
    if (text.trimmed().isEmpty() || l->textFormat() == Qt::RichText ||
        (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
      return;
    const QFontMetrics fm(l->font(), l);
    const int m = l->margin();
    QRect room = l->contentsRect().adjusted(m, m, -m, -m);
    int indent = l->indent();
    if (indent < 0) indent = l->frameWidth() > 0 ? fm.horizontalAdvance('x') / 2 : 0;
    const Qt::Alignment align = l->alignment();
    if (align & Qt::AlignLeft) room.setLeft(room.left() + indent);
    if (align & Qt::AlignRight) room.setRight(room.right() - indent);
    QSize needs = Needs(fm, TakingRoom(text, align));
    if (l->wordWrap()) {
      needs = fm.boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap | int(align), text).size();
      needs.setHeight(std::max(0, needs.height() - kHeightSlack));
    }
    Text(l, Name(l), text, needs, room, align);
  }

  void Button(const QAbstractButton* b) {
    const QString text = Shown(b->text());
    if (text.trimmed().isEmpty()) return;
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    QStyle::SubElement contents;
    if (qobject_cast<const QCheckBox*>(b))
      contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(b))
      contents = QStyle::SE_RadioButtonContents;
    else if (const auto* push = qobject_cast<const QPushButton*>(b)) {
      contents = QStyle::SE_PushButtonContents;
      if (push->isFlat()) opt.features |= QStyleOptionButton::Flat;
      if (push->autoDefault()) opt.features |= QStyleOptionButton::AutoDefaultButton;
      if (push->isDefault()) opt.features |= QStyleOptionButton::DefaultButton;
      if (push->menu() != nullptr) opt.features |= QStyleOptionButton::HasMenu;
    } else {
      return;
    }
    QRect room = b->style()->subElementRect(contents, &opt, b);
    if (!opt.icon.isNull()) room.setLeft(room.left() + opt.iconSize.width() + 4);
    const Qt::Alignment align =
        contents == QStyle::SE_PushButtonContents ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
    Text(b, Name(b), text, Needs(QFontMetrics(b->font(), b), TakingRoom(text, align)), room, align);
  }

  void Group(const QGroupBox* g) {
    const QString text = Shown(g->title());
    if (text.trimmed().isEmpty()) return;
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.lineWidth = 1;
    opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    if (g->isCheckable()) opt.subControls |= QStyle::SC_GroupBoxCheckBox;
    opt.textAlignment = g->alignment();
    if (g->isFlat()) opt.features |= QStyleOptionFrame::Flat;
    const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
    const QFontMetrics fm(g->font(), g);
    // The caption's place is laid out for its width: it is cut where the frame ends first.
    Text(g, Name(g), text, Needs(fm, text), label & g->rect());
  }

  void Tabs(const QTabBar* t) {
    const QFontMetrics fm(t->font(), t);
    const int space = t->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, t);
    // The part of the bar that shows tabs: its scroll arrows, when it has to show them, cover the rest.
    QRect bar = t->rect();
    for (const QWidget* arrow : t->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (arrow->isVisible()) bar.setRight(std::min(bar.right(), arrow->geometry().left() - 1));
    for (int i = 0; i < t->count(); ++i) {
      if (!t->isTabVisible(i)) continue;
      const QString text = Shown(t->tabText(i));
      if (text.trimmed().isEmpty()) continue;
      QSize needs = Needs(fm, text);
      needs.rwidth() += space;
      // A tab that the bar shows only in part is cut; one scrolled wholly out of sight is brought back
      // whole by the bar's arrows.
      const QRect tab = t->tabRect(i);
      if ((tab & bar).isEmpty()) continue;
      QRect room(QPoint(0, 0), tab.size());
      if (!bar.contains(tab)) room.setWidth((tab & bar).width());
      Text(t, Name(t) + QString(" tab %1").arg(i), text, needs, room, Qt::AlignCenter, false);
    }
  }

  // The items of a list: each one whole in the list's width (one that needs the list scrolled sideways
  // to be read is cut); the list scrolls up and down to the others.
  void List(const QListView* v) {
    const QAbstractItemModel* model = v->model();
    if (model == nullptr || v->viewMode() != QListView::ListMode) return;
    const QWidget* viewport = v->viewport();
    const int margin = v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1;
    const int width = viewport->width() - 2 * margin;
    for (int r = 0; r < model->rowCount(v->rootIndex()); ++r) {
      if (v->isRowHidden(r)) continue;
      const QModelIndex at = model->index(r, v->modelColumn(), v->rootIndex());
      const QString text = at.data(Qt::DisplayRole).toString();
      if (text.trimmed().isEmpty()) continue;
      const QVariant font = at.data(Qt::FontRole);
      const QFontMetrics fm(font.isValid() ? qvariant_cast<QFont>(font).resolve(v->font()) : v->font(), v);
      QSize needs = Needs(fm, TakingRoom(text, Qt::AlignLeft));
      if (v->wordWrap()) needs = fm.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, text).size();
      const QVariant icon = at.data(Qt::DecorationRole);
      if (icon.isValid() && !icon.isNull()) needs.rwidth() += v->iconSize().width() + 4;
      Text(v, Name(v), text, QSize(needs.width(), 0), QRect(0, 0, width, 1), Qt::AlignLeft, false);
    }
  }

  void Combo(const QComboBox* c) {
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.editable = c->isEditable();
    opt.frame = c->hasFrame();
    opt.subControls = QStyle::SC_All;
    QRect room = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
    room.adjust(c->isEditable() ? 2 : 1, 0, c->isEditable() ? -2 : -1, 0);
    const QFontMetrics fm(c->font(), c);
    for (int i = 0; i < c->count(); ++i) {
      const QString text = c->itemText(i);
      if (text.trimmed().isEmpty()) continue;
      QRect r = room;
      if (!c->itemIcon(i).isNull()) r.setLeft(r.left() + c->iconSize().width() + 4);
      Text(c, Name(c), text, Needs(fm, TakingRoom(text, Qt::AlignLeft)), r);
    }
  }

  // A cell's text is drawn inside the cell less the grid line, with the style's margin each side.
  void Grid(const QTableView* v) {
    const QAbstractItemModel* model = v->model();
    if (model == nullptr) return;
    const int line = v->showGrid() ? 1 : 0;
    const int margin = v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1;
    for (int c = 0; c < model->columnCount(); ++c) {
      if (v->isColumnHidden(c) || v->columnWidth(c) <= 0) continue;
      const QString where = Name(v) + QString(" column %1").arg(c);
      for (int r = 0; r < model->rowCount(); ++r) {
        if (v->isRowHidden(r) || v->rowHeight(r) <= 0) continue;
        // A cell that a cell to its left spans over shows nothing of its own.
        bool covered = false;
        for (int left = 0; left < c && !covered; ++left) covered = left + v->columnSpan(r, left) > c;
        if (covered) continue;
        const QModelIndex at = model->index(r, c);
        const QString text = at.data(Qt::DisplayRole).toString();
        if (text.trimmed().isEmpty()) continue;
        int width = 0;
        for (int k = c; k < c + v->columnSpan(r, c) && k < model->columnCount(); ++k)
          if (!v->isColumnHidden(k)) width += v->columnWidth(k);
        const QVariant font = at.data(Qt::FontRole);
        const QFont f = font.isValid() ? qvariant_cast<QFont>(font).resolve(v->font()) : v->font();
        const QRect room(0, 0, width - line - 2 * margin, v->rowHeight(r) - line);
        const QVariant aligned = at.data(Qt::TextAlignmentRole);
        const Qt::Alignment align =
            aligned.isValid() ? Qt::Alignment(aligned.toInt()) : Qt::AlignLeft | Qt::AlignVCenter;
        const QString drawn = TakingRoom(text, align, v->textElideMode() == Qt::ElideNone && !v->wordWrap());
        Text(v, where, text, Needs(QFontMetrics(f, v), drawn), room, align, false);
      }
    }
  }

  void Header(const QHeaderView* h) {
    const QAbstractItemModel* model = h->model();
    if (model == nullptr) return;
    const int margin = h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
    const QFontMetrics fm(h->font(), h);
    for (int s = 0; s < h->count(); ++s) {
      if (h->isSectionHidden(s) || h->sectionSize(s) <= 0) continue;
      const QString text = model->headerData(s, h->orientation(), Qt::DisplayRole).toString();
      if (text.trimmed().isEmpty()) continue;
      const QSize size = h->orientation() == Qt::Horizontal ? QSize(h->sectionSize(s), h->height())
                                                            : QSize(h->width(), h->sectionSize(s));
      Text(h, Name(h) + QString(" heading %1").arg(s), text, Needs(fm, text),
           QRect(QPoint(0, 0), size).adjusted(margin, 0, -margin, 0), Qt::AlignCenter, false);
    }
  }

  const QWidget& window_;
  Skip skip_;
  std::vector<Cut> cuts_;
};

}  // namespace texts_cut

// Every text that its control cuts among those `window` shows now (see texts_cut above), but those
// `skip` leaves out; empty when all fit.
inline std::vector<texts_cut::Cut> TextsCut(const QWidget& window, const texts_cut::Skip& skip = {}) {
  texts_cut::Measure m(window, skip);
  m.All();
  return m.Cuts();
}

// Every text cut on any page of the window: each tab of its tab bars is brought to the front in turn
// (with the pages of the tab widgets around it), and each bar is put back on its tab after.
inline std::vector<texts_cut::Cut> TextsCutOnEveryPage(QWidget& window, const texts_cut::Skip& skip = {}) {
  std::vector<texts_cut::Cut> out = TextsCut(window, skip);
  const auto add = [&out](const std::vector<texts_cut::Cut>& cuts) {
    for (const texts_cut::Cut& c : cuts) {
      const bool seen = std::any_of(out.begin(), out.end(),
                                    [&c](const texts_cut::Cut& o) { return o.Entry() == c.Entry(); });
      if (!seen) out.push_back(c);
    }
  };
  for (QTabBar* bar : window.findChildren<QTabBar*>()) {
    if (bar->window() != &window) continue;
    std::vector<std::pair<QTabBar*, int>> shown{{bar, bar->currentIndex()}};
    QWidget* page = bar;
    for (QWidget* w = bar->parentWidget(); w != nullptr && w != &window; page = w, w = w->parentWidget()) {
      auto* outer = qobject_cast<QTabWidget*>(w->parentWidget());
      if (outer == nullptr || qobject_cast<QStackedWidget*>(w) == nullptr || outer->indexOf(page) < 0)
        continue;
      shown.push_back({outer->tabBar(), outer->currentIndex()});
      outer->setCurrentIndex(outer->indexOf(page));
    }
    for (int i = 0; i < bar->count() && bar->isVisible(); ++i) {
      if (!bar->isTabEnabled(i) || !bar->isTabVisible(i)) continue;
      bar->setCurrentIndex(i);
      QApplication::processEvents();
      add(TextsCut(window, skip));
    }
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) it->first->setCurrentIndex(it->second);
    QApplication::processEvents();
  }
  return out;
}

}  // namespace window_checks
