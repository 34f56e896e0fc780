// The controls of the attribute bar: the builders, the per-tool layouts, the colour row, the
// width controls and the watermark panel.
#include "toolbars/attributebar.h"

#include "annotation/annotationeditor.h"
#include "annotation/toolnames.h"
#include "annotation/watermarkshape.h"
#include "toolbars/colorchip.h"
#include "toolbars/colorchiprow.h"
#include "toolbars/colorlibrary.h"
#include "toolbars/morecolorsbutton.h"
#include "toolbars/panelstyle.h"
#include "toolbars/seqvalueedit.h"
#include "toolbars/swatchbutton.h"
#include "toolbars/thicknesscapsule.h"
#include "toolbars/thicknessslider.h"
#include "toolbars/timemenubutton.h"
#include "ui/kit/flowlayout.h"
#include "ui/kit/icons.h"
#include "ui/kit/menupanel.h"
#include "ui/kit/settingscombobox.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace dravik::ui {

namespace {

// Halves go away from zero, so 2.5 becomes 3. The sliders and the thickness stepper need whole
// numbers where the model holds fractions.
int rounded(double value)
{
  return int(std::lround(value));
}

// Looks the text up at run time under the context "dravik::WatermarkShape", because the watermark
// names come from tables and not from tr() calls in this class. Without a translation the text
// comes back unchanged.
QString wmTr(const QString& text)
{
  return QCoreApplication::translate("dravik::WatermarkShape", text.toUtf8().constData());
}

// Maps a placement key to the name of its icon. An unknown key gives an empty name, so a new mode
// needs an entry here as well.
QString placementGlyph(const QString& key)
{
  static const QHash<QString, QString> glyphs{
      {QStringLiteral("tile"), QStringLiteral("wmTile")},
      {QStringLiteral("br"), QStringLiteral("wmBR")},
      {QStringLiteral("bl"), QStringLiteral("wmBL")},
      {QStringLiteral("tr"), QStringLiteral("wmTR")},
      {QStringLiteral("tl"), QStringLiteral("wmTL")},
      {QStringLiteral("tc"), QStringLiteral("wmTC")},
      {QStringLiteral("bc"), QStringLiteral("wmBC")},
      {QStringLiteral("center"), QStringLiteral("wmCenter")}};
  return glyphs.value(key);
}

}  // namespace

// The theme's colour is drawn into the icon, so an icon already made does not follow a later theme
// change; setTheme() rebuilds the controls for that reason.
QIcon AttributeBar::glyph(const QString& key, int size) const
{
  return paramIcon(key, m_theme.toolIcon, size);
}

// ---- builders

QWidget* AttributeBar::makeSegmentTrack(const QList<SegmentItem>& items, int selected,
                                        std::function<void(int)> onPick)
{
  // Builds a row of exclusive buttons from which one value is picked. The caller's onPick only has
  // to store the value: the signal and the rebuild that shows the new state are handled here.
  auto* track = new QWidget(this);
  auto* row = new QHBoxLayout(track);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(2);
  if (m_panelMode) {
    track->setObjectName(QStringLiteral("attrSegmentTrack"));
    track->setFixedWidth(m_panelWidth);
    row->setContentsMargins(2, 2, 2, 2);
    track->setAttribute(Qt::WA_StyledBackground);
    // Selecting by object name keeps the background on the track and off the buttons inside it.
    track->setStyleSheet(
        QStringLiteral("QWidget#attrSegmentTrack { background: %1; border-radius: 10px; }")
            .arg(m_theme.dark ? QStringLiteral("rgba(255,255,255,0.06)")
                              : QStringLiteral("rgba(0,0,0,0.045)")));
  }
  auto* group = new QButtonGroup(track);
  group->setExclusive(true);
  for (const SegmentItem& item : items) {
    auto* button = new QToolButton(track);
    button->setToolTip(item.label);
    button->setProperty("dravikSegmentKey", item.key);
    // With an icon, the label appears only in the tooltip; without one it becomes the button's
    // text.
    if (!item.icon.isNull()) {
      button->setIcon(item.icon);
      button->setIconSize(QSize(22, 22));
      if (m_panelMode) {
        button->setFixedHeight(30);
        button->setMinimumWidth(34);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
      } else {
        button->setFixedSize(34, 30);
      }
    } else {
      button->setText(item.label);
    }
    button->setCheckable(true);
    // If no item has the selected value, no button starts out checked.
    button->setChecked(item.value == selected);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    // The item's value doubles as the button id that onPick receives. Values must be distinct
    // within a track, and -1 is not usable because Qt replaces it with an id of its own.
    group->addButton(button, item.value);
    // In a panel the equal stretch shares the full width among the buttons; in the strip they keep
    // their fixed size.
    row->addWidget(button, m_panelMode ? 1 : 0);
  }
  // The order matters: onPick writes the model first, so that listeners and the rebuild both read
  // the new value. refresh() replaces this very track during its own signal, which works because
  // clearLayout() defers the deletion. idClicked reports user clicks only, so the setChecked()
  // calls above trigger nothing.
  connect(group, &QButtonGroup::idClicked, this, [this, onPick](int id) {
    onPick(id);
    emit attributesChanged();
    refresh();
  });
  return track;
}

