/*
 * Shows the editor's start window, where an image is picked from a file, the clipboard, a drop or
 * the recent captures. Nothing is edited here: a readable image leaves through imageChosen and a
 * history entry through historyChosen, while refused input ends in a message dialog. The recent
 * list is a copy of what CaptureHistory holds under m_historyRoot, rebuilt at construction, on
 * show and after a confirmed deletion. Its items carry only record ids, so opening or deleting one
 * goes back to the history with that id.
 */
#include "editor/edithomewindow.h"

#include "core/imageload.h"
#include "history/capturehistory.h"
#include "history/historymutex.h"
#include "ui/dialogs/dialogs.h"
#include "ui/kit/actionbutton.h"
#include "ui/kit/icons.h"
#include "ui/kit/menupanel.h"
#include "ui/kit/sidepanel.h"
#include "ui/kit/windowchrome.h"
#include "ui/kit/windowdragbar.h"

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QMutexLocker>
#include <QPainter>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>
#include <functional>

namespace dravik::ui {

namespace {
// Used for the window chrome and for the drag bar's geometry, which have to agree.
constexpr int kDragBarHeight = 40;

// A slot without a colour yields an invalid QColor instead of dereferencing null.
QColor slotColor(const Theme& theme, int index)
{
  const QColor* c = theme.slot(index);
  return c ? *c : QColor();
}

// The large click-or-drop target of the home page.
class DropZone : public QWidget {
 public:
  DropZone(const Theme& theme, QWidget* parent) : QWidget(parent), m_theme(theme)
  {
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(200);
    // Makes Qt repaint when the pointer enters or leaves; paintEvent() relies on that, as it reads
    // underMouse() only while painting.
    setAttribute(Qt::WA_Hover);
  }
  // May stay empty; the release handler checks it before calling.
  std::function<void()> onClick;
  void setTheme(const Theme& theme)
  {
    m_theme = theme;
    update();
  }

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override
  {
    // The release must happen inside the zone, so pressing and then dragging off it cancels the
    // click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        onClick)
      onClick();
  }

  void paintEvent(QPaintEvent*) override
  {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The 1.6 pixel pen is centred on the path and reaches 0.8 outwards; the inset of 1 keeps it
    // from being cut at the widget's edge.
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    const bool hover = underMouse();
    const QColor accent = m_theme.accent;
    p.setBrush(hover ? withAlpha(accent, m_theme.dark ? 0.12 : 0.05) : slotColor(m_theme, 27));
    QPen pen(hover ? accent : slotColor(m_theme, 29), 1.6);
    // Dash lengths count in pen widths, so 4 means 6.4 pixels here.
    pen.setDashPattern({4, 4});
    p.setPen(pen);
    p.drawRoundedRect(r, 18, 18);
    const QPointF badge(r.center().x(), r.center().y() - 26);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(accent, m_theme.dark ? 0.24 : 0.12));
    p.drawEllipse(badge, 30, 30);
    const QIcon icon = cachedIcon(IconRef("ed_addImage"), accent, 30);
    const QRect iconRect(int(std::lround(badge.x() - 15)), int(std::lround(badge.y() - 15)), 30,
                         30);
    icon.paint(&p, iconRect);
    QFont f = font();
    f.setPixelSize(15);
    f.setWeight(QFont::DemiBold);
    p.setFont(f);
    p.setPen(slotColor(m_theme, 30));
    // A long translation takes a second line rather than run past the zone's edges.
    const int lineHeight = QFontMetrics(f).height();
    // The title starts 40 below the badge centre, 10 clear of its circle. The extra term centres
    // one line in a 24 pixel band: a line height of 20 moves it down by 2.
    const QRectF titleRoom(24, badge.y() + 40 + (24 - lineHeight) / 2.0, width() - 48,
                           3 * lineHeight);
    const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    // DropZone has no Q_OBJECT and so no translation context of its own; its strings are looked up
    // under EditHomeWindow.
    const QString title = EditHomeWindow::tr("点击选择图片，或把图片拖到这里");
    const QRectF titleUsed = p.boundingRect(titleRoom, flags, title);
    p.drawText(titleRoom, flags, title);
    f.setPixelSize(12);
    f.setWeight(QFont::Normal);
    p.setFont(f);
    p.setPen(slotColor(m_theme, 31));
    // Placed below the space the title really used, so a wrapped title pushes this line down.
    // lineHeight is still that of the title font.
    p.drawText(QRectF(0, titleUsed.bottom() + 2 + (24 - lineHeight) / 2.0, width(), 20),
               Qt::AlignCenter, EditHomeWindow::tr("支持 PNG / JPG / WebP / BMP / GIF"));
  }

