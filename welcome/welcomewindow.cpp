/*
 * Builds the first-run page from blocks that are moved between a two-column and a one-column
 * arrangement. relayout() alone fills the two outer layouts, so a setter that replaces a card ends
 * by calling it with the current mode. Permission states are polled while the window is visible.
 * Permission row heights are fitted only after the layouts have run, because wrapped text has no
 * known height before its width is set.
 */
#include "welcome/welcomewindow.h"

#include "core/languageinfo.h"
#include "platform/ipermissions.h"
#include "settings/sitelinks.h"
#include "ui/kit/theme.h"
#include "ui/kit/windowchrome.h"
#include "ui/kit/windowdragbar.h"
#include "welcome/welcomecarousel.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLinearGradient>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace dravik::ui {

namespace {

using platform::PermissionKind;
using platform::PermissionState;

constexpr int kDragBarHeight = 32;

// A feature picture shows the program's own windows, so it is the one made in the language the
// program speaks (whose locale is the default one); English where a language has none.
QString guidePicture(const char* name)
{
  // Starting from "en" covers a locale that matches no supported language. The comparison is
  // exact, so language.locale must be spelled as QLocale::name() gives it, "de_DE" and not "de".
  QString code = QStringLiteral("en");
  const QString locale = QLocale().name();
  for (const LanguageInfo& language : supportedLanguages())
    if (locale == QLatin1String(language.locale)) code = QString::fromLatin1(language.code);
  // A matched language can still lack this one picture: with code "de" and name "guide_pin",
  // ":/guide/de/guide_pin.jpg" is tried first and ":/guide/en/guide_pin.jpg" is the fallback.
  const QString path = QStringLiteral(":/guide/%1/%2.jpg").arg(code, QLatin1String(name));
  return QFile::exists(path) ? path
                             : QStringLiteral(":/guide/en/%1.jpg").arg(QLatin1String(name));
}

QLabel* makeStyledLabel(const QString& text, int pixelSize, bool bold, const char* color,
                        QWidget* parent)
{
  auto* label = new QLabel(text, parent);
  // Each arg() fills the lowest-numbered marker still left, so the calls must stay in the order
  // colour, size, weight.
  label->setStyleSheet(
      QStringLiteral("color: %1; font-size: %2px; font-weight: %3; background: transparent;")
          .arg(QLatin1String(color))
          .arg(pixelSize)
          .arg(bold ? 700 : 400));
  return label;
}

QLabel* makeKeyCap(const QString& text, QWidget* parent)
{
  auto* cap = new QLabel(text, parent);
  cap->setObjectName(QStringLiteral("welcomeKeyCap"));
  cap->setAlignment(Qt::AlignCenter);
  // The minimum keeps a one-letter cap nearly square against its height of 34; longer key names
  // widen it through their text and padding.
  cap->setMinimumWidth(30);
  cap->setFixedHeight(34);
  cap->setStyleSheet(QStringLiteral(
      "color: #1A1A1A; background: #FFFFFF; border: 1px solid #DADDE2; border-radius: 7px; "
      "font-size: 15px; font-weight: 600; padding: 0 11px;"));
  return cap;
}

// The keys named as the tray menu, the Shortcuts page and the overlay's hints name them, the
// same words in every language ("Ctrl", not Qt's German "Strg").
QStringList keyCapsOf(const KeyCombo& combo)
{
  // An empty list tells makeShortcutsCard() that there is nothing to show: it then draws no caps,
  // no note and no warning.
  if (!combo.isValid()) return {};
  return combo.toDisplayString().split(QLatin1Char('+'), Qt::SkipEmptyParts);
}

QFrame* divider(QWidget* parent)
{
  auto* line = new QFrame(parent);
  line->setFixedHeight(1);
  line->setStyleSheet(QStringLiteral("background: #EEF0F3;"));
  return line;
}

}  // namespace

