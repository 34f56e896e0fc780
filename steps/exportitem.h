#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

namespace dravik::steps {

// One exported step or callout block: a visible guide entry with its number and composed image.
struct ExportItem {
  int number = 0;
  QString title;
  QString description;
  QImage image;
  int callout = 0;  // 0 a step; 1 tip, 2 warning, any other note
  int sub = 0;
  QString descriptionHtml;
  // Makes the composed picture when it is asked for, for items whose `image` is left null: a
  // long guide then holds one decoded picture at a time while it is written.
  std::function<QImage()> imageLoader;
  // The composed picture's size when it is loaded on demand, so a layout can place it unread.
  QSize imageSize;

  bool hasImage() const { return !image.isNull() || bool(imageLoader); }
  QImage picture() const { return image.isNull() && imageLoader ? imageLoader() : image; }
};

// Cover and look of one export.
struct ExportOptions {
  bool cover = false;
  QString subtitle;
  QString author;
  QString date;
  QImage logo;
  QColor accent = QColor(0, 125, 255);
  QString lang;
};

// Where the HTML writer finds an image: index -1 asks for the cover logo.
using ImageSource = std::function<QString(int index, const ExportItem& item)>;

}  // namespace dravik::steps
