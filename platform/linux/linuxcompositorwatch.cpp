#include "platform/linux/linuxcompositorwatch.h"

#include "platform/linux/platformlog.h"
#include "platform/linux/xcbsupport.h"

#include <QGuiApplication>
#include <QSocketNotifier>

#include <xcb/xfixes.h>

#include <cstdlib>

namespace dravik::platform {

LinuxCompositorWatch::LinuxCompositorWatch(QObject* parent) : ICompositorWatch(parent)
{
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  m_connection = std::make_unique<x11::XcbConnection>();
  xcb_connection_t* c = m_connection->get();
  if (!m_connection->isValid()) {
    // Qt reached the display but this connection did not: nothing can be asked, and the
    // margins that need a compositor are left out rather than shown black.
    qCWarning(lcPlatform) << "compositor watch: no connection to the X display";
    m_composited = false;
    m_connection.reset();
    return;
  }
  int screen = 0;
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
  for (; it.rem && it.data->root != m_connection->root(); xcb_screen_next(&it)) ++screen;
  m_selection = m_connection->atom((QByteArray("_NET_WM_CM_S") + QByteArray::number(screen))
                                       .constData());
  const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(c, &xcb_xfixes_id);
  if (xfixes && xfixes->present) {
    // The server answers XFixes requests only after the client named the version it speaks.
    free(xcb_xfixes_query_version_reply(c, xcb_xfixes_query_version(c, 5, 0), nullptr));
    m_firstXFixesEvent = xfixes->first_event;
    xcb_xfixes_select_selection_input(
        c, m_connection->root(), m_selection,
        XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
            XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
            XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    xcb_flush(c);
    m_notifier = new QSocketNotifier(xcb_get_file_descriptor(c), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &LinuxCompositorWatch::readEvents);
  } else {
    qCWarning(lcPlatform) << "compositor watch: no XFixes; a compositor that starts or stops "
                             "later is not noticed";
  }
  m_composited = ownerPresent();
  // Word of a change that came with the answer waits in the connection's queue, where the
  // socket no longer shows it.
  if (m_notifier) QMetaObject::invokeMethod(this, &LinuxCompositorWatch::readEvents,
                                            Qt::QueuedConnection);
}

LinuxCompositorWatch::~LinuxCompositorWatch() = default;

bool LinuxCompositorWatch::ownerPresent()
{
  xcb_connection_t* c = m_connection->get();
  xcb_get_selection_owner_reply_t* reply =
      xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, m_selection), nullptr);
  const bool owned = reply && reply->owner != XCB_WINDOW_NONE;
  free(reply);
  return owned;
}

bool LinuxCompositorWatch::ownerEventsQueued()
{
  bool seen = false;
  while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection->get())) {
    if ((event->response_type & 0x7f) == m_firstXFixesEvent + XCB_XFIXES_SELECTION_NOTIFY)
      seen = true;
    free(event);
  }
  return seen;
}

void LinuxCompositorWatch::readEvents()
{
  bool composited = m_composited;
  // Asked again rather than read from the events: a manager that restarts sends a loss and a
  // new owner in one burst, and only the state after it counts. Events that arrive with the
  // answer are read before the loop ends.
  while (ownerEventsQueued()) composited = ownerPresent();
  if (xcb_connection_has_error(m_connection->get())) {
    // The display went away: nothing more will come.
    m_notifier->setEnabled(false);
    return;
  }
  if (composited == m_composited) return;
  m_composited = composited;
  emit compositedChanged(composited);
}

}  // namespace dravik::platform
