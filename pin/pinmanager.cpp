/*
 * Creates the floating picture windows, wires their signals and keeps track of them until they are
 * gone. A picture comes in through pin() directly or through pinClipboard(), which first scales
 * and centres it on the screen under the pointer. Each window deletes itself on closing, so both
 * lists and the signal handlers hold guarded pointers, and prune() drops the ones that have gone
 * null. hideAll() and restoreAll() work as a pair through m_hidden, which remembers just the pins
 * that were visible when hidden.
 */
#include "pin/pinmanager.h"

#include "pin/clipboardimage.h"
#include "pin/pinwindow.h"
#include "platform/iwindowcontroller.h"
#include "ui/kit/theme.h"

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace dravik::ui {

namespace {

constexpr int kClipboardMaxWidth = 760;

}  // namespace

PinManager::PinManager(platform::IWindowController* windows, QObject* parent)
    : QObject(parent), m_windows(windows), m_config(SettingsConfig::defaults())
{
}

PinWindow* PinManager::requestingPin() const
{
  return m_requestingPin.data();
}

// Only the top-left corner of globalRect matters: the window takes its size from the picture's
// pixels and pixel ratio, and moves itself out by its margin so that the picture itself starts at
// that corner. A null image gives nullptr and no window.
PinWindow* PinManager::pin(const QImage& image, const QRect& globalRect)
{
  if (image.isNull()) return nullptr;
  prune();
  auto* pin = new PinWindow(image, globalRect, m_config.pinInitialOpacity,
                            m_config.pinClickThrough, nullptr);
  pin->setTheme(themeFromSetting(m_config.theme));
  pin->setAttribute(Qt::WA_DeleteOnClose);

  connect(pin, &PinWindow::closeRequested, pin, &QWidget::close);
  // Handlers of these signals may run a nested event loop, for a dialog say, in which the pin can
  // be closed and deleted; the guarded copy then reads as null.
  const QPointer<PinWindow> guarded(pin);
  connect(pin, &PinWindow::saveRequested, this, [this, guarded](const QImage& picture) {
    // Set only while the signal is delivered, so a directly connected slot can ask requestingPin()
    // which window is saving.
    m_requestingPin = guarded;
    emit saveRequested(picture);
    m_requestingPin = nullptr;
  });
  connect(pin, &PinWindow::copyRequested, this, &PinManager::copyRequested);
  connect(pin, &PinWindow::editRequested, this, [this, guarded](const QImage& picture) {
    emit editRequested(picture);
    // The guard is tested after the emit, since the pin may have gone while the handler ran.
    if (guarded && m_closesPinOnEdit) guarded->close();
  });
  connect(pin, &PinWindow::cloudRequested, this, [this, guarded](const QImage& picture) {
    if (guarded) emit cloudRequested(guarded.data(), picture);
  });
  connect(pin, &PinWindow::extractTextRequested, this, [this, guarded](const QImage& picture) {
    if (guarded) emit extractTextRequested(guarded.data(), picture);
  });

  pin->setOcrAvailable(m_ocrAvailable);
  // Showing the pin creates its native window, which the calls below need from windowHandle().
  pin->show();

  if (m_windows) {
    platform::IWindowController* windows = m_windows;
    windows->prepareWindow(pin->windowHandle(), platform::IWindowController::ToolStyle);
    // The hook captures the controller pointer and not the manager, so the controller must exist
    // for as long as a pin can still be switched.
    pin->setClickThroughHook(
        [windows](QWindow* window, bool on) { windows->setClickThrough(window, on); });
    // The pin's own switch ran before it had a native window.
    if (m_config.pinClickThrough) windows->setClickThrough(pin->windowHandle(), true);
  } else if (m_config.pinClickThrough && pin->windowHandle()) {
    pin->windowHandle()->setFlag(Qt::WindowTransparentForInput, true);
  }

  m_pins.append(pin);
  return pin;
}

double PinManager::fitOnArea(const QSizeF& pictureSize, const QRect& area, QRect* placement)
{
  QSizeF size = pictureSize;
  double s = 1.0;
  if (size.width() > 0 && size.height() > 0)
    s = std::min({1.0, 0.8 * area.width() / size.width(), 0.8 * area.height() / size.height()});
  if (s < 1.0) size *= s;
  if (placement) {
    const QPoint centre = area.center();
    const QPoint topLeft(centre.x() - int(size.width() / 2), centre.y() - int(size.height() / 2));
    *placement = QRect(topLeft, size.toSize());
  }
  return s;
}

PinWindow* PinManager::pinClipboard(QString* error)
{
  // The pointer may be on no screen; the primary one then serves, and if there is none either, a
  // fixed area stands in below.
  QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
  if (!screen) screen = QGuiApplication::primaryScreen();
  const double ratio = screen ? screen->devicePixelRatio() : 1.0;
  QImage picture =
      clipboardAsImage(QGuiApplication::clipboard()->mimeData(), ratio, kClipboardMaxWidth, error);
  if (picture.isNull()) return nullptr;
  const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 800);
  const double r = picture.devicePixelRatio() > 0 ? picture.devicePixelRatio() : 1.0;
  QRect placement;
  const double s = fitOnArea(QSizeF(picture.width() / r, picture.height() / r), area, &placement);
  // Shrinking changes the pixel ratio and leaves the pixels alone, so the detail is still there
  // when the pin is zoomed in. At ratio 1 and scale 0.5 the ratio becomes 2, and 3200 pixels show
  // as 1600 logical ones.
  if (s < 1.0) picture.setDevicePixelRatio(r / s);
  return pin(picture, placement);
}

