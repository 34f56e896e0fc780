/*
 * Builds and paints a dialog card and turns clicks, keys and destruction into a single result. The
 * setters fill a vertical layout of head, content and button row, and the card resizes its height
 * whenever that layout changes while it is visible. Button clicks, Escape, Return and the
 * destructor all end in finish(), where m_finished lets only the first one emit finished(). The
 * card neither hides nor deletes itself after that; this is left to whoever listens.
 */
#include "ui/dialogs/dialogcard.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace dravik::ui::dialogs {

namespace {

const QColor kDanger(229, 72, 77);
const QColor kWarning(245, 165, 36);

// The round badge at the head of a card with a one-letter glyph.
class IconBadge : public QLabel {
 public:
  explicit IconBadge(QWidget* parent) : QLabel(parent) { setFixedSize(34, 34); }

  // The accent is used for kinds 1 and 4 only; warning and error badges have fixed colours that do
  // not follow the theme.
  void setKind(int kind, const QColor& accent)
  {
    m_kind = kind;
    m_accent = accent;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override
  {
    if (m_kind == 0) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    QColor fill = m_accent;
    QString glyph = QStringLiteral("i");
    if (m_kind == 2) {
      fill = kWarning;
      glyph = QStringLiteral("!");
    } else if (m_kind == 3) {
      fill = kDanger;
      glyph = QStringLiteral("!");
    } else if (m_kind == 4) {
      glyph = QStringLiteral("?");
    }
    p.setBrush(fill);
    // The one-pixel inset keeps the antialiased edge of the circle from being cut off at the
    // widget's border.
    p.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
    QFont f = font();
    f.setPixelSize(18);
    f.setWeight(QFont::Bold);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(rect(), Qt::AlignCenter, glyph);
  }

 private:
  int m_kind = 0;
  QColor m_accent;
};

// Shared by the size hint and the painting of a button, so the measured text is the text that gets
// drawn. Changing the font in only one of them would clip captions or pad them unevenly.
QFont buttonFont(const QFont& base)
{
  QFont f = base;
  f.setPixelSize(13);
  f.setWeight(QFont::Medium);
  return f;
}

}  // namespace

DialogCard::DialogCard(const Theme& theme, QWidget* parent) : QWidget(parent), m_theme(theme)
{
  setObjectName(QStringLiteral("dialogCard"));
  // The card itself must be able to hold the focus: its buttons refuse it, and without a focused
  // widget inside the card Escape and Return would not reach keyPressEvent().
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_StyledBackground, false);
  setFixedWidth(400);

  m_root = new QVBoxLayout(this);
  m_root->setContentsMargins(22, 20, 22, 18);
  m_root->setSpacing(14);
  // The hosts cut a card that is taller than its window; the layout must not forbid that.
  m_root->setSizeConstraint(QLayout::SetNoConstraint);

  m_head = new QWidget(this);
  m_head->setObjectName(QStringLiteral("dlgHead"));
  auto* headRow = new QHBoxLayout(m_head);
  headRow->setContentsMargins(0, 0, 0, 0);
  headRow->setSpacing(14);
  auto* badge = new IconBadge(m_head);
  badge->setObjectName(QStringLiteral("dlgIcon"));
  m_badge = badge;
  headRow->addWidget(badge, 0, Qt::AlignTop);
  auto* texts = new QVBoxLayout;
  texts->setContentsMargins(0, 0, 0, 0);
  texts->setSpacing(6);
  m_title = new QLabel(m_head);
  m_title->setObjectName(QStringLiteral("dlgTitle"));
  m_title->setWordWrap(true);
  m_text = new QLabel(m_head);
  m_text->setObjectName(QStringLiteral("dlgText"));
  m_text->setWordWrap(true);
  m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
  texts->addWidget(m_title);
  texts->addWidget(m_text);
  headRow->addLayout(texts, 1);
  m_root->addWidget(m_head);

  m_buttonRow = new QHBoxLayout;
  m_buttonRow->setContentsMargins(0, 4, 0, 0);
  m_buttonRow->setSpacing(8);
  m_root->addLayout(m_buttonRow, 0);

  // Everything in the head starts hidden, so a card that is given no title, text or icon shows no
  // empty gap above its content.
  m_badge->hide();
  m_title->hide();
  m_text->hide();
  m_head->hide();
  applyStyle();
}

