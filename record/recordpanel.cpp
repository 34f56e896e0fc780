/*
 * Draws the card of recording options and turns clicks on it into flipped switches or signals.
 * Everything rests on m_tiles, which relayout() rebuilds from the availability flags: hit testing,
 * tooltips, hover and painting read ids, rectangles and enabled states from it, and the hover and
 * press indices point into it. A press stores an index, a release on the same tile calls
 * activate(), and that changes m_prefs or emits a signal. The setters store the owner's state and
 * repaint without emitting.
 */
#include "record/recordpanel.h"

#include "ui/kit/iconref.h"
#include "ui/kit/icons.h"
#include "ui/kit/painthelpers.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QTextDocument>
#include <QToolTip>

#include <algorithm>

namespace dravik::ui {

namespace {

// The panel is the two cards declared in the header plus a 4 px margin: 4 + 280 + 4 = 288 wide and
// 143 + 134 + 4 = 281 high. A change here has to go with m_headerCard and m_modesCard.
constexpr int kPanelWidth = 288;
constexpr int kPanelHeight = 281;
constexpr int kRowLeft = 14;
constexpr int kRowWidth = 260;
constexpr int kSwitchTop = 69;
constexpr int kSwitchHeight = 54;
constexpr int kSwitchGap = 2;

const QRect kCloseRect(14, 14, 38, 38);
const QRect kFullscreenRect(236, 14, 38, 38);
const QRect kQuickRect(14, 153, 126, 58);
const QRect kGifRect(148, 153, 126, 58);
const QRect kEditRect(14, 219, 260, 48);

const QColor kCheckGreen(0x00, 0xA8, 0x60);

// Has to equal the context given to each QT_TRANSLATE_NOOP below, since the lookup goes by context
// and source text together.
const char* const kContext = "dravik::ui::RecordPanel";

struct SwitchFace {
  int id;
  const char* label;
  const char* icon;
};

// The macro only marks a label for extraction and leaves the literal as it is; translated() looks
// it up when it is needed. The order here has no effect: entries are found by id, and relayout()
// sets the order on screen.
constexpr SwitchFace kSwitchFaces[] = {
    {RecordPanel::CameraTile, QT_TRANSLATE_NOOP("dravik::ui::RecordPanel", "摄像头"), "camera"},
    {RecordPanel::MicTile, QT_TRANSLATE_NOOP("dravik::ui::RecordPanel", "麦克风"), "mic"},
    {RecordPanel::SystemAudioTile, QT_TRANSLATE_NOOP("dravik::ui::RecordPanel", "系统音频"),
     "speaker"},
    {RecordPanel::ClickEffectTile, QT_TRANSLATE_NOOP("dravik::ui::RecordPanel", "点击效果"),
     "click"},
    {RecordPanel::KeyEffectTile, QT_TRANSLATE_NOOP("dravik::ui::RecordPanel", "按键效果"),
     "keyboard"},
};

const SwitchFace* switchFace(int id)
{
  for (const SwitchFace& face : kSwitchFaces) {
    if (face.id == id) return &face;
  }
  return nullptr;
}

QString translated(const char* text)
{
  return QCoreApplication::translate(kContext, text);
}

// Tile backgrounds are the theme's active fill, brighter under the pointer and faint otherwise,
// so that they read as buttons on both palettes.
QColor tileFill(const Theme& theme, bool hovered)
{
  QColor fill = theme.toolChecked;
  const int alpha = fill.alpha();
  // An alpha of 60 gives 100 under the pointer and 38 otherwise. The cap matters from 216 up,
  // where adding 40 would pass 255.
  fill.setAlpha(hovered ? std::min(alpha + 40, 255) : alpha / 2 + 8);
  return fill;
}

void paintIcon(QPainter& painter, const QString& key, const QColor& color, int size,
               const QPoint& topLeft)
{
  cachedIcon(IconRef(key), color, size).paint(&painter, QRect(topLeft, QSize(size, size)));
}

// A pixel size keeps text in step with the fixed pixel rectangles whatever the base font's point
// size; a weight of zero or less keeps the base weight.
QFont pixelFont(const QFont& base, int pixelSize, int weight = -1)
{
  QFont font = base;
  font.setPixelSize(pixelSize);
  if (weight > 0) font.setWeight(QFont::Weight(weight));
  return font;
}

}  // namespace

RecordPanel::RecordPanel(QWidget* parent)
    : QWidget(parent), m_theme(lightTheme()), m_sizeText(QStringLiteral("0 × 0"))
{
  setFixedSize(kPanelWidth, kPanelHeight);
  setMouseTracking(true);
  setAttribute(Qt::WA_Hover);
  relayout();
}

void RecordPanel::setTheme(const Theme& theme)
{
  m_theme = theme;
  update();
}

// Emits nothing, so the owner can call it from a prefsChanged() handler without a loop.
void RecordPanel::setPrefs(record::RecordPrefs prefs)
{
  m_prefs = prefs;
  update();
}

void RecordPanel::setSizeText(const QString& text)
{
  if (text == m_sizeText) return;
  m_sizeText = text;
  update();
}

void RecordPanel::setFullscreen(bool fullscreen)
{
  m_fullscreen = fullscreen;
  update();
}

void RecordPanel::setMicAvailable(bool available)
{
  m_micAvailable = available;
  relayout();
  update();
}

void RecordPanel::setCameraAvailable(bool available)
{
  m_cameraAvailable = available;
  relayout();
  update();
}

void RecordPanel::setSoundAvailability(bool soundServer, bool systemSound)
{
  m_soundServer = soundServer;
  m_systemSoundAvailable = soundServer && systemSound;
  relayout();
  update();
}

QString RecordPanel::tileHint(int id) const
{
  const int index = [&] {
    for (int i = 0; i < m_tiles.size(); ++i)
      if (m_tiles[i].id == id) return i;
    return -1;
  }();
  if (index < 0 || m_tiles[index].enabled) return {};
  // Tested before the hints about devices because a stopped server disables both sound tiles, and
  // choosing another device would not help then.
  if (!m_soundServer)
    return translated(QT_TRANSLATE_NOOP("dravik::ui::RecordPanel",
                                        "声音服务（PulseAudio）没有运行，录不到声音。"
                                        "启动它后重新打开录屏面板。"));
  if (id == MicTile)
    return translated(QT_TRANSLATE_NOOP("dravik::ui::RecordPanel",
                                        "没有找到麦克风：请接入麦克风，并在声音设置里把它选为输入设备。"));
  if (id == SystemAudioTile)
    return translated(QT_TRANSLATE_NOOP("dravik::ui::RecordPanel",
                                        "没有可用的播放设备，录不到系统声音：请在声音设置里选择一个输出设备。"));
  return {};
}

bool RecordPanel::event(QEvent* event)
{
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const int index = tileAt(help->pos());
    const QString hint = index >= 0 ? tileHint(m_tiles[index].id) : QString();
    // The hint is empty whenever no tile is hit, so the other branch can index m_tiles. Passing
    // the tile's rectangle makes the tooltip go once the pointer leaves that tile.
    if (hint.isEmpty())
      QToolTip::hideText();
    else
      // As a paragraph, so that the tooltip wraps instead of running across the screen.
      QToolTip::showText(help->globalPos(), Qt::convertFromPlainText(hint, Qt::WhiteSpaceNormal),
                         this, m_tiles[index].rect);
    return true;
  }
  return QWidget::event(event);
}

