/*
 * Holds one render rect per thread, null until set; nested guards must end in reverse order to
 * restore it correctly.
 */
#include "annotation/shapepaintcontext.h"

namespace dravik {
namespace {
thread_local QRectF t_renderRect;
}

QRectF currentRenderRect()
{
  return t_renderRect;
}

void setCurrentRenderRect(const QRectF& rect)
{
  t_renderRect = rect;
}

RenderRectGuard::RenderRectGuard(const QRectF& rect) : m_previous(t_renderRect)
{
  t_renderRect = rect;
}

RenderRectGuard::~RenderRectGuard()
{
  t_renderRect = m_previous;
}

}  // namespace dravik