// Skips null entries itself because a const method cannot prune. Hidden pins count too.
int PinManager::count() const
{
  return int(std::count_if(m_pins.cbegin(), m_pins.cend(),
                           [](const QPointer<PinWindow>& p) { return !p.isNull(); }));
}

void PinManager::hideAll()
{
  prune();
  for (const QPointer<PinWindow>& p : m_pins) {
    // Pins that are already invisible stay off the list, so restoreAll() does not show them and a
    // second call adds nothing twice.
    if (p && p->isVisible() && !m_hidden.contains(p)) {
      p->hide();
      m_hidden.append(p);
    }
  }
}

void PinManager::restoreAll()
{
  for (const QPointer<PinWindow>& p : m_hidden)
    if (p) p->show();
  m_hidden.clear();
}

void PinManager::closeAll()
{
  prune();
  // Loops over a copy, so a change to m_pins set off by a close cannot disturb the iteration.
  const QList<QPointer<PinWindow>> pins = m_pins;
  for (const QPointer<PinWindow>& p : pins)
    if (p) p->close();
  m_pins.clear();
  m_hidden.clear();
}

// A click-through pin gets no mouse input and so cannot be switched back with the mouse; this does
// it from outside for all of them.
void PinManager::clearClickThrough()
{
  prune();
  for (const QPointer<PinWindow>& p : m_pins)
    if (p) p->setClickThrough(false);
}

// Open pins take over the theme only. The initial opacity and click-through settings are read when
// a pin is created.
void PinManager::setConfig(const SettingsConfig& config)
{
  m_config = config;
  const Theme theme = themeFromSetting(config.theme);
  for (const QPointer<PinWindow>& p : m_pins)
    if (p) p->setTheme(theme);
}

void PinManager::setOcrAvailable(bool available)
{
  m_ocrAvailable = available;
}

// A guarded pointer whose window was deleted compares equal to a default one, so removing the
// default value removes all dead entries.
void PinManager::prune()
{
  m_pins.removeAll(QPointer<PinWindow>());
  m_hidden.removeAll(QPointer<PinWindow>());
}

}  // namespace dravik::ui
