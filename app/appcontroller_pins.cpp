#include "app/appcontroller.h"

#include "core/settingsstore.h"
#include "ocr/ocrengine.h"
#include "ocr/ocrresult.h"
#include "ocr/ocrservice.h"
#include "pin/pinmanager.h"
#include "pin/pinwindow.h"

#include <QPointer>

namespace dravik {

void AppController::createPinManager()
{
  m_pins = std::make_unique<ui::PinManager>(m_windowController.get(), this);
  m_pins->setConfig(settings());
  m_pins->setOcrAvailable(ocr::OcrEngine::isAvailable());
  connect(m_pins.get(), &ui::PinManager::copyRequested, this,
          [this](const QImage& image) { copyImage(image, FilenameContext()); });
  // The dialog is the pin's child: pins stay above other windows, and would hide it. The saved
  // file goes to the pin's own history record; a pin without one (from the clipboard) marks none.
  connect(m_pins.get(), &ui::PinManager::saveRequested, this, [this](const QImage& image) {
    ui::PinWindow* pin = m_pins->requestingPin();
    saveImage(image, FilenameContext(), true, pin, {}, pin ? pin->historyKey() : QString());
  });
  connect(m_pins.get(), &ui::PinManager::editRequested, this,
          [this](const QImage& image) { openEditor(image); });
  connect(m_pins.get(), &ui::PinManager::cloudRequested, this,
          [this](ui::PinWindow* pin, const QImage& image) {
            // The pin's history record carries the link; a pin without one shares unrecorded.
            m_lastCaptureUuid = pin ? pin->historyKey() : QString();
            shareImage(image, FilenameContext());
          });
  connect(m_pins.get(), &ui::PinManager::extractTextRequested, this,
          &AppController::extractTextToClipboard);
}

void AppController::pinImage(const QImage& image, const QRect& globalRect,
                             const QString& historyUuid)
{
  if (ui::PinWindow* pin = m_pins->pin(image, globalRect)) {
    if (!historyUuid.isEmpty()) pin->setHistoryKey(historyUuid);
  }
}

void AppController::hidePinsForCapture()
{
  if (m_pins) m_pins->hideAll();
}

void AppController::showPinsAgain()
{
  if (m_pins) m_pins->restoreAll();
}

void AppController::pinClipboard()
{
  QString reason;
  if (!m_pins->pinClipboard(&reason))
    showTrayNotice(tr("贴图"), reason.isEmpty() ? tr("剪贴板里没有可贴的内容") : reason,
                   !reason.isEmpty(), reason.isEmpty() ? 2500 : 5000);
}

void AppController::extractTextToClipboard(ui::PinWindow* pin, const QImage& image)
{
  if (!pin || image.isNull() || pin->isRecognizing()) return;
  pin->startTextRecognition();
  // The pin is the context: a pin closed meanwhile drops its answer, and a live pin always
  // gets one, so its "recognising" state never outlives the request.
  QPointer<ui::PinWindow> guard(pin);
  ocr::OcrService::instance().recognize(image, pin, [guard](const ocr::OcrResult& result) {
    if (guard) guard->applyTextRecognition(result);
  });
}

}  // namespace dravik