 private:
  Theme m_theme;
};
}  // namespace

EditHomeWindow::EditHomeWindow(const QString& historyRoot, const Theme& theme, QWidget* parent)
    : QWidget(parent), m_historyRoot(historyRoot), m_theme(theme)
{
  setWindowTitle(tr("图片编辑"));
  setAcceptDrops(true);
  setWindowFlag(Qt::FramelessWindowHint, true);
  m_chrome = WindowChrome::install(this, m_theme, kDragBarHeight);
  // The name is what the QWidget#studioWindow selector in applyStyle() matches, which keeps the
  // background off the child widgets. A QWidget subclass also needs WA_StyledBackground to paint
  // it.
  setObjectName(QStringLiteral("studioWindow"));
  setAttribute(Qt::WA_StyledBackground, true);
  resize(820, 640);
  setMinimumSize(560, 460);
  applyStyle();

  auto* main = new QVBoxLayout(this);
  main->setContentsMargins(36, 44, 36, 24);
  main->setSpacing(16);
  m_dragBar = new WindowDragBar(this);
  // The bar is outside the layout and placed by hand. The layout's top margin of 44 keeps the
  // content below its 40 pixels.
  m_dragBar->setGeometry(0, 0, width(), kDragBarHeight);

  auto* titles = new QVBoxLayout;
  titles->setSpacing(2);
  auto* title = new QLabel(tr("图片编辑"), this);
  QFont tf = title->font();
  tf.setPixelSize(22);
  tf.setWeight(QFont::DemiBold);
  title->setFont(tf);
  title->setProperty("role", "title");
  // A font size from a style sheet overrides setFont(), so the label's own sheet repeats the 22
  // pixels.
  title->setStyleSheet(QStringLiteral("font-size: 22px;"));
  auto* subtitle = new QLabel(tr("选一张图片开始：加背景、裁剪、拼接、标注，一次完成。"), this);
  subtitle->setProperty("role", "hint");
  titles->addWidget(title);
  titles->addWidget(subtitle);
  main->addLayout(titles);

  auto* zone = new DropZone(m_theme, this);
  // setTheme() casts this pointer back to DropZone, so nothing else may be stored in it.
  m_dropZone = zone;
  zone->setObjectName(QStringLiteral("editHomeDropZone"));
  zone->onClick = [this] { chooseFile(); };
  main->addWidget(zone, 1);

  auto* actions = new QHBoxLayout;
  actions->setSpacing(10);
  auto* choose = new ActionButton(tr("选择图片"), IconRef("ed_folder"), 3, m_theme, this);
  auto* clip = new ActionButton(tr("从剪贴板打开"), IconRef("ed_clipboard"), 2, m_theme, this);
  // Buttons in this list are the ones setTheme() recolours; a new ActionButton has to be added
  // here.
  m_buttons = {choose, clip};
  choose->setObjectName(QStringLiteral("editHomeChoose"));
  clip->setObjectName(QStringLiteral("editHomeClipboard"));
  choose->setMinimumHeight(36);
  clip->setMinimumHeight(36);
  connect(choose, &QToolButton::clicked, this, &EditHomeWindow::chooseFile);
  connect(clip, &QToolButton::clicked, this, &EditHomeWindow::openFromClipboard);
  actions->addStretch(1);
  actions->addWidget(choose);
  actions->addWidget(clip);
  actions->addStretch(1);
  main->addLayout(actions);

  main->addSpacing(6);
  auto* header = new QHBoxLayout;
  auto* recent = new QLabel(tr("最近的截图"), this);
  recent->setProperty("role", "section");
  m_showAll = new ActionButton(tr("查看全部"), IconRef("ed_chevronDown"), 0, m_theme, this);
  m_showAll->setObjectName(QStringLiteral("editHomeShowAll"));
  m_buttons.append(m_showAll);
  connect(m_showAll, &QToolButton::clicked, this, &EditHomeWindow::showAllHistoryRequested);
  header->addWidget(recent);
  header->addStretch(1);
  header->addWidget(m_showAll);
  main->addLayout(header);

  m_list = new QListWidget(this);
  m_list->setObjectName(QStringLiteral("editHomeRecent"));
  m_list->setViewMode(QListView::IconMode);
  m_list->setIconSize(QSize(168, 108));
  m_list->setGridSize(QSize(204, 168));
  m_list->setResizeMode(QListView::Adjust);
  m_list->setMovement(QListView::Static);
  m_list->setSelectionMode(QAbstractItemView::SingleSelection);
  m_list->setContextMenuPolicy(Qt::CustomContextMenu);
  m_list->setMinimumHeight(190);
  m_list->setSpacing(0);
  main->addWidget(m_list, 1);

  m_emptyLabel = new QLabel(tr("还没有截图历史。截一张图，它就会出现在这里。"), this);
  m_emptyLabel->setProperty("role", "hint");
  m_emptyLabel->setAlignment(Qt::AlignCenter);
  main->addWidget(m_emptyLabel, 1);

  // One double click can raise both signals; m_openGuard in openItem() keeps it from opening the
  // record twice. Activation also covers the keyboard.
  connect(m_list, &QListWidget::itemActivated, this, &EditHomeWindow::openItem);
  connect(m_list, &QListWidget::itemDoubleClicked, this, &EditHomeWindow::openItem);
  connect(m_list, &QListWidget::customContextMenuRequested, this,
          &EditHomeWindow::showContextMenu);
  reloadRecent();
}

