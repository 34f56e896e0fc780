/*
 * Builds the pieces of a side panel: a fixed header over a scrolling column, and the labels,
 * switches, sliders, colour swatches and folding sections that go into it. Each builder returns a
 * widget or layout for the caller to place, and reports user input through a callback. Labels
 * carry a role property instead of colours, and the style sheet made here turns roles into looks,
 * so it must be applied to the panel or an ancestor. Controls that paint themselves are given the
 * theme directly.
 */
#include "ui/kit/sidepanel.h"

#include "ui/dialogs/pickcolor.h"
#include "ui/kit/actionbutton.h"
#include "ui/kit/flowlayout.h"
#include "ui/kit/modernslider.h"
#include "ui/kit/sidebartitlelabel.h"
#include "ui/kit/toggleswitch.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariant>

namespace dravik::ui {

namespace {

// The style sheet in labelStyleSheet selects on this property name, so the two must change
// together. A role changed after the label has been styled needs a fresh polish to show.
const char kRole[] = "role";

// Gives the free functions below the translation context their texts are filed under.
struct SidePanelText {
  Q_DECLARE_TR_FUNCTIONS(QObject)
};

// One round colour swatch of a colour row.
class Swatch : public QToolButton {
 public:
  // Whether the swatch is current is fixed here. A click doesn't move the ring; that takes a new
  // row made with the new current colour.
  Swatch(const QColor& color, bool current, const Theme& theme, QWidget* parent)
      : QToolButton(parent), m_color(color), m_current(current), m_theme(theme)
  {
    setFixedSize(26, 26);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    // Makes the button repaint when the pointer enters or leaves, which paintEvent needs because
    // it reads underMouse().
    setAttribute(Qt::WA_Hover);
    setToolTip(color.name(QColor::HexRgb).toUpper());
  }

 protected:
  void paintEvent(QPaintEvent*) override
  {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(rect());
    if (m_current) {
      p.setPen(QPen(m_theme.accent, 2));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(r.adjusted(1, 1, -1, -1));
    }
    // In the 26-pixel button the disc is 19 wide at rest, 21 under the pointer and 17 when
    // current. The smaller current disc leaves a gap inside the accent ring.
    const double d = m_current ? 4.5 : underMouse() ? 2.5 : 3.5;
    p.setPen(QPen(withAlpha(m_theme.studioText, 0.14), 1));
    p.setBrush(m_color);
    p.drawEllipse(r.adjusted(d, d, -d, -d));
  }

 private:
  QColor m_color;
  bool m_current;
  Theme m_theme;
};

// A scroll area that shows its vertical scroll bar only when the content does not fit at the
// area's full width. QScrollArea measures height-for-width content at the width beside a scroll
// bar it already shows: content that is taller when narrower (tiles taking fewer columns) then
// keeps a scroll bar it does not need, and a page made again while shown, which starts out with
// one, settles in the narrower, taller layout.
class FitScrollArea : public QScrollArea {
 public:
  explicit FitScrollArea(QWidget* parent) : QScrollArea(parent) {}

  void setContent(QWidget* content)
  {
    // The widget is set first because eventFilter compares the sender with widget().
    setWidget(content);
    content->installEventFilter(this);
  }

 protected:
  void resizeEvent(QResizeEvent* event) override
  {
    // The policy is settled before the base class handles the resize, so its layout already works
    // with the right viewport width.
    syncScrollBar();
    QScrollArea::resizeEvent(event);
  }

  bool eventFilter(QObject* watched, QEvent* event) override
  {
    // A layout request means the content may need another height although the area itself has kept
    // its size, so no resize event would bring the check about.
    if (watched == widget() && event->type() == QEvent::LayoutRequest) syncScrollBar();
    return QScrollArea::eventFilter(watched, event);
  }