QRect RecordPanel::buttonRect(int id) const
{
  for (const Tile& tile : m_tiles) {
    if (tile.id == id) return tile.rect;
  }
  return QRect();
}

// Rebuilds the whole list, so indices and references into m_tiles from before a call are stale
// after it. Availability decides the layout; the preferences play no part.
void RecordPanel::relayout()
{
  m_tiles.clear();
  m_tiles.append({CloseTile, kCloseRect, true});
  m_tiles.append({FullscreenTile, kFullscreenRect, true});

  QVector<int> row;
  if (m_cameraAvailable) row.append(CameraTile);
  row << MicTile << SystemAudioTile << ClickEffectTile << KeyEffectTile;
  const int n = row.size();
  // Four switches get (260 - 6) / 4 = 63 px each and five get (260 - 8) / 5 = 50 px. The division
  // rounds down, which leaves the row 2 px short of its right edge in both cases.
  const int width = (kRowWidth - kSwitchGap * (n - 1)) / n;
  for (int i = 0; i < n; ++i) {
    const QRect rect(kRowLeft + i * (width + kSwitchGap), kSwitchTop, width, kSwitchHeight);
    bool enabled = true;
    if (row[i] == MicTile) enabled = m_micAvailable && m_soundServer;
    if (row[i] == SystemAudioTile) enabled = m_systemSoundAvailable;
    m_tiles.append({row[i], rect, enabled});
  }

  m_tiles.append({QuickTile, kQuickRect, true});
  m_tiles.append({GifTile, kGifRect, true});
  m_tiles.append({RecordAndEditTile, kEditRect, true});

  // The entries under the pointer may have moved or gone.
  m_hoverIndex = -1;
  // Index 2 is the camera tile when that is shown and the microphone otherwise, so a press kept
  // across the change could activate a tile that was not pressed.
  m_pressIndex = -1;
  setCursor(Qt::ArrowCursor);
}