WelcomeWindow::WelcomeWindow(const SettingsConfig& config, QWidget* parent)
    : QWidget(parent), m_config(config)
{
  setObjectName(QStringLiteral("welcomeWindow"));
  setWindowTitle(tr("欢迎使用 Dravik"));
  // Closing only hides the window, so the owner's pointer stays valid and the same object can be
  // shown again.
  setAttribute(Qt::WA_DeleteOnClose, false);
  setWindowFlag(Qt::FramelessWindowHint);
  WindowChrome::install(this, lightTheme(), kDragBarHeight);
  resize(940, 700);
  setMinimumSize(520, 640);

  // The drag bar belongs to no layout, so its geometry is set by hand here and again in
  // resizeEvent(). Siblings created further down stack above it until resizeEvent() raises it once
  // more.
  m_dragBar = new WindowDragBar(this);
  m_dragBar->setGeometry(0, 0, width(), kDragBarHeight);
  m_dragBar->raise();

  m_mainLayout = new QBoxLayout(QBoxLayout::LeftToRight, this);
  m_mainLayout->setContentsMargins(32, 32, 32, 32);
  m_mainLayout->setSpacing(28);

  m_header = new QWidget(this);
  auto* headerLayout = new QHBoxLayout(m_header);
  headerLayout->setContentsMargins(0, 0, 0, 0);
  headerLayout->setSpacing(14);
  auto* icon = new QLabel(m_header);
  icon->setPixmap(appIcon().pixmap(60, 60));
  icon->setFixedSize(60, 60);
  headerLayout->addWidget(icon);
  auto* names = new QVBoxLayout;
  names->setSpacing(3);
  names->addWidget(makeStyledLabel(QStringLiteral("Dravik"), 28, true, "#14161A", m_header));
  names->addWidget(makeStyledLabel(tr("极速桌面截屏工具"), 14, false, "#8A8F98", m_header));
  headerLayout->addLayout(names);
  headerLayout->addStretch(1);

  m_shortcutsCard = makeShortcutsCard();

  m_startButton = new QPushButton(tr("开始使用"), this);
  m_startButton->setObjectName(QStringLiteral("welcomeStart"));
  m_startButton->setCursor(Qt::PointingHandCursor);
  m_startButton->setFixedHeight(54);
  m_startButton->setStyleSheet(QStringLiteral(
      "QPushButton { color: white; font-size: 17px; font-weight: 600; border: none; "
      "border-radius: 27px; background: qlineargradient(x1:0,y1:0,x2:1,y2:0, stop:0 #3A8DFF, "
      "stop:1 #257FF9); }QPushButton:hover { background: #4A97FF; }"));
  connect(m_startButton, &QPushButton::clicked, this, &WelcomeWindow::startRequested);

  m_trayRow = new QWidget(this);
  auto* trayLayout = new QHBoxLayout(m_trayRow);
  trayLayout->setContentsMargins(0, 0, 0, 0);
  QLabel* trayHint =
      makeStyledLabel(tr("Dravik 常驻在系统托盘，点击图标即可截图"), 13, true, "#3A3F47", m_trayRow);
  trayHint->setWordWrap(true);
  trayLayout->addWidget(trayHint, 1);
  auto* manual = new QPushButton(tr("操作手册"), m_trayRow);
  manual->setObjectName(QStringLiteral("welcomeDoc"));
  manual->setFlat(true);
  manual->setCursor(Qt::PointingHandCursor);
  manual->setStyleSheet(QStringLiteral(
      "QPushButton { color: #257FF9; background: transparent; border: none; font-size: 12px; }"));
  // Without a site host there is no manual to open. The explicit hide also survives the show()
  // that relayout() calls on the whole tray row.
  manual->setVisible(!siteHost().isEmpty());
  connect(manual, &QPushButton::clicked, this,
          [] { openSiteUrl(siteUrl(QStringLiteral("/support/"))); });
  trayLayout->addWidget(manual);

  m_carousel = new WelcomeCarousel(this);
  m_carousel->setObjectName(QStringLiteral("welcomeCarousel"));
  // Only the history slide has a second picture and so two frames. The texts and picture paths are
  // resolved here once, in the language in force at construction.
  m_carousel->setSlides({
      {guidePicture("guide_capture"), QString(), tr("随时截图"),
       tr("按下快捷键，截取屏幕任意区域")},
      {guidePicture("guide_annotate"), QString(), tr("丰富标注"),
       tr("矩形 · 箭头 · 画笔 · 文字 · 马赛克 · 序号 · 聚光灯 · 放大镜 · 水印")},
      {guidePicture("guide_pin"), QString(), tr("贴图到桌面"),
       tr("把截图钉在屏幕上，对照查看")},
      {guidePicture("guide_history_prev"),
       guidePicture("guide_history_new"), tr("历史回溯"),
       tr("随时翻回之前的截图")},
      {guidePicture("guide_long_shot"), QString(), tr("长截图"),
       tr("滚动截屏，自动拼成一张长图")},
      {guidePicture("guide_record"), QString(), tr("录屏 / GIF"),
       tr("录制屏幕任意区域，一键导出")},
      {guidePicture("guide_bg_edit"), QString(), tr("图片编辑"),
       tr("智能擦除 · 丰富背景 · 图片拼接")},
      {guidePicture("guide_trim"), QString(), tr("视频编辑"),
       tr("背景 · 光标 · 摄像头 · 按键显示 · 自定义缩放")},
  });

  m_sideColumn = new QWidget(this);
  m_sideColumn->setObjectName(QStringLiteral("welcomeSide"));
  m_sideLayout = new QVBoxLayout(m_sideColumn);
  m_sideLayout->setContentsMargins(0, 0, 0, 0);

  // This must come last, since it adds and shows the blocks made above. With the initial width of
  // 940 it chooses the wide arrangement.
  relayout(width() >= kWideFrom);
}

