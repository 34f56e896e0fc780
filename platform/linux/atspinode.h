#pragma once

#include "platform/linux/elementnode.h"

#include <QString>

#include <mutex>
#include <vector>

typedef struct _AtspiAccessible AtspiAccessible;

namespace dravik::platform {

// An element of another program's accessibility tree, reached over the AT-SPI bus. Every call
// is a D-Bus round trip bounded by a short timeout, so a hung program costs a fraction of a
// second instead of blocking the caller. libatspi is not thread-safe: hold `lock()` around
// every use of these nodes.
class AtspiNode : public ElementNode {
 public:
  // Takes over one reference.
  explicit AtspiNode(AtspiAccessible* accessible);
  ~AtspiNode() override;

  bool bounds(QRect* physical) override;
  int childCount() override;
  std::unique_ptr<ElementNode> child(int index) override;

  AtspiAccessible* accessible() const { return m_accessible; }
  int role();
  QString name();
  QString description();
  bool isShowing();

  // Connects to the accessibility bus once per process; false when there is none.
  static bool initialise();
  static std::mutex& lock();
  // Runs the accessibility bus handlers that are due, which keep libatspi's cache current.
  // They run on a context of their own, only here, under `lock()`.
  static void dispatchPending();
  // The top-level windows of the program with process id `pid`.
  static std::vector<std::unique_ptr<AtspiNode>> windowsOf(qint64 pid);

 private:
  AtspiAccessible* m_accessible;
};

// The English word of an AT-SPI role ("Button", "Edit", …; "Element" for roles not listed).
QString roleWord(int atspiRole);

}  // namespace dravik::platform
