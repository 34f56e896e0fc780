/*
 * Paints the two live previews of the guide editor: the cover page as a portrait sheet, and a text
 * step or callout as a card. Both widgets only store what setContent and setTheme give them and
 * ask for a repaint; the geometry is worked out again in each paintEvent from the present widget
 * size. The cover measures its blocks first so it can place them as a group. The note goes through
 * noteTexts, cardWidth, cardScale and layoutAt before it draws, and the drawing code repeats the
 * distances layoutAt assumed, so the two must be changed together.
 */
#include "steps/editor/steppreviews.h"

#include "steps/editor/steppagemetrics.h"
#include "steps/richtext.h"
#include "steps/stepdocexporter.h"
#include "ui/kit/painthelpers.h"
#include "imaging/compose/canvasbackdrop.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace dravik::ui {

namespace {

// Fixed colours rather than theme ones, because the sheet is white in the dark theme too.
const QColor kInk(29, 29, 31);
const QColor kMuted(110, 110, 115);
const QColor kFaint(154, 154, 160);

// The white sheet with its shadow and border; leaves the painter clipped to the sheet.
void paintSheet(QPainter& p, const QRectF& rect, double radius, const QColor& shadow,
                const QColor& border)
{
  paintSoftShadow(&p, rect, radius, 14, 3, shadow);
  p.setPen(QPen(border, 1));
  p.setBrush(Qt::white);
  p.drawRoundedRect(rect, radius, radius);
  // Inset by half a pixel so that content stays off most of the 1 px border. setClipPath replaces
  // the clip in force, so a caller that draws outside the sheet afterwards must save the painter
  // before and restore it.
  QPainterPath clip;
  clip.addRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  p.setClipPath(clip);
}

}  // namespace

StepCoverPreview::StepCoverPreview(const Theme& theme, QWidget* parent)
    : QWidget(parent), m_theme(theme)
{
  setObjectName(QStringLiteral("coverPreview"));
  setMinimumSize(160, 160);
}

void StepCoverPreview::setTheme(const Theme& theme)
{
  m_theme = theme;
  update();
}

void StepCoverPreview::setContent(const QString& title, const steps::GuideCover& cover,
                                  const QImage& logo, const QString& dateText)
{
  m_title = title;
  m_state.enabled = cover.enabled;
  m_state.subtitle = cover.subtitle;
  m_state.author = cover.author;
  m_state.dateText = dateText;
  m_state.logo = logo;
  // The name is resolved to a colour here, so painting can rely on a valid accent; an unreadable
  // name gives the default blue.
  m_state.accent = steppage::coverAccentColor(cover.accent);
  update();
}