WelcomeWindow::~WelcomeWindow() = default;

// Refills both layouts from nothing, so it can be called any number of times without piling up
// stretches and spacings. Adding a widget to a layout also gives it that layout's widget as
// parent: the side column when wide, the window itself when narrow.
void WelcomeWindow::relayout(bool wide)
{
  m_wide = wide;
  // Deleting a layout item frees the item only; the widget it stood for lives on and is added
  // again below.
  const auto empty = [](QLayout* layout) {
    while (QLayoutItem* item = layout->takeAt(0)) delete item;
  };
  empty(m_mainLayout);
  empty(m_sideLayout);
  if (wide) {
    m_mainLayout->setDirection(QBoxLayout::LeftToRight);
    m_mainLayout->setSpacing(28);
    m_mainLayout->setContentsMargins(32, 32, 32, 32);
    m_mainLayout->addWidget(m_carousel, 1);
    // The fixed side column leaves all extra width to the carousel: at 940 px it gets 940 - 64 -
    // 28 - 320 = 528, and at the 720 px limit 308.
    m_sideColumn->setFixedWidth(320);
    m_sideColumn->setMaximumHeight(QWIDGETSIZE_MAX);
    m_sideLayout->addWidget(m_header);
    // This stretch and its twin below the cards share the spare height, which centres the cards
    // between the header and the start button.
    m_sideLayout->addStretch(1);
    m_sideLayout->addWidget(m_shortcutsCard);
    if (m_permissionsCard) {
      m_sideLayout->addSpacing(12);
      m_sideLayout->addWidget(m_permissionsCard);
    }
    m_sideLayout->addStretch(1);
    m_sideLayout->addWidget(m_startButton);
    m_sideLayout->addSpacing(18);
    m_sideLayout->addWidget(m_trayRow);
    m_mainLayout->addWidget(m_sideColumn);
    m_sideColumn->show();
  } else {
    m_mainLayout->setDirection(QBoxLayout::TopToBottom);
    m_mainLayout->setSpacing(16);
    m_mainLayout->setContentsMargins(20, 20, 20, 20);
    // The emptied column remains a child of the window but is in no layout now, so it has to be
    // hidden.
    m_sideColumn->hide();
    m_mainLayout->addWidget(m_header);
    m_mainLayout->addWidget(m_carousel, 1);
    m_mainLayout->addWidget(m_shortcutsCard);
    if (m_permissionsCard) m_mainLayout->addWidget(m_permissionsCard);
    m_mainLayout->addWidget(m_startButton);
    m_mainLayout->addWidget(m_trayRow);
  }
  // Qt hides a widget when its parent changes, so the blocks that just moved between window and
  // side column need an explicit show().
  for (QWidget* w : {m_header, static_cast<QWidget*>(m_carousel), m_shortcutsCard,
                     static_cast<QWidget*>(m_startButton), m_trayRow})
    w->show();
  if (m_permissionsCard) m_permissionsCard->show();
  m_mainLayout->invalidate();
}

