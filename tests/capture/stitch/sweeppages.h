#pragma once

// Pages of many kinds of content in random order, light or dark, at odd sizes, for the sweeps
// that scroll them as people do and judge the stitched image against the page.

#include "scrollbars.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace dravik::testing {

// What most of a page is made of; the rest is drawn from every kind at random.
enum class ContentKind {
  Prose,
  Code,
  // Bordered tables, some of whose rows are all alike.
  Tables,
  // Bar charts on gridlines that repeat at a fixed pitch.
  Charts,
  // Gradients and noise, some of whose rows are all alike.
  Pictures,
  Cards,
  // Pieces of one or two lines among long blank stretches.
  Sparse,
  // The same banner again and again between short sections.
  Banners,
  Mixed,
};
inline constexpr int kContentKinds = 9;
QString contentName(ContentKind kind);

struct SweepFonts {
  QString sans;
  QString bold;
  QString mono;
  QString serif;
  // Loads the typefaces from their files, so that pages are the same on every machine that has
  // them; false when one is missing.
  bool load();
};

struct SweepPage {
  // The whole page, RGB32, as wide as the view.
  QImage image;
  ContentKind kind = ContentKind::Mixed;
  bool dark = false;
  // The region captured, and the window's scroll bar inside it (None: outside).
  QSize view;
  ScrollBarLook look = ScrollBarLook::None;
};

SweepPage makeSweepPage(const SweepFonts& fonts, ContentKind kind, quint32 seed);

}  // namespace dravik::testing