void StepCoverPreview::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, true);
  paintCanvasBackdrop(p, rect(), m_theme, 0);
  const double pw = steppage::coverPageWidth(width(), height());
  if (pw <= 0) return;
  const double ph = pw * 1.4142;
  const QRectF page((width() - pw) / 2, (height() - ph) / 2, pw, ph);
  paintSheet(p, page, 6, QColor(0, 0, 0, m_theme.dark ? 62 : 22),
             m_theme.dark ? QColor(0, 0, 0, 90) : QColor(15, 23, 42, 24));

  // Lengths are designed for a page 620 wide. At a width of 310 the scale is 0.5, the margin 27
  // and the title 15 px, but the subtitle stops at its 9 px minimum instead of 8, so small pages
  // carry relatively larger text.
  const double s = pw / 620;
  const double m = 54 * s;
  const double w = pw - 2 * m;
  const double x = page.left() + m;
  const QFont titleFont = steppage::scaledFont(font(), 30 * s, 12, true);
  const QFont subtitleFont = steppage::scaledFont(font(), 16 * s, 9, false);
  const QFont metaFont = steppage::scaledFont(font(), 12 * s, 8, false);

  QImage logo;
  double logoBlock = 0;
  if (!m_state.logo.isNull()) {
    // One factor for both sides keeps the logo's proportions inside a 230 x 60 box. At scale 1 a
    // 460 x 60 logo gets min(0.5, 1) = 0.5 and becomes 230 x 30. Logos smaller than the box are
    // enlarged. The max(1, ...) below avoids asking for a side of 0, which would give a null
    // image.
    const double k = std::min(230 * s / m_state.logo.width(), 60 * s / m_state.logo.height());
    logo = m_state.logo.scaled(std::max(1, int(std::lround(m_state.logo.width() * k))),
                               std::max(1, int(std::lround(m_state.logo.height() * k))),
                               Qt::KeepAspectRatio, Qt::SmoothTransformation);
    logoBlock = logo.height() + 30 * s;
  }
  const QString subtitle = m_state.subtitle.trimmed();
  // Blank parts are left out before joining, so the dot appears only when both author and date are
  // present.
  QStringList metaParts;
  if (!m_state.author.trimmed().isEmpty()) metaParts << m_state.author.trimmed();
  if (!m_state.dateText.trimmed().isEmpty()) metaParts << m_state.dateText.trimmed();
  const QString meta = metaParts.join(QStringLiteral(" · "));
  const double titleHeight = steppage::measureTextHeight(titleFont, w, m_title);
  const double subtitleHeight = steppage::measureTextHeight(subtitleFont, w, subtitle);
  const double subtitleBlock = subtitleHeight > 0 ? subtitleHeight + 10 * s : 0;
  const QFontMetricsF metaMetrics(metaFont);
  const double metaBlock = meta.isEmpty() ? 0 : metaMetrics.height() + 12 * s;
  // The sum has to match the steps by which y advances below. The 37 is the 16 from title to
  // accent bar plus the 21 from the top of the bar to the subtitle.
  const double total = logoBlock + titleHeight + 37 * s + subtitleBlock + metaBlock;
  // About a third of the spare height goes above the block, but never less than the margin. On a
  // page 877 high with a block of 277, y starts 204 below the page top; a block that nearly fills
  // the page starts at the margin.
  double y = page.top() + std::max(m, 0.34 * (ph - total));

  // Set after the sheet is painted, so a disabled cover fades only its content. It goes back to
  // 1.0 before the badge, which would otherwise fade as well.
  p.setOpacity(m_state.enabled ? 1.0 : 0.45);
  if (!logo.isNull()) p.drawImage(QPointF(x, y), logo);
  y += logoBlock;
  steppage::drawTextBlock(p, titleFont, kInk, QRectF(x, y, w, titleHeight), m_title, 3);
  y += titleHeight + 16 * s;
  p.setPen(Qt::NoPen);
  p.setBrush(m_state.accent);
  p.drawRoundedRect(QRectF(x, y, 64 * s, 5 * s), 2.5 * s, 2.5 * s);
  y += 21 * s;
  if (!subtitle.isEmpty()) {
    steppage::drawTextBlock(p, subtitleFont, kMuted, QRectF(x, y, w, subtitleHeight), subtitle, 0);
    y += subtitleHeight + 10 * s;
  }
  if (!meta.isEmpty())
    steppage::drawTextBlock(p, metaFont, kMuted, QRectF(x, y, w, metaMetrics.height()), meta, 0);
  p.setOpacity(1.0);
  if (!m_state.enabled) {
    const QFont badgeFont = steppage::scaledFont(font(), 11 * s, 8, false);
    const QString text = QCoreApplication::translate("dravik::ui::StepEditorWindow", "封面未启用 · 导出时不含这一页");
    const double bw = QFontMetricsF(badgeFont).horizontalAdvance(text) + 22 * s;
    const double bh = 24 * s;
    const QRectF badge(page.center().x() - bw / 2, page.top() + m / 2, bw, bh);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 14));
    p.drawRoundedRect(badge, bh / 2, bh / 2);
    p.setFont(badgeFont);
    p.setPen(QColor(0, 0, 0, 120));
    p.drawText(badge, Qt::AlignCenter, text);
  }
}

// The measurements of one note card at one scale, in pixels, filled by layoutAt. The label and
// callout heights stay 0 for a plain step, and the title and description heights stay 0 for a
// callout or an empty step.
struct StepNotePreview::Layout {
  double scale = 1.0;
  double pad = 26;
  double innerWidth = 0;
  double contentHeight = 0;
  QFont titleFont, bodyFont, labelFont, calloutFont;
  double badgeSize = 26;
  double indent = 0;
  double textWidth = 0;
  double labelHeight = 0;
  double calloutBodyHeight = 0;
  double titleHeight = 0;
  double descriptionHeight = 0;
};

