// The image editor windows and their home page: opening images and history records, and
// turning the editor's requests into the controller's copy, save, pin and upload.

#include "app/appcontroller.h"
#include "core/imageload.h"
#include "core/settingsstore.h"
#include "editor/edithomewindow.h"
#include "editor/editwindow.h"
#include "history/capturehistory.h"
#include "platform/iwindowcontroller.h"
#include "steps/editor/stepeditorwindow.h"
#include "ui/dialogs/dialogs.h"
#include "ui/kit/theme.h"
#include "video/videoeditwindow.h"

#include <QFileInfo>
#include <QMutexLocker>
#include <QWindow>

namespace dravik {

namespace {
// Passed to setTitleBarHeight when an editor window is prepared, so a change in the height of the
// editor's own title bar must be made here too.
constexpr int kEditorTitleBarHeight = 52;

// A hidden window has to be shown first; raise then puts it on top of the others and
// activateWindow asks for keyboard focus.
void raiseAndActivate(QWidget* window)
{
  window->show();
  window->raise();
  window->activateWindow();
}
}  // namespace

ui::EditWindow* AppController::editWindow() const { return m_editWindow.data(); }

ui::EditHomeWindow* AppController::editHomeWindow() const { return m_editHomeWindow.data(); }

// A null image means nothing has been picked yet: a file is asked for, and a readable one comes
// back through this same method with its image filled in. Cancelling the dialog leaves everything
// as it was.
void AppController::openEditor(const QImage& image, const LongCaptureLoss& loss)
{
  if (image.isNull()) {
    ui::dialogs::openFile(
        nullptr, tr("选择要编辑的图片"), QString(), tr("图片 (*.png *.jpg *.jpeg *.bmp *.webp *.gif)"),
        [this](const QString& path) {
          if (path.isEmpty()) return;
          const ImageLoad chosen = readImageFile(path);
          if (!chosen.ok()) {
            ui::dialogs::message(nullptr, theme(), ui::dialogs::Icon::Warning, tr("打开失败"),
                                 chosen.error);
            return;
          }
          openEditor(chosen.image);
        },
        this);
    return;
  }
  ui::EditWindow* window = prepareEditWindow();
  // A reused window may still carry the uuid of the record it showed last. Without clearing it,
  // the first copy or save of this new image would overwrite that old record.
  window->setProperty("historyUuid", QString());
  window->openImage(image);
  window->setCaptureLoss(loss);
  raiseAndActivate(window);
  activateAppWindow(window);
}

// Returns an editor ready to be filled, not yet shown. A visible current editor is moved to
// m_editWindows and left alone, so its work is not replaced; a living but hidden one is reused;
// otherwise a new one is built. With one editor on screen, opening a second image therefore gives
// two windows.
ui::EditWindow* AppController::prepareEditWindow()
{
  // Editors delete themselves on close, which leaves null pointers in the list; they are cleared
  // out here before more are added.
  m_editWindows.removeIf([](const QPointer<ui::EditWindow>& w) { return w.isNull(); });
  if (m_editWindow && m_editWindow->isVisible()) {
    m_editWindows.append(m_editWindow);
    m_editWindow = nullptr;
  }
  if (m_editWindow) {
    m_editWindow->applySettings(settings());
    return m_editWindow;
  }
  auto* window = new ui::EditWindow(settings(), nullptr);
  window->setAttribute(Qt::WA_DeleteOnClose, true);
  releaseMemoryWhenGone(window);
  // Asking for the id forces the native window into being. Before that windowHandle() can be null,
  // and the frameless style would be skipped.
  window->winId();
  if (QWindow* handle = window->windowHandle(); handle && m_windowController) {
    m_windowController->prepareWindow(handle, platform::IWindowController::FramelessMainStyle);
    m_windowController->setTitleBarHeight(handle, kEditorTitleBarHeight);
  }
  m_editWindow = window;
  connectEditWindow(window);
  return window;
}

// Reaches the current windows as well as those moved aside when a newer one opened. The lists are
// copied first, so appending the current window does not change the members, and windows closed
// since are null and passed over.
void AppController::applyEditorSettings(const SettingsConfig& config)
{
  QList<QPointer<ui::EditWindow>> edits = m_editWindows;
  edits.append(m_editWindow);
  for (const QPointer<ui::EditWindow>& w : edits)
    if (w) w->applySettings(config);
  QList<QPointer<ui::VideoEditWindow>> videos = m_videoWindows;
  videos.append(m_videoWindow);
  for (const QPointer<ui::VideoEditWindow>& w : videos)
    if (w) w->applySettings(config);
  if (auto* steps = qobject_cast<ui::StepEditorWindow*>(m_stepEditorWindow.data()))
    steps->applySettings(config);
}

// Called once for a new editor, not for a reused one, since a second round of connections would
// run each request twice. Recording stores the uuid on the window, so copying and then saving the
// same picture updates one history record instead of adding two.
void AppController::connectEditWindow(ui::EditWindow* window)
{
  const QPointer<ui::EditWindow> guard(window);
  connect(window, &ui::EditWindow::markerSnapChanged, this, [this](bool on) {
    storeSetting([on](SettingsConfig& c) {
      // Returns false when the stored value already matches, true when it was changed.
      if (c.markerSnapText == on) return false;
      c.markerSnapText = on;
      return true;
    });
  });
  connect(window, &ui::EditWindow::copyRequested, this, [this, guard](const QImage& image) {
    recordEditedImage(image, QStringLiteral("edit"), guard);
    copyImage(image, FilenameContext());
  });
  connect(window, &ui::EditWindow::saveRequested, this, [this, guard](const QImage& image) {
    // The uuid goes along with the save so the saved file can be tied to its record. It is empty
    // when history is off and the window has no record yet.
    const QString uuid = recordEditedImage(image, QStringLiteral("edit"), guard);
    saveImage(image, FilenameContext(), false, guard, {}, uuid);
  });
  connect(window, &ui::EditWindow::pinRequested, this,
          [this, guard](const QImage& image, const QRect& globalRect) {
            const QString uuid = recordEditedImage(image, QStringLiteral("edit"), guard);
            pinImage(image, globalRect, uuid);
          });
  connect(window, &ui::EditWindow::cloudRequested, this, [this, guard](const QImage& image) {
    recordEditedImage(image, QStringLiteral("edit"), guard);
    shareImage(image, FilenameContext());
  });
  // Runs synchronously, also from the window's close event, so the canvas is read before the
  // window is deleted.
  connect(window, &ui::EditWindow::autosaveRequested, this, [this, guard] {
    if (!guard || !guard->canvas() || !guard->canvas()->hasImage()) return;
    recordEditedImage(guard->canvas()->renderedImage(), QStringLiteral("edit"), guard);
  });
  connect(window, &ui::EditWindow::stitchCaptureRequested, this, [this, guard] {
    if (!guard) return;
    m_editWindow = guard;
    startStitchCapture();
  });
}

void AppController::showEditWindowAgain()
{
  if (!m_editWindow) return;
  raiseAndActivate(m_editWindow);
  activateAppWindow(m_editWindow);
}

void AppController::addStitchImageTo(ui::EditWindow* window, const QImage& image)
{
  window->addStitchImage(image);
  raiseAndActivate(window);
  activateAppWindow(window);
}

// Keeps a single home page: an open one rereads its recent records and comes forward, a closed one
// is built anew.
void AppController::showEditHome()
{
  if (!m_editHomeWindow) {
    auto* home = new ui::EditHomeWindow(m_historyDir, theme(), nullptr);
    home->setAttribute(Qt::WA_DeleteOnClose, true);
    releaseMemoryWhenGone(home);
    home->winId();
    if (QWindow* handle = home->windowHandle(); handle && m_windowController)
      m_windowController->prepareWindow(handle, platform::IWindowController::FramelessMainStyle);
    // The handlers below open another window before closing this page, and by then the page may
    // already be gone; the guarded pointer turns that into a null check.
    const QPointer<ui::EditHomeWindow> guard(home);
    connect(home, &ui::EditHomeWindow::imageChosen, this, [this, guard](const QImage& image) {
      openEditor(image);
      if (guard) guard->close();
    });
    connect(home, &ui::EditHomeWindow::showAllHistoryRequested, this, [this, guard] {
      showHistory();
      if (guard) guard->close();
    });
    connect(home, &ui::EditHomeWindow::historyChosen, this,
            [this, guard](const HistoryRecord& record) {
              openHistoryInEditor(record);
              if (guard) guard->close();
            });
    m_editHomeWindow = home;
  } else {
    m_editHomeWindow->reloadRecent();
  }
  raiseAndActivate(m_editHomeWindow);
  activateAppWindow(m_editHomeWindow);
}

// Loads the stored image, falls back to dropping or reporting the record if that fails, then opens
// either its last edit or the original with its shapes. The history mutex is held just around each
// file access, not while a dialog or window is opened.
void AppController::openHistoryInEditor(const HistoryRecord& record)
{
  const CaptureHistory history(m_historyDir);
  QImage source;
  QString imagePath;
  {
    QMutexLocker lock(historyWriteMutex());
    source = history.loadImage(record);
    // A record without a file name gives an empty path, which is treated below like a missing
    // file.
    imagePath = record.imageFile.isEmpty() ? QString() : history.imagePath(record);
  }
  if (source.isNull()) {
    // Only a record whose image file is really gone is dropped; an unreadable file may be
    // a passing fault (a full disk, a locked file) and the record stays.
    if (imagePath.isEmpty() || !QFileInfo::exists(imagePath)) {
      {
        QMutexLocker lock(historyWriteMutex());
        CaptureHistory(m_historyDir).remove(record.id);
      }
      if (m_editHomeWindow) m_editHomeWindow->reloadRecent();
      showTrayNotice(tr("截图历史"), tr("图像文件已不存在，已从历史中移除这条记录"), false, 3000);
    } else {
      ui::dialogs::message(nullptr, theme(), ui::dialogs::Icon::Warning, tr("打开失败"),
                           tr("无法读取图片：%1").arg(imagePath));
    }
    return;
  }
  QRectF rect = record.rect;
  const double ratio = record.dpr > 0 ? record.dpr : 1.0;
  // A record without a stored area covers the whole image in logical units: 3000 × 2000 pixels at
  // a ratio of 2 become 1500 × 1000. A ratio of zero or less counts as 1.
  if (rect.isEmpty()) rect = QRectF(QPointF(0, 0), QSizeF(source.size()) / ratio);
  ui::EditWindow* window = prepareEditWindow();
  QImage rendered;
  {
    QMutexLocker lock(historyWriteMutex());
    rendered = history.loadRendered(record);
  }
  // With no stored edit, the original opens together with its annotations and counters. An
  // existing edit opens as a plain picture instead, since its changes are already part of the
  // pixels.
  if (rendered.isNull())
    window->openCapture(source, rect, record.dpr, record.annotations, record.seqCounter);
  else
    window->openImage(rendered);
  // Ties the window to the record, so later edits are written back to it by recordEditedImage
  // rather than added as a new capture.
  window->setProperty("historyUuid", record.uuid);
  raiseAndActivate(window);
  activateAppWindow(window);
}

}  // namespace dravik