DialogCard::~DialogCard()
{
  // A card that disappears unanswered still answers, as a cancel.
  m_dying = true;
  // This runs while the card is still a complete DialogCard with its child widgets alive, so slots
  // may still query it. m_dying is set first so that they can tell this answer from a real one.
  if (!m_finished) finish(cancelResult());
}

void DialogCard::applyStyle()
{
  const QString sheet = QStringLiteral(
      "QWidget#dlgHead, QWidget#dlgBody, QLabel#dlgIcon { background: transparent; }"
      "QLabel#dlgTitle { color: %1; font-size: 15px; font-weight: 600; background: "
      "transparent; }"
      "QLabel#dlgText { color: %2; font-size: 13px; background: transparent; }"
      "QLineEdit { color: %1; background: %3; border: 1px solid %4; border-radius: 8px; "
      "padding: 6px 9px; font-size: 13px; selection-background-color: %5; }"
      "QLineEdit:focus { border: 1px solid %5; }");
  // All five colours go in through one arg() call, in the order of the placeholders. name() gives
  // #RRGGBB, so any transparency in a theme colour is lost here.
  setStyleSheet(sheet.arg(m_theme.studioText.name(), m_theme.studioTextSecondary.name(),
                          m_theme.control.name(), m_theme.cardBorder.name(),
                          m_theme.accent.name()));
}

void DialogCard::updateHead()
{
  // The texts are tested rather than the labels' visibility, because isVisible() is false for
  // every child until the card itself is shown.
  m_head->setVisible(!m_title->text().isEmpty() || !m_text->text().isEmpty() || m_iconKind != 0);
}

void DialogCard::setTitle(const QString& title)
{
  m_title->setText(title);
  m_title->setVisible(!title.isEmpty());
  updateHead();
}

void DialogCard::setText(const QString& text)
{
  m_text->setText(text);
  m_text->setVisible(!text.isEmpty());
  updateHead();
}

void DialogCard::setIcon(Icon icon)
{
  m_iconKind = int(icon);
  // The cast relies on the constructor, which stores an IconBadge in m_badge. Icon::Error and
  // Icon::Danger share the value 3 and therefore look the same.
  static_cast<IconBadge*>(m_badge)->setKind(m_iconKind, m_theme.accent);
  m_badge->setVisible(m_iconKind != 0);
  updateHead();
}

void DialogCard::setContent(QWidget* content)
{
  if (m_content) {
    // The old content is hidden at once because deleteLater() only acts on a later turn of the
    // event loop; until then it would still take up room in the layout.
    m_content->hide();
    m_content->deleteLater();
  }
  m_content = content;
  if (!content) return;
  content->setParent(this);
  // Inserting at the index of the button row keeps the content between the head and the buttons.
  m_root->insertWidget(m_root->indexOf(m_buttonRow), content, 0);
  content->show();
}

void DialogCard::setButtons(const QList<Button>& buttons)
{
  // The buttons are deleted later, not here, so that this method can be called from the click of
  // one of them.
  for (CardButton* button : std::as_const(m_buttonWidgets)) {
    button->hide();
    button->deleteLater();
  }
  m_buttonWidgets.clear();
  while (QLayoutItem* item = m_buttonRow->takeAt(0)) delete item;
  m_buttons = buttons;
  // The leading stretch takes the spare width and pushes the buttons to the right, in list order.
  m_buttonRow->addStretch(1);
  for (const Button& spec : buttons) {
    auto* button = new CardButton(spec, m_theme, this);
    // The lambda keeps its own copy of the result, since spec refers to an element of the caller's
    // list.
    const int result = spec.result;
    button->setObjectName(QStringLiteral("dlgButton%1").arg(result));
    connect(button, &QToolButton::clicked, this, [this, result] { finish(result); });
    m_buttonRow->addWidget(button, 0);
    m_buttonWidgets.append(button);
  }
}

void DialogCard::setCardWidth(int width)
{
  setFixedWidth(width);
}

