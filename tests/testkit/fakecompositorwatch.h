#pragma once

// A compositor watch the test switches by hand, installed for the kit's windows while it lives.

#include "platform/icompositorwatch.h"
#include "ui/kit/painthelpers.h"

namespace dravik::testkit {

class FakeCompositorWatch : public platform::ICompositorWatch {
 public:
  explicit FakeCompositorWatch(bool composited) : m_composited(composited)
  {
    ui::setCompositorWatch(this);
  }
  ~FakeCompositorWatch() override { ui::setCompositorWatch(nullptr); }

  bool isComposited() const override { return m_composited; }
  // A compositing manager starting (true) or stopping (false).
  void set(bool composited)
  {
    if (composited == m_composited) return;
    m_composited = composited;
    emit compositedChanged(composited);
  }

 private:
  bool m_composited;
};

}  // namespace dravik::testkit
