#pragma once

#include "core/settingsconfig.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>

namespace dravik::platform {
class IWindowController;
}

namespace dravik::ui {

class PinWindow;

// Owns the pinned pictures of the running program: creates pins for pictures and for the
// clipboard, hides and restores them around a capture, closes them all, and forwards their
// requests to the application. Pins delete themselves when closed; the lists hold guarded
// pointers that are pruned lazily.
class PinManager : public QObject {
  Q_OBJECT

 public:
  PinManager(platform::IWindowController* windows, QObject* parent);

  PinWindow* pin(const QImage& image, const QRect& globalRect);
  // Null when there is nothing to pin; *error then says why a copied picture was refused.
  PinWindow* pinClipboard(QString* error = nullptr);
  int count() const;
  void hideAll();
  void restoreAll();
  void closeAll();
  void clearClickThrough();
  void setConfig(const SettingsConfig& config);
  void setOcrAvailable(bool available);
  // The pin whose request is being emitted (during saveRequested and copyRequested), so that a
  // dialog it leads to can be its child and show above it; null otherwise.
  PinWindow* requestingPin() const;
  // A pin hands its image to the editor and closes; where no editor takes it, it stays.
  void setClosesPinOnEdit(bool closes) { m_closesPinOnEdit = closes; }

  // Where pinClipboard puts a picture of `pictureSize` logical pixels on `area`: at most 80 %
  // of the area's width and height, never enlarged, centred. Returns the scale applied.
  static double fitOnArea(const QSizeF& pictureSize, const QRect& area, QRect* placement);

 signals:
  void saveRequested(const QImage& image);
  void copyRequested(const QImage& image);
  void editRequested(const QImage& image);
  void cloudRequested(PinWindow* pin, const QImage& image);
  void extractTextRequested(PinWindow* pin, const QImage& image);

 private:
  void prune();

  platform::IWindowController* m_windows;
  SettingsConfig m_config;
  bool m_ocrAvailable = false;
  bool m_closesPinOnEdit = true;
  QPointer<PinWindow> m_requestingPin;
  QList<QPointer<PinWindow>> m_pins;
  QList<QPointer<PinWindow>> m_hidden;
};

}  // namespace dravik::ui