 private:
  void syncScrollBar()
  {
    const QWidget* content = widget();
    // Content whose height doesn't depend on its width leaves the policy as it is.
    if (!content || !content->hasHeightForWidth()) return;
    // This is the viewport size without scroll bars, whether or not one is showing. If the room is
    // 300 by 400 and the content needs 390 at width 300 but 430 at 290, the bar is turned off, and
    // the narrower layout is never used to justify it.
    const QSize room = maximumViewportSize();
    const int need = content->heightForWidth(room.width());
    const Qt::ScrollBarPolicy policy =
        need > room.height() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    // Setting a policy lays out the scroll area again, so an unchanged one is not set.
    if (verticalScrollBarPolicy() != policy) setVerticalScrollBarPolicy(policy);
  }
};

}  // namespace

// Installs its own layout on the panel, which therefore must not have one yet. The returned layout
// is the scrolling column, to which the caller adds rows. No colours are set here; they come from
// the roles and object names in labelStyleSheet.
QVBoxLayout* makeSidePanel(QWidget* panel, const QString& title, const Theme&, const QString& hint)
{
  auto* root = new QVBoxLayout(panel);
  root->setContentsMargins(0, 0, 0, 0);
  root->setSpacing(0);
  auto* header = new QWidget(panel);
  auto* headerLayout = new QVBoxLayout(header);
  headerLayout->setContentsMargins(18, 16, 18, 8);
  headerLayout->setSpacing(2);
  auto* titleLabel = new QLabel(title, header);
  titleLabel->setObjectName(QStringLiteral("sidePanelTitle"));
  titleLabel->setProperty(kRole, QStringLiteral("title"));
  headerLayout->addWidget(titleLabel);
  if (!hint.isEmpty()) {
    auto* hintLabel = new QLabel(hint, header);
    hintLabel->setObjectName(QStringLiteral("sidePanelHint"));
    hintLabel->setProperty(kRole, QStringLiteral("hint"));
    hintLabel->setWordWrap(true);
    headerLayout->addWidget(hintLabel);
  }
  root->addWidget(header, 0);
  auto* scroll = new FitScrollArea(panel);
  // The content follows the viewport's width, which is the width syncScrollBar measures it at.
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setMinimumHeight(120);
  // Ignoring the vertical size hint keeps long content from making the whole panel taller. The
  // stretch below gives the area the height left under the header, with 120 as its minimum.
  scroll->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
  auto* content = new QWidget;
  content->setObjectName(QStringLiteral("panelContent"));
  // Ownership of the parentless content passes to the scroll area here.
  scroll->setContent(content);
  root->addWidget(scroll, 1);
  auto* rows = new QVBoxLayout(content);
  rows->setContentsMargins(14, 4, 14, 20);
  rows->setSpacing(10);
  return rows;
}

// The callback may be empty. It is copied into the connection, which ends with the row.
QWidget* makeSwitchRow(const QString& label, bool checked, const Theme& theme, QWidget* parent,
                       std::function<void(bool)> onToggled)
{
  auto* row = new QWidget(parent);
  row->setFixedHeight(40);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* text = new QLabel(label, row);
  text->setProperty(kRole, QStringLiteral("body"));
  auto* toggle = new ToggleSwitch(row);
  toggle->setTheme(theme);
  // Set before the connection is made, so the starting state is not reported as a change by the
  // user.
  toggle->setChecked(checked);
  QObject::connect(toggle, &ToggleSwitch::toggled, row, [onToggled](bool on) {
    if (onToggled) onToggled(on);
  });
  layout->addWidget(text);
  layout->addStretch(1);
  layout->addWidget(toggle);
  return row;
}

QLabel* makeSectionLabel(const QString& text, const Theme&, QWidget* parent)
{
  auto* label = new QLabel(text, parent);
  label->setProperty(kRole, QStringLiteral("section"));
  // Letter spacing is put on the font because the section role in the style sheet sets only
  // colour, size and weight.
  QFont f = label->font();
  f.setLetterSpacing(QFont::AbsoluteSpacing, 0.4);
  label->setFont(f);
  label->setContentsMargins(2, 6, 0, 0);
  return label;
}

// Elides long text, unlike the plain label in makeSidePanel, and takes the smaller windowTitle
// style.
SidebarTitleLabel* makeTitleLabel(const QString& text, QWidget* parent)
{
  auto* label = new SidebarTitleLabel(text, parent);
  label->setObjectName(QStringLiteral("sidebarTitle"));
  label->setProperty(kRole, QStringLiteral("windowTitle"));
  return label;
}

QLabel* makeHintLabel(const QString& text, const Theme&, QWidget* parent)
{
  auto* label = new QLabel(text, parent);
  label->setProperty(kRole, QStringLiteral("hint"));
  label->setWordWrap(true);
  label->setContentsMargins(2, 0, 2, 0);
  return label;
}

QString labelStyleSheet(const Theme& t)
{
  // The value badge uses the track colour at 70 percent of its own opacity, so an alpha of 0.5
  // becomes 0.35.
  QColor value = t.track;
  value.setAlphaF(float(value.alphaF() * 0.7));
  const QString sheet = QStringLiteral(
      "QLabel { color: %1; background: transparent; }"
      "QLabel[role=\"title\"] { color: %1; font-size: 15px; font-weight: 600; }"
      "QLabel[role=\"windowTitle\"] { color: %1; font-size: 13px; font-weight: 600; }"
      "QLabel[role=\"body\"] { color: %1; font-size: 12.5px; }"
      "QLabel[role=\"section\"] { color: %7; font-size: 11px; font-weight: 600; }"
      "QLabel[role=\"hint\"] { color: %7; font-size: 11.5px; }"
      "QLabel[role=\"value\"] { color: %7; font-size: 11.5px; background: %8; border-radius: "
      "6px; padding: 1px 7px; }"
      "QLabel[role=\"pill\"] { color: %7; font-size: 11.5px; background: %9; border: 1px solid "
      "%10; border-radius: 11px; padding: 4px 10px; }"
      "QFrame#groupCard { background: %4; border-radius: 12px; }"
      "QFrame[role=\"hairline\"] { background: %11; border: none; }"
      "QScrollArea { background: transparent; border: none; }"
      "QScrollArea > QWidget > QWidget { background: transparent; }"
      "QWidget#panelContent { background: transparent; }"
      "QScrollBar:vertical { background: transparent; width: 10px; margin: 4px 1px 4px 0; }"
      "QScrollBar::handle:vertical { background: %2; border-radius: 3px; min-height: 36px; "
      "margin: 0 2px; }"
      "QScrollBar::handle:vertical:hover { background: %3; }"
      "QScrollBar:horizontal { background: transparent; height: 10px; margin: 0 4px 1px 4px; }"
      "QScrollBar::handle:horizontal { background: %2; border-radius: 3px; min-width: 36px; "
      "margin: 2px 0; }"
      "QScrollBar::handle:horizontal:hover { background: %3; }"
      "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; background: none; "
      "border: none; }"
      "QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }"
      "QCheckBox { color: %1; font-size: 12px; spacing: 8px; }"
      "QRadioButton { color: %1; font-size: 12px; }"
      "QPushButton { color: %1; background: %4; border: none; border-radius: 10px; padding: "
      "7px 14px; font-size: 12px; }"
      "QPushButton:hover { background: %5; }"
      "QPushButton:disabled { color: %6; }"
      "QToolButton { color: %1; border: none; border-radius: 8px; padding: 4px 8px; "
      "font-size: 12px; }"
      "QToolButton:hover { background: %5; }"
      "QToolButton:disabled { color: %6; }");
  // The first call fills %1 to %9 in argument order, and the second fills the remaining %10 and
  // %11. A new colour has to be added at the end, or the later numbers shift.
  return sheet
      .arg(rgbaCss(t.studioText), rgbaCss(withAlpha(t.studioTextSecondary, 0.35)),
           rgbaCss(withAlpha(t.studioTextSecondary, 0.6)), rgbaCss(t.control),
           rgbaCss(t.controlHover), rgbaCss(t.studioTextDisabled), rgbaCss(t.studioTextSecondary),
           rgbaCss(value), rgbaCss(t.card))
      .arg(rgbaCss(t.cardBorder), rgbaCss(t.hairline));
}

// Reports a pick as text: a listed colour just as it was given, a custom one in upper case, and
// the reset button as an empty string. Callers must therefore take an empty string to mean no
// colour of their own.
QWidget* makeColorSwatches(const QList<QString>& colors, const QString& current,
                           const Theme& theme, QWidget* parent,
                           const std::function<void(const QString&)>& onPick, bool withReset,
                           const QString& resetText)
{
  auto* container = new QWidget(parent);
  auto* flow = new FlowLayout(container, 4, 4);
  flow->setContentsMargins(0, 0, 0, 0);
  for (const QString& c : colors) {
    // The comparison is on text, ignoring case: "#ff0000" matches "#FF0000", but "#f00" does not.
    // A current colour outside the list leaves every swatch without a ring.
    const bool chosen = current.compare(c, Qt::CaseInsensitive) == 0;
    auto* swatch = new Swatch(QColor(c), chosen, theme, container);
    // Captures copies of the callback and colour, because the references and the loop variable are
    // gone by the time of a click.
    QObject::connect(swatch, &QToolButton::clicked, container, [onPick, c] {
      if (onPick) onPick(c);
    });
    flow->addWidget(swatch);
  }
  auto* custom =
      new ActionButton(SidePanelText::tr("自定义颜色"), IconRef(QStringLiteral("ed_plus")),
                       ActionButton::Secondary, theme, container);
  custom->setIconOnly(true);
  custom->setFixedSize(26, 26);
  custom->setMinimumHeight(26);
  QObject::connect(custom, &QToolButton::clicked, container, [container, theme, current, onPick] {
    dialogs::pickColor(
        container, theme, current,
        [onPick](const QString& picked) {
          if (onPick) onPick(picked.toUpper());
        },
        container);
  });
  flow->addWidget(custom);
  if (withReset) {
    auto* reset = new ActionButton(resetText.isEmpty() ? SidePanelText::tr("原色") : resetText,
                                   IconRef(), ActionButton::Secondary, theme, container);
    reset->setFixedHeight(26);
    reset->setMinimumHeight(26);
    QObject::connect(reset, &QToolButton::clicked, container, [onPick] {
      if (onPick) onPick(QString());
    });
    flow->addWidget(reset);
  }
  return container;
}

// Returns the section for the caller to place and the body layout for its rows. Hiding the body
// widget folds them away together, while the header stays.
CollapsibleSection makeCollapsibleSection(const QString& title, bool expanded, const Theme& theme,
                                          QWidget* parent, std::function<void(bool)> onToggled)
{
  auto* section = new QWidget(parent);
  auto* layout = new QVBoxLayout(section);
  layout->setContentsMargins(0, 4, 0, 0);
  layout->setSpacing(10);
  auto* header = new ActionButton(
      title, IconRef(expanded ? QStringLiteral("ed_chevronUp") : QStringLiteral("ed_chevronDown")),
      ActionButton::Ghost, theme, section);
  header->setMinimumHeight(34);
  header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  auto* bodyWidget = new QWidget(section);
  auto* body = new QVBoxLayout(bodyWidget);
  body->setContentsMargins(0, 0, 0, 0);
  body->setSpacing(10);
  bodyWidget->setVisible(expanded);
  QObject::connect(header, &QToolButton::clicked, section, [header, bodyWidget, onToggled] {
    // The body's visibility is the only record of the state. The header can be clicked only while
    // the section is shown, so a hidden body here means a folded one.
    const bool nowExpanded = !bodyWidget->isVisible();
    bodyWidget->setVisible(nowExpanded);
    // Gives "ed_chevronUp" or "ed_chevronDown", the same names the header starts with.
    header->setIcon(IconRef(QStringLiteral("ed_chevron") +
                            (nowExpanded ? QStringLiteral("Up") : QStringLiteral("Down"))));
    if (onToggled) onToggled(nowExpanded);
  });
  layout->addWidget(header);
  layout->addWidget(bodyWidget);
  return {section, body};
}

// The flag passed to onChange is true while the slider is held and false for a settled value, so a
// caller can preview during a drag and commit at the end.
QWidget* makeSliderRow(const QString& label, int minimum, int maximum, int value,
                       const QString& suffix, const Theme& theme, QWidget* parent,
                       std::function<void(int, bool)> onChange)
{
  auto* row = new QWidget(parent);
  auto* layout = new QVBoxLayout(row);
  layout->setContentsMargins(0, 8, 0, 6);
  layout->setSpacing(4);
  auto* head = new QWidget(row);
  auto* headLayout = new QHBoxLayout(head);
  headLayout->setContentsMargins(0, 0, 0, 0);
  auto* caption = new QLabel(label, head);
  caption->setProperty(kRole, QStringLiteral("body"));
  auto* valueLabel = new QLabel(QString::number(value) + suffix, head);
  valueLabel->setProperty(kRole, QStringLiteral("value"));
  headLayout->addWidget(caption);
  headLayout->addStretch(1);
  headLayout->addWidget(valueLabel);
  auto* slider = new ModernSlider(theme, row);
  slider->setRange(minimum, maximum);
  // The range must be set first, since the slider limits values to it. std::clamp needs its lower
  // bound not above the upper: with 10 and 5 the upper becomes 10, which keeps the call defined.
  // Setting the value before connecting keeps it from reaching onChange.
  slider->setValue(std::clamp(value, minimum, std::max(minimum, maximum)));
  QObject::connect(slider, &QSlider::valueChanged, row,
                   [valueLabel, slider, suffix, onChange](int v) {
                     valueLabel->setText(QString::number(v) + suffix);
                     onChange(v, slider->isSliderDown());
                   });
  // Releasing repeats the last value with the flag false. A drag through 11 to 12 can give (11,
  // true), (12, true) and then (12, false); without this the caller would not learn that the drag
  // had ended.
  QObject::connect(slider, &QSlider::sliderReleased, row,
                   [slider, onChange] { onChange(slider->value(), false); });
  layout->addWidget(head);
  layout->addWidget(slider);
  return row;
}

}  // namespace dravik::ui
