/*
 * Builds the settings window, a sidebar with a profile header beside a stack of nine pages, and
 * keeps its controls in step with the SettingsStore. A change made here goes through applyConfig,
 * which edits a copy of the configuration and hands it to the store. The store's changed signal
 * leads back to onStoreChanged, which reloads the controls through syncFromConfig and restyles the
 * window through applyStyle. The shared flag m_syncing breaks the loop in both directions: it
 * stops loaded values from being written back, and the window's own writes from reloading the
 * controls. Account, permission, updater and detector objects are handed in through setters, each
 * of which refreshes the part of the window that depends on it.
 */
#include "settings/settingswindow.h"

#include "account/iaccountservice.h"
#include "core/settingsstore.h"
#include "platform/iautostart.h"
#include "platform/ielementdetector.h"
#include "platform/iupdater.h"
#include "settings/accountbadges.h"
#include "toolbars/toolbarlayouteditor.h"
#include "ui/kit/hotkeyedit.h"
#include "ui/kit/settingscard.h"
#include "ui/kit/settingscombobox.h"
#include "ui/kit/sidebarbutton.h"
#include "ui/kit/toggleswitch.h"
#include "ui/kit/windowchrome.h"
#include "ui/kit/windowdragbar.h"

#include <algorithm>

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace dravik::ui {

namespace {

// A page scrolls down only: it is never narrower than its rows need, so that no row reaches
// past the window's edge in a language whose texts run long.
class PageScroll : public QScrollArea {
 public:
  using QScrollArea::QScrollArea;
  // Only the width is raised, so the page can still shrink in height and scroll. Content needing
  // 600 pixels with a 10 pixel bar and no frame asks for 610. The window's layout passes this on
  // to fitMinimumWidth.
  QSize minimumSizeHint() const override
  {
    QSize hint = QScrollArea::minimumSizeHint();
    // There is no widget until setWidget has run, and until then the plain hint stands.
    if (widget())
      hint.setWidth(std::max(hint.width(), widget()->minimumSizeHint().width() +
                                               verticalScrollBar()->sizeHint().width() +
                                               2 * frameWidth()));
    return hint;
  }
};

// Height of the top strip, shared by the window chrome and the drag strip so that both cover the
// same area.
constexpr int kTitleStrip = 32;

// Selects the item whose data equals the value; the first item when none does.
void selectByData(SettingsComboBox* combo, const QVariant& value)
{
  if (!combo) return;
  // findData returns -1 for a value that is not in the list, and max lifts that to index 0. During
  // syncFromConfig the m_syncing flag keeps applyConfig from storing this fallback over the real
  // setting.
  combo->setCurrentIndex(
      std::max(combo->findData(value, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive),
               0));
}

// Accepts null so that syncFromConfig can run when a page has not created a given switch.
void setChecked(ToggleSwitch* toggle, bool on)
{
  if (toggle) toggle->setChecked(on);
}

}  // namespace

// The store is read at once and must not be null; autoStart may be null, and syncFromConfig then
// uses the stored value. The order of the steps matters: the theme is needed by the chrome, the
// controls must exist before they are filled, and the style must be applied before widths are
// measured.
SettingsWindow::SettingsWindow(SettingsStore* store, platform::IAutoStart* autoStart,
                               QWidget* parent)
    : QWidget(parent), m_store(store), m_autoStart(autoStart)
{
  m_theme = themeFromSetting(store->config().theme);
  setObjectName(QStringLiteral("settingsWindow"));
  // A plain QWidget subclass does not paint a style sheet background without this attribute.
  setAttribute(Qt::WA_StyledBackground);
  setWindowTitle(tr("Dravik 设置"));
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  m_chrome = WindowChrome::install(this, m_theme, kTitleStrip);
  resize(920, 660);
  setMinimumSize(kMinimumWidth, 500);

  m_accountRefreshTimeout = new QTimer(this);
  m_accountRefreshTimeout->setObjectName(QStringLiteral("accountRefreshTimeout"));
  // Ends a refresh that has had no answer within the interval, reporting it as a failure with the
  // code "network". Being single-shot, it must be started anew for each refresh.
  m_accountRefreshTimeout->setSingleShot(true);
  m_accountRefreshTimeout->setInterval(kRefreshTimeoutMs);
  connect(m_accountRefreshTimeout, &QTimer::timeout, this,
          [this] { finishButtonRefresh(false, QStringLiteral("network")); });

  buildSidebar();
  syncFromConfig();
  applyStyle();
  // Comes after applyStyle because the style sheet sets fonts and paddings, which change how wide
  // the rows are.
  fitMinimumWidth();
  // Connected last, so that no store change can reach the handlers while the controls are still
  // being built.
  connect(m_store, &SettingsStore::changed, this, &SettingsWindow::onStoreChanged);
}

SettingsWindow::~SettingsWindow() = default;

void SettingsWindow::fitMinimumWidth()
{
  // The usual smallest width, more where a page's rows need it in this language.
  if (!layout()) return;
  // Layouts cache their size hints. Without dropping the cache, the width could be computed from
  // texts or fonts that have since changed.
  layout()->invalidate();
  setMinimumWidth(std::max(kMinimumWidth, layout()->totalMinimumSize().width()));
}

// The window is only the first parent: adding the switch to a layout moves it to that layout's
// widget. The list lets applyStyle hand each new theme to the switch, so a switch created
// elsewhere would keep its old colours.
ToggleSwitch* SettingsWindow::makeToggle(const QString& objectName)
{
  auto* toggle = new ToggleSwitch(this);
  toggle->setObjectName(objectName);
  m_switches.append(toggle);
  return toggle;
}

// Listed in m_combos for the same reason as the switches: applyStyle passes the theme on through
// that list.
SettingsComboBox* SettingsWindow::makeCombo(const QString& objectName)
{
  auto* combo = new SettingsComboBox(this);
  combo->setObjectName(objectName);
  combo->setMinimumWidth(150);
  m_combos.append(combo);
  return combo;
}

// The object name does two jobs: the style sheet selects by it, and makePage reads it to choose
// the spacing around the title.
QLabel* SettingsWindow::makeSectionTitle(const QString& text)
{
  auto* label = new QLabel(text, this);
  label->setObjectName(QStringLiteral("sectionTitle"));
  return label;
}

SettingsCard* SettingsWindow::makeCard()
{
  auto* card = new SettingsCard(this);
  m_settingsCards.append(card);
  return card;
}

// Hints have no object name; applyStyle colours them one by one through m_hintLabels.
QLabel* SettingsWindow::makeHint(const QString& text)
{
  auto* label = new QLabel(text, this);
  label->setWordWrap(true);
  m_hintLabels.append(label);
  return label;
}

// Puts the title above the scroll area, so it stays in place while the items move. The items are
// reparented into the page's content widget, which then owns them, and appear in list order.
QWidget* SettingsWindow::makePage(const QString& title, const QList<QWidget*>& items)
{
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(24, 18, 20, 0);
  layout->setSpacing(0);
  auto* titleLabel = new QLabel(title, page);
  titleLabel->setObjectName(QStringLiteral("pageTitle"));
  layout->addWidget(titleLabel);
  layout->addSpacing(14);

  auto* scroll = new PageScroll(page);
  scroll->setObjectName(QStringLiteral("pageScroll"));
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  // With no horizontal bar, anything too wide would be cut off unreachably. PageScroll's minimum
  // width is what prevents that.
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->viewport()->setObjectName(QStringLiteral("pageViewport"));
  auto* content = new QWidget(scroll);
  content->setObjectName(QStringLiteral("pageContent"));
  auto* contentLayout = new QVBoxLayout(content);
  contentLayout->setContentsMargins(0, 0, 4, 24);
  contentLayout->setSpacing(0);
  const QString section = QStringLiteral("sectionTitle");
  for (int i = 0; i < items.size(); ++i) {
    QWidget* item = items[i];
    // The gap depends on the neighbours: 20 before a section title, 8 after one, 12 otherwise.
    // Title, card, card, title gives 0, 8, 12, 20. The title test comes first, so two titles in a
    // row are 20 apart.
    if (i > 0) {
      if (item->objectName() == section)
        contentLayout->addSpacing(20);
      else if (items[i - 1]->objectName() == section)
        contentLayout->addSpacing(8);
      else
        contentLayout->addSpacing(12);
    }
    contentLayout->addWidget(item);
  }
  // Takes up the spare height, so that a short page keeps its rows at the top instead of spreading
  // them out.
  contentLayout->addStretch(1);
  scroll->setWidget(content);
  layout->addWidget(scroll, 1);
  return page;
}

// The way for controls to write settings. The change function gets a full copy of the current
// configuration, so fields it leaves alone keep their values. Calls made while m_syncing is set
// are dropped, because then a control is being filled by code and not changed by the user.
void SettingsWindow::applyConfig(const std::function<void(SettingsConfig&)>& change)
{
  if (m_syncing) return;
  SettingsConfig copy = m_store->config();
  change(copy);
  // If the store emits changed from within update, onStoreChanged sees the flag and does not
  // refill the controls. Otherwise each keystroke in a text field could reset its text and move
  // the cursor.
  m_syncing = true;
  m_store->update(copy);
  m_syncing = false;
}

// Reads the configuration from the store again instead of using the argument. The style is applied
// even for the window's own changes, since the theme may be what was changed.
void SettingsWindow::onStoreChanged(const SettingsConfig&)
{
  if (!m_syncing) syncFromConfig();
  applyStyle();
}

// Creates the whole content of the window. The labels, the sidebar buttons and the pages share one
// index, so adding or moving a page means changing the label list, the loop count, the addWidget
// order and the fixed index 7 of the profile header together.
void SettingsWindow::buildSidebar()
{
  auto* root = new QHBoxLayout(this);
  root->setContentsMargins(4, 6, 0, 6);
  root->setSpacing(0);

  // The strip is not in the layout. It lies over the sidebar and the pages, so its position is set
  // by hand here and again in resizeEvent.
  m_dragStrip = new WindowDragBar(this);
  m_dragStrip->setObjectName(QStringLiteral("dragStrip"));
  m_dragStrip->setGeometry(0, 0, width(), kTitleStrip);

  m_sidebar = new QWidget(this);
  m_sidebar->setObjectName(QStringLiteral("sidebar"));
  m_sidebar->setAttribute(Qt::WA_StyledBackground);
  m_sidebar->setFixedWidth(204);
  auto* side = new QVBoxLayout(m_sidebar);
  side->setContentsMargins(12, 10, 12, 14);
  side->setSpacing(3);

  m_profileHeader = new QPushButton(m_sidebar);
  m_profileHeader->setObjectName(QStringLiteral("profileHeader"));
  m_profileHeader->setCursor(Qt::PointingHandCursor);
  m_profileHeader->setFocusPolicy(Qt::NoFocus);
  m_profileHeader->setFlat(true);
  // The style sheet in applyStyle repeats this 64 as minimum and maximum height, overriding the 22
  // pixel minimum of ordinary buttons. Both places must agree.
  m_profileHeader->setFixedHeight(64);
  auto* header = new QHBoxLayout(m_profileHeader);
  header->setContentsMargins(8, 6, 8, 6);
  header->setSpacing(10);
  m_headerAvatar = new QLabel(m_profileHeader);
  m_headerAvatar->setFixedSize(44, 44);
  header->addWidget(m_headerAvatar);
  auto* names = new QVBoxLayout;
  names->setSpacing(1);
  m_headerName = new QLabel(m_profileHeader);
  m_headerName->setObjectName(QStringLiteral("headerName"));
  // The name comes from the account service: shown as text, never interpreted.
  m_headerName->setTextFormat(Qt::PlainText);
  m_headerSub = new QLabel(m_profileHeader);
  m_headerSub->setObjectName(QStringLiteral("headerSub"));
  // The labels cover most of the button. Letting the mouse through makes a click on the picture or
  // the name count as a click on the button.
  for (QLabel* label : {m_headerAvatar, m_headerName, m_headerSub})
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
  names->addStretch(1);
  names->addWidget(m_headerName);
  names->addWidget(m_headerSub);
  names->addStretch(1);
  header->addLayout(names, 1);
  // Index 7 is the account page, the eighth entry of the labels and of the pages below.
  connect(m_profileHeader, &QPushButton::clicked, this, [this] { setCurrentPage(7); });

  side->addWidget(m_profileHeader);
  side->addSpacing(14);
  // QT_TR_NOOP only marks the texts for the translation tools; the lookup happens in tr when the
  // buttons are made.
  const char* labels[] = {QT_TR_NOOP("通用"),   QT_TR_NOOP("截图"),       QT_TR_NOOP("保存"),
                          QT_TR_NOOP("贴图"),   QT_TR_NOOP("录屏"),       QT_TR_NOOP("指南"),
                          QT_TR_NOOP("快捷键"), QT_TR_NOOP("账号与授权"), QT_TR_NOOP("关于")};
  for (int i = 0; i < 9; ++i) {
    auto* button = new SidebarButton(i, tr(labels[i]), m_sidebar);
    m_sidebarButtons.append(button);
    side->addWidget(button);
    connect(button, &QAbstractButton::clicked, this, [this, i] { setCurrentPage(i); });
  }
  side->addStretch(1);
  refreshProfileHeader();

  root->addWidget(m_sidebar);
  m_pages = new QStackedWidget(this);
  m_pages->setObjectName(QStringLiteral("pages"));
  root->addWidget(m_pages, 1);
  // The order of these calls fixes the page indices and must match the labels above.
  m_pages->addWidget(buildGeneral());
  m_pages->addWidget(buildCapture());
  m_pages->addWidget(buildSave());
  m_pages->addWidget(buildPin());
  m_pages->addWidget(buildRecording());
  m_pages->addWidget(buildSteps());
  m_pages->addWidget(buildHotkeys());
  m_pages->addWidget(buildAccount());
  m_pages->addWidget(buildAbout());
  // The stack shows its first page by itself, so the first button is checked to match.
  m_sidebarButtons.first()->setChecked(true);
  // Siblings created later lie on top, so the strip is raised once everything else exists.
  m_dragStrip->raise();
}

// Selects the page and its button together. An index outside the stack, such as -1 or 9 with nine
// pages, is ignored and the current page stays.
void SettingsWindow::setCurrentPage(int index)
{
  if (index < 0 || index >= m_pages->count()) return;
  m_pages->setCurrentIndex(index);
  m_sidebarButtons[index]->setChecked(true);
}

int SettingsWindow::currentPage() const
{
  return m_pages->currentIndex();
}

// Fills the header for one of two states, signed in or signed out. It also runs from applyStyle,
// because the avatar's fill is the accent colour and the name is measured in the styled font.
void SettingsWindow::refreshProfileHeader()
{
  if (!m_profileHeader) return;
  const qreal dpr = devicePixelRatioF();
  if (m_accountService && m_accountService->isSignedIn()) {
    const QString email = m_accountService->email();
    QString name = m_accountService->displayName();
    // Without a display name, the part of the email before the @ is used, or the whole text if it
    // has no @.
    if (name.isEmpty()) name = email.section(QLatin1Char('@'), 0, 0);
    // Measured in the name's own font, which the style sheet makes larger than the line below.
    m_headerName->ensurePolished();
    // The limit of 104 comes from the fixed sizes: a 204 sidebar less 24 of margins, 16 of header
    // margins, the 44 avatar and 10 of spacing leaves 110. The tooltip below keeps the full name.
    m_headerName->setText(
        QFontMetrics(m_headerName->font()).elidedText(name, Qt::ElideRight, 104));
    m_headerSub->clear();
    m_profileHeader->setToolTip(QStringLiteral("%1\n%2").arg(name, email));
    // Without a picture, avatarPixmap draws a letter, taken from the name or, if that is still
    // empty, from the email.
    m_headerAvatar->setPixmap(avatarPixmap(m_accountService->avatar(),
                                           name.isEmpty() ? email : name, 44, dpr,
                                           m_theme.accent));
    return;
  }
  m_headerName->setText(QStringLiteral("Dravik"));
  m_headerSub->setText(tr("未登录"));
  m_profileHeader->setToolTip(tr("登录账号后即可使用云空间。"));
  m_headerAvatar->setPixmap(appIconPixmap(44, dpr));
}

// Loads the stored settings into the controls. Setting a control can fire its change signal, so
// m_syncing stays set from the first line to the last to make applyConfig ignore those. An early
// return added in between would leave the flag set, and later edits would be dropped silently.
void SettingsWindow::syncFromConfig()
{
  m_syncing = true;
  const SettingsConfig c = m_store->config();

  // General.
  setChecked(m_autoStartSwitch, m_autoStart ? m_autoStart->isEnabled() : c.autoStart);
  selectByData(m_themeCombo, c.theme);
  selectByData(m_languageCombo, c.language);
  // The item order carries the meaning here: index 0 is normal, index 1 reversed.
  if (m_wheelCombo) m_wheelCombo->setCurrentIndex(c.wheelZoomReversed ? 1 : 0);

  // Capture.
  setChecked(m_autoDetectWindow, c.autoDetectWindow);
  setChecked(m_detectUiElements, c.detectUiElements);
  // Element detection depends on window detection. Its switch is greyed out while that is off but
  // still shows its stored value.
  if (m_detectUiElements) m_detectUiElements->setEnabled(c.autoDetectWindow);
  setChecked(m_magnifier, c.showMagnifier);
  setChecked(m_colorPicker, c.showColorPicker);
  selectByData(m_colorFormat, c.colorFormat);
  setChecked(m_cursor, c.captureMousePointer);
  setChecked(m_operationTips, c.showOperationTips);
  setChecked(m_toolbarText, c.showToolbarText);
  setChecked(m_saveHistory, c.saveHistory);
  setChecked(m_sourceUrl, c.recordSourceUrl);
  setChecked(m_historyOcr, c.historyOcrIndex);
  selectByData(m_historyRetention, c.historyRetentionDays);
  selectByData(m_historyMax, c.historyMaxMegabytes);
  if (m_toolbarEditor) m_toolbarEditor->setConfig(c.toolbarConfig);
  refreshElementStatus();

  // Save: the folder first, so that the direct-save switch is judged against it.
  // Long texts show their beginning, not wherever the cursor of setText leaves them.
  if (m_savePath) {
    m_savePath->setText(c.savePath);
    m_savePath->setCursorPosition(0);
  }
  setChecked(m_saveToSpecifiedPath, c.saveToSpecifiedPath);
  if (m_filename) {
    m_filename->setText(c.filenameFormat);
    m_filename->setCursorPosition(0);
  }
  setChecked(m_filenameUseUtc, c.filenameUseUtc);
  setChecked(m_retinaSuffix, c.retinaSuffix);
  selectByData(m_imageFormat, c.imageFormat);
  setChecked(m_scaleRetinaTo1x, c.scaleRetinaTo1x);
  setChecked(m_addImageBorder, c.addImageBorder);
  selectByData(m_clipboardFormat, c.clipboardFormat);
  updateFilenamePreview();

  // Pin, Recording, Steps.
  if (m_opacity) {
    // The setting is a fraction and the slider counts percent. Rounding matters: 0.29 times 100 is
    // slightly below 29 in double arithmetic, and truncating would show 28. The label reads the
    // slider back, so it shows the value after the slider's range was applied.
    m_opacity->setValue(int(std::lround(c.pinInitialOpacity * 100)));
    m_opacityLabel->setText(QStringLiteral("%1%").arg(m_opacity->value()));
  }
  setChecked(m_clickThrough, c.pinClickThrough);
  setChecked(m_recordSystemAudio, c.recordSystemAudio);
  setChecked(m_recordClickEffect, c.recordClickEffect);
  setChecked(m_recordKeyOsd, c.recordKeyOsd);
  setChecked(m_stepOpenEditor, c.stepOpenEditor);
  setChecked(m_stepMarkClicks, c.stepMarkClicks);
  // A disabled trigger is shown as an empty field, while its combination stays in the
  // configuration.
  if (m_stepKeyTrigger)
    m_stepKeyTrigger->setCombo(c.stepKeyTrigger.enabled ? c.stepKeyTrigger.combo : KeyCombo());

  // Hotkeys.
  for (const HotkeyRow& row : m_hotkeyRows) {
    // Each row holds a pointer to a member of SettingsConfig, so one loop serves all the rows.
    // Disabled bindings appear empty here too.
    const HotkeySetting& binding = c.*(row.field);
    row.edit->setCombo(binding.enabled ? binding.combo : KeyCombo());
  }
  // A non-const copy passed to builtinBinding; it is only read here and then discarded.
  SettingsConfig copy = c;
  for (int i = 0; i < m_builtinEdits.size(); ++i) {
    const HotkeySetting& binding = builtinBinding(copy, i);
    // Unlike the rows above, the combination is shown even when disabled, because a separate
    // switch shows whether it is on.
    m_builtinEdits[i].first->setCombo(binding.combo);
    m_builtinEdits[i].second->setChecked(binding.enabled);
  }

  // Account.
  selectByData(m_shareExpiry, c.cloudShareExpiryDays);
  m_syncing = false;
}

// Applies the stored theme to the whole window. It runs after every store change, not just theme
// changes, so the style sheets are compared before being set. Widgets that take a theme object get
// it through the lists filled by the make functions.
void SettingsWindow::applyStyle()
{
  m_theme = themeFromSetting(m_store->config().theme);
  m_chrome->setTheme(m_theme);
  if (m_toolbarEditor) m_toolbarEditor->setTheme(m_theme);
  const auto rgb = [](const QColor& c) { return c.name(QColor::HexRgb); };
  const auto argb = [](const QColor& c) { return c.name(QColor::HexArgb); };
  // The version under the name is small text: the secondary grey alone falls just short of
  // the contrast small text needs on the light card, so it leans a quarter toward the text.
  const auto mix = [](const QColor& a, const QColor& b, double t) {
    // Blends each channel linearly: with t at 0.25, a channel of 100 mixed with 20 gives 80. The
    // result is opaque, as alpha is not carried over.
    return QColor::fromRgbF(float(a.redF() * (1 - t) + b.redF() * t),
                            float(a.greenF() * (1 - t) + b.greenF() * t),
                            float(a.blueF() * (1 - t) + b.blueF() * t));
  };
  const QColor versionColour = mix(m_theme.textSecondary, m_theme.text, 0.25);
  // The first arg call fills %1 to %9 in one pass and the second fills the lowest ones left, %10
  // and %11. A further colour would be %12, added at the end of the second call.
  const QString sheet =
      QStringLiteral(
          "QWidget#settingsWindow { background: %1; }"
          "QWidget#sidebar { background: %2; border-radius: 14px; }"
          "QLabel#sectionTitle { color: %3; font-size: 14px; font-weight: 700; background: "
          "transparent; }"
          "QPushButton#profileHeader { background: transparent; border: none; border-radius: "
          "10px; padding: 0; text-align: left; min-height: 64px; max-height: 64px; }"
          "QPushButton#profileHeader:hover { background: %6; }"
          "QLabel#headerName { color: %3; font-size: 15px; font-weight: 600; background: "
          "transparent; }"
          "QLabel#headerSub { color: %8; font-size: 12px; background: transparent; }"
          "QLabel#pageTitle { color: %8; font-size: 15px; font-weight: 600; background: "
          "transparent; }"
          "QLabel#aboutName { color: %3; background: transparent; }"
          "QLabel#aboutVersion { color: %11; background: transparent; }"
          "QScrollArea#pageScroll, QWidget#pageViewport, QWidget#pageContent, "
          "QStackedWidget#pages { background: transparent; }"
          "QScrollBar:vertical { background: transparent; width: 10px; margin: 0; }"
          "QScrollBar::handle:vertical { background: rgba(128,128,128,110); border-radius: 3px; "
          "min-height: 30px; margin: 2px 2px; }"
          "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
          "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: "
          "transparent; }"
          "QLineEdit { color: %3; background: %9; border: 1px solid %10; border-radius: 7px; "
          "padding: 4px 8px; min-height: 22px; }"
          "QPushButton { color: %3; background: %4; border: none; border-radius: 7px; padding: "
          "4px 14px; min-height: 22px; }"
          "QPushButton:hover { background: %6; }"
          "QPushButton:disabled { color: %8; }"
          "QSlider::groove:horizontal { height: 4px; background: %5; border-radius: 2px; }"
          "QSlider::sub-page:horizontal { background: %7; border-radius: 2px; }"
          "QSlider::handle:horizontal { background: white; border: 1px solid %5; width: 16px; "
          "height: 16px; margin: -7px 0; border-radius: 8px; }")
          .arg(rgb(m_theme.settingsBackground), rgb(m_theme.settingsSidebar), rgb(m_theme.text),
               argb(m_theme.settingsButton), argb(m_theme.settingsDivider), argb(m_theme.hover),
               rgb(m_theme.accent), argb(m_theme.textSecondary), argb(m_theme.settingsInput))
          .arg(argb(m_theme.settingsInputBorder), rgb(versionColour));
  // Re-setting an equal sheet would re-polish every child for nothing on each settings change.
  const QString full = sheet + accountStyleSheet(m_theme);
  if (styleSheet() != full) setStyleSheet(full);
  // Must follow the style sheet, because the name is shortened to fit using the font the sheet
  // gives it.
  refreshProfileHeader();
  for (SettingsCard* card : m_settingsCards) card->setTheme(m_theme);
  for (SettingsComboBox* combo : m_combos) combo->setTheme(m_theme);
  for (SidebarButton* button : m_sidebarButtons) button->setTheme(m_theme);
  for (ToggleSwitch* toggle : m_switches) toggle->setTheme(m_theme);
  const QString secondary = rgb(m_theme.textSecondary);
  // Skips widgets that do not exist yet and sheets that are unchanged.
  const auto restyle = [](QWidget* widget, const QString& css) {
    if (widget && widget->styleSheet() != css) widget->setStyleSheet(css);
  };
  for (QLabel* hint : m_hintLabels)
    restyle(hint,
            QStringLiteral("color: %1; font-size: 12px; background: transparent;").arg(secondary));
  const QString valueSheet =
      QStringLiteral("color: %1; font-size: 13px; background: transparent;").arg(secondary);
  restyle(m_filenamePreview, valueSheet);
  restyle(m_opacityLabel, valueSheet);
  // The permission rows' "未授权" follows the secondary text colour.
  refreshPermissions();
}

// Takes the errors by row id. A row without an entry gets an empty text, which clears its former
// error. A refusal takes precedence on the label, but the registration error is still stored
// beside it.
void SettingsWindow::setHotkeyErrors(const QHash<QString, QString>& errors)
{
  for (HotkeyRow& row : m_hotkeyRows) {
    row.registrationError = errors.value(row.id);
    row.errorLabel->setText(row.refusal.isEmpty() ? row.registrationError : row.refusal);
  }
}

// Covers three rows by their fixed ids. Since the map has no other entries, the registration
// errors of the remaining rows are cleared as well.
void SettingsWindow::setHotkeyErrors(const QString& capture, const QString& pin,
                                     const QString& stop)
{
  setHotkeyErrors(QHash<QString, QString>{{QStringLiteral("capture"), capture},
                                          {QStringLiteral("pin"), pin},
                                          {QStringLiteral("stop"), stop}});
}

void SettingsWindow::setElementDetector(platform::IElementDetector* detector)
{
  m_elementDetector = detector;
  refreshElementStatus();
}

// Null hides the card and its title. The timer is created once, on the first non-null call, and
// keeps running afterwards; refreshPermissions therefore also runs with null and must cope with
// it.
void SettingsWindow::setPermissions(platform::IPermissions* permissions)
{
  m_permissions = permissions;
  if (m_permissionsCard) {
    m_permissionsCard->setVisible(permissions);
    m_permissionsTitle->setVisible(permissions);
  }
  if (permissions && !m_permissionTimer) {
    m_permissionTimer = new QTimer(this);
    m_permissionTimer->setInterval(1000);
    connect(m_permissionTimer, &QTimer::timeout, this, [this] {
      // Polls once a second, so that a permission changed outside the window shows up, but does no
      // work while the window is hidden.
      if (isVisible()) refreshPermissions();
    });
    m_permissionTimer->start();
  }
  refreshPermissions();
}

// Shows the update controls only for an updater that exists and is enabled. The switch takes its
// state from the updater, not from the stored configuration.
void SettingsWindow::setUpdater(platform::IUpdater* updater)
{
  m_updater = updater;
  const bool available = updater && updater->isEnabled();
  if (m_updateBlock) m_updateBlock->setVisible(available);
  if (available && m_autoCheckUpdates) {
    // Marks the setChecked call as coming from code, so that applyConfig would not take it for an
    // edit by the user.
    m_syncing = true;
    m_autoCheckUpdates->setChecked(updater->automaticChecks());
    m_syncing = false;
  }
}

void SettingsWindow::setAccountService(account::IAccountService* service)
{
  // Done before the pointer is replaced. Otherwise the former service would keep updating this
  // page, and setting the same one twice would run each handler twice.
  if (m_accountService) disconnect(m_accountService, nullptr, this, nullptr);
  m_accountService = service;
  if (service) {
    connect(service, &account::IAccountService::changed, this,
            &SettingsWindow::updateAccountPage);
    connect(service, &account::IAccountService::operationFinished, this,
            &SettingsWindow::onAccountOperationFinished);
    // Called after the connections are made, so that an answer arriving at once is not lost.
    if (service->isSignedIn()) service->refresh();
  }
  // Runs for null as well, so that removing the service also updates the page.
  updateAccountPage();
}

void SettingsWindow::setCloudService(cloud::ICloudService* service)
{
  m_cloudService = service;
}

void SettingsWindow::setFeedbackHandler(std::function<void()> handler)
{
  m_feedbackHandler = std::move(handler);
}

void SettingsWindow::resizeEvent(QResizeEvent* event)
{
  QWidget::resizeEvent(event);
  // The strip may not exist yet when a resize arrives. Being outside the layout, it must be
  // widened by hand.
  if (m_dragStrip) {
    m_dragStrip->setGeometry(0, 0, width(), kTitleStrip);
    m_dragStrip->raise();
  }
}

// Refreshes the account when the user comes back to the window after an account web page was
// opened. The flag is cleared first, so one opening leads to at most one refresh. The event goes
// on to QWidget in either case.
bool SettingsWindow::event(QEvent* event)
{
  if (event->type() == QEvent::WindowActivate && m_accountWebOpened) {
    m_accountWebOpened = false;
    // A clock that was never started allows the refresh; otherwise at least 8001 milliseconds must
    // have passed. Returning after 5000 skips it, and since the flag is already cleared, a later
    // activation does not make up for it.
    if (!m_accountRefreshClock.isValid() || m_accountRefreshClock.elapsed() >= 8001)
      refreshAccount(true);
  }
  return QWidget::event(event);
}

}  // namespace dravik::ui