void DialogCard::fitToContents()
{
  // The width is fixed and the labels wrap, so the height has to be asked for at that width: a
  // message that wraps from one line to three makes the card two lines taller. Pending layout
  // changes are activated first so the answer is current.
  QLayout* l = layout();
  if (!l) return;
  l->activate();
  const int w = width();
  int h = l->hasHeightForWidth() ? l->totalHeightForWidth(w) : l->sizeHint().height();
  h = std::max(h, l->minimumSize().height());
  if (h != height()) resize(w, h);
}

void DialogCard::finish(int result)
{
  if (m_finished) return;
  // The flag is set before the signal goes out, so a slot that calls finish() or cancel() again
  // does nothing.
  m_finished = true;
  emit finished(result);
}

QString DialogCard::title() const
{
  return m_title->text();
}

QString DialogCard::text() const
{
  return m_text->text();
}

bool DialogCard::hasButton(int result) const
{
  for (const Button& b : m_buttons)
    if (b.result == result) return true;
  return false;
}

bool DialogCard::clickButton(int result)
{
  // Goes through a real click, so a disabled button finishes nothing although true is returned.
  // With duplicate results the first button is taken.
  for (CardButton* button : std::as_const(m_buttonWidgets)) {
    if (button->spec().result == result) {
      button->click();
      return true;
    }
  }
  return false;
}

int DialogCard::cancelResult() const
{
  for (const Button& b : m_buttons)
    if (b.role == Cancel) return b.result;
  return 2;
}

void DialogCard::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(m_theme.card);
  p.setPen(QPen(m_theme.cardBorder, 1.0));
  // The half-pixel inset centres the one-pixel border on the pixels, which keeps its straight
  // edges sharp.
  p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), CornerRadius, CornerRadius);
}

void DialogCard::keyPressEvent(QKeyEvent* event)
{
  // Accepted even when no branch below matches, so key presses do not travel on to the widget
  // behind the card.
  event->accept();
  const int key = event->key();
  if (key == Qt::Key_Escape) {
    for (const Button& b : m_buttons) {
      if (b.role == Cancel) {
        finish(b.result);
        return;
      }
    }
    // Without a cancel button, Escape only works when there is nothing to choose: a lone OK button
    // is taken, two or more are left waiting.
    if (m_buttons.size() == 1) finish(m_buttons.first().result);
  } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    for (const Button& b : m_buttons) {
      if (b.isDefault) {
        finish(b.result);
        return;
      }
    }
  }
}

void DialogCard::showEvent(QShowEvent* event)
{
  QWidget::showEvent(event);
  fitToContents();
}

bool DialogCard::event(QEvent* event)
{
  const bool handled = QWidget::event(event);
  // Texts or content changed on a visible card arrive here as a layout request; a hidden card is
  // fitted in showEvent() instead.
  if (event->type() == QEvent::LayoutRequest && isVisible()) fitToContents();
  return handled;
}

DialogCard::CardButton::CardButton(const Button& button, const Theme& theme, QWidget* parent)
    : QToolButton(parent), m_button(button), m_theme(theme)
{
  setText(button.text);
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::PointingHandCursor);
  // Makes Qt repaint the button when the pointer enters or leaves, which the hover colour in
  // paintEvent() depends on.
  setAttribute(Qt::WA_Hover);
  setMinimumHeight(32);
}

QSize DialogCard::CardButton::sizeHint() const
{
  const QFontMetrics fm(buttonFont(font()));
  // Leaves 16 pixels on each side of the text but never goes below 72: a 30-pixel caption gives
  // 72, a 60-pixel one gives 92.
  return {std::max(72, fm.horizontalAdvance(text()) + 32), 32};
}

void DialogCard::CardButton::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const bool hot = isEnabled() && (underMouse() || isDown());
  QColor fill;
  QColor textColor = Qt::white;
  // The destructive role is tested before the default flag, so a destructive default button stays
  // red.
  if (m_button.role == Destructive) {
    fill = hot ? kDanger.lighter(110) : kDanger;
  } else if (m_button.isDefault) {
    fill = hot ? m_theme.accent.lighter(112) : m_theme.accent;
  } else {
    fill = hot ? m_theme.controlHover : m_theme.control;
    textColor = m_theme.studioText;
  }
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawRoundedRect(QRectF(rect()), 9, 9);
  p.setFont(buttonFont(font()));
  p.setPen(textColor);
  p.drawText(rect(), Qt::AlignCenter, text());
}

}  // namespace dravik::ui::dialogs
