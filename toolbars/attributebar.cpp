#include "toolbars/attributebar.h"

#include <QHBoxLayout>

namespace dravik::ui {

AttributeBar::AttributeBar(AnnotationEditor* model, QWidget* parent, int panelWidth)
    : QFrame(parent), m_model(model), m_theme(lightTheme()), m_panelWidth(panelWidth),
      m_panelMode(panelWidth >= 1)
{
  setObjectName(QStringLiteral("panel"));
  m_layout = new QHBoxLayout(this);
  hide();
}

AttributeBar::~AttributeBar() = default;

void AttributeBar::setTheme(const Theme& theme) { m_theme = theme; }
void AttributeBar::setTool(ToolType tool) { m_tool = tool; }
void AttributeBar::refresh() {}
void AttributeBar::setPanelWidth(int) {}
void AttributeBar::setScreenSampler(ScreenSampler sampler) { m_screenSampler = std::move(sampler); }
ColorBoard* AttributeBar::colorBoard() const { return nullptr; }
EyedropperLayer* AttributeBar::eyedropperLayer() const { return nullptr; }
bool AttributeBar::eventFilter(QObject* watched, QEvent* event) { return QFrame::eventFilter(watched, event); }
void AttributeBar::paintEvent(QPaintEvent* e) { QFrame::paintEvent(e); }
void AttributeBar::moveEvent(QMoveEvent* e) { QFrame::moveEvent(e); }
void AttributeBar::hideEvent(QHideEvent* e) { QFrame::hideEvent(e); }
void AttributeBar::rebuild() {}
void AttributeBar::clearLayout() {}
void AttributeBar::toggleColorBoard() {}
void AttributeBar::closePopups() {}
void AttributeBar::positionColorBoard() {}
void AttributeBar::startEyedropper() {}
void AttributeBar::finishEyedropper(const QColor&, bool) {}
bool AttributeBar::handleWatermarkBackspace(QLineEdit*) { return false; }

}  // namespace dravik::ui
