#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <xcb/xcb.h>

#include <mutex>

namespace dravik::platform::x11 {

// An xcb connection of our own to the display named by $DISPLAY, closed on destruction. Each
// service thread keeps its own so that a blocking wait on one never stalls another.
class XcbConnection {
 public:
  XcbConnection();
  ~XcbConnection();
  XcbConnection(const XcbConnection&) = delete;
  XcbConnection& operator=(const XcbConnection&) = delete;

  bool isValid() const;
  xcb_connection_t* get() const { return m_connection; }
  xcb_screen_t* screen() const { return m_screen; }
  xcb_window_t root() const { return m_screen ? m_screen->root : xcb_window_t(XCB_WINDOW_NONE); }

  // Atoms found once are kept: they stay the same for the life of the server, and asking again
  // costs a round trip each, which adds up where a window is being shown.
  xcb_atom_t atom(const char* name, bool onlyIfExists = false) const;

 private:
  xcb_connection_t* m_connection = nullptr;
  xcb_screen_t* m_screen = nullptr;
  mutable std::mutex m_atomMutex;
  mutable QHash<QByteArray, xcb_atom_t> m_atoms;
};

// A process-wide connection for short queries from the GUI thread and helper functions (pointer
// image, wallpaper, monitor list). Null when no X display can be reached. Callers hold the lock.
XcbConnection* sharedConnection(std::unique_lock<std::mutex>* lock);

// Reads a window property; empty when missing.
QByteArray windowProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property,
                          xcb_atom_t type, quint32 maxLongs = 4096);

}  // namespace dravik::platform::x11
