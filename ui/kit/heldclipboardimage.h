#pragma once

#include <QByteArray>
#include <QColorSpace>
#include <QImage>
#include <QList>
#include <QMap>
#include <QMimeData>

namespace dravik::ui {

// What this program puts on the clipboard when it copies a picture. The clipboard keeps its
// data for as long as the program owns the selection, often for the rest of the session, and
// a copied screen is 8 MB of pixels. Soon after the copy the pixels are packed without loss
// (a screenshot packs to a few hundred kilobytes) and the picture is handed out unpacked each
// time someone asks for it, in any of the formats the clipboard offers for an image.
class HeldClipboardImage : public QMimeData {
  Q_OBJECT

 public:
  explicit HeldClipboardImage(const QImage& image);

  QStringList formats() const override;
  bool hasFormat(const QString& mimeType) const override;

  // Whether the pixels are packed by now (tests wait for it).
  bool isPacked() const;

 protected:
  QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

 private:
  void adoptPacked(const QByteArray& packed);
  QImage picture() const;

  QImage m_image;  // until packed
  QByteArray m_packed;
  QSize m_size;
  QImage::Format m_format = QImage::Format_Invalid;
  QList<QRgb> m_colorTable;
  qreal m_ratio = 1.0;
  int m_dotsX = 0;
  int m_dotsY = 0;
  QColorSpace m_colorSpace;
  QMap<QString, QString> m_text;
};

}  // namespace dravik::ui
