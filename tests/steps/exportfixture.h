/*
 * Supplies the input shared by the export tests, built in memory so that no image file is read.
 * items() draws its pictures with screenshot() and coverOptions() does the same for the logo. Each
 * call builds a new list or option set, so a test can insert an item into its copy without
 * touching another test. Counts and indexes in the tests rest on the order here: eight items, of
 * which five are numbered steps and four carry a picture.
 */
#pragma once

// One guide that exercises every exporter: cover with logo, main and sub-steps, callouts of
// each kind, a rich note, a tall screenshot, an empty title and a hostile title.

#include "steps/exportitem.h"

#include <QList>
#include <QPainter>

namespace dravik::steps::fixture {

inline QImage screenshot(int w, int h, QColor colour, const QString& label)
{
  QImage img(w, h, QImage::Format_ARGB32);
  img.fill(colour);
  QPainter p(&img);
  p.setPen(Qt::black);
  QFont f = p.font();
  // The label scales with the picture but stays readable: 800 x 450 gives 45 px, 3000 x 100 gives
  // the floor of 12 px.
  f.setPixelSize(qMax(12, h / 10));
  p.setFont(f);
  // A rectangle's outline reaches one pixel past its right and bottom edge, so it is shrunk to
  // stay inside the image.
  p.drawRect(img.rect().adjusted(0, 0, -1, -1));
  p.drawText(img.rect(), Qt::AlignCenter, label);
  return img;
}

inline const QString kHostileTitle =
    QStringLiteral("<script>alert(1)</script> *bold* [x](javascript:alert(2)) & \"q\"");

inline QList<ExportItem> items()
{
  QList<ExportItem> list;
  // Leaves callout at its default; without the image argument the step has no picture.
  auto add = [&](int n, int sub, const QString& title, const QImage& img = QImage(),
                 const QString& desc = QString(), const QString& rich = QString()) {
    ExportItem item;
    item.number = n;
    item.sub = sub;
    item.title = title;
    item.image = img;
    item.description = desc;
    item.descriptionHtml = rich;
    list.append(item);
  };
  add(1, 0, QStringLiteral("点击「保存」按钮"), screenshot(800, 450, QColor(220, 235, 255), "one"),
      QStringLiteral("Save the file first."));
  add(1, 1, QStringLiteral("Choose the folder"),
      screenshot(400, 300, QColor(255, 240, 220), "1.1"), QStringLiteral("plain\nnote"),
      QStringLiteral("<p>Pick <b>Documents</b>, then <i>OK</i>.</p><ul><li>first</li>"
                     "<li>second</li></ul><ol><li>one</li><li>two</li></ol>"
                     "<p><a href=\"https://example.org/a b\">docs</a> and "
                     "<span style=\"color:#c00000;background-color:#ffff00\">red</span></p>"));
  ExportItem tip;
  tip.callout = 1;
  tip.title = QStringLiteral("Careful");
  tip.description = QStringLiteral("line one\nline two");
  list.append(tip);
  // Has neither title nor note, which makes the writers fall back to their own callout title.
  ExportItem warning;
  warning.callout = 2;
  list.append(warning);
  add(2, 0, kHostileTitle, screenshot(600, 2400, QColor(230, 255, 230), "tall"));
  add(3, 0, QString(), screenshot(300, 200, QColor(240, 240, 240), "untitled"));
  ExportItem note;
  note.callout = 3;
  note.title = QStringLiteral("Note & more");
  note.descriptionHtml = QStringLiteral("<p>See <b>this</b>.</p>");
  list.append(note);
  add(4, 0, QStringLiteral("Finish without a picture"), QImage(), QStringLiteral("Done."));
  return list;
}

inline ExportOptions coverOptions()
{
  ExportOptions o;
  o.cover = true;
  // The outer spaces are there to be trimmed by the writers.
  o.subtitle = QStringLiteral("  A short tour  ");
  o.author = QStringLiteral("Ada");
  o.date = QStringLiteral("2026-12-14");
  o.logo = screenshot(600, 200, QColor(0, 125, 255), "LOGO");
  o.accent = QColor(200, 40, 120);
  return o;
}

}  // namespace dravik::steps::fixture