namespace {

struct NoteTexts {
  QString title;
  QString html;
  bool hasDescription = false;
  QString number;
  QString label;
};

// Settles the fallbacks once, so that measuring and painting work from the same strings. Number 3
// with sub-number 2 gives "3.2", number 3 alone gives "3", and with both at 0 the number stays
// empty, which means no badge.
NoteTexts noteTexts(const StepNotePreview::Content& c)
{
  NoteTexts t;
  t.title = c.title.trimmed();
  // The rich description wins when it is not blank; otherwise the plain one is turned into HTML,
  // so later steps handle a single format.
  t.html = !c.descriptionHtml.trimmed().isEmpty() ? richtext::toCompactHtml(c.descriptionHtml)
                                                  : richtext::plainToHtml(c.description);
  // Judged on the text without markup, so HTML that holds only empty tags counts as no description
  // and the prompt is shown.
  t.hasDescription = !richtext::toPlainText(t.html).trimmed().isEmpty();
  if (c.subNumber >= 1) t.number = QStringLiteral("%1.%2").arg(c.number).arg(c.subNumber);
  else if (c.number >= 1) t.number = QString::number(c.number);
  t.label = !t.title.isEmpty() ? t.title : steps::StepDocExporter::calloutLabel(c.calloutKind);
  return t;
}

// Lays the text out in a throwaway document. paintEvent calls prepareDocument again with the same
// HTML, font and width, so the height reserved here is the height drawn there.
double documentHeight(const QString& html, const QFont& font, double width, const QColor& text,
                      const QColor& link)
{
  QTextDocument doc;
  return richtext::prepareDocument(&doc, html, font, width, text, link);
}

}  // namespace

StepNotePreview::StepNotePreview(const Theme& theme, QWidget* parent)
    : QWidget(parent), m_theme(theme)
{
  setObjectName(QStringLiteral("notePreview"));
  setMinimumSize(120, 120);
}

void StepNotePreview::setTheme(const Theme& theme)
{
  m_theme = theme;
  update();
}

void StepNotePreview::setContent(const Content& content)
{
  m_content = content;
  update();
}

// Changes nothing in the widget, so cardScale can call it for several trial scales. The card width
// stays the same between trials; a smaller scale shrinks the padding and, down to their minimum
// sizes, the fonts, which leaves more room per line.
StepNotePreview::Layout StepNotePreview::layoutAt(double scale, double cardWidth) const
{
  const NoteTexts t = noteTexts(m_content);
  Layout l;
  l.scale = scale;
  l.pad = 26 * scale;
  // The floor of 60 keeps the width positive when cardScale is called on a very narrow widget.
  l.innerWidth = std::max(60.0, cardWidth - 2 * l.pad);
  l.titleFont = steppage::scaledFont(font(), 15 * scale, 10, true);
  l.bodyFont = steppage::scaledFont(font(), 12.5 * scale, 10, false);
  l.labelFont = steppage::scaledFont(font(), 11 * scale, 9, true);
  l.calloutFont = steppage::scaledFont(font(), 12.5 * scale, 10, false);
  const bool sub = m_content.subNumber >= 1;
  l.badgeSize = (sub ? 24 : 26) * scale;
  l.indent = sub ? 26 * scale : 0;
  if (m_content.calloutKind != 0) {
    // Takes off 15 of padding on both sides and the 4 wide stripe: an inner width of 300 at scale
    // 1 leaves 266 for text.
    l.textWidth = l.innerWidth - 2 * 15 * scale - 4 * scale;
    l.labelHeight = QFontMetricsF(l.labelFont).height();
    l.calloutBodyHeight =
        t.hasDescription
            ? documentHeight(t.html, l.calloutFont, l.textWidth, kInk, m_theme.accent)
            : steppage::measureTextHeight(l.calloutFont, l.textWidth, QCoreApplication::translate("dravik::ui::StepEditorWindow", "在下方填写内容"));
    // The 24 is 12 above the label and 12 below the body, and the 6 is the gap between them.
    // paintEvent places the texts with the same 12 and 6.
    l.contentHeight = 24 * scale + l.labelHeight + 6 * scale + l.calloutBodyHeight;
    return l;
  }
  const bool numbered = !t.number.isEmpty();
  // A numbered sub-step with an inner width of 300 at scale 1 keeps 300 - 26 - (24 + 9) = 241, the
  // indent and badge being taken off first.
  l.textWidth = l.innerWidth - l.indent - (numbered ? l.badgeSize + 9 * scale : 0);
  if (t.title.isEmpty() && !t.hasDescription) {
    l.contentHeight =
        steppage::measureTextHeight(l.bodyFont, l.textWidth, QCoreApplication::translate("dravik::ui::StepEditorWindow", "在下方填写标题和说明"));
    return l;
  }
  l.titleHeight = steppage::measureTextHeight(l.titleFont, l.textWidth, t.title);
  l.descriptionHeight =
      t.hasDescription ? documentHeight(t.html, l.bodyFont, l.textWidth, kMuted, m_theme.accent)
                       : 0;
  // At least one badge high, so a single short title line does not make the card lower than its
  // badge. The 5 between title and description counts only when there is a description.
  l.contentHeight = std::max(
      {l.badgeSize, numbered ? l.badgeSize : 0.0,
       l.titleHeight + (l.descriptionHeight > 0 ? l.descriptionHeight + 5 * scale : 0.0)});
  return l;
}

