/*
 * Finds texts that a widget tree paints but does not fully show. Each visible widget is rendered
 * onto a canvas whose paint engine records text runs instead of pixels, and the recorded boxes are
 * compared with the area its ancestors leave uncovered. Runs with an ellipsis are looked up among
 * the widget's known full texts, and word-wrapped labels are also checked for lines that end
 * inside a word. Findings are returned as readable strings, so an empty list means nothing was
 * found.
 */
#include "testkit/textcuts.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>
#include <map>

namespace dravik::testkit {
namespace {

// The single character Qt puts in elided text; three typed dots do not count as a shortening.
constexpr QChar kEllipsis(0x2026);

// One run as the painter hands it over, not necessarily a whole line: a change of font or format
// splits a line into several runs with a common baseline.
struct DrawnText {
  QString text;
  QRectF box;  // in the widget's coordinates
  qreal baseline = 0;
};

// Keeps the texts drawn, in device coordinates, and nothing else.
class TextRecorder : public QPaintEngine {
 public:
  // Claiming every feature keeps QPainter from emulating one on its own, for instance through a
  // pixmap, where the text would no longer arrive as text.
  TextRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}
  QList<DrawnText> texts;

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState& state) override
  {
    // Text items come in the painter's local coordinates, so the latest transform is kept to map
    // them to the device, whose coordinates are the widget's own.
    if (state.state() & QPaintEngine::DirtyTransform) m_transform = state.transform();
  }
  void drawTextItem(const QPointF& p, const QTextItem& item) override
  {
    // Trailing spaces take room but show nothing: the box ends with the last glyph.
    const QString text = item.text();
    int shown = int(text.size());
    while (shown > 0 && text.at(shown - 1).isSpace()) --shown;
    const QFontMetricsF fm(item.font());
    const qreal whole = fm.horizontalAdvance(text);
    // The item's own width is scaled by the share of the visible characters, so its layout stays
    // decisive. An item 66 wide whose text measures 60, or 48 without its trailing spaces, gets 66
    // * 48 / 60 = 52.8. A text without any advance gets width 0 instead of a division by zero.
    const qreal width =
        whole > 0 ? item.width() * fm.horizontalAdvance(text.left(shown)) / whole : 0;
    // p lies on the baseline, so the top of the box is one ascent above it.
    const QRectF box(p.x(), p.y() - item.ascent(), width, item.ascent() + item.descent());
    texts.append({text, m_transform.mapRect(box), m_transform.map(p).y()});
  }
  // Pictures and shapes are dropped from here on. Text that reaches the engine already turned into
  // a path or an image is therefore not recorded.
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
  void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
  void drawPath(const QPainterPath&) override {}
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
  void drawRects(const QRectF*, int) override {}
  void drawRects(const QRect*, int) override {}
  void drawLines(const QLineF*, int) override {}
  void drawLines(const QLine*, int) override {}
  void drawEllipse(const QRectF&) override {}
  void drawEllipse(const QRect&) override {}
  void drawPoints(const QPointF*, int) override {}
  void drawPoints(const QPoint*, int) override {}
  Type type() const override { return QPaintEngine::User; }

 private:
  QTransform m_transform;
};

// A device of the widget's size and resolution, so that fonts lay out as on the screen.
class TextCanvas : public QPaintDevice {
 public:
  // The canvas keeps only the pointer and asks the widget for its size at every query, so the
  // widget must outlive it.
  explicit TextCanvas(const QWidget* widget) : m_widget(widget) {}
  QPaintEngine* paintEngine() const override { return &m_engine; }
  QList<DrawnText> texts() const { return m_engine.texts; }

 protected:
  int metric(PaintDeviceMetric m) const override
  {
    switch (m) {
      case PdmWidth:
        return m_widget->width();
      case PdmHeight:
        return m_widget->height();
      case PdmWidthMM:
        return m_widget->widthMM();
      case PdmHeightMM:
        return m_widget->heightMM();
      case PdmNumColors:
        return 0x7fffffff;
      case PdmDepth:
        return 32;
      case PdmDpiX:
      case PdmPhysicalDpiX:
        // Physical and logical resolution are given the same value, so point sizes convert to
        // pixels as they do for the widget.
        return m_widget->logicalDpiX();
      case PdmDpiY:
      case PdmPhysicalDpiY:
        return m_widget->logicalDpiY();
      case PdmDevicePixelRatio:
        // A ratio of 1 keeps recorded boxes in the widget's logical pixels, also on a scaled
        // screen; the fixed-point form below has to state the same ratio.
        return 1;
      case PdmDevicePixelRatioScaled:
        return int(QPaintDevice::devicePixelRatioFScale());
    }
    return 0;
  }

