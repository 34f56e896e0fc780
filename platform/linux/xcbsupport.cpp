/*
 * Wraps an xcb connection with its screen and an atom cache, and adds helpers for a lazily opened
 * shared connection and for property reads. The constructor either keeps a working connection or
 * leaves the pointer null, so callers test isValid() first. That test also turns false once an
 * open connection breaks, which is how sharedConnection() knows to replace it.
 */
#include "platform/linux/xcbsupport.h"

#include <cstdlib>
#include <cstring>

namespace dravik::platform::x11 {

XcbConnection::XcbConnection()
{
  // Without a display name there is no X server to talk to (offscreen tests, Wayland-only).
  if (!qEnvironmentVariableIsSet("DISPLAY")) return;
  int screenNumber = 0;
  m_connection = xcb_connect(nullptr, &screenNumber);
  // xcb_connect returns an object even when it fails, and that object still has to be disconnected
  // to be freed.
  if (xcb_connection_has_error(m_connection)) {
    xcb_disconnect(m_connection);
    m_connection = nullptr;
    return;
  }
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
  // The number comes from the display name, 1 for ":0.1". If the server has fewer screens,
  // m_screen stays null and isValid() is false.
  for (int i = 0; it.rem && i < screenNumber; ++i) xcb_screen_next(&it);
  m_screen = it.rem ? it.data : nullptr;
}

XcbConnection::~XcbConnection()
{
  if (m_connection) xcb_disconnect(m_connection);
}

bool XcbConnection::isValid() const
{
  return m_connection && m_screen && !xcb_connection_has_error(m_connection);
}

xcb_atom_t XcbConnection::atom(const char* name, bool onlyIfExists) const
{
  if (!m_connection) return XCB_ATOM_NONE;
  const QByteArray key(name);
  {
    std::lock_guard<std::mutex> lock(m_atomMutex);
    const auto found = m_atoms.constFind(key);
    if (found != m_atoms.constEnd()) return *found;
  }
  // The mutex is not held across this round trip; two threads missing the same name both ask and
  // store the same atom.
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      m_connection, xcb_intern_atom(m_connection, onlyIfExists, uint16_t(strlen(name)), name),
      nullptr);
  xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
  free(reply);
  // An atom that does not exist yet may be made later by another client: asked again then.
  if (result != XCB_ATOM_NONE) {
    std::lock_guard<std::mutex> lock(m_atomMutex);
    m_atoms.insert(key, result);
  }
  return result;
}

XcbConnection* sharedConnection(std::unique_lock<std::mutex>* lock)
{
  static std::mutex mutex;
  // Keep the lock while using the pointer: a later call may delete a broken connection.
  static XcbConnection* connection = nullptr;
  *lock = std::unique_lock<std::mutex>(mutex);
  if (!connection || !connection->isValid()) {
    delete connection;
    connection = new XcbConnection;
  }
  return connection->isValid() ? connection : nullptr;
}

QByteArray windowProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property,
                          xcb_atom_t type, quint32 maxLongs)
{
  if (!c || property == XCB_ATOM_NONE) return {};
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      c, xcb_get_property(c, 0, window, property, type, 0, maxLongs), nullptr);
  QByteArray data;
  // A property of another type than the one asked for replies with its real type but no bytes, so
  // it also reads as empty.
  if (reply && reply->type != XCB_ATOM_NONE) {
    data = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)),
                      xcb_get_property_value_length(reply));
  }
  free(reply);
  return data;
}

}  // namespace dravik::platform::x11