EditHomeWindow::~EditHomeWindow() = default;

// The style sheet doesn't reach widgets that hold their own copy of the theme, so each of them is
// told separately. The menu is created on first use and may still be null.
void EditHomeWindow::setTheme(const Theme& theme)
{
  m_theme = theme;
  applyStyle();
  m_chrome->setTheme(m_theme);
  static_cast<DropZone*>(m_dropZone)->setTheme(m_theme);
  for (ActionButton* button : std::as_const(m_buttons)) button->setTheme(m_theme);
  if (m_menu) m_menu->setTheme(m_theme);
  update();
}

void EditHomeWindow::applyStyle()
{
  const QColor accent = m_theme.accent;
  // Each arg() call binds to its own literal before the strings are joined, so %1 is the window
  // background in the first and the item background in the second.
  setStyleSheet(labelStyleSheet(m_theme) +
                QStringLiteral("QWidget#studioWindow { background: %1; }")
                    .arg(rgbaCss(studioWindowColor(m_theme))) +
                QStringLiteral(
                    "QListWidget { background: transparent; border: none; outline: none; }"
                    "QListWidget::item { background: %1; border: 1px solid %2; border-radius: "
                    "14px; padding: 8px; margin: 5px; color: %3; }"
                    "QListWidget::item:hover { border-color: %4; }"
                    "QListWidget::item:selected { border: 1.5px solid %5; background: %1; color: "
                    "%3; }")
                    .arg(rgbaCss(slotColor(m_theme, 27)), rgbaCss(slotColor(m_theme, 24)),
                         rgbaCss(slotColor(m_theme, 31)), rgbaCss(withAlpha(accent, 0.5)),
                         rgbaCss(accent)));
}

int EditHomeWindow::recentCount() const { return m_list->count(); }