void WelcomeWindow::resizeEvent(QResizeEvent* event)
{
  QWidget::resizeEvent(event);
  // After a switch of arrangement the text widths settle only in a later layout pass, so the
  // fitting waits for the event loop. With this as context, the call is dropped if the window is
  // destroyed first.
  QTimer::singleShot(0, this, &WelcomeWindow::fitPermissionRows);
  m_dragBar->setGeometry(0, 0, width(), kDragBarHeight);
  m_dragBar->raise();
  const bool wide = width() >= kWideFrom;
  // The blocks are rearranged only when the width crosses the limit, 719 being narrow and 720
  // wide; other resizes are left to the layouts.
  if (wide != m_wide) relayout(wide);
}

void WelcomeWindow::showEvent(QShowEvent* event)
{
  QWidget::showEvent(event);
  // Rows built while the window was hidden may not have their real width yet, so they are fitted
  // again once it is shown.
  QTimer::singleShot(0, this, &WelcomeWindow::fitPermissionRows);
}

void WelcomeWindow::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  // The gradient runs to the current bottom right corner, so both end colours appear at any size.
  // The cards are 85% opaque and let it shine through.
  QLinearGradient gradient(0, 0, width(), height());
  gradient.setColorAt(0, QColor(248, 250, 255));
  gradient.setColorAt(1, QColor(236, 241, 251));
  painter.fillRect(rect(), gradient);
}

void WelcomeWindow::setConfig(const SettingsConfig& config)
{
  m_config = config;
  rebuildShortcutsCard();
}

void WelcomeWindow::setHotkeyErrors(const QHash<QString, QString>& errors)
{
  // A repeated report of the same errors leaves the card alone instead of rebuilding it.
  if (errors == m_hotkeyErrors) return;
  m_hotkeyErrors = errors;
  rebuildShortcutsCard();
}

void WelcomeWindow::rebuildShortcutsCard()
{
  // The new card must be in m_shortcutsCard before relayout() runs, as that is where relayout()
  // picks it up. The old one is hidden at once but deleted later, so an event it may still be
  // handling can finish.
  QWidget* old = m_shortcutsCard;
  m_shortcutsCard = makeShortcutsCard();
  m_shortcutsCard->show();
  if (old) {
    old->hide();
    old->deleteLater();
  }
  relayout(m_wide);
}

