#pragma once

#include "steps/exportitem.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>

namespace dravik::steps {

// Writers of every guide document format, and the rules they share for labels, callouts, texts
// and images. All writers take the same inputs and report failure through `error` (when not
// null) and a false result; none leaves a half-written file at the target path.
class StepDocExporter {
  Q_DECLARE_TR_FUNCTIONS(StepExport)
 public:
  using Items = QList<ExportItem>;

  static bool exportMarkdown(const QString& path, const QString& title, const Items& items,
                             QString* error, const ExportOptions& options = {});
  static bool exportPdf(const QString& path, const QString& title, const Items& items,
                        QString* error, const ExportOptions& options = {});
  static QString toHtml(const QString& title, const Items& items, int maxImageWidth,
                        const ExportOptions& options = {});
  static bool exportHtml(const QString& path, const QString& title, const Items& items,
                         QString* error, const ExportOptions& options = {});
  static QString writeHtml(const QString& title, const Items& items, const ExportOptions& options,
                           const ImageSource& imageSource, const QString& extraHead,
                           const QString& extraBody);
  static bool writeScorm(const QString& path, const QString& title, const Items& items,
                         QString* error, const ExportOptions& options = {});
  static bool exportJson(const QString& path, const QString& title, const Items& items,
                         QString* error, const ExportOptions& options = {});
  static bool writeDocx(const QString& path, const QString& title, const Items& items,
                        QString* error, const ExportOptions& options = {});
  static bool writePptx(const QString& path, const QString& title, const Items& items,
                        QString* error, const ExportOptions& options = {});

  static QString numberLabel(const ExportItem& item);
  static int stepCount(const Items& items);
  static QString stepCountText(const Items& items);
  static QString calloutLabel(int kind);
  static QString calloutClass(int kind);
  static QString calloutTitle(const ExportItem& item);
  static void calloutColors(int kind, QColor& background, QColor& accent);
  static QString plainDescription(const ExportItem& item);
  static bool hasDescription(const ExportItem& item);
  static QString bodyHtml(const ExportItem& item);
  static QString imageFileName(const ExportItem& item);
  static QByteArray pngBytes(const QImage& image, int maxWidth);
  static QString imageBase64(const QImage& image, int maxWidth, QString& mimeType);
  static QString htmlText(const QString& text);
  // For attributes and <title>, where a line break tag would show as text: lines joined by
  // a blank.
  static QString htmlLine(const QString& text);
  static QString xmlEscape(const QString& text);
  static QString htmlLang(const ExportOptions& options);
  static QString accentName(const ExportOptions& options);
  static QString quoteMarkdown(const QString& body);
  // "author · date" of a cover, either part left out when blank.
  static QString coverByLine(const ExportOptions& options);
  static bool failWith(QString* error, const QString& message);
};

}  // namespace dravik::steps
