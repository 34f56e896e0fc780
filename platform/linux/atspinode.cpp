// glib headers use "signals" as a name; include them before Qt defines it away.
#include <atspi/atspi.h>

#include "platform/linux/atspinode.h"

namespace dravik::platform {

namespace {

// Each D-Bus call of libatspi waits at most this long for the other program.
constexpr int kCallTimeoutMs = 200;

// libatspi's own main context. Its D-Bus handlers (which keep its cache of other programs'
// trees) run only when this context is iterated, which happens under AtspiNode::lock(); on the
// default context they would run on the GUI thread while a query walks the same cache.
GMainContext* g_atspiContext = nullptr;

QString takeString(gchar* text)
{
  const QString result = text ? QString::fromUtf8(text) : QString();
  g_free(text);
  return result;
}

}  // namespace

AtspiNode::AtspiNode(AtspiAccessible* accessible) : m_accessible(accessible) {}

AtspiNode::~AtspiNode()
{
  if (m_accessible) g_object_unref(m_accessible);
}

bool AtspiNode::bounds(QRect* physical)
{
  AtspiComponent* component = atspi_accessible_get_component_iface(m_accessible);
  if (!component) return false;
  GError* error = nullptr;
  AtspiRect* r = atspi_component_get_extents(component, ATSPI_COORD_TYPE_SCREEN, &error);
  g_object_unref(component);
  if (error || !r) {
    g_clear_error(&error);
    g_free(r);
    return false;
  }
  *physical = QRect(r->x, r->y, r->width, r->height);
  g_free(r);
  return true;
}

int AtspiNode::childCount()
{
  GError* error = nullptr;
  const int count = atspi_accessible_get_child_count(m_accessible, &error);
  g_clear_error(&error);
  return qMax(count, 0);
}

std::unique_ptr<ElementNode> AtspiNode::child(int index)
{
  GError* error = nullptr;
  AtspiAccessible* c = atspi_accessible_get_child_at_index(m_accessible, index, &error);
  g_clear_error(&error);
  if (!c) return nullptr;
  return std::make_unique<AtspiNode>(c);
}

int AtspiNode::role()
{
  GError* error = nullptr;
  const AtspiRole r = atspi_accessible_get_role(m_accessible, &error);
  g_clear_error(&error);
  return int(r);
}

QString AtspiNode::name()
{
  GError* error = nullptr;
  gchar* text = atspi_accessible_get_name(m_accessible, &error);
  g_clear_error(&error);
  return takeString(text);
}

QString AtspiNode::description()
{
  GError* error = nullptr;
  gchar* text = atspi_accessible_get_description(m_accessible, &error);
  g_clear_error(&error);
  return takeString(text);
}

bool AtspiNode::isShowing()
{
  AtspiStateSet* states = atspi_accessible_get_state_set(m_accessible);
  if (!states) return false;
  const bool showing = atspi_state_set_contains(states, ATSPI_STATE_SHOWING);
  g_object_unref(states);
  return showing;
}

std::mutex& AtspiNode::lock()
{
  static std::mutex mutex;
  return mutex;
}

bool AtspiNode::initialise()
{
  static int state = -1;  // -1 not tried, 0 no bus, 1 connected
  if (state >= 0) return state == 1;
  state = 0;
  // Without a session bus libatspi cannot find the accessibility bus and would only warn.
  if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return false;
  const int rc = atspi_init();
  if (rc != 0 && rc != 1) return false;
  if (!atspi_get_a11y_bus()) return false;
  g_atspiContext = g_main_context_new();
  atspi_set_main_context(g_atspiContext);
  atspi_set_timeout(kCallTimeoutMs, 1000);
  state = 1;
  return true;
}

void AtspiNode::dispatchPending()
{
  if (!g_atspiContext) return;
  // Bounded, so that a program flooding the bus with events cannot hold a query here.
  for (int i = 0; i < 10000 && g_main_context_iteration(g_atspiContext, FALSE); ++i) {
  }
}

std::vector<std::unique_ptr<AtspiNode>> AtspiNode::windowsOf(qint64 pid)
{
  // Bring the cache up to date with what the programs announced since the last query.
  dispatchPending();
  std::vector<std::unique_ptr<AtspiNode>> result;
  AtspiAccessible* desktop = atspi_get_desktop(0);
  if (!desktop) return result;
  GError* error = nullptr;
  const int apps = atspi_accessible_get_child_count(desktop, &error);
  g_clear_error(&error);
  for (int i = 0; i < apps; ++i) {
    AtspiAccessible* app = atspi_accessible_get_child_at_index(desktop, i, &error);
    g_clear_error(&error);
    if (!app) continue;
    const guint appPid = atspi_accessible_get_process_id(app, &error);
    g_clear_error(&error);
    if (qint64(appPid) == pid) {
      AtspiNode appNode(app);
      app = nullptr;
      const int windows = appNode.childCount();
      for (int w = 0; w < windows; ++w) {
        std::unique_ptr<ElementNode> node = appNode.child(w);
        if (node)
          result.push_back(std::unique_ptr<AtspiNode>(static_cast<AtspiNode*>(node.release())));
      }
    }
    if (app) g_object_unref(app);
  }
  g_object_unref(desktop);
  return result;
}

QString roleWord(int role)
{
  switch (role) {
    case ATSPI_ROLE_PUSH_BUTTON:
    case ATSPI_ROLE_TOGGLE_BUTTON:
      return QStringLiteral("Button");
    case ATSPI_ROLE_CHECK_BOX:
      return QStringLiteral("CheckBox");
    case ATSPI_ROLE_COMBO_BOX:
      return QStringLiteral("ComboBox");
    case ATSPI_ROLE_TEXT:
    case ATSPI_ROLE_ENTRY:
    case ATSPI_ROLE_PASSWORD_TEXT:
      return QStringLiteral("Edit");
    case ATSPI_ROLE_LINK:
      return QStringLiteral("Hyperlink");
    case ATSPI_ROLE_IMAGE:
    case ATSPI_ROLE_ICON:
      return QStringLiteral("Image");
    case ATSPI_ROLE_LIST_ITEM:
      return QStringLiteral("ListItem");
    case ATSPI_ROLE_MENU:
    case ATSPI_ROLE_MENU_BAR:
      return QStringLiteral("Menu");
    case ATSPI_ROLE_MENU_ITEM:
    case ATSPI_ROLE_CHECK_MENU_ITEM:
    case ATSPI_ROLE_RADIO_MENU_ITEM:
      return QStringLiteral("MenuItem");
    case ATSPI_ROLE_RADIO_BUTTON:
      return QStringLiteral("RadioButton");
    case ATSPI_ROLE_PAGE_TAB:
      return QStringLiteral("TabItem");
    case ATSPI_ROLE_LABEL:
    case ATSPI_ROLE_STATIC:
      return QStringLiteral("Text");
    case ATSPI_ROLE_TREE_ITEM:
      return QStringLiteral("TreeItem");
    case ATSPI_ROLE_FRAME:
    case ATSPI_ROLE_WINDOW:
    case ATSPI_ROLE_DIALOG:
      return QStringLiteral("Window");
    default:
      return QStringLiteral("Element");
  }
}

}  // namespace dravik::platform