QWidget* WelcomeWindow::makeShortcutsCard()
{
  auto* card = new QFrame(this);
  card->setObjectName(QStringLiteral("welcomeShortcuts"));
  card->setStyleSheet(QStringLiteral(
      "QFrame#welcomeShortcuts { background: rgba(255,255,255,0.85); border-radius: 16px; }"));
  auto* layout = new QVBoxLayout(card);
  layout->setContentsMargins(20, 6, 20, 6);
  layout->setSpacing(0);

  // These lists are refreshed with each build, so the key accessors agree with the card on screen.
  // A disabled history key counts as having no keys.
  m_captureKeys = keyCapsOf(m_config.captureHotkey.combo);
  m_pinKeys = keyCapsOf(m_config.pinClipboardHotkey.combo);
  const BuiltinKeys& b = m_config.builtin;
  m_previousKeys = b.prevHistory.enabled ? keyCapsOf(b.prevHistory.combo) : QStringList();
  m_nextKeys = b.nextHistory.enabled ? keyCapsOf(b.nextHistory.combo) : QStringList();

  // The stretch after the title pushes whatever the caller adds later, caps and notes, to the
  // right edge.
  const auto row = [card](const QString& title) {
    auto* widget = new QWidget(card);
    widget->setFixedHeight(50);
    auto* rowLayout = new QHBoxLayout(widget);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(6);
    rowLayout->addWidget(makeStyledLabel(title, 15, false, "#5B6068", widget));
    rowLayout->addStretch(1);
    return std::make_pair(widget, rowLayout);
  };
  const auto addKeys = [](QWidget* widget, QHBoxLayout* rowLayout, const QStringList& keys,
                          const QString& note) {
    for (const QString& key : keys) rowLayout->addWidget(makeKeyCap(key, widget));
    // The note is tied to its caps: with only the next-picture key enabled, the row shows no stray
    // label for the previous one.
    if (!note.isEmpty() && !keys.isEmpty())
      rowLayout->addWidget(makeStyledLabel(note, 12, false, "#8A8F98", widget));
  };
  // A combination the system does not hand to Dravik now is not advertised as working: its
  // caps are struck through and the card says why and what to do.
  QStringList problems;
  const auto addHotkey = [&](const QString& title, const char* name, const QStringList& keys) {
    auto r = row(title);
    const QString error = m_hotkeyErrors.value(QString::fromLatin1(name));
    // The name must equal the key used in setHotkeyErrors(). An error for an action without a
    // combination is ignored, as there are no caps to strike through.
    if (error.isEmpty() || keys.isEmpty()) {
      addKeys(r.first, r.second, keys, QString());
    } else {
      for (const QString& key : keys) {
        QLabel* cap = makeKeyCap(key, r.first);
        // The later colour declaration overrides the one already in the cap's style, so appending
        // is enough.
        cap->setStyleSheet(cap->styleSheet() +
                           QStringLiteral(" color: #9AA0A8; text-decoration: line-through;"));
        r.second->addWidget(cap);
      }
      // A sign, not a word: the caps keep the room they need in long languages, and the
      // card's last lines say what is wrong.
      QLabel* note = makeStyledLabel(QStringLiteral("\u26A0"), 15, true, "#C5221F", r.first);
      note->setToolTip(tr("不可用"));
      note->setObjectName(QStringLiteral("welcomeHotkeyOff_%1").arg(QLatin1String(name)));
      r.second->addWidget(note);
      problems << tr("%1：%2").arg(title, error);
    }
    layout->addWidget(r.first);
  };

  addHotkey(tr("截图"), "capture", m_captureKeys);
  layout->addWidget(divider(card));
  addHotkey(tr("贴图"), "pin", m_pinKeys);
  if (!m_previousKeys.isEmpty() || !m_nextKeys.isEmpty()) {
    layout->addWidget(divider(card));
    auto history = row(tr("历史回溯"));
    addKeys(history.first, history.second, m_previousKeys, tr("上一张"));
    addKeys(history.first, history.second, m_nextKeys, tr("下一张"));
    layout->addWidget(history.first);
  }
  if (!problems.isEmpty()) {
    // The advice is added once, after all reasons: two failing combinations give three lines.
    problems << tr(
        "在「设置 › 快捷键」中换一个组合；被其他程序占用的组合在那个程序放开后自动恢复。");
    QLabel* problem =
        makeStyledLabel(problems.join(QLatin1Char('\n')), 12, false, "#C5221F", card);
    problem->setObjectName(QStringLiteral("welcomeHotkeyProblem"));
    problem->setWordWrap(true);
    problem->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(problem);
  }
  return card;
}