void EditHomeWindow::reloadRecent()
{
  // Deletes all items, so no QListWidgetItem pointer may be kept across a reload.
  m_list->clear();
  const QList<HistoryRecord> records = CaptureHistory(m_historyRoot).records();
  // The label counts all records, although the list stops at kRecentShown.
  m_showAll->setText(records.size() > kRecentShown
                         ? tr("查看全部（%1）").arg(records.size())
                         : tr("查看全部"));
  const CaptureHistory history(m_historyRoot);
  for (int i = 0; i < records.size() && i < kRecentShown; ++i) {
    const HistoryRecord& record = records[i];
    const QString time = record.activityTime().toString(QStringLiteral("MM-dd HH:mm:ss"));
    auto* item = new QListWidgetItem;
    item->setData(Qt::UserRole, record.id);
    QImage thumb = history.loadThumbnail(record);
    // An entry without a thumbnail stays in the list with a note, so it can still be deleted.
    if (thumb.isNull()) {
      item->setText(tr("%1（图像缺失）").arg(time));
    } else {
      item->setText(time);
      // Fits the picture into the icon size without distortion: 1680×1050 becomes 168×105.
      thumb = thumb.scaled(168, 108, Qt::KeepAspectRatio, Qt::SmoothTransformation);
      // With a ratio of 1 the pixels just computed are also the logical size; a ratio carried over
      // from the capture would shrink the icon.
      thumb.setDevicePixelRatio(1.0);
      item->setIcon(QIcon(QPixmap::fromImage(thumb)));
    }
    item->setSizeHint(QSize(196, 160));
    item->setTextAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    m_list->addItem(item);
  }
  // The list and the hint share the same part of the layout, and exactly one of them is shown.
  m_list->setVisible(m_list->count() > 0);
  m_emptyLabel->setVisible(m_list->count() == 0);
}

void EditHomeWindow::openItem(QListWidgetItem* item)
{
  if (!item || m_openGuard) return;
  m_openGuard = true;
  // The guard is lifted when control returns to the event loop, so a second signal from the same
  // click is still ignored.
  QTimer::singleShot(0, this, [this] { m_openGuard = false; });
  const qint64 id = item->data(Qt::UserRole).toLongLong();
  // The records are read again, so an entry deleted since the last reload matches nothing and no
  // signal is sent.
  for (const HistoryRecord& record : CaptureHistory(m_historyRoot).records()) {
    if (record.id == id) {
      emit historyChosen(record);
      return;
    }
  }
}

void EditHomeWindow::showContextMenu(const QPoint& pos)
{
  QListWidgetItem* item = m_list->itemAt(pos);
  if (!item) return;
  if (!m_menu || m_menu->parentWidget() != this) m_menu = new MenuPanel(m_theme, this);
  m_menu->setTheme(m_theme);
  const qint64 id = item->data(Qt::UserRole).toLongLong();
  MenuPanel::Item remove;
  remove.icon = IconRef("ed_trash");
  remove.text = tr("删除这条历史");
  remove.danger = true;
  remove.id = QStringLiteral("deleteHistoryItem");
  // Captures the id and not the item, which a reload could delete while the menu is open.
  remove.action = [this, id] { deleteRecord(id); };
  m_menu->setItems({remove});
  // The position is in viewport coordinates, so it is the viewport that maps it to the screen.
  m_menu->popup(m_list->viewport()->mapToGlobal(pos));
}

void EditHomeWindow::deleteRecord(qint64 id)
{
  // Deleting removes the capture's files for good: ask first.
  dialogs::ConfirmOptions options;
  options.destructive = true;
  options.confirmText = tr("删除");
  dialogs::confirm(
      this, m_theme, dialogs::Icon::Danger, tr("删除这条历史"),
      tr("这张截图和它的文件会被删除，无法恢复。"), options,
      [this, id](bool yes) {
        if (!yes) return;
        bool removed = false;
        {
          // The lock covers only the removal. It is released before the signal and the dialog, so
          // no receiver runs while it is held.
          QMutexLocker lock(&historyMutex());
          removed = CaptureHistory(m_historyRoot).remove(id);
        }
        if (removed) {
          emit historyDeleted(id);
        } else {
          dialogs::message(this, m_theme, dialogs::Icon::Warning, tr("删除失败"),
                           tr("这条历史没有删除，它可能已不存在，或文件无法写入。"), {}, this);
        }
        // Reloads after a failure too, since the record may have vanished in the meantime.
        reloadRecent();
      },
      this);
}

