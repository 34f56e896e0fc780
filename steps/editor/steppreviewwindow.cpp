/*
 * Shows a guide as one long white sheet in a frameless window whose bar closes it or asks for an
 * export. layoutFor turns the current width into block positions; resizeEvent uses them to set the
 * height that scrolls, and paintEvent works them out again to draw. The measuring and painting
 * code use the same fonts and text widths, so a change on one side has to be checked against the
 * other. Pictures are fetched during painting and held in a small cache. The window does no
 * exporting itself but emits a format number.
 */
#include "steps/editor/steppreviewwindow.h"

#include "steps/richtext.h"
#include "steps/stepdocexporter.h"
#include "ui/kit/actionbutton.h"
#include "ui/kit/menupanel.h"
#include "ui/kit/painthelpers.h"
#include "ui/kit/sidepanel.h"
#include "ui/kit/windowbuttons.h"
#include "ui/kit/windowchrome.h"
#include "imaging/compose/canvasbackdrop.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace dravik::ui {

namespace {

// Fixed colours rather than theme ones, because the sheet is white under the light and the dark
// theme alike.
const QColor kInk(29, 29, 31);
const QColor kMuted(110, 110, 115);
const QColor kRule(229, 229, 234);

QString descriptionHtml(const steps::ExportItem& item)
{
  const QString compact = richtext::toCompactHtml(item.descriptionHtml);
  return compact.isEmpty() ? richtext::plainToHtml(item.description) : compact;
}

QString calloutLabel(const steps::ExportItem& item)
{
  const QString t = item.title.trimmed();
  return t.isEmpty() ? steps::StepDocExporter::calloutLabel(item.callout) : t;
}

// Answers from the declared imageSize when the picture still has to be loaded, so measuring a long
// guide loads no picture. Without an image or a loader the size is invalid, which callers treat as
// no picture.
QSize pictureSize(const steps::ExportItem& item)
{
  return item.image.isNull() ? (item.imageLoader ? item.imageSize : QSize()) : item.image.size();
}

QString metaLine(const steps::ExportOptions& options)
{
  QStringList parts;
  if (!options.author.trimmed().isEmpty()) parts << options.author.trimmed();
  if (!options.date.trimmed().isEmpty()) parts << options.date.trimmed();
  return parts.join(QStringLiteral(" · "));
}

}  // namespace

TopBar::TopBar(const Theme& theme, QWidget* parent) : WindowDragBar(parent), m_theme(theme) {}

void TopBar::setTheme(const Theme& theme)
{
  m_theme = theme;
  update();
}

void TopBar::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  p.fillRect(rect(), m_theme.backdrop);
}

// Title, items and options are copied and have no setters, so later changes to the guide need a
// new canvas.
PreviewCanvas::PreviewCanvas(const Theme& theme, const QString& title,
                             const steps::GuideCover& cover,
                             const QList<steps::ExportItem>& items,
                             const steps::ExportOptions& options, QWidget* parent)
    : QWidget(parent),
      m_theme(theme),
      m_title(title),
      m_cover(cover),
      m_items(items),
      m_options(options)
{
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
}

// Adds up the cover in the order paintEvent draws it, with the same fonts and gaps. A part added
// to or dropped from one has to change in the other, or the rule below the cover lands in the
// wrong place.
double PreviewCanvas::coverBlockHeight(const steppage::PreviewMetrics& m) const
{
  const double s = m.scale;
  double h = 0;
  const QImage& logo = m_options.logo;
  if (!logo.isNull()) {
    // The logo is fitted into a 240 by 64 box by its tighter side. At scale 1 a 480 by 64 logo
    // gives min(0.5, 1) = 0.5 and becomes 240 by 32. The factor is not capped at 1, so a small
    // logo is enlarged.
    const double k = std::min(240 * s / logo.width(), 64 * s / logo.height());
    h += std::max(1, int(std::lround(logo.height() * k))) + 26 * s;
  }
  h += steppage::measureTextHeight(steppage::scaledFont(font(), 34 * s, 12, true), m.contentWidth,
                                   m_title);
  h += 16 * s + 5 * s + 16 * s;
  const QString subtitle = m_options.subtitle.trimmed();
  if (!subtitle.isEmpty())
    h += steppage::measureTextHeight(steppage::scaledFont(font(), 16 * s, 9, false),
                                     m.contentWidth, subtitle) +
         8 * s;
  if (!metaLine(m_options).isEmpty())
    h += QFontMetricsF(steppage::scaledFont(font(), 12 * s, 8, false)).height();
  return h;
}