void WelcomeWindow::setPermissions(platform::IPermissions* permissions)
{
  // The pointer is kept but not owned, so the object must outlive its use here or be replaced by a
  // call with null, which also removes the card.
  m_permissions = permissions;
  QWidget* old = m_permissionsCard;
  m_permissionsCard = permissions ? makePermissionsCard() : nullptr;
  // Rows hold bare pointers into their card. makePermissionsCard() clears them itself, but with
  // null it is not called, and they would outlive the old card.
  if (!m_permissionsCard) m_permissionRows.clear();
  if (old) {
    old->hide();
    old->deleteLater();
  }
  // Only a card with rows has anything to poll; where the system gates nothing, no timer runs.
  if (m_permissionsCard && !m_permissionTimer) {
    m_permissionTimer = new QTimer(this);
    m_permissionTimer->setInterval(1000);
    // A permission can be granted in the system settings, outside this window, so the state is
    // asked for every second while the window is visible.
    connect(m_permissionTimer, &QTimer::timeout, this, [this] {
      if (isVisible()) refreshPermissions();
    });
    m_permissionTimer->start();
  }
  // New rows have both a status label and a button; this first refresh chooses which one shows,
  // without waiting for the timer.
  refreshPermissions();
  relayout(m_wide);
}

QWidget* WelcomeWindow::makePermissionsCard()
{
  auto* card = new QFrame(this);
  card->setObjectName(QStringLiteral("welcomePermissions"));
  card->setStyleSheet(QStringLiteral(
      "QFrame#welcomePermissions { background: rgba(255,255,255,0.85); border-radius: 16px; }"));
  auto* layout = new QVBoxLayout(card);
  layout->setContentsMargins(20, 12, 20, 12);
  layout->setSpacing(2);
  QLabel* heading =
      makeStyledLabel(tr("开启权限，Dravik 才能正常工作"), 14, true, "#3A3F47", card);
  heading->setWordWrap(true);
  layout->addWidget(heading);

  m_permissionRows.clear();
  // QT_TR_NOOP only marks the texts for translation; tr() in the loop looks them up. The table's
  // order is the order on screen.
  const struct {
    PermissionKind kind;
    const char* title;
    const char* description;
  } kinds[] = {
      {PermissionKind::ScreenRecording, QT_TR_NOOP("屏幕录制"),
       QT_TR_NOOP("截图和录屏必需，授权后重启 Dravik 生效")},
      {PermissionKind::Accessibility, QT_TR_NOOP("辅助功能"),
       QT_TR_NOOP("截图时识别窗口里的按钮 / 输入框")},
      {PermissionKind::InputMonitoring, QT_TR_NOOP("输入监控"),
       QT_TR_NOOP("录屏时显示点击和按键效果")},
  };
  for (const auto& def : kinds) {
    if (m_permissions && !m_permissions->isApplicable(def.kind)) continue;
    PermissionRow r;
    r.kind = def.kind;
    r.row = new QWidget(card);
    r.row->setMinimumHeight(46);
    auto* rowLayout = new QHBoxLayout(r.row);
    rowLayout->setContentsMargins(0, 4, 0, 4);
    rowLayout->setSpacing(8);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    r.title = makeStyledLabel(tr(def.title), 14, false, "#3A3F47", r.row);
    r.description = makeStyledLabel(tr(def.description), 11, false, "#8A8F98", r.row);
    r.description->setWordWrap(true);
    texts->addWidget(r.title);
    texts->addWidget(r.description);
    rowLayout->addLayout(texts, 1);
    // The object names carry the kind's value and not the row's position, so they stay the same
    // when other kinds are skipped.
    const int number = int(def.kind);
    r.status = new QLabel(r.row);
    r.status->setObjectName(QStringLiteral("welcomePermStatus%1").arg(number));
    rowLayout->addWidget(r.status);
    r.button = new QPushButton(r.row);
    r.button->setObjectName(QStringLiteral("welcomePermButton%1").arg(number));
    r.button->setCursor(Qt::PointingHandCursor);
    r.button->setFocusPolicy(Qt::NoFocus);
    r.button->setFixedHeight(28);
    r.button->setStyleSheet(QStringLiteral(
        "QPushButton { color: white; background: #257FF9; border: none; border-radius: 14px; "
        "padding: 0 14px; font-size: 12px; font-weight: 600; } QPushButton:hover { "
        "background: #3A8DFF; }"));
    rowLayout->addWidget(r.button);
    // The handler captures its own copy, since the table that def refers to is gone by the time of
    // a click.
    const PermissionKind kind = def.kind;
    connect(r.button, &QPushButton::clicked, this, [this, kind] { onPermissionClicked(kind); });
    m_permissionRows.append(r);
    layout->addWidget(r.row);
  }
  // With no applicable kind the heading has nothing to introduce. The card has not been laid out
  // or shown, so it can be deleted directly, and null tells the caller to show none.
  if (m_permissionRows.isEmpty()) {
    delete card;
    return nullptr;
  }
  QLabel* foot = makeStyledLabel(tr("麦克风、摄像头：在录屏面板里点开启时，才会询问。"), 11, false,
                                 "#8A8F98", card);
  foot->setWordWrap(true);
  layout->addWidget(foot);
  return card;
}