void EditHomeWindow::chooseFile()
{
  dialogs::openFile(
      this, tr("选择要编辑的图片"), QString(), tr("图片 (*.png *.jpg *.jpeg *.bmp *.webp *.gif)"),
      [this](const QString& path) {
        // An empty path means no file was chosen, which needs no message.
        if (path.isEmpty()) return;
        const ImageLoad load = readImageFile(path);
        if (load.ok())
          emit imageChosen(load.image);
        else
          dialogs::message(this, m_theme, dialogs::Icon::Warning, QFileInfo(path).fileName(),
                           load.error, {}, this);
      },
      this);
}

void EditHomeWindow::openFromClipboard()
{
  const ImageLoad load = readMimeImage(QApplication::clipboard()->mimeData(QClipboard::Clipboard));
  if (load.ok()) {
    emit imageChosen(load.image);
    return;
  }
  // An empty error text means the clipboard offered no image at all, as opposed to one that could
  // not be read.
  dialogs::message(this, m_theme, dialogs::Icon::Warning, imageRefusedTitle(),
                   load.error.isEmpty() ? noClipboardImageText() : load.error, {}, this);
}

void EditHomeWindow::dragEnterEvent(QDragEnterEvent* event)
{
  // Any URL is accepted at this stage without opening it; whether it is a usable image is decided
  // in dropEvent().
  if (event->mimeData()->hasUrls() || carriesImage(event->mimeData()))
    event->acceptProposedAction();
  else
    event->ignore();
}

// Files go before raw image data. The first readable file wins and the rest are not looked at; if
// none can be read, the first error is reported.
void EditHomeWindow::dropEvent(QDropEvent* event)
{
  const QMimeData* mime = event->mimeData();
  if (mime->hasUrls()) {
    ImageLoad refused;
    QString refusedName;
    for (const QUrl& url : mime->urls()) {
      ImageLoad load = readImageFile(url.toLocalFile());
      if (load.ok()) {
        emit imageChosen(load.image);
        event->acceptProposedAction();
        return;
      }
      // Only the first error and its file name are kept, so dropping five bad files brings up one
      // message.
      if (refused.error.isEmpty()) {
        refused = load;
        refusedName = QFileInfo(url.toLocalFile()).fileName();
      }
    }
    if (!refused.error.isEmpty()) {
      // Not taken, but not silently either: the message says why.
      event->ignore();
      dialogs::message(this, m_theme, dialogs::Icon::Warning, refusedName, refused.error, {},
                       this);
      return;
    }
  }
  // Reached when there are no URLs, or when none of them produced an image or an error text.
  const ImageLoad load = readMimeImage(mime);
  if (load.ok()) {
    emit imageChosen(load.image);
    event->acceptProposedAction();
    return;
  }
  event->ignore();
  // A drop that holds no image and no error is refused without a message.
  if (!load.error.isEmpty())
    dialogs::message(this, m_theme, dialogs::Icon::Warning, imageRefusedTitle(), load.error, {},
                     this);
}

void EditHomeWindow::showEvent(QShowEvent* event)
{
  QWidget::showEvent(event);
  // Picks up captures added to the history while the window was hidden.
  reloadRecent();
}

void EditHomeWindow::resizeEvent(QResizeEvent* event)
{
  QWidget::resizeEvent(event);
  // No layout stretches the bar, so it follows the window's width here, and raise() keeps it above
  // its siblings to receive the mouse.
  m_dragBar->setGeometry(0, 0, width(), kDragBarHeight);
  m_dragBar->raise();
}

}  // namespace dravik::ui