 private:
  const QWidget* m_widget;
  mutable TextRecorder m_engine;
};

// Labels hold their markup, but the painter sees only the words: "<b>Save</b>" has to become
// "Save" before it can be compared with drawn runs.
QString plain(const QString& text)
{
  return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// The whole texts the widget is known to show.
QStringList sourcesOf(const QWidget* w)
{
  // A widget that shortens its own text often keeps the whole of it in the tool tip or the
  // accessible name, so these count as sources too.
  QStringList out{w->toolTip(), w->accessibleName(), w->windowTitle()};
  if (const auto* label = qobject_cast<const QLabel*>(w)) out << plain(label->text());
  if (const auto* button = qobject_cast<const QAbstractButton*>(w)) out << button->text();
  if (const auto* edit = qobject_cast<const QLineEdit*>(w))
    out << edit->placeholderText() << edit->text();
  if (const auto* combo = qobject_cast<const QComboBox*>(w))
    for (int i = 0; i < combo->count(); ++i) out << combo->itemText(i);
  // A text box paints its hint on its viewport.
  if (const auto* area = qobject_cast<const QAbstractScrollArea*>(w->parentWidget());
      area && area->viewport() == w) {
    if (const auto* edit = qobject_cast<const QTextEdit*>(area)) out << edit->placeholderText();
    if (const auto* edit = qobject_cast<const QPlainTextEdit*>(area))
      out << edit->placeholderText();
  }
  if (const auto* tabs = qobject_cast<const QTabBar*>(w))
    for (int i = 0; i < tabs->count(); ++i) out << tabs->tabText(i) << tabs->tabToolTip(i);
  // Mnemonic marks are not painted: "&Open" is drawn as "Open" and would not match otherwise.
  for (QString& s : out) s.remove(QLatin1Char('&'));
  // Without the empty entries an empty list really means that no source is known, which cutsOf
  // reports as "?".
  out.removeAll(QString());
  return out;
}

// The part of the widget that its ancestors up to root leave on screen. A scroll area hides
// what is scrolled away on purpose: past its viewport only the direction it does not scroll in
// counts.
QRectF shownPart(const QWidget* w, const QWidget* root)
{
  QRectF shown(w->rect());
  QPoint offset;  // w's origin in the current ancestor's coordinates
  bool scrollsDown = false, scrollsAcross = false;
  const QWidget* child = w;
  // Root is the last ancestor to clip; whatever encloses it is ignored. When w is root itself the
  // loop does not run and its whole rectangle counts.
  for (const QWidget* up = w->parentWidget(); up && child != root; up = up->parentWidget()) {
    // For a widget at (10,5) in a panel at (0,40) of root, the offset is (10,5) in the panel and
    // (10,45) in root. A 200x100 root then covers x from -10 to 190 and y from -45 to 55 in the
    // widget's coordinates.
    offset += child->pos();
    if (const auto* area = qobject_cast<const QAbstractScrollArea*>(up->parentWidget());
        area && area->viewport() == up) {
      // Both flags stay set for all ancestors further out: once content can be scrolled into the
      // viewport, its present place says nothing about the outer limits either. Vertical scrolling
      // is assumed for every scroll area, while sideways scrolling needs a bar that is allowed and
      // has a range.
      scrollsDown = true;
      // A scroll bar kept off still has a range: what lies past it cannot be reached.
      scrollsAcross = scrollsAcross ||
                      (area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff &&
                       area->horizontalScrollBar() && area->horizontalScrollBar()->maximum() > 0);
    }
    QRectF room(QRectF(up->rect()).translated(-offset));
    if (scrollsDown) {
      // A million pixels either way stands for no limit in this direction.
      room.setTop(-1e6);
      room.setBottom(1e6);
    }
    if (scrollsAcross) {
      room.setLeft(-1e6);
      room.setRight(1e6);
    }
    shown &= room;
    child = up;
  }
  return shown;
}

// Gives, for example, QLabel(title)「Name」, so that a finding can be traced to its widget by class
// and object name.
QString describe(const QWidget* w, const QString& text)
{
  return QStringLiteral("%1(%2)「%3」")
      .arg(QLatin1String(w->metaObject()->className()), w->objectName(), text);
}

bool spaceAt(QChar c)
{
  // A no-break space is not a place to end a line.
  return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
         c == QChar(0x2028) || c == QChar(0x2029) || c == QChar(0x3000);
}

// Covers East Asian scripts by block: ideographs with kana and their punctuation, Hangul
// syllables, compatibility ideographs, and full- and half-width forms. lineMayEndAt accepts a
// break when either neighbour is one of these.
bool writtenWithoutSpaces(QChar c)
{
  const ushort u = c.unicode();
  return (u >= 0x2E80 && u <= 0x9FFF) || (u >= 0xAC00 && u <= 0xD7AF) ||
         (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFF00 && u <= 0xFFEF);
}

// Lines ending inside a word in a word-wrapped label's drawn lines.
QStringList brokenWords(const QLabel* label, const QList<DrawnText>& texts)
{
  // Runs of one line can differ by fractions of a pixel, so the rounded baseline is the key; the
  // map then yields the lines from top to bottom.
  std::map<int, QList<DrawnText>> byLine;
  for (const DrawnText& t : texts) byLine[qRound(t.baseline)].append(t);
  if (byLine.size() < 2) return {};
  const QString source = plain(label->text());
  QStringList lines;
  for (auto& [y, parts] : byLine) {
    std::sort(parts.begin(), parts.end(),
              [](const DrawnText& a, const DrawnText& b) { return a.box.left() < b.box.left(); });
    QString line;
    for (const DrawnText& part : parts) line += part.text;
    lines << line.trimmed();
  }
  QStringList found;
  int from = 0;
  for (int i = 0; i + 1 < lines.size(); ++i) {
    // Searching from the end of the previous line keeps a repeated line from matching its earlier
    // copy.
    const int at = source.indexOf(lines.at(i), from);
    // A line that is not in the source word for word, an elided one for example, leaves no
    // position to go on from, so the check stops with what it has.
    if (at < 0 || lines.at(i).isEmpty()) return found;
    from = at + int(lines.at(i).size());
    const QString ends = lines.at(i).right(16), starts = lines.at(i + 1).left(16);
    // For "Save changes" drawn as "Save chan" and "ges", from is 9, between "n" and "g", and the
    // break is reported.
    if (!lineMayEndAt(source, from)) {
      found << describe(label, source) +
                   QStringLiteral(" line ends inside a word: 「%1」 /「%2」").arg(ends, starts);
      continue;
    }
    // "Code:" at a line's end and the code alone on the next: the value parted from its name.
    const qsizetype paragraphEnd = source.indexOf(QLatin1Char('\n'), from);
    const QString rest = source.mid(from, paragraphEnd < 0 ? -1 : paragraphEnd - from).trimmed();
    // "Code: 1234" broken after the colon leaves "1234", a single word, and is reported; "Code:
    // see below" leaves two words and passes as running text. The rest stops at the next newline,
    // so later paragraphs do not count.
    const bool oneWord = !rest.isEmpty() && std::none_of(rest.begin(), rest.end(), spaceAt);
    if (!source.at(from - 1).isSpace() && source.at(from) != QLatin1Char('\n') &&
        (lines.at(i).endsWith(QLatin1Char(':')) || lines.at(i).endsWith(QChar(0xFF1A))) && oneWord)
      found << describe(label, source) +
                   QStringLiteral(" line parts a value from its name: 「%1」 /「%2」")
                       .arg(ends, starts);
  }
  return found;
}

QStringList cutsOf(const QWidget* w, const QWidget* root)
{
  const QRectF shown = shownPart(w, root);
  // A widget wholly covered by its ancestors' limits is passed over, not reported.
  if (shown.isEmpty()) return {};
  TextCanvas canvas(w);
  // Empty flags leave out the children: cutTextsIn scans each of them separately, against its own
  // visible part. render() is not const, hence the cast.
  const_cast<QWidget*>(w)->render(&canvas, QPoint(), QRegion(), QWidget::RenderFlags());
  const QList<DrawnText> texts = canvas.texts();
  if (texts.isEmpty()) return {};
  QStringList found;
  const QStringList sources = sourcesOf(w);
  for (const DrawnText& t : texts) {
    if (t.text.trimmed().isEmpty()) continue;
    // A glyph's side bearing may overhang by a pixel.
    if (t.box.left() + 1.5 < shown.left() || t.box.right() - 1.5 > shown.right())
      found << describe(w, t.text) + QStringLiteral(" drawn over %1..%2, shown %3..%4")
                                         .arg(t.box.left())
                                         .arg(t.box.right())
                                         .arg(shown.left())
                                         .arg(shown.right());
    // Negative when text and visible part do not overlap at all. A box from row 90 to 110 needs 12
    // visible rows: shown down to row 100 it has 10 and is reported, down to 103 it has 13 and
    // passes.
    const qreal visible =
        std::min(t.box.bottom(), shown.bottom()) - std::max(t.box.top(), shown.top());
    if (visible < 0.6 * t.box.height())
      found << describe(w, t.text) + QStringLiteral(" drawn over rows %1..%2, shown %3..%4")
                                         .arg(t.box.top())
                                         .arg(t.box.bottom())
                                         .arg(shown.top())
                                         .arg(shown.bottom());
    if (t.text.contains(kEllipsis)) {
      // An ellipsis that belongs to the text is no cut: "Open…" is found in a button text "Open…",
      // while "Open fi…" is not found in "Open file".
      const bool whole = std::any_of(sources.begin(), sources.end(), [&t](const QString& s) {
        return s.contains(t.text.trimmed());
      });
      if (!whole) {
        // The longest source is only a guess at the full text, used for the message and not for
        // the verdict.
        const auto longest = std::max_element(
            sources.begin(), sources.end(),
            [](const QString& a, const QString& b) { return a.size() < b.size(); });
        found << describe(w, t.text) +
                     QStringLiteral(" shortened from 「%1」")
                         .arg(longest == sources.end() ? QStringLiteral("?") : *longest);
      }
    }
  }
  // Without word wrap the line breaks are those written in the text itself, so only wrapping
  // labels are checked.
  if (const auto* label = qobject_cast<const QLabel*>(w); label && label->wordWrap())
    found << brokenWords(label, texts);
  return found;
}

}  // namespace