// Lays the description out in a throwaway document, since its height follows from the line breaks
// at this width. The gap between blocks is not included; layoutFor adds it.
double PreviewCanvas::blockHeight(const steppage::PreviewMetrics& m,
                                  const steps::ExportItem& item) const
{
  const double s = m.scale;
  QTextDocument doc;
  if (item.callout != 0) {
    const double textWidth = m.contentWidth - 2 * 16 * s - 4 * s;
    const double dh = richtext::prepareDocument(&doc, descriptionHtml(item), m.bodyFont, textWidth,
                                                kInk, m_options.accent);
    return 2 * 12 * s + QFontMetricsF(m.calloutLabelFont).height() + (dh > 0 ? dh + 6 * s : 0);
  }
  const bool sub = item.sub >= 1;
  const double indent = sub ? 24 * s : 0;
  const double badge = (sub ? 24 : 26) * s;
  // What remains beside the badge and its 9 unit gap. With a content width of 600 at scale 1 a
  // step gets 565 and a sub-step 600 - 24 - 24 - 9 = 543.
  const double textWidth = m.contentWidth - indent - badge - 9 * s;
  const double th = steppage::measureTextHeight(m.stepTitleFont, textWidth, item.title);
  const double dh = richtext::prepareDocument(&doc, descriptionHtml(item), m.bodyFont, textWidth,
                                              kMuted, m_options.accent);
  double h = std::max(badge, th + (dh > 0 ? dh + 6 * s : 0));
  const QSize picture = pictureSize(item);
  // Pictures fill the text width whatever their own size: 1200 by 800 at width 565 takes about 377
  // in height. The isEmpty test also keeps a zero width out of the division.
  if (!picture.isEmpty()) h += 10 * s + textWidth * picture.height() / picture.width();
  return h;
}

// Stacks the blocks downwards from the margin. It keeps no state, so resizeEvent and paintEvent
// get the same positions as long as both pass metrics for the same width and font.
PreviewLayout PreviewCanvas::layoutFor(const steppage::PreviewMetrics& m) const
{
  PreviewLayout l;
  const double s = m.scale;
  double y = m.margin;
  if (m_options.cover) {
    l.hasCover = true;
    l.coverTop = y;
    l.coverHeight = coverBlockHeight(m);
    // paintEvent puts the dividing rule in the middle of this gap, 21 units below the cover.
    y += l.coverHeight + 42 * s;
  }
  l.titleTop = y;
  l.titleHeight = steppage::measureTextHeight(m.documentTitleFont, m.contentWidth, m_title);
  y += l.titleHeight + 6 * s;
  l.countTop = y;
  l.countHeight = QFontMetricsF(m.countFont).height();
  y += l.countHeight + 30 * s;
  for (const steps::ExportItem& item : m_items) {
    const double h = blockHeight(m, item);
    // One entry per item, in the same order, whatever its kind: paintEvent pairs pages and items
    // by index.
    l.pages.append({y, h});
    y += h + 24;
  }
  // Takes back the gap added after the last block. Blocks of 100 and 50 starting at 200 leave y at
  // 398, so the content ends at 374 before the bottom margin. Without items there is no gap to
  // take back, and 160 keeps the sheet from collapsing.
  l.totalHeight = std::max(160.0, y + m.margin - (m_items.isEmpty() ? 0 : 24));
  return l;
}

// Text wraps and pictures scale with the width, so the needed height is worked out on each resize.
// The extra 48 is the 24 pixels paintEvent leaves above the sheet and as many below.
void PreviewCanvas::resizeEvent(QResizeEvent* event)
{
  QWidget::resizeEvent(event);
  const PreviewLayout l = layoutFor(steppage::previewMetrics(width(), font()));
  const int h = int(std::ceil(l.totalHeight + 48));
  // Raising the minimum can cause another resize; at the same width the value already matches and
  // the cycle ends.
  if (minimumHeight() != h) setMinimumHeight(h);
}