QWidget* AttributeBar::makeToggle(const QString& key, const QString& tooltip, const QIcon& icon,
                                  bool checked, std::function<void(bool)> onToggle,
                                  const QString& text)
{
  // Builds a single on/off button with the same store, signal and rebuild sequence as
  // makeSegmentTrack().
  auto* holder = new QWidget(this);
  auto* row = new QHBoxLayout(holder);
  row->setContentsMargins(0, 0, 0, 0);
  auto* button = new QToolButton(holder);
  button->setToolTip(tooltip);
  button->setProperty("dravikSegmentKey", key);
  button->setIcon(icon);
  button->setIconSize(QSize(22, 22));
  // The text is shown only in a panel; the strip keeps the icon and leaves the wording to the
  // tooltip.
  if (m_panelMode && !text.isEmpty()) {
    holder->setFixedWidth(m_panelWidth);
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setFixedHeight(34);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  } else {
    button->setFixedSize(34, 30);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
  }
  button->setCheckable(true);
  button->setChecked(checked);
  button->setFocusPolicy(Qt::NoFocus);
  button->setCursor(Qt::PointingHandCursor);
  row->addWidget(button);
  // clicked arrives after the button has flipped, so isChecked() is already the new state.
  connect(button, &QToolButton::clicked, this, [this, button, onToggle] {
    onToggle(button->isChecked());
    emit attributesChanged();
    refresh();
  });
  return holder;
}

QWidget* AttributeBar::makeAttrSliderRow(const QString& glyphKey, const QString& tooltip, int min,
                                         int max, int value, std::function<void(int)> onValue,
                                         bool commitOnRelease, const QString& sliderColor)
{
  // Builds an icon, a slider and a number. With commitOnRelease, a drag calls onValue for the
  // values it passes but pushes a single snapshot when the slider is let go; changes made without
  // dragging push one immediately.
  auto* holder = new QWidget(this);
  auto* row = new QHBoxLayout(holder);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(6);
  auto* icon = new QLabel(holder);
  icon->setPixmap(glyph(glyphKey, 18).pixmap(QSize(18, 18), QIcon::Normal, QIcon::Off));
  icon->setFixedSize(18, 18);
  icon->setToolTip(tooltip);
  // An empty colour selects the plain slider; otherwise the slider is drawn in the given colour.
  QSlider* slider = sliderColor.isEmpty() ? new QSlider(Qt::Horizontal, holder)
                                          : new ThicknessSlider(m_theme, sliderColor, holder);
  slider->setRange(min, max);
  // The value is clamped and set before the signals are connected, so building the row never
  // writes to the model. A font size of 120 on a slider from 12 to 96 is shown as 96, while the
  // model keeps 120 until the user moves the slider.
  slider->setValue(qBound(min, value, max));
  if (m_panelMode) {
    holder->setFixedWidth(m_panelWidth);
    slider->setMinimumWidth(60);
    slider->setSizePolicy(QSizePolicy::Expanding, slider->sizePolicy().verticalPolicy());
  } else {
    slider->setFixedWidth(sliderColor.isEmpty() ? 96 : 124);
  }
  slider->setFocusPolicy(Qt::NoFocus);
  auto* label = new QLabel(QString::number(slider->value()), holder);
  label->setMinimumWidth(22);
  row->addWidget(icon);
  row->addWidget(slider);
  row->addWidget(label);
  connect(slider, &QSlider::valueChanged, this,
          [this, slider, label, onValue, commitOnRelease](int v) {
            label->setText(QString::number(v));
            onValue(v);
            // A drag in progress is only a preview; sliderReleased below finishes it.
            if (commitOnRelease && slider->isSliderDown()) {
              emit previewChanged();
              return;
            }
            // Reached by the wheel or a click on the groove, where no release follows a drag and
            // the step has to be recorded here.
            if (commitOnRelease) m_model->pushSnapshot();
            emit attributesChanged();
          });
  if (commitOnRelease) {
    connect(slider, &QSlider::sliderReleased, this, [this] {
      m_model->pushSnapshot();
      emit attributesChanged();
    });
  }
  return holder;
}

QWidget* AttributeBar::makeHintPill(const QString& glyphKey, const QString& tooltip)
{
  // The pill is purely informative: it has no connections and changes nothing in the model.
  auto* pill = new QWidget(this);
  auto* row = new QHBoxLayout(pill);
  row->setContentsMargins(12, 0, 12, 0);
  auto* icon = new QLabel(pill);
  icon->setPixmap(glyph(glyphKey, 18).pixmap(QSize(18, 18), QIcon::Normal, QIcon::Off));
  row->addWidget(icon);
  pill->setObjectName(QStringLiteral("attrHintPill"));
  pill->setAttribute(Qt::WA_StyledBackground);
  pill->setFixedHeight(36);
  if (m_panelMode) pill->setFixedWidth(m_panelWidth);
  pill->setToolTip(tooltip);
  pill->setStyleSheet(
      QStringLiteral("QWidget#attrHintPill { background: %1; border-radius: 10px; }")
          .arg(m_theme.dark ? QStringLiteral("rgba(255,255,255,0.08)")
                            : QStringLiteral("rgba(0,0,0,0.05)")));
  return pill;
}