// Measures with the fonts at full size, so the width does not depend on the scale. This matters
// because cardScale needs the width before it can search for a scale.
double StepNotePreview::cardWidth() const
{
  const NoteTexts t = noteTexts(m_content);
  const double available = std::max(0, width() - 80);
  QFont bold15 = steppage::scaledFont(font(), 15, 15, true);
  QFont body13 = steppage::scaledFont(font(), 13, 13, false);
  QFont bold11 = steppage::scaledFont(font(), 11, 11, true);
  const QString plain = richtext::toPlainText(t.html);
  double natural;
  if (m_content.calloutKind == 0) {
    const bool empty = t.title.isEmpty() && !t.hasDescription;
    // The 35 is a 26 badge plus its gap of 9, and the 52 is the card padding of 26 on both sides.
    // A numbered step whose widest line is 300 asks for 387. Lines are measured unwrapped;
    // noteCardWidth then caps the result and longer lines wrap.
    natural = std::max(steppage::widestLineWidth(bold15, t.title),
                       steppage::widestLineWidth(
                           body13, empty ? QCoreApplication::translate("dravik::ui::StepEditorWindow", "在下方填写标题和说明") : plain)) +
              (t.number.isEmpty() ? 0 : 35) + 52;
  } else {
    natural = std::max(steppage::widestLineWidth(bold11, t.label) + 30,
                       steppage::widestLineWidth(
                           body13, t.hasDescription ? plain : QCoreApplication::translate("dravik::ui::StepEditorWindow", "在下方填写内容")) +
                           38);
  }
  return steppage::noteCardWidth(natural, available);
}

double StepNotePreview::cardScale() const
{
  // The 64 must match the one in paintEvent, or the scale would be chosen for a different height
  // than the card gets.
  const double available = std::max(0, height() - 64);
  const double w = cardWidth();
  return steppage::fitNoteScale(available, [this, w](double scale) {
    const Layout l = layoutAt(scale, w);
    return 2 * l.pad + l.contentHeight;
  });
}