QImage PreviewCanvas::pictureFor(int index, int pixelWidth) const
{
  for (int i = 0; i < m_pictures.size(); ++i) {
    if (m_pictures.at(i).first != index) continue;
    // The entry is taken out before its width is checked: a match goes back to the front, and a
    // picture scaled for another width is dropped. An index therefore has one entry at most.
    const auto entry = m_pictures.takeAt(i);
    if (entry.second.width() == pixelWidth) {
      m_pictures.prepend(entry);
      return entry.second;
    }
    break;
  }
  const QImage full = m_items.at(index).picture();
  if (full.isNull()) return full;
  QImage scaled = full.width() > pixelWidth
                      ? full.scaledToWidth(std::max(1, pixelWidth), Qt::SmoothTransformation)
                      : full;
  // The front is the latest use, so trimming from the back drops the picture painted longest ago;
  // a thirteenth entry pushes one out.
  m_pictures.prepend({index, scaled});
  while (m_pictures.size() > kPictureCacheSize) m_pictures.removeLast();
  return scaled;
}

// Draws in sheet coordinates, as paintEvent has already moved the painter. The width sums repeat
// those in blockHeight, so text wraps here just as it was measured.
void PreviewCanvas::paintStep(QPainter& p, const steppage::PreviewMetrics& m, int index,
                              double t) const
{
  const steps::ExportItem& item = m_items.at(index);
  const double s = m.scale;
  const bool sub = item.sub >= 1;
  const double indent = sub ? 24 * s : 0;
  const double badge = (sub ? 24 : 26) * s;
  const double textWidth = m.contentWidth - indent - badge - 9 * s;
  const QRectF badgeRect(m.margin + indent, t, badge, badge);
  if (sub) {
    p.setPen(QPen(m_options.accent, std::max(1.0, 1.2 * s)));
    p.setBrush(Qt::NoBrush);
  } else {
    p.setPen(Qt::NoPen);
    p.setBrush(m_options.accent);
  }
  p.drawRoundedRect(badgeRect, badge / 2, badge / 2);
  p.setFont(steppage::scaledFont(m.badgeFont, (sub ? 10 : 12) * s, 8, true));
  p.setPen(sub ? m_options.accent : QColor(Qt::white));
  p.drawText(badgeRect, Qt::AlignCenter, steps::StepDocExporter::numberLabel(item));
  const double x = badgeRect.right() + 9 * s;
  const double th = steppage::measureTextHeight(m.stepTitleFont, textWidth, item.title);
  steppage::drawTextBlock(p, m.stepTitleFont, kInk, QRectF(x, t, textWidth, th + 2), item.title,
                          0);
  double y = t + std::max(th, badge) + 4 * s;
  QTextDocument doc;
  const double dh = richtext::prepareDocument(&doc, descriptionHtml(item), m.bodyFont, textWidth,
                                              kMuted, m_options.accent);
  if (dh > 0) {
    p.save();
    p.translate(x, y);
    doc.drawContents(&p, QRectF(0, 0, textWidth, dh));
    p.restore();
    y += dh + 10 * s;
  }
  // Space and frame come from the known size, so a picture that fails to load leaves an empty
  // frame and the blocks below stay in place.
  if (const QSize size = pictureSize(item); !size.isEmpty()) {
    const QRectF target(x, y, textWidth, textWidth * size.height() / size.width());
    // Asks for device pixels to stay sharp on dense screens: a width of 565 at ratio 1.5 gives
    // 847.5, rounded up to 848.
    const QImage picture =
        pictureFor(index, int(std::ceil(textWidth * std::max(1.0, devicePixelRatioF()))));
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (!picture.isNull()) p.drawImage(target, picture);
    p.setPen(QPen(kRule, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(target);
  }
}

void PreviewCanvas::paintCallout(QPainter& p, const steppage::PreviewMetrics& m,
                                 const steps::ExportItem& item, double t, double h) const
{
  const double s = m.scale;
  QColor background, accent;
  steps::StepDocExporter::calloutColors(item.callout, background, accent);
  const QRectF block(m.margin, t, m.contentWidth, h);
  QPainterPath path;
  path.addRoundedRect(block, 10 * s, 10 * s);
  p.fillPath(path, background);
  p.save();
  // The clip gives the straight stripe the card's rounded corners. It is intersected because
  // paintEvent has already clipped to the sheet, and the restore ends it before the text is drawn.
  p.setClipPath(path, Qt::IntersectClip);
  p.fillRect(QRectF(block.left(), t, 4 * s, h), accent);
  p.restore();
  const double textWidth = m.contentWidth - 2 * 16 * s - 4 * s;
  const double labelHeight = QFontMetricsF(m.calloutLabelFont).height();
  p.setFont(m.calloutLabelFont);
  p.setPen(accent);
  p.drawText(QRectF(m.margin + 20 * s, t + 12 * s, textWidth, labelHeight),
             Qt::AlignLeft | Qt::AlignVCenter, calloutLabel(item));
  QTextDocument doc;
  const double dh = richtext::prepareDocument(&doc, descriptionHtml(item), m.bodyFont, textWidth,
                                              kInk, m_options.accent);
  if (dh > 0) {
    p.save();
    p.translate(m.margin + 20 * s, t + 12 * s + labelHeight + 6 * s);
    doc.drawContents(&p, QRectF(0, 0, textWidth, dh));
    p.restore();
  }
}

void PreviewCanvas::paintEvent(QPaintEvent* event)
{
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, true);
  paintCanvasBackdrop(p, rect(), m_theme, 0);
  const steppage::PreviewMetrics m = steppage::previewMetrics(width(), font());
  const PreviewLayout l = layoutFor(m);
  const double s = m.scale;
  const QRectF sheet((width() - m.pageWidth) / 2, 24, m.pageWidth, l.totalHeight);
  paintSoftShadow(&p, sheet, 10, 14, 3, QColor(0, 0, 0, m_theme.dark ? 68 : 26));
  p.setPen(QPen(m_theme.dark ? QColor(15, 23, 42, 120) : QColor(15, 23, 42, 26), 1));
  p.setBrush(Qt::white);
  p.drawRoundedRect(sheet, 10, 10);
  p.save();
  QPainterPath clip;
  clip.addRoundedRect(sheet.adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
  // The clip is set before the translation, as its path is in widget coordinates. The half pixel
  // inset keeps content off the sheet's border line.
  p.setClipPath(clip);
  p.translate(sheet.topLeft());

  if (l.hasCover) {
    double y = l.coverTop;
    const QImage& logo = m_options.logo;
    if (!logo.isNull()) {
      const double k = std::min(240 * s / logo.width(), 64 * s / logo.height());
      const QImage scaled = logo.scaled(std::max(1, int(std::lround(logo.width() * k))),
                                        std::max(1, int(std::lround(logo.height() * k))),
                                        Qt::KeepAspectRatio, Qt::SmoothTransformation);
      p.drawImage(QPointF(m.margin, y), scaled);
      y += scaled.height() + 26 * s;
    }
    const QFont coverTitle = steppage::scaledFont(font(), 34 * s, 12, true);
    const double th = steppage::measureTextHeight(coverTitle, m.contentWidth, m_title);
    steppage::drawTextBlock(p, coverTitle, kInk, QRectF(m.margin, y, m.contentWidth, th), m_title,
                            3);
    y += th + 16 * s;
    p.setPen(Qt::NoPen);
    p.setBrush(m_options.accent);
    p.drawRoundedRect(QRectF(m.margin, y, 64 * s, 5 * s), 2.5 * s, 2.5 * s);
    y += 21 * s;
    const QString subtitle = m_options.subtitle.trimmed();
    if (!subtitle.isEmpty()) {
      const QFont f = steppage::scaledFont(font(), 16 * s, 9, false);
      const double sh = steppage::measureTextHeight(f, m.contentWidth, subtitle);
      steppage::drawTextBlock(p, f, kMuted, QRectF(m.margin, y, m.contentWidth, sh), subtitle, 0);
      y += sh + 8 * s;
    }
    const QString meta = metaLine(m_options);
    if (!meta.isEmpty()) {
      const QFont f = steppage::scaledFont(font(), 12 * s, 8, false);
      steppage::drawTextBlock(p, f, kMuted,
                              QRectF(m.margin, y, m.contentWidth, QFontMetricsF(f).height()), meta,
                              0);
    }
    const double ry = l.coverTop + l.coverHeight + 21 * s;
    p.setPen(QPen(kRule, 1));
    p.drawLine(QPointF(m.margin, ry), QPointF(m.margin + m.contentWidth, ry));
  }
  steppage::drawTextBlock(p, m.documentTitleFont, kInk,
                          QRectF(m.margin, l.titleTop, m.contentWidth, l.titleHeight + 2), m_title,
                          0);
  // The number comes from stepCount and not from the length of the list, which also holds
  // callouts.
  const int stepTotal = int(steps::StepDocExporter::stepCount(m_items));
  const QString count =
      QCoreApplication::translate("dravik::ui::StepEditorWindow", "共 %n 步", nullptr, stepTotal);
  steppage::drawTextBlock(p, m.countFont, kMuted,
                          QRectF(m.margin, l.countTop, m.contentWidth, l.countHeight), count, 0);
  // Only the entries in the exposed part are drawn: the others' pictures stay unread.
  const QRectF exposed = QRectF(event->rect()).translated(-sheet.topLeft());
  for (int i = 0; i < m_items.size() && i < l.pages.size(); ++i) {
    const auto [top, h] = l.pages.at(i);
    // The 13 units take in the rule drawn 12 units below the block. At scale 1 a block from 500 to
    // 600 has its rule at 612, and it is still drawn when the exposed part starts there.
    if (top > exposed.bottom() || top + h + 13 * s < exposed.top()) continue;
    // paintStep gets the index because the picture cache is keyed by it; a callout draws no
    // picture and needs its height for the card.
    if (m_items.at(i).callout != 0) paintCallout(p, m, m_items.at(i), top, h);
    else paintStep(p, m, i, top);
    p.setPen(QPen(kRule, 1));
    p.drawLine(QPointF(m.margin, top + h + 12 * s), QPointF(m.margin + m.contentWidth, top + h + 12 * s));
  }
  p.restore();
}

// The order matters: the chrome comes first, as the bar's margin depends on its buttons; the menu
// exists before setMenuItems fills it; setTheme comes last, because it uses the bar, menu and
// canvas without checking them for null.
StepPreviewWindow::StepPreviewWindow(const Theme& theme, const QString& title,
                                     const steps::GuideCover& cover,
                                     const QList<steps::ExportItem>& items,
                                     const steps::ExportOptions& options, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_theme(theme)
{
  setObjectName(QStringLiteral("exportPreview"));
  m_texts.bind(this, [this, title] { setWindowTitle(tr("预览 - %1").arg(title)); });
  WindowChrome* chrome = WindowChrome::install(this, theme, 52);
  m_chrome = chrome;
  // Closing the window deletes it with its children, so pointers from canvas() or exportMenu()
  // must not be used after that.
  setAttribute(Qt::WA_DeleteOnClose, true);
  setAttribute(Qt::WA_StyledBackground, true);
  resize(1040, 820);
  setMinimumSize(720, 520);
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(0, 0, 0, 0);
  root->setSpacing(0);

  m_topBar = new TopBar(theme, this);
  m_topBar->setFixedHeight(52);
  auto* bar = new QHBoxLayout(m_topBar);
  // The frameless chrome puts its window buttons over the bar's right end; the export button
  // stays clear of them.
  const int buttons = chrome->buttons() ? chrome->buttons()->width() + 8 : 0;
  bar->setContentsMargins(20, 0, 14 + buttons, 0);
  bar->setSpacing(8);
  auto* heading = new QLabel(m_topBar);
  m_texts.bind(heading, QT_TR_NOOP("预览"));
  heading->setProperty("role", "title");
  auto* titleLabel = new QLabel(title, m_topBar);
  titleLabel->setTextFormat(Qt::PlainText);
  titleLabel->setProperty("role", "hint");
  auto* back = new ActionButton(QString(), IconRef("ed_chevronLeft"), 1, theme, m_topBar);
  m_texts.bind(back, QT_TR_NOOP("返回编辑"));
  back->setObjectName(QStringLiteral("previewBack"));
  connect(back, &QToolButton::clicked, this, &QWidget::close);
  auto* exportButton = new ActionButton(QString(), IconRef("ed_export"), 3, theme, m_topBar);
  m_texts.bind(exportButton, QT_TR_NOOP("导出"));
  exportButton->setObjectName(QStringLiteral("previewExport"));
  exportButton->setChevron(true);
  bar->addWidget(heading);
  bar->addWidget(titleLabel);
  bar->addStretch(1);
  bar->addWidget(back);
  bar->addSpacing(4);
  bar->addWidget(exportButton);

  m_exportMenu = new MenuPanel(theme, this);
  setMenuItems();
  connect(exportButton, &QToolButton::clicked, this,
          [this, exportButton] { m_exportMenu->toggle(exportButton, 1); });

  auto* scroll = new QScrollArea(this);
  scroll->setFrameShape(QFrame::NoFrame);
  // The scroll area gives the canvas the viewport's width and at least its minimum height, which
  // is what lets the sheet scroll.
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_canvas = new PreviewCanvas(theme, title, cover, items, options, scroll);
  scroll->setWidget(m_canvas);
  scroll->viewport()->setAutoFillBackground(false);
  scroll->setStyleSheet(QStringLiteral(
      "QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
  root->addWidget(m_topBar);
  root->addWidget(scroll, 1);
  setTheme(theme);
}

void PreviewCanvas::setTheme(const Theme& theme)
{
  m_theme = theme;
  update();
}

// Rebuilds the whole menu from translated texts. The number in a row is what exportRequested
// carries and has nothing to do with the position: choosing the first row emits 1. Rows can be
// moved, but a number must stay with its format.
void StepPreviewWindow::setMenuItems()
{
  const QList<QPair<QString, int>> rows = {
      {tr("PDF 文档…"), 1},  {tr("Word 文档…"), 3}, {tr("PowerPoint 演示文稿…"), 4},
      {tr("HTML 文档…"), 0}, {tr("Markdown…"), 2},  {tr("SCORM 1.2 课件包…"), 5},
      {tr("JSON…"), 6}};
  QList<MenuPanel::Item> menuItems;
  for (const auto& [text, format] : rows) {
    MenuPanel::Item item;
    item.text = text;
    item.action = [this, format = format] { emit exportRequested(format); };
    menuItems.append(item);
  }
  m_exportMenu->setItems(menuItems);
}

void StepPreviewWindow::setTheme(const Theme& theme)
{
  m_theme = theme;
  if (m_chrome) m_chrome->setTheme(theme);
  setStyleSheet(QStringLiteral("QWidget#exportPreview { background: %1; }")
                    .arg(rgbaCss(studioWindowColor(theme))) +
                labelStyleSheet(theme));
  m_topBar->setTheme(theme);
  m_exportMenu->setTheme(theme);
  m_canvas->setTheme(theme);
  // The kit's buttons carry no meta-object of their own: they are told apart by their C++ type.
  for (QWidget* w : m_topBar->findChildren<QWidget*>())
    if (auto* button = dynamic_cast<ActionButton*>(w)) button->setTheme(theme);
}

// Texts bound to m_texts are renewed in one call, but menu entries are plain strings and have to
// be made again.
void StepPreviewWindow::changeEvent(QEvent* event)
{
  QWidget::changeEvent(event);
  if (event->type() != QEvent::LanguageChange) return;
  m_texts.retranslate();
  // The menu is made from its texts; an open one is closed rather than left in the old language.
  m_exportMenu->dismiss();
  setMenuItems();
}

}  // namespace dravik::ui
