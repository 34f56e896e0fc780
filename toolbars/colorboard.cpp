/*
 * Holds one colour as hue, saturation, value and opacity and keeps the picker's controls, hex
 * field and preview in step with it. Input changes those numbers, syncControls then pushes them to
 * the widgets, and colorChanged reports the result as text; colorCommitted follows when the choice
 * is final. setColor loads a colour from a string and emits nothing itself. The palette lives in
 * the shared ColorLibrary, whose changed signal leads to refreshPalette.
 */
#include "toolbars/colorboard.h"

#include "platform/screenutils.h"
#include "toolbars/coloralphabar.h"
#include "toolbars/colorchiprow.h"
#include "toolbars/colorhuebar.h"
#include "toolbars/colorlibrary.h"
#include "toolbars/colorpreview.h"
#include "toolbars/colorsvarea.h"
#include "toolbars/eyedropperbutton.h"
#include "toolbars/panelstyle.h"
#include "ui/kit/painthelpers.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

namespace dravik::ui {

ColorBoard::ColorBoard(QWidget* parent) : QFrame(parent), m_theme(lightTheme())
{
  setObjectName(QStringLiteral("colorBoard"));
  setAttribute(Qt::WA_TranslucentBackground);
  // The board must be able to hold focus itself, so that Escape reaches keyPressEvent after the
  // hex field lets go of it.
  setFocusPolicy(Qt::StrongFocus);
  setFixedWidth(268);
  hide();

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(14, 14, 14, 14);
  column->setSpacing(10);

  m_svArea = new ColorSvArea(this);
  column->addWidget(m_svArea);
  m_hueBar = new ColorHueBar(this);
  column->addWidget(m_hueBar);

  auto* alphaRow = new QHBoxLayout;
  alphaRow->setContentsMargins(0, 0, 0, 0);
  alphaRow->setSpacing(8);
  m_alphaBar = new ColorAlphaBar(this, 196);
  alphaRow->addWidget(m_alphaBar);
  m_alphaLabel = new QLabel(QStringLiteral("100%"), this);
  m_alphaLabel->setObjectName(QStringLiteral("alphaText"));
  m_alphaLabel->setFixedWidth(36);
  m_alphaLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  alphaRow->addWidget(m_alphaLabel);
  column->addLayout(alphaRow);

  auto* hexRow = new QHBoxLayout;
  hexRow->setContentsMargins(0, 2, 0, 0);
  hexRow->setSpacing(10);
  m_preview = new ColorPreview(this);
  hexRow->addWidget(m_preview);
  auto* hexBox = new QFrame(this);
  hexBox->setObjectName(QStringLiteral("hexBox"));
  hexBox->setFixedHeight(40);
  auto* hexBoxRow = new QHBoxLayout(hexBox);
  hexBoxRow->setContentsMargins(12, 0, 12, 0);
  hexBoxRow->setSpacing(4);
  auto* hash = new QLabel(QStringLiteral("#"), hexBox);
  hash->setObjectName(QStringLiteral("hexHash"));
  hexBoxRow->addWidget(hash);
  m_hexEdit = new QLineEdit(hexBox);
  m_hexEdit->setObjectName(QStringLiteral("hexEdit"));
  m_hexEdit->setMaxLength(6);
  // Partial input has to pass, since the text is typed digit by digit; the length check comes in
  // the textEdited handler.
  m_hexEdit->setValidator(new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral("[0-9A-Fa-f]{0,6}")), m_hexEdit));
  m_hexEdit->setFocusPolicy(Qt::ClickFocus);
  m_hexEdit->setInputMethodHints(Qt::ImhLatinOnly | Qt::ImhNoPredictiveText |
                                 Qt::ImhNoAutoUppercase | Qt::ImhPreferUppercase);
  m_hexEdit->setToolTip(tr("十六进制颜色值（例如 F93442）"));
  m_hexEdit->installEventFilter(this);
  hexBoxRow->addWidget(m_hexEdit, 1);
  hexRow->addWidget(hexBox, 1);
  m_eyedropperButton = new EyedropperButton(this);
  hexRow->addWidget(m_eyedropperButton);
  column->addLayout(hexRow);

  auto* titleRow = new QHBoxLayout;
  titleRow->setContentsMargins(0, 0, 0, 0);
  m_paletteTitle = new QLabel(tr("色板"), this);
  titleRow->addWidget(m_paletteTitle);
  titleRow->addStretch();
  m_resetButton = new QPushButton(tr("重置"), this);
  m_resetButton->setObjectName(QStringLiteral("resetPalette"));
  m_resetButton->setCursor(Qt::PointingHandCursor);
  m_resetButton->setFocusPolicy(Qt::NoFocus);
  m_resetButton->setToolTip(tr("恢复成默认的 10 个预设色（自己加的、删掉的、排过序的都还原）"));
  titleRow->addWidget(m_resetButton);
  column->addLayout(titleRow);

  m_chipRow = new ColorChipRow(24, 8, 0, this);
  column->addWidget(m_chipRow);
  m_emptyHint = new QLabel(
      tr("色板是空的：点 ＋ 加入当前颜色，或点「重置」恢复默认。按住色块拖动可以调整顺序"), this);
  m_emptyHint->setWordWrap(true);
  column->addWidget(m_emptyHint);

  // textEdited fires for user edits but not for setText, so syncControls can rewrite the field
  // here without recursion. With fewer than six digits the colour stays as it was; the sixth
  // applies it and leaves the opacity alone.
  connect(m_hexEdit, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (text.size() != 6) return;
    const QColor parsed(QLatin1Char('#') + text);
    if (!parsed.isValid()) return;
    setHsvFromColor(parsed);
    syncControls();
    emit colorChanged(currentHex());
  });
  // An unfinished entry such as "F93" is replaced by the current colour's digits before the commit
  // goes out.
  connect(m_hexEdit, &QLineEdit::editingFinished, this, [this] {
    syncHexEdit();
    emit colorCommitted(currentHex());
  });
  // Passing false keeps the initial colour for comparison, and the current opacity too if the
  // chip's text has no alpha digits. Both signals are sent here because setColor is silent.
  m_chipRow->onPicked = [this](const QString& hex) {
    setColor(hex, false);
    emit colorChanged(currentHex());
    emit colorCommitted(currentHex());
  };
  m_chipRow->setAddHandler(true, [this] { ColorLibrary::instance()->add(currentOpaqueHex()); });
  connect(m_resetButton, &QPushButton::clicked, this,
          [] { ColorLibrary::instance()->resetToDefaults(); });
  connect(ColorLibrary::instance(), &ColorLibrary::changed, this, [this] { refreshPalette(); });
  connect(m_eyedropperButton, &QAbstractButton::clicked, this, &ColorBoard::eyedropperRequested);

  // These come last because they touch the chip row, hint and reset button, which must exist by
  // then.
  applyStyle();
  refreshPalette();
}