// Adds the line to the layout itself, unlike the make functions, which return a widget for the
// caller to add. The order of calls therefore decides where it appears.
void AttributeBar::addSeparator()
{
  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::NoFrame);
  // In the flowing panel the line takes the full width and so separates rows; in the strip it is
  // an upright line between neighbours.
  if (m_panelMode) {
    line->setFixedSize(m_panelWidth, 1);
    line->setStyleSheet(QStringLiteral("background: %1;").arg(rgbaText(m_theme.hairline)));
  } else {
    line->setFixedSize(1, 22);
    line->setStyleSheet(QStringLiteral("background: %1;").arg(rgbaText(m_theme.toolDivider)));
  }
  m_layout->addWidget(line);
}

QComboBox* AttributeBar::makeFontCombo()
{
  auto* combo = new SettingsComboBox(this);
  combo->setTheme(m_theme);
  if (m_panelMode)
    combo->setFixedWidth(m_panelWidth);
  else
    combo->setMaximumWidth(150);
  combo->addItem(tr("系统默认"), QString());
  for (const QString& family : uniqueFontFamilies()) combo->addItem(family, family);
  // The family must match exactly, including case. A family that is not in the list shows the
  // first entry, but the model keeps its own value until the user picks something.
  const int current = combo->findData(m_model->fontFamily(), Qt::UserRole,
                                      Qt::MatchExactly | Qt::MatchCaseSensitive);
  combo->setCurrentIndex(current >= 0 ? current : 0);
  // activated fires only on a user's choice, so the setCurrentIndex() above does not write to the
  // model. No rebuild is needed, as the box already shows the choice.
  connect(combo, &QComboBox::activated, this, [this, combo](int index) {
    m_model->setFontFamily(combo->itemData(index).toString());
    emit attributesChanged();
  });
  return combo;
}

// ---- colour row and width controls

void AttributeBar::pickColor(const QString& hex)
{
  // Takes a palette colour as #RRGGBB and stores it with the opacity the model already has, if it
  // has one.
  const QString current = m_model->color();
  // With "#80FF0000" in the model, picking "#00AAFF" stores "#8000AAFF": characters 1 and 2 are
  // the opacity, the rest comes from the pick. A model colour without opacity is replaced by the
  // pick as it stands.
  QString next = hex;
  // Keep the model's opacity when a palette colour is picked.
  if (current.size() == 9 && current.startsWith(QLatin1Char('#')) && hex.size() == 7)
    next = QLatin1Char('#') + current.mid(1, 2) + hex.mid(1);
  m_model->setColor(next);
  emit attributesChanged();
  // The rebuild moves the selection mark to the chip that was picked.
  refresh();
}

QWidget* AttributeBar::makeSwatches()
{
  // Builds the colour row: the palette chips, a way to open the colour board, and an extra swatch
  // when the current colour is not in the palette. The two modes nest these differently, so the
  // chips get a different parent in each.
  auto* outer = new QWidget(this);
  auto* column = new QVBoxLayout(outer);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(2);
  auto* rowWidget = new QWidget(outer);
  auto* row = new QHBoxLayout(rowWidget);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(2);

  // The comparison with the chips ignores case and opacity: "#80ff0000" becomes "#FF0000".
  QString current = m_model->color().toUpper();
  if (current.size() == 9 && current.startsWith(QLatin1Char('#')))
    current = QLatin1Char('#') + current.mid(3);

  // In a panel the second argument grows with the width: 240 gives 242 / 24 = 10. Below 22 the
  // division gives 0, which qMax() raises to 1.
  ColorChipRow* chips = m_panelMode
                            ? new ColorChipRow(22, qMax(1, (m_panelWidth + 2) / 24), 0, outer)
                            : new ColorChipRow(22, 0, 18, rowWidget);
  // In a panel the add chip opens the colour board, in place of the separate button that the strip
  // uses.
  if (m_panelMode) {
    chips->setAddHandler(true, [this] { toggleColorBoard(); });
  }
  chips->setTheme(m_theme);
  chips->onPicked = [this](const QString& hex) { pickColor(hex); };
  chips->setRemovable(false);
  chips->reload(current);
  // The object name is a link to the rest of the class: positionColorBoard() and eventFilter()
  // look the button up by "moreColors".
  if (m_panelMode && chips->addChip()) {
    chips->addChip()->setToolTip(tr("更多颜色"));
    chips->addChip()->setObjectName(QStringLiteral("moreColors"));
  }
  bool found = false;
  for (ColorChip* chip : chips->chips()) {
    if (chip->color().toUpper() == current) found = true;
  }
  const bool hasColors = !ColorLibrary::instance()->colors().isEmpty();
  // Clicking this swatch picks the colour without its opacity part, and pickColor() puts the
  // model's opacity back.
  auto makeCurrentSwatch = [this, current](QWidget* parent) {
    auto* swatch = new SwatchButton(current, true, parent);
    swatch->setToolTip(tr("当前颜色"));
    connect(swatch, &QAbstractButton::clicked, this, [this, current] { pickColor(current); });
    return swatch;
  };
  if (m_panelMode) {
    // The length test skips the swatch when the model's colour is too short to be #RRGGBB.
    if (!found && current.size() >= 7) {
      auto* line = new QWidget(outer);
      auto* lineRow = new QHBoxLayout(line);
      lineRow->setContentsMargins(0, 0, 0, 0);
      lineRow->setSpacing(6);
      lineRow->addWidget(makeCurrentSwatch(line));
      lineRow->addStretch();
      column->addWidget(line);
    }
    // An empty palette still shows the chip row if it has an add chip, as that chip opens the
    // colour board.
    if (hasColors || chips->addChip()) column->addWidget(chips);
    // Only the strip fills this row. In a panel it is in no layout, so it is hidden and not left
    // lying over the corner of the column.
    rowWidget->deleteLater();
    rowWidget->hide();
  } else {
    if (hasColors) row->addWidget(chips);
    if (!found && current.size() >= 7) row->addWidget(makeCurrentSwatch(rowWidget));
    auto* more = new MoreColorsButton(rowWidget);
    connect(more, &QAbstractButton::clicked, this, [this] { toggleColorBoard(); });
    row->addWidget(more);
    column->addWidget(rowWidget);
  }
  // With an empty palette the chips were never put into the row's layout. Hiding them explicitly
  // matters because showing the parent would otherwise show them too.
  if (!hasColors && !m_panelMode) {
    chips->hide();
    chips->deleteLater();
  }
  return outer;
}