// Returns disabled tiles too, because their tooltips need them; callers that act on a click test
// enabled themselves. The gaps between tiles give -1.
int RecordPanel::tileAt(const QPoint& pos) const
{
  for (int i = 0; i < m_tiles.size(); ++i) {
    if (m_tiles[i].rect.contains(pos)) return i;
  }
  return -1;
}

void RecordPanel::setHoverIndex(int index)
{
  if (index == m_hoverIndex) return;
  m_hoverIndex = index;
  const bool clickable = index >= 0 && m_tiles[index].enabled;
  setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
  update();
}

bool RecordPanel::isHovered(int index) const
{
  return index == m_hoverIndex && m_tiles[index].enabled;
}

// Reads the preference alone: a switch can be on while its tile is disabled, and paintSwitch()
// weighs the two separately.
bool RecordPanel::isSwitchOn(int id) const
{
  switch (id) {
    case CameraTile:
      return m_prefs.camera;
    case MicTile:
      return m_prefs.microphone;
    case SystemAudioTile:
      return m_prefs.systemAudio;
    case ClickEffectTile:
      return m_prefs.clickEffect;
    case KeyEffectTile:
      return m_prefs.keyEffect;
    default:
      return false;
  }
}

// Directly connected slots run inside the emit, before the closing update(), so the panel has to
// outlive its own signals. They may call setters that rebuild m_tiles, since only the id is used
// here.
void RecordPanel::activate(int id)
{
  switch (id) {
    case CloseTile:
      emit closeRequested();
      break;
    case FullscreenTile:
      emit fullscreenToggled();
      break;
    case CameraTile:
      // Switching off takes effect at once. Switching on is left to the owner, and m_prefs.camera
      // stays false until setPrefs() brings the answer.
      if (m_prefs.camera) {
        m_prefs.camera = false;
        emit prefsChanged();
      } else {
        emit cameraToggleRequested();
      }
      break;
    case MicTile:
      if (m_prefs.microphone) {
        m_prefs.microphone = false;
        emit prefsChanged();
      } else {
        emit micToggleRequested();
      }
      break;
    case SystemAudioTile:
      m_prefs.systemAudio = !m_prefs.systemAudio;
      emit prefsChanged();
      break;
    case ClickEffectTile:
      m_prefs.clickEffect = !m_prefs.clickEffect;
      emit prefsChanged();
      break;
    case KeyEffectTile:
      m_prefs.keyEffect = !m_prefs.keyEffect;
      emit prefsChanged();
      break;
    case QuickTile:
      emit startRequested(record::RecordKind::Video, record::RecordMode::Quick);
      break;
    case GifTile:
      emit startRequested(record::RecordKind::Gif, record::RecordMode::Quick);
      break;
    case RecordAndEditTile:
      emit startRequested(record::RecordKind::Video, record::RecordMode::RecordAndEdit);
      break;
    default:
      break;
  }
  update();
}

void RecordPanel::mousePressEvent(QMouseEvent* event)
{
  m_pressIndex = tileAt(event->position().toPoint());
  event->accept();
}

void RecordPanel::mouseReleaseEvent(QMouseEvent* event)
{
  const int index = tileAt(event->position().toPoint());
  const int pressed = m_pressIndex;
  m_pressIndex = -1;
  event->accept();
  // Letting go over another tile cancels the click. The stored press is already cleared by now, so
  // a handler that re-enters the panel cannot use it twice.
  if (index >= 0 && index == pressed && m_tiles[index].enabled) activate(m_tiles[index].id);
}

void RecordPanel::mouseMoveEvent(QMouseEvent* event)
{
  setHoverIndex(tileAt(event->position().toPoint()));
  event->accept();
}