void ColorBoard::setTheme(const Theme& theme)
{
  // Stored first: the style, palette, preview and frame below all read m_theme.
  m_theme = theme;
  m_eyedropperButton->setColors(m_theme.toolTextMuted,
                                m_theme.dark ? QColor(255, 255, 255, 18) : QColor(0, 0, 0, 12),
                                m_theme.dark ? QColor(255, 255, 255, 34) : QColor(0, 0, 0, 24));
  applyStyle();
  refreshPalette();
  syncControls();
  update();
}

QString ColorBoard::hexRgb(const QColor& color)
{
  // The mask drops the alpha byte, and padding to six digits keeps leading zeros: pure blue gives
  // #0000FF rather than #FF.
  return QStringLiteral("#%1").arg(color.rgb() & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

QColor ColorBoard::currentColor() const
{
  QColor color = QColor::fromHsvF(float(m_hue), float(m_saturation), float(m_value), 1.0f);
  color.setAlphaF(float(m_alpha));
  return color;
}

QColor ColorBoard::opaqueColor() const
{
  return QColor::fromHsvF(float(m_hue), float(m_saturation), float(m_value), 1.0f);
}

QString ColorBoard::currentOpaqueHex() const
{
  return hexRgb(opaqueColor());
}

QString ColorBoard::currentHex() const
{
  // Nearly opaque colours use the short #RRGGBB form. Below that, alpha goes in front: opacity 0.5
  // rounds to 128, so F93442 becomes #80F93442.
  if (m_alpha >= 0.995) return currentOpaqueHex();
  const int a = int(std::round(m_alpha * 255));
  return QStringLiteral("#%1%2")
      .arg(a, 2, 16, QLatin1Char('0'))
      .arg(currentOpaqueHex().mid(1))
      .toUpper();
}

void ColorBoard::setColor(const QString& color, bool asInitial)
{
  QString text = color.trimmed();
  // Text without alpha digits means fully opaque for an initial colour, but otherwise leaves the
  // opacity the user has set.
  double a = asInitial ? 1.0 : m_alpha;
  // Nine characters are read as #AARRGGBB: #80F93442 gives opacity 128 / 255, about 0.502, and
  // leaves #F93442 to parse. If the alpha digits are not hex, the opacity chosen above stands.
  if (text.size() == 9 && text.startsWith(QLatin1Char('#'))) {
    bool ok = false;
    const int digits = text.mid(1, 2).toInt(&ok, 16);
    if (ok) a = digits / 255.0;
    text = QLatin1Char('#') + text.mid(3, 6);
  }
  QColor parsed(text);
  if (!parsed.isValid()) parsed = QColor(QStringLiteral("#F93442"));
  setHsvFromColor(parsed);
  // The lower bound matches the alpha bar's range, so text with alpha 00 still ends up at 0.05.
  m_alpha = qBound(0.05, a, 1.0);
  if (asInitial) {
    m_initialColor = parsed;
    m_initialColor.setAlphaF(float(m_alpha));
  }
  syncControls();
  refreshPalette();
}

void ColorBoard::setHsvFromColor(const QColor& color)
{
  float h = 0;
  float s = 0;
  float v = 0;
  color.getHsvF(&h, &s, &v);
  // Greys report no hue; keeping the previous one stops the hue thumb from jumping.
  if (h >= 0) m_hue = qMin(double(h), 0.9999);
  m_saturation = s;
  m_value = v;
}

void ColorBoard::syncHexEdit()
{
  // Blocks the field's own signals while the board writes to it. The field shows colour digits
  // without opacity, which has its own label.
  const QSignalBlocker blocker(m_hexEdit);
  m_hexEdit->setText(currentOpaqueHex().mid(1));
}

void ColorBoard::syncControls()
{
  syncHexEdit();
  const QColor current = currentColor();
  m_preview->setDark(m_theme.dark);
  // Until setColor has been called with asInitial, there is no starting colour, so the preview
  // gets the current one twice.
  m_preview->setColors(m_initialColor.isValid() ? m_initialColor : current, current);
  m_svArea->update();
  m_hueBar->update();
  m_alphaBar->update();
  m_alphaLabel->setText(QStringLiteral("%1%").arg(int(std::round(m_alpha * 100))));
}

void ColorBoard::refreshPalette()
{
  m_chipRow->setTheme(m_theme);
  m_chipRow->reload(currentOpaqueHex());
  ColorLibrary* library = ColorLibrary::instance();
  // Showing or hiding the hint changes the height the board needs. The layout is therefore
  // activated before adjustSize, which could otherwise work from an outdated size hint.
  m_emptyHint->setVisible(library->colors().isEmpty());
  m_resetButton->setEnabled(!library->isDefault());
  if (layout()) layout()->activate();
  adjustSize();
  if (isVisible()) update();
}

// Called after a control has stored its new value in the board. Uncommitted steps of a drag skip
// the palette reload, which waits for the final call.
void ColorBoard::controlChanged(bool commit)
{
  syncControls();
  emit colorChanged(currentHex());
  if (commit) {
    refreshPalette();
    emit colorCommitted(currentHex());
  }
}

void ColorBoard::applyPickedColor(const QColor& color)
{
  // Rebuilding the colour from its RGB parts drops the picked alpha; m_alpha stays as the user set
  // it.
  setHsvFromColor(QColor(color.red(), color.green(), color.blue()));
  syncControls();
  refreshPalette();
  emit colorChanged(currentHex());
  emit colorCommitted(currentHex());
}

void ColorBoard::setEyedropperVisible(bool visible)
{
  m_eyedropperButton->setVisible(visible);
}

void ColorBoard::placeNear(const QRect& anchor)
{
  QWidget* host = parentWidget();
  if (!host) return;
  // The size must be current before placement, because both the centring and the fit tests use it.
  if (layout()) layout()->activate();
  adjustSize();
  const int w = width();
  const int h = height();
  const int margin = 8;
  // Centred on the anchor, then kept inside the host: an anchor centre at 30 with width 268 gives
  // -104, which becomes 8. The inner qMax keeps the upper bound from falling below the lower one
  // in a narrow host.
  const int x =
      qBound(margin, anchor.center().x() - w / 2, qMax(margin, host->width() - w - margin));
  int y = anchor.bottom() + margin;
  // Below the anchor is preferred, then above; if neither fits, the board is pushed up from the
  // bottom edge and may cover the anchor. With host height 600, board height 300 and an anchor
  // from 290 to 309, below gives 317 and above gives -18, so y ends at 292.
  if (y + h > host->height() - margin) {
    y = anchor.top() - h - margin;
    if (y < margin) y = qMax(margin, host->height() - h - margin);
  }
  move(x, y);
  raise();
}

void ColorBoard::applyStyle()
{
  static const QString sheet = QStringLiteral(
      "QFrame#colorBoard { background: transparent; border: none; }"
      "QLabel { background: transparent; color: %1; font-size: 11px; font-weight: 600; }"
      "QLabel#hexHash { color: %1; font-size: 14px; font-weight: 600; }"
      "QFrame#hexBox { background: %2; border: 1px solid %3; border-radius: 10px; }"
      "QFrame#hexBox:focus-within { border: 1px solid %4; }"
      "QPushButton#resetPalette { background: transparent; border: none; color: %6; "
      "font-size: 11px; font-weight: 600; padding: 2px 6px; }"
      "QPushButton#resetPalette:hover { color: %4; }"
      "QPushButton#resetPalette:disabled { color: %1; }"
      "QLineEdit#hexEdit { background: transparent; border: none; color: %5; font-size: 14px; "
      "font-weight: 600; selection-background-color: %4; selection-color: #FFFFFF; }");
  // All six values go into one arg call, in the order of the markers: muted text, box fill,
  // divider, accent, field text, reset text.
  setStyleSheet(sheet.arg(rgbaText(withAlpha(m_theme.toolTextMuted, 0.55)),
                          rgbaText(m_theme.dark ? QColor(255, 255, 255, 18) : QColor(0, 0, 0, 12)),
                          rgbaText(m_theme.toolDivider), rgbaText(m_theme.accent),
                          rgbaText(m_theme.toolTextMuted), rgbaText(m_theme.toolTextMuted)));
}

bool ColorBoard::eventFilter(QObject* watched, QEvent* event)
{
  if (watched == m_hexEdit) {
    // Focus changes are reported to the platform layer and then passed on, so the field still
    // handles them itself.
    if (event->type() == QEvent::FocusIn)
      platform::setTextInputFocused(true);
    else if (event->type() == QEvent::FocusOut)
      platform::setTextInputFocused(false);
    else if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Clearing focus makes the field emit editingFinished, and the commit runs through that
        // handler. Eating the key keeps the field from handling Return as well.
        m_hexEdit->clearFocus();
        setFocus(Qt::OtherFocusReason);
        return true;
      }
      if (key == Qt::Key_Escape) {
        emit closeRequested();
        return true;
      }
    }
  }
  return QFrame::eventFilter(watched, event);
}

void ColorBoard::mousePressEvent(QMouseEvent* event)
{
  // Accepting mouse and wheel events stops them from travelling on to the parent widget beneath
  // the board.
  event->accept();
}

void ColorBoard::mouseReleaseEvent(QMouseEvent* event)
{
  event->accept();
}

void ColorBoard::mouseMoveEvent(QMouseEvent* event)
{
  event->accept();
}

void ColorBoard::wheelEvent(QWheelEvent* event)
{
  event->accept();
}

void ColorBoard::keyPressEvent(QKeyEvent* event)
{
  if (event->key() == Qt::Key_Escape) emit closeRequested();
  // Other keys are swallowed as well, so the parent's key handling does not see them while the
  // board has focus.
  event->accept();
}

void ColorBoard::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The style sheet leaves the board's background transparent, so the visible panel comes from
  // this call.
  paintPanelFrame(&painter, QRectF(rect()), m_theme);
}

}  // namespace dravik::ui