// Edits the base thickness, without the model's scale, from 1 to 30. Dragging previews the stroke,
// and the release pushes the snapshot.
QWidget* AttributeBar::makeWidthRow()
{
  return makeAttrSliderRow(
      QStringLiteral("thickness"), tr("粗细"), 1, 30, rounded(m_model->baseThickness()),
      [this](int v) { m_model->previewThickness(v); }, true, m_model->color());
}

QWidget* AttributeBar::makeThicknessCapsule()
{
  return new ThicknessCapsule(
      // Base values: the model stores them times its scale (a zoomed-out editor), and writing
      // back a scaled value would compound the scale on every step.
      m_theme, m_model->color(), m_model->baseThickness(),
      [this](int steps) {
        // Steps count from the rounded base value and the result stays within 1 to 50: from 4.6,
        // one step up gives 5 + 1 = 6. The limit is higher than the 30 of the slider in
        // makeWidthRow().
        m_model->setThickness(qBound(1, rounded(m_model->baseThickness()) + steps, 50));
        emit attributesChanged();
      },
      this);
}

// ---- watermark panel

void AttributeBar::openTimeMenu(QWidget* anchor, QLineEdit* edit)
{
  // The menu is a child of the top-level window and is kept for later openings. It is made again
  // only when the bar now sits in another window.
  QWidget* top = window();
  if (!m_timeMenu || m_timeMenu->parentWidget() != top) {
    delete m_timeMenu.data();
    m_timeMenu = new MenuPanel(m_theme, top);
  }
  QList<MenuPanel::Item> items;
  // A rebuild can replace the text field while the menu is open, so the action holds a guarded
  // pointer and does nothing once the field is gone.
  QPointer<QLineEdit> field(edit);
  for (const auto& token : watermarkDateTokens()) {
    MenuPanel::Item item;
    item.text = wmTr(token.first);
    const QString text = token.second;
    // The selected text is subtracted because insert() replaces it. With a limit of 200, a text of
    // 195 with 5 selected takes a token of 10, as that makes exactly 200; with nothing selected it
    // would make 205, and the click is ignored.
    item.action = [this, field, text] {
      if (!field) return;
      // A token cut short by the length limit would be drawn as literal braces.
      if (field->text().size() - field->selectedText().size() + text.size() > field->maxLength())
        return;
      field->insert(text);
      // Inserting a token passes true, where the handlers for typing and Backspace pass false and
      // leave the snapshot to the end of the edit.
      m_model->setWatermarkText(field->text(), true);
      emit previewChanged();
    };
    items.append(item);
  }
  // A menu kept from an earlier opening may still have the old theme and texts, so both are set
  // before it is shown.
  m_timeMenu->setTheme(m_theme);
  m_timeMenu->setItems(items);
  m_timeMenu->toggle(anchor, 0);
}

// A parent 800 wide gives 792. Without a parent the screen's usable width counts, and without a
// screen the limit is so large that the watermark panel is never split.
int AttributeBar::barRoom() const
{
  if (const QWidget* host = parentWidget()) return host->width() - 8;
  if (const QScreen* s = screen()) return s->availableGeometry().width() - 8;
  return std::numeric_limits<int>::max();
}

