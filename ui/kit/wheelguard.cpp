#include "ui/kit/wheelguard.h"

#include <QAbstractSlider>
#include <QEvent>
#include <QFocusEvent>

namespace dravik::ui {

namespace {

// Set while the slider holds a focus the user gave it.
constexpr char kUserFocus[] = "dravikUserFocus";

// One filter serves every guarded slider. A wheel event it leaves unaccepted is passed on by
// Qt to the slider's parents, up to the scroll area that holds them. Focus that comes with the
// window (the first control of a page as the window activates) does not count: the user has
// not chosen the slider.
class WheelGuard : public QObject {
 public:
  static WheelGuard* instance()
  {
    static WheelGuard* guard = new WheelGuard;
    return guard;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    switch (event->type()) {
      case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        watched->setProperty(kUserFocus, reason == Qt::MouseFocusReason ||
                                             reason == Qt::TabFocusReason ||
                                             reason == Qt::BacktabFocusReason);
        return false;
      }
      case QEvent::MouseButtonPress:
        // A click on a slider that already held the window's focus chooses it all the same.
        if (static_cast<QWidget*>(watched)->focusPolicy() & Qt::ClickFocus)
          watched->setProperty(kUserFocus, true);
        return false;
      case QEvent::FocusOut:
        watched->setProperty(kUserFocus, false);
        return false;
      case QEvent::Wheel: {
        auto* slider = static_cast<QAbstractSlider*>(watched);
        if (slider->hasFocus() && slider->property(kUserFocus).toBool()) return false;
        event->ignore();
        return true;
      }
      default:
        return false;
    }
  }
};

}  // namespace

void takeWheelOnlyWhenFocused(QAbstractSlider* slider)
{
  if (slider) slider->installEventFilter(WheelGuard::instance());
}

}  // namespace dravik::ui
