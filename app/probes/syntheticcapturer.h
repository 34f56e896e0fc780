#pragma once

#include "platform/iscreencapturer.h"

#include <QImage>
#include <QSize>

#include <memory>

namespace dravik::probes {

// A screen capturer that hands out pictures of a synthetic page instead of the real displays:
// a page three screens tall whose every region differs, so that a stitched scrolling screenshot
// can be compared pixel for pixel with the page it came from. With scrolling on, each grab shows
// the page 137 points further down, as if the content under the selection scrolled.
class SyntheticCapturer : public platform::IScreenCapturer {
 public:
  SyntheticCapturer();
  ~SyntheticCapturer() override;

  int permissionState() override { return 0; }
  void requestPermission() override {}
  void grab(const platform::CaptureOptions& options) override;

  void setScrolling(bool on) { m_scrolling = on; }
  int scrolledPoints() const { return m_offset; }
  // The whole page in device pixels with its pixel ratio set: the reference for a stitch.
  const QImage& page() const { return m_page; }
  const platform::CaptureOptions& lastRequest() const { return m_lastRequest; }

  static constexpr int kScrollStep = 137;

 private:
  void ensurePage(const QSize& screenSize, qreal ratio);
  void ensureSecondary(const QSize& screenSize, qreal ratio);

  bool m_scrolling = false;
  int m_offset = 0;
  QSize m_pageScreenSize;
  qreal m_pageRatio = 0;
  QImage m_page;
  QSize m_secondarySize;
  qreal m_secondaryRatio = 0;
  QImage m_secondary;
  platform::CaptureOptions m_lastRequest;
};

// The capturer that makeSyntheticCapturer made while it lives, else null.
extern SyntheticCapturer* activeSyntheticCapturer;

std::unique_ptr<platform::IScreenCapturer> makeSyntheticCapturer();

// The synthetic page: `screens` screens of `screenSize` stacked, at `ratio`, titled `title`.
QImage paintSyntheticPage(const QSize& screenSize, qreal ratio, int screens, const QString& title);

}  // namespace dravik::probes