void RecordPanel::leaveEvent(QEvent* event)
{
  m_hoverIndex = -1;
  update();
  QWidget::leaveEvent(event);
}

void RecordPanel::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  paintPanelFrame(&painter, QRectF(m_headerCard), m_theme);
  paintPanelFrame(&painter, QRectF(m_modesCard), m_theme);

  // The size pill fills the gap between the close and full-screen buttons.
  const QRect pill(kCloseRect.right() + 9, kCloseRect.top(),
                   kFullscreenRect.left() - kCloseRect.right() - 18, kCloseRect.height());
  QColor pillFill = m_theme.toolChecked;
  pillFill.setAlpha(pillFill.alpha() / 3);
  painter.setPen(Qt::NoPen);
  painter.setBrush(pillFill);
  painter.drawRoundedRect(QRectF(pill), 10, 10);
  painter.setFont(pixelFont(font(), 14));
  painter.setPen(m_theme.toolText);
  painter.drawText(
      pill, Qt::AlignCenter,
      painter.fontMetrics().elidedText(m_sizeText, Qt::ElideRight, pill.width() - 12));

  const int dividerY = kCloseRect.bottom() + 8;
  painter.fillRect(QRect(m_headerCard.left() + 10, dividerY, m_headerCard.width() - 20, 1),
                   m_theme.toolDivider);

  // Painted from the list that hit testing uses, so the drawn and the clickable areas agree. The
  // helpers share one painter, and each sets the pen, brush and font it needs instead of counting
  // on what the last one left.
  for (int i = 0; i < m_tiles.size(); ++i) {
    const int id = m_tiles[i].id;
    if (id == CloseTile || id == FullscreenTile)
      paintHeaderButton(painter, i);
    else if (switchFace(id))
      paintSwitch(painter, i);
    else
      paintStartTile(painter, i);
  }
}

void RecordPanel::paintHeaderButton(QPainter& painter, int index)
{
  const Tile& tile = m_tiles[index];
  painter.setPen(Qt::NoPen);
  painter.setBrush(tileFill(m_theme, isHovered(index)));
  painter.drawRoundedRect(QRectF(tile.rect), 10, 10);
  QString key = QStringLiteral("close");
  if (tile.id == FullscreenTile)
    key = m_fullscreen ? QStringLiteral("restore") : QStringLiteral("fullscreen");
  const QRect& r = tile.rect;
  paintIcon(painter, key, m_theme.toolIcon, 18,
            QPoint(r.left() + (r.width() - 18) / 2, r.top() + (r.height() - 18) / 2));
}

void RecordPanel::paintSwitch(QPainter& painter, int index)
{
  const Tile& tile = m_tiles[index];
  const SwitchFace* face = switchFace(tile.id);
  const bool on = isSwitchOn(tile.id);
  const QRect& r = tile.rect;

  if (isHovered(index)) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_theme.toolChecked);
    painter.drawRoundedRect(QRectF(r), 10, 10);
  }

  QColor color = on ? m_theme.toolIconChecked : m_theme.toolTextMuted;
  // Overrides the colour for on, so an unavailable switch looks faint even when its preference is
  // set; the check mark below is withheld for the same reason.
  if (!tile.enabled) {
    color = m_theme.toolTextMuted;
    color.setAlpha(90);
  }

  QString icon = QString::fromLatin1(face->icon);
  if (tile.id == MicTile && on) icon = QStringLiteral("micFill");
  paintIcon(painter, icon, color, 20, QPoint(r.center().x() - 10, r.top() + 9));

  const LabelLayout text = switchLabel(translated(face->label), r);
  painter.setPen(color);
  painter.setFont(text.font);
  painter.drawText(text.box, text.flags, text.text);

  if (on && tile.enabled)
    paintIcon(painter, QStringLiteral("check"), kCheckGreen, 11,
              QPoint(r.right() - 14, r.top() + 3));
}