// `at` is the index of the first character of the next line. Both ends of the text count as
// allowed breaks, which also keeps the two lookups below in range.
bool lineMayEndAt(const QString& text, int at)
{
  if (at <= 0 || at >= text.size()) return true;
  const QChar before = text.at(at - 1), after = text.at(at);
  if (spaceAt(before) || spaceAt(after) || writtenWithoutSpaces(before) ||
      writtenWithoutSpaces(after))
    return true;
  if (before != QLatin1Char('-')) return false;
  // After the hyphen of a compound as typesetters break it: two letters at least before the
  // break and three after, in a word, not a code of capitals and digits.
  int from = at - 1, to = at;
  while (from > 0 && !spaceAt(text.at(from - 1))) --from;
  while (to < text.size() && !spaceAt(text.at(to))) ++to;
  const QString word = text.mid(from, to - from);
  const auto letters = [](const QString& part) {
    return int(std::count_if(part.begin(), part.end(), [](QChar c) { return c.isLetter(); }));
  };
  // Only the parts next to this hyphen count. "left-handed" at 5 gives "left" and "handed" and may
  // break; "x-axis" has one letter before the hyphen and "well-to-do" at 5 only "to" after it, so
  // neither may.
  const QString head = text.mid(from, at - 1 - from).section(QLatin1Char('-'), -1);
  const QString tail = text.mid(at, to - at).section(QLatin1Char('-'), 0, 0);
  // A word equal to its upper-case form, such as "AB-1234", is taken for a code and kept whole.
  return word != word.toUpper() && letters(head) >= 2 && letters(tail) >= 3;
}

QStringList cutTextsIn(const QWidget* root)
{
  QStringList found;
  if (!root) return found;
  QList<const QWidget*> widgets{root};
  for (const QWidget* w : root->findChildren<QWidget*>()) widgets << w;
  for (const QWidget* w : widgets) {
    // Visibility is judged relative to root, so a root that has not been shown yet can be scanned
    // too.
    if (w != root && !w->isVisibleTo(root)) continue;
    if (w->width() <= 0 || w->height() <= 0) continue;
    // Another window (a pop-up, a card) is scanned as a root of its own.
    if (w != root && w->isWindow()) continue;
    found << cutsOf(w, root);
  }
  return found;
}

}  // namespace dravik::testkit