// Builds the text field, time button, placement list, sliders and font list. The variables row and
// rowWidget name the line being filled; with twoRows they switch to a second line halfway through,
// and the code after that adds to it unchanged.
QWidget* AttributeBar::makeWatermarkPanel(bool twoRows)
{
  auto* outer = new QWidget(this);
  auto* column = new QVBoxLayout(outer);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(10);
  auto* rowWidget = new QWidget(outer);
  QLayout* row = nullptr;
  if (m_panelMode) {
    rowWidget->setFixedWidth(m_panelWidth);
    row = new FlowLayout(rowWidget, 8, 12);
  } else {
    auto* box = new QHBoxLayout(rowWidget);
    box->setSpacing(10);
    row = box;
  }
  row->setContentsMargins(0, 0, 0, 0);

  auto* edit = new QLineEdit(rowWidget);
  edit->setText(m_model->watermarkText());
  edit->setPlaceholderText(tr("水印文字，点右侧时钟插入时间"));
  // openTimeMenu() reads this limit back from the field, so it is set only here.
  edit->setMaxLength(200);
  if (m_panelMode)
    edit->setFixedWidth(m_panelWidth);
  else
    edit->setMinimumWidth(230);
  edit->setFixedHeight(32);
  edit->setFocusPolicy(Qt::ClickFocus);
  edit->setObjectName(QStringLiteral("watermarkEdit"));
  // Typing updates the model but does not call refresh(), which would replace the field under the
  // user's cursor.
  connect(edit, &QLineEdit::textEdited, this, [this](const QString& text) {
    m_model->setWatermarkText(text, false);
    emit previewChanged();
  });
  // One snapshot covers the whole edit, not one for each typed character.
  connect(edit, &QLineEdit::editingFinished, this, [this] {
    m_model->pushSnapshot();
    emit previewChanged();
  });
  // Routes the field's keys through eventFilter(), which ends the edit on Escape or Return and
  // deletes whole time tokens on Backspace.
  edit->installEventFilter(this);
  row->addWidget(edit);

  auto* clock = new TimeMenuButton(m_theme, rowWidget);
  clock->setIcon(glyph(QStringLiteral("clock"), 18));
  clock->setToolTip(tr("插入时间"));
  connect(clock, &QToolButton::clicked, this, [this, clock, edit] { openTimeMenu(clock, edit); });
  row->addWidget(clock);

  if (!m_panelMode) {
    auto* line = new QFrame(rowWidget);
    line->setFrameShape(QFrame::NoFrame);
    line->setFixedSize(1, 20);
    line->setStyleSheet(QStringLiteral("background: %1;").arg(rgbaText(m_theme.toolDivider)));
    row->addWidget(line);
  }

  auto* placement = new SettingsComboBox(rowWidget);
  placement->setTheme(m_theme);
  if (m_panelMode)
    placement->setFixedWidth(m_panelWidth - 52);
  else
    placement->setFixedWidth(104);
  placement->setIconSize(QSize(16, 16));
  // The key in mode.first selects the icon and is stored as the item's data; only the name in
  // mode.second is translated. The model thus gets the same key in every language.
  for (const auto& mode : watermarkModes())
    placement->addItem(glyph(placementGlyph(mode.first), 18), wmTr(mode.second), mode.first);
  // A mode missing from the list shows the first entry without changing the model.
  const int currentMode = placement->findData(m_model->watermarkMode());
  placement->setCurrentIndex(currentMode >= 0 ? currentMode : 0);
  placement->setToolTip(tr("水印排布方式"));
  connect(placement, &QComboBox::activated, this, [this, placement](int index) {
    m_model->setWatermarkMode(placement->itemData(index).toString());
    emit previewChanged();
  });
  row->addWidget(placement);

  QWidget* secondWidget = nullptr;
  // A panel never needs this split because its flow layout wraps by itself. The stretch keeps the
  // first line's controls to the left.
  if (twoRows && !m_panelMode) {
    if (auto* box = qobject_cast<QHBoxLayout*>(row)) box->addStretch();
    column->addWidget(rowWidget);
    secondWidget = new QWidget(outer);
    auto* box = new QHBoxLayout(secondWidget);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(10);
    rowWidget = secondWidget;
    row = box;
  }

  // The lambda copies rowWidget, so it has to be defined after the switch to the second line;
  // defined earlier, it would give its sliders the first line as their parent. Unlike
  // makeAttrSliderRow(), it tells onValue whether to commit and pushes no snapshot itself.
  auto sliderRow = [this, rowWidget](const QString& glyphKey, const QString& tooltip, int min,
                                     int max, int step, int value, const QString& suffix,
                                     std::function<void(int, bool)> onValue) {
    auto* holder = new QWidget(rowWidget);
    auto* box = new QHBoxLayout(holder);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(4);
    auto* icon = new QLabel(holder);
    icon->setPixmap(glyph(glyphKey, 18).pixmap(QSize(18, 18), QIcon::Normal, QIcon::Off));
    icon->setFixedSize(18, 18);
    icon->setToolTip(tooltip);
    auto* slider = new QSlider(Qt::Horizontal, holder);
    slider->setRange(min, max);
    slider->setSingleStep(step);
    slider->setPageStep(step);
    // Set before connecting, so that clamping a value outside the range does not write it to the
    // model.
    slider->setValue(qBound(min, value, max));
    if (m_panelMode) {
      holder->setFixedWidth(m_panelWidth);
      slider->setMinimumWidth(60);
      slider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    } else {
      slider->setFixedWidth(80);
    }
    slider->setFocusPolicy(Qt::NoFocus);
    auto* label = new QLabel(QString::number(slider->value()) + suffix, holder);
    label->setMinimumWidth(36);
    box->addWidget(icon);
    box->addWidget(slider);
    box->addWidget(label);
    // While the slider is held down the value goes out uncommitted; a wheel step or groove click
    // commits at once.
    connect(slider, &QSlider::valueChanged, this, [this, slider, label, suffix, onValue](int v) {
      label->setText(QString::number(v) + suffix);
      onValue(v, !slider->isSliderDown());
      emit previewChanged();
    });
    // The release sends the final value once more, this time committed, since the moves of the
    // drag were not.
    connect(slider, &QSlider::sliderReleased, this, [this, slider, onValue] {
      onValue(slider->value(), true);
      emit previewChanged();
    });
    return holder;
  };
  // The model holds a fraction and the slider shows percent: 0.35 appears as 35, and moving to 40
  // stores 0.4. The lower end is 5 percent, so the slider cannot make the watermark vanish.
  row->addWidget(
      sliderRow(QStringLiteral("opacity"), tr("透明度"), 5, 100, 5,
                rounded(m_model->watermarkOpacity() * 100), QStringLiteral("%"),
                [this](int v, bool commit) { m_model->setWatermarkOpacity(v / 100.0, commit); }));
  // The step of 2 applies to wheel and groove clicks; dragging can still stop on odd sizes.
  row->addWidget(sliderRow(
      QStringLiteral("fontSize"), tr("字号"), 10, 100, 2, rounded(m_model->watermarkFontSize()),
      QString(), [this](int v, bool commit) { m_model->setWatermarkFontSize(v, commit); }));
  row->addWidget(makeFontCombo());
  // In a panel the row is a flow layout, the cast gives null and no stretch is added.
  if (auto* box = qobject_cast<QHBoxLayout*>(row)) box->addStretch();
  column->addWidget(rowWidget);
  return outer;
}