RecordPanel::LabelLayout RecordPanel::switchLabel(const QString& label, const QRect& r) const
{
  // Translations run longer than the Chinese labels: one line shrinking to 8 px, then two
  // lines under the icon, and only then cut.
  LabelLayout out;
  const int room = r.width() - 2;
  for (int px = 10; px >= 8; --px) {
    out.font = pixelFont(font(), px);
    if (QFontMetrics(out.font).horizontalAdvance(label) <= room) {
      out.box = QRect(r.left(), r.top() + 32, r.width(), 16);
      out.flags = Qt::AlignHCenter | Qt::AlignTop;
      out.text = label;
      return out;
    }
  }
  // Starts 4 px higher than a single line, and 28 + 26 = 54 uses the full height of the tile.
  const QRect twoLines(r.left() + 1, r.top() + 28, room, 26);
  const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
  for (int px = 9; px >= 8; --px) {
    const QFont f = pixelFont(font(), px);
    const QRect need = QFontMetrics(f).boundingRect(twoLines, flags, label);
    // The width is tested as well because word wrap does not break inside a word, so one long word
    // can come out wider than the box. The 1 px of extra height allowed here is added to the box
    // below.
    if (need.height() <= twoLines.height() + 1 && need.width() <= room) {
      out.font = f;
      out.box = twoLines.adjusted(0, 0, 0, 1);
      out.flags = flags;
      out.text = label;
      return out;
    }
  }
  out.font = pixelFont(font(), 8);
  out.box = QRect(r.left(), r.top() + 32, r.width(), 16);
  out.flags = Qt::AlignHCenter | Qt::AlignTop;
  out.text = QFontMetrics(out.font).elidedText(label, Qt::ElideRight, room);
  // The only path that clears this flag, which labelFits() reports.
  out.whole = false;
  return out;
}

// Runs the same layout as paintSwitch(), so the answer matches what is drawn. It is also false for
// ids that are not switches and for a hidden camera tile, whose rectangle is null.
bool RecordPanel::labelFits(int id) const
{
  const SwitchFace* face = switchFace(id);
  const QRect r = buttonRect(id);
  return face && !r.isEmpty() && switchLabel(translated(face->label), r).whole;
}

void RecordPanel::paintStartTile(QPainter& painter, int index)
{
  const Tile& tile = m_tiles[index];
  const QRect& r = tile.rect;
  painter.setPen(Qt::NoPen);
  painter.setBrush(tileFill(m_theme, isHovered(index)));
  painter.drawRoundedRect(QRectF(r), 12, 12);

  QString label;
  QString icon;
  switch (tile.id) {
    case QuickTile:
      label = translated(QT_TRANSLATE_NOOP("dravik::ui::RecordPanel", "快速录制"));
      icon = QStringLiteral("record");
      break;
    case GifTile:
      label = translated(QT_TRANSLATE_NOOP("dravik::ui::RecordPanel", "录制 GIF"));
      icon = QStringLiteral("gif");
      break;
    // Stands for RecordAndEditTile: paintEvent() sends here whatever is neither a header button
    // nor a switch, so a new kind of tile would get this face too.
    default:
      label = translated(QT_TRANSLATE_NOOP("dravik::ui::RecordPanel", "录制并编辑"));
      icon = QStringLiteral("video");
      break;
  }

  painter.setPen(m_theme.toolText);
  if (tile.id != RecordAndEditTile) {
    paintIcon(painter, icon, m_theme.toolIconChecked, 20,
              QPoint(r.center().x() - 10, r.top() + 10));
    const QFont labelFont = pixelFont(font(), 13, 500);
    painter.setFont(labelFont);
    painter.drawText(QRect(r.left(), r.top() + 33, r.width(), 18), Qt::AlignHCenter | Qt::AlignTop,
                     QFontMetrics(labelFont).elidedText(label, Qt::ElideRight, r.width() - 8));
    return;
  }

  // Icon and label as one centred row.
  const QFont labelFont = pixelFont(font(), 14, 500);
  // The 20 px icon and an 8 px gap make the 28 added below. An advance of 84 gives a row of 112,
  // so x = 14 + (260 - 112) / 2 = 88. A long label is capped at 260 - 36 = 224, which leaves 4 px
  // on each side.
  const int advance = std::min(QFontMetrics(labelFont).horizontalAdvance(label), r.width() - 36);
  const int x = r.left() + (r.width() - (advance + 28)) / 2;
  paintIcon(painter, icon, m_theme.toolIconChecked, 20, QPoint(x, r.center().y() - 10));
  painter.setFont(labelFont);
  painter.drawText(QRect(x + 28, r.top(), advance + 2, r.height()),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetrics(labelFont).elidedText(label, Qt::ElideRight, advance + 2));
}

}  // namespace dravik::ui