void StepNotePreview::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, true);
  paintCanvasBackdrop(p, rect(), m_theme, 0);
  const double availableWidth = std::max(0, width() - 80);
  const double availableHeight = std::max(0, height() - 64);
  // Reached in widgets narrower than 200 or lower than 124, which the minimum size of 120 x 120
  // allows; only the backdrop is shown then.
  if (availableWidth < 120 || availableHeight < 60) return;
  const NoteTexts t = noteTexts(m_content);
  const double cw = cardWidth();
  const Layout l = layoutAt(cardScale(), cw);
  // If the content is too tall even at the smallest scale, the card stops at the available height
  // and the sheet's clip cuts off the rest.
  const double ch = std::min(availableHeight, 2 * l.pad + std::max(8.0, l.contentHeight));
  const QRectF card((width() - cw) / 2, (height() - ch) / 2, cw, ch);
  // paintSheet leaves its clip on the painter. The matching restore has to come before the hidden
  // pill, which lies outside the card and would be clipped away.
  p.save();
  paintSheet(p, card, 10, QColor(0, 0, 0, m_theme.dark ? 62 : 24),
             m_theme.dark ? QColor(0, 0, 0, 90) : QColor(15, 23, 42, 26));
  const double x0 = card.left() + l.pad;
  const double y0 = card.top() + l.pad;
  const double s = l.scale;
  if (m_content.calloutKind == 0) {
    // Without a number the text starts here; with one, x moves past the badge and its gap, the
    // same amount layoutAt took from the text width.
    double x = x0 + l.indent;
    if (!t.number.isEmpty()) {
      const QRectF badge(x, y0, l.badgeSize, l.badgeSize);
      const bool sub = m_content.subNumber >= 1;
      if (sub) {
        p.setPen(QPen(m_theme.accent, std::max(1.0, 1.2 * s)));
        p.setBrush(Qt::NoBrush);
      } else {
        p.setPen(Qt::NoPen);
        p.setBrush(m_theme.accent);
      }
      p.drawEllipse(badge);
      p.setFont(steppage::scaledFont(font(), (sub ? 10 : 12) * s, 9, true));
      p.setPen(sub ? m_theme.accent : QColor(Qt::white));
      p.drawText(badge, Qt::AlignCenter, t.number);
      x = badge.right() + 9 * s;
    }
    if (t.title.isEmpty() && !t.hasDescription) {
      steppage::drawTextBlock(p, l.bodyFont, kFaint,
                              QRectF(x, y0, l.textWidth, std::max(8.0, l.contentHeight)),
                              QCoreApplication::translate("dravik::ui::StepEditorWindow", "在下方填写标题和说明"), 0);
    } else {
      double y = y0;
      if (!t.title.isEmpty()) {
        steppage::drawTextBlock(p, l.titleFont, kInk,
                                QRectF(x, y, l.textWidth, l.titleHeight + 2), t.title, 0);
        y += l.titleHeight + 5 * s;
      }
      if (t.hasDescription) {
        QTextDocument doc;
        const double h =
            richtext::prepareDocument(&doc, t.html, l.bodyFont, l.textWidth, kMuted, m_theme.accent);
        // A QTextDocument draws from its own origin, so the painter is moved to the text position
        // and put back afterwards.
        p.save();
        p.translate(x, y);
        doc.drawContents(&p, QRectF(0, 0, l.textWidth, h));
        p.restore();
      }
    }
  } else {
    QColor background, accent;
    // Both colours come back through the arguments, so this call must precede the fills.
    steps::StepDocExporter::calloutColors(m_content.calloutKind, background, accent);
    const QRectF block(x0, y0, l.innerWidth, std::max(8.0, l.contentHeight));
    QPainterPath path;
    path.addRoundedRect(block, 10 * s, 10 * s);
    p.fillPath(path, background);
    p.save();
    // Gives the square stripe the rounded left corners of the block. Intersecting rather than
    // replacing keeps the sheet's clip for a block that runs past the card.
    p.setClipPath(path, Qt::IntersectClip);
    p.fillRect(QRectF(block.left(), block.top(), 4 * s, block.height()), accent);
    p.restore();
    // Padding plus stripe, as in layoutAt, so the text ends 15 before the block's right edge.
    const double tx = x0 + 15 * s + 4 * s;
    p.setFont(l.labelFont);
    p.setPen(accent);
    p.drawText(QRectF(tx, y0 + 12 * s, l.textWidth, l.labelHeight),
               Qt::AlignLeft | Qt::AlignVCenter, t.label);
    const double by = y0 + 12 * s + l.labelHeight + 6 * s;
    if (t.hasDescription) {
      QTextDocument doc;
      const double h =
          richtext::prepareDocument(&doc, t.html, l.calloutFont, l.textWidth, kInk, m_theme.accent);
      p.save();
      p.translate(tx, by);
      doc.drawContents(&p, QRectF(0, 0, l.textWidth, h));
      p.restore();
    } else {
      steppage::drawTextBlock(p, l.calloutFont, kFaint,
                              QRectF(tx, by, l.textWidth, l.calloutBodyHeight),
                              QCoreApplication::translate("dravik::ui::StepEditorWindow", "在下方填写内容"), 0);
    }
  }
  p.restore();
  if (m_content.hidden) {
    QFont f = font();
    f.setPixelSize(11);
    const QString text = QCoreApplication::translate("dravik::ui::StepEditorWindow", "已隐藏 · 导出时跳过");
    const double bw = QFontMetricsF(f).horizontalAdvance(text) + 22;
    // Right-aligned with the card and 8 above it. The card leaves at least 64 of the widget's
    // height free, half of it on top, so the pill's offset of 32 stays inside the widget.
    const QRectF pill(card.right() - bw, card.top() - 32, bw, 24);
    p.setPen(Qt::NoPen);
    p.setBrush(m_theme.control);
    p.drawRoundedRect(pill, 12, 12);
    p.setFont(f);
    p.setPen(m_theme.studioTextSecondary);
    p.drawText(pill, Qt::AlignCenter, text);
  }
}

}  // namespace dravik::ui