void WelcomeWindow::refreshPermissions()
{
  if (!m_permissions) return;
  for (const PermissionRow& row : m_permissionRows) {
    const PermissionState state = m_permissions->state(row.kind);
    const bool granted = state == PermissionState::Granted;
    // Exactly one of button and status is visible per row. The button's text follows the same test
    // as onPermissionClicked(), so it names what a click will do.
    row.button->setVisible(!granted);
    row.status->setVisible(granted);
    if (granted) {
      row.status->setText(tr("✓ 已授权"));
      row.status->setStyleSheet(
          QStringLiteral("color: #2FB344; font-size: 13px; font-weight: 600;"));
    } else {
      row.button->setText(state == PermissionState::NotDetermined ? tr("开启")
                                                                  : tr("去系统设置"));
    }
  }
}

void WelcomeWindow::onPermissionClicked(platform::PermissionKind kind)
{
  if (!m_permissions) return;
  // The state is read afresh, because the button's text can be up to a poll interval old. Only an
  // undecided permission is requested; otherwise the settings are opened.
  if (m_permissions->state(kind) != PermissionState::NotDetermined) {
    m_permissions->openSystemSettings(kind);
  } else {
    // The answer may arrive after the window is gone; the guarded pointer is null then and the
    // callback does nothing.
    QPointer<WelcomeWindow> self(this);
    m_permissions->request(kind, [self](PermissionState) {
      if (self) self->refreshPermissions();
    });
  }
  refreshPermissions();
}

// Raises each row's minimum height to fit its wrapped description. A title of 18 and a description
// of 30 give 18 + 30 + 10 = 58, while a 14 px description gives 42 and the floor of 46 holds. The
// 10 covers the row's 4 px margins above and below, with 2 to spare.
void WelcomeWindow::fitPermissionRows()
{
  for (const PermissionRow& row : m_permissionRows) {
    if (!row.row || !row.title || !row.description || row.description->width() <= 0) continue;
    row.row->setMinimumHeight(std::max(46, row.title->sizeHint().height() +
                                               row.description->heightForWidth(
                                                   row.description->width()) +
                                               10));
  }
}

// Returns null for a kind that has no row. The button belongs to the current card, so the pointer
// must not be kept across setPermissions().
QPushButton* WelcomeWindow::permissionButton(platform::PermissionKind kind) const
{
  for (const PermissionRow& row : m_permissionRows)
    if (row.kind == kind) return row.button;
  return nullptr;
}

QLabel* WelcomeWindow::permissionStatus(platform::PermissionKind kind) const
{
  for (const PermissionRow& row : m_permissionRows)
    if (row.kind == kind) return row.status;
  return nullptr;
}

}  // namespace dravik::ui