// ---- per-tool layouts

void AttributeBar::buildToolControls()
{
  // Fills the layout for the current tool. rebuild() must have emptied the layout first, because
  // this only appends. The callbacks keep the plain model pointer, so the editor has to outlive
  // these controls. Where a choice decides which other controls appear, the refresh after a pick
  // in makeSegmentTrack() runs this again.
  AnnotationEditor* model = m_model;
  const QColor ink = m_theme.toolIcon;
  auto add = [this](QWidget* widget) { m_layout->addWidget(widget); };
  auto colorRow = [this, add] { add(makeSwatches()); };
  const QList<SegmentItem> shapeItems{
      {tr("矩形"), 0, glyph(QStringLiteral("rect"), 22), QStringLiteral("rect")},
      {tr("圆形"), 1, glyph(QStringLiteral("circle"), 22), QStringLiteral("circle")}};

  switch (m_tool) {
    case ToolRect:
    case ToolCircle:
      // The shape is a change of tool, not a setting, so the model is not touched: the signal asks
      // the owner to switch. The refresh that follows draws the segment from m_tool, so without a
      // setTool() call the old shape stays selected.
      add(makeSegmentTrack(shapeItems, m_tool == ToolCircle ? 1 : 0, [this](int v) {
        emit toolVariantChanged(v == 1 ? ToolCircle : ToolRect);
      }));
      addSeparator();
      add(makeWidthRow());
      addSeparator();
      colorRow();
      break;
    case ToolLine:
    case ToolArrow: {
      const QList<QPair<QString, QString>> styles{{tr("箭头"), QStringLiteral("arrowStandard")},
                                                  {tr("楔形"), QStringLiteral("arrowWedge")},
                                                  {tr("空心"), QStringLiteral("arrowOutline")},
                                                  {tr("直线"), QStringLiteral("arrowLine")},
                                                  {tr("双向"), QStringLiteral("arrowDouble")}};
      QList<SegmentItem> items;
      // The position in the list is used as the icon number, the button value and the ArrowStyle
      // value, so the order of the styles must match the enum.
      for (int i = 0; i < styles.size(); ++i)
        items.append({styles.at(i).first, i, arrowStyleIcon(i, ink, 22), styles.at(i).second});
      add(makeSegmentTrack(items, model->arrowStyle(), [model](int v) {
        model->setArrowStyle(static_cast<ArrowStyle>(qBound(0, v, 4)));
      }));
      addSeparator();
      add(makeWidthRow());
      addSeparator();
      colorRow();
      break;
    }
    case ToolPen:
      add(makeWidthRow());
      addSeparator();
      colorRow();
      break;
    case ToolMarker: {
      const QList<SegmentItem> items{
          {tr("画笔"), 0, glyph(QStringLiteral("freehand"), 22), QStringLiteral("freehand")},
          {tr("区域"), 1, glyph(QStringLiteral("markerRect"), 22), QStringLiteral("markerRect")}};
      add(makeSegmentTrack(items, model->markerMode() == MarkerBox ? 1 : 0, [model](int v) {
        model->setMarkerMode(v == 1 ? MarkerBox : MarkerFreehand);
      }));
      // The whole-line switch needs recognised text, so it appears only when a provider for text
      // areas is set, and only for freehand marking. Picking the other mode rebuilds the bar
      // without it.
      if (model->markerMode() == MarkerFreehand && model->textRectsProvider) {
        addSeparator();
        add(makeToggle(
            QStringLiteral("snapLine"), tr("智能整行：划过文字自动标记整行（需要文字识别）"),
            glyph(QStringLiteral("snapLine"), 22), model->smartMarker(),
            [model](bool on) { model->setSmartMarker(on); }, tr("智能整行")));
      }
      addSeparator();
      add(makeWidthRow());
      addSeparator();
      colorRow();
      break;
    }
    // The eraser has nothing to set, so the bar shows only a hint.
    case ToolEraser:
      add(makeHintPill(QStringLiteral("eraserHint"), tr("点击或拖动，擦除碰到的标注")));
      break;
    case ToolSequence: {
      auto* styles = new SettingsComboBox(this);
      styles->setTheme(m_theme);
      styles->setMinimumWidth(76);
      const QList<QPair<QString, int>> types{
          {tr("1 2 3"), NumberArabic},        {tr("A B C"), NumberUpperLetter},
          {tr("a b c"), NumberLowerLetter},   {tr("一 二 三"), NumberChinese},
          {tr("I II III"), NumberRomanUpper}, {tr("i ii iii"), NumberRomanLower}};
      for (const auto& type : types) styles->addItem(type.first, type.second);
      // The list stores the enum as an integer and is searched by that value, so its order is free
      // to differ from the enum.
      const int currentType = styles->findData(int(model->numberType()));
      styles->setCurrentIndex(currentType >= 0 ? currentType : 0);
      connect(styles, &QComboBox::activated, this, [this, styles, model](int index) {
        model->setNumberType(static_cast<NumberType>(styles->itemData(index).toInt()));
        emit attributesChanged();
      });
      add(styles);

      auto* number = new SeqValueEdit(this);
      number->setObjectName(QStringLiteral("seqValue"));
      // Together with the three-character limit this keeps the input between 1 and 999. The
      // validator is owned by the field and goes with it.
      number->setValidator(new QIntValidator(1, 999, number));
      number->setMaxLength(3);
      number->setAlignment(Qt::AlignCenter);
      number->setFixedSize(64, 36);
      number->setFocusPolicy(Qt::ClickFocus);
      number->setPlaceholderText(QStringLiteral("#"));
      number->setToolTip(
          tr("序号：改了之后，后面的序号自动顺延（没选中序号时 = 下一个要放的序号）"));
      number->setStyleSheet(
          QStringLiteral("QLineEdit#seqValue { background: %1; border: 1px solid %3; "
                         "border-radius: 10px; color: %2; font-size: 14px; font-weight: 600; "
                         "selection-background-color: %4; selection-color: #FFFFFF; }"
                         "QLineEdit#seqValue:focus { border: 1px solid %4; }")
              .arg(m_theme.dark ? QStringLiteral("rgba(255,255,255,0.06)")
                                : QStringLiteral("rgba(0,0,0,0.04)"),
                   rgbaText(m_theme.toolIcon), rgbaText(m_theme.toolDivider),
                   rgbaText(m_theme.accent)));
      // Set by code, this text does not count as an edit, so filling the field changes nothing in
      // the model.
      number->setText(QString::number(model->currentSequenceNumber()));
      // A field emptied while typing fails the conversion and leaves the model alone. The preview
      // is announced only when setSequenceNumber() returns true.
      connect(number, &QLineEdit::textEdited, this, [this, model](const QString& text) {
        bool ok = false;
        const int n = text.toInt(&ok, 10);
        if (ok && model->setSequenceNumber(n)) emit previewChanged();
      });
      // After the snapshot the field is filled from the model again, so it shows the number that
      // is really in force.
      connect(number, &QLineEdit::editingFinished, this, [model, number] {
        model->pushSnapshot();
        number->setText(QString::number(model->currentSequenceNumber()));
      });
      // Gives the number field the same Escape and Return handling as the watermark text.
      number->installEventFilter(this);
      add(number);
      addSeparator();
      add(makeAttrSliderRow(
          QStringLiteral("fontSize"), tr("字号"), 8, 96, rounded(model->baseFontSize()),
          [model](int v) { model->previewFontSize(v); }, true, QString()));
      addSeparator();
      colorRow();
      break;
    }
    case ToolMosaic:
    case ToolMosaicPen: {
      const QList<SegmentItem> items{
          {tr("马赛克"), 0, glyph(QStringLiteral("mosaicBlocks"), 22), QStringLiteral("mosaic")},
          {tr("模糊"), 1, glyph(QStringLiteral("blurDrop"), 22), QStringLiteral("blur")}};
      add(makeSegmentTrack(items, model->mosaicMode() == MosaicBlur ? 1 : 0, [model](int v) {
        model->setMosaicMode(v == 1 ? MosaicBlur : MosaicPixelate);
      }));
      addSeparator();
      // The two modes have separate strengths in the model, so only the slider of the active mode
      // is built: 1 to 20 for blur, 5 to 40 for blocks. Picking the other mode rebuilds the bar
      // and swaps them.
      if (model->mosaicMode() == MosaicBlur)
        add(makeAttrSliderRow(
            QStringLiteral("strength"), tr("模糊强度"), 1, 20, rounded(model->blurIntensity()),
            [model](int v) { model->setBlurIntensity(v); }, true, QString()));
      else
        add(makeAttrSliderRow(
            QStringLiteral("blockSize"), tr("马赛克块大小"), 5, 40,
            rounded(model->mosaicIntensity()), [model](int v) { model->setMosaicIntensity(v); },
            true, QString()));
      break;
    }
    case ToolSmartErase: {
      const QList<SegmentItem> items{
          {tr("只删主体，保留框内的背景"), 0, glyph(QStringLiteral("eraseSubject"), 22),
           QStringLiteral("eraseSubject")},
          {tr("整个框都补掉"), 1, glyph(QStringLiteral("eraseBox"), 22),
           QStringLiteral("eraseBox")}};
      add(makeSegmentTrack(items, model->smartEraseWholeBox() ? 1 : 0,
                           [model](int v) { model->setSmartEraseWholeBox(v == 1); }));
      break;
    }
    case ToolSpotlight: {
      add(makeSegmentTrack(shapeItems, model->spotlightRound() ? 1 : 0,
                           [model](int v) { model->setSpotlightRound(v == 1); }));
      addSeparator();
      // Static, because the click handler below reads the table long after this call has returned.
      static const double levels[] = {0.4, 0.6, 0.8};
      int selected = 1;
      // Selects the level nearest to the model's value, which need not be one of the three. For
      // 0.75 the middle level is 0.15 away and the last one 0.05, so the last is chosen; an equal
      // distance keeps the earlier choice. The model's value itself is not changed.
      for (int v = 0; v < 3; ++v) {
        if (std::abs(levels[v] - model->spotlightDim()) <
            std::abs(levels[selected] - model->spotlightDim()))
          selected = v;
      }
      const QList<SegmentItem> items{
          {tr("淡"), 0, glyph(QStringLiteral("dim1"), 22), QStringLiteral("dim1")},
          {tr("中"), 1, glyph(QStringLiteral("dim2"), 22), QStringLiteral("dim2")},
          {tr("深"), 2, glyph(QStringLiteral("dim3"), 22), QStringLiteral("dim3")}};
      add(makeSegmentTrack(items, selected,
                           [model](int v) { model->setSpotlightDim(levels[qBound(0, v, 2)]); }));
      break;
    }
    case ToolWatermark:
      add(makeWatermarkPanel());
      addSeparator();
      colorRow();
      // Hidden widgets do not count in a layout's size hint; the rebuild shows them anyway.
      for (int i = 0; i < m_layout->count(); ++i) {
        if (QWidget* widget = m_layout->itemAt(i)->widget()) widget->show();
      }
      // Drops the cached size, so that the width measured next includes the widgets just shown.
      m_layout->invalidate();
      // The one-line version is built first and measured. In a host 800 wide the room is 792, so a
      // hint of 850 discards these controls and builds them again on two lines. Panels wrap by
      // themselves and skip the test.
      if (!m_panelMode && m_layout->sizeHint().width() > barRoom()) {
        clearLayout();
        add(makeWatermarkPanel(true));
        addSeparator();
        colorRow();
      }
      break;
    case ToolMagnifier: {
      add(makeSegmentTrack(shapeItems, model->magnifierRound() ? 1 : 0,
                           [model](int v) { model->setMagnifierRound(v == 1); }));
      addSeparator();
      auto* pill = new QWidget(this);
      auto* row = new QHBoxLayout(pill);
      row->setContentsMargins(10, 0, 10, 0);
      row->setSpacing(4);
      auto* icon = new QLabel(pill);
      icon->setPixmap(
          glyph(QStringLiteral("zoom"), 18).pixmap(QSize(18, 18), QIcon::Normal, QIcon::Off));
      icon->setFixedSize(18, 18);
      // Display only, with one decimal, so a zoom of 2 reads "2.0×". It is read when the bar is
      // built, so a later zoom change appears after the next refresh().
      auto* text = new QLabel(QStringLiteral("%1×").arg(model->magnifierZoom(), 0, 'f', 1), pill);
      text->setStyleSheet(QStringLiteral("font-size: 14px; font-weight: 500; color: %1;")
                              .arg(rgbaText(m_theme.toolIcon)));
      row->addWidget(icon);
      row->addWidget(text);
      pill->setObjectName(QStringLiteral("attrValuePill"));
      pill->setAttribute(Qt::WA_StyledBackground);
      pill->setFixedHeight(36);
      pill->setToolTip(tr("在画面上滚轮调整放大倍数"));
      pill->setStyleSheet(
          QStringLiteral("QWidget#attrValuePill { background: %1; border-radius: 10px; }")
              .arg(m_theme.dark ? QStringLiteral("rgba(255,255,255,0.08)")
                                : QStringLiteral("rgba(0,0,0,0.05)")));
      add(pill);
      add(makeThicknessCapsule());
      addSeparator();
      colorRow();
      break;
    }
    case ToolText: {
      // Works on the base size, like the sequence tool's slider, but starts at 12 instead of 8.
      add(makeAttrSliderRow(
          QStringLiteral("fontSize"), tr("字号"), 12, 96, rounded(model->baseFontSize()),
          [model](int v) { model->previewFontSize(v); }, true, QString()));
      addSeparator();
      const QList<SegmentItem> items{
          {tr("标准"), 0, glyph(QStringLiteral("textStd"), 22), QStringLiteral("textStd")},
          {tr("描边"), 1, glyph(QStringLiteral("textBorder"), 22), QStringLiteral("textBorder")},
          {tr("背景"), 2, glyph(QStringLiteral("textBg"), 22), QStringLiteral("textBg")},
          {tr("圆角"), 3, glyph(QStringLiteral("textRound"), 22), QStringLiteral("textRound")}};
      // The item values are cast straight to TextStyle, so their numbering has to follow the enum;
      // the bound keeps the cast within its four values.
      add(makeSegmentTrack(items, model->textStyle(), [model](int v) {
        model->setTextStyle(static_cast<TextStyle>(qBound(0, v, 3)));
      }));
      addSeparator();
      add(makeFontCombo());
      addSeparator();
      colorRow();
      break;
    }
    // ToolNone does not get this far, since rebuild() hides the bar before calling here.
    default:
      break;
  }
}

}  // namespace dravik::ui
