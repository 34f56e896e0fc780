// The background page of the editor window: the background panel bound to the canvas
// document, the undo bracket around its edits and the generated picture.

#include "editor/backgroundpanel.h"
#include "editor/editwindow.h"
#include "imaging/colorbackground.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace dravik::ui {

namespace {
// The generated picture need not match the canvas pixel for pixel: the compositor's drawCover
// scales it to fill the canvas.
constexpr int kGeneratedMaxSide = 640;
}

QWidget* EditWindow::buildBackgroundPanel()
{
  BackgroundPanel::Hooks hooks;
  // The first three hooks hand out references into the canvas document, looked up again on each
  // call, so the panel edits the document in place and there is no copy to write back.
  hooks.settings = [this]() -> edit::BackgroundSettings& { return m_canvas->document().background; };
  hooks.backgroundPhoto = [this]() -> QImage& { return m_canvas->document().backgroundImage; };
  hooks.blurSource = [this]() -> QImage& { return m_canvas->document().blurSource; };
  hooks.sourceImage = [this] { return m_canvas->document().image; };
  m_backgroundPanel = new BackgroundPanel(hooks, m_theme, this);
  m_backgroundPanel->setSimple(true);
  m_backgroundPanel->setShowRatio(true);
  m_backgroundPanel->setCaption(tr("背景"));
  // The undo step has to be pushed before the panel writes through those references, or it would
  // record the new values instead of the old ones.
  connect(m_backgroundPanel, &BackgroundPanel::aboutToChange, this,
          [this](const QString& key) { m_canvas->pushUndo(key); });
  connect(m_backgroundPanel, &BackgroundPanel::changed, this, [this](bool refit) {
    if (m_canvas->document().background.type == edit::BackgroundType::Generated)
      regenerateBackground();
    m_canvas->refreshLayout(refit);
    m_canvas->update();
    scheduleAutosave();
  });

  auto* host = new QWidget(this);
  auto* layout = new QVBoxLayout(host);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* scroll = new QScrollArea(host);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setWidget(m_backgroundPanel);
  scroll->setMinimumHeight(120);
  scroll->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
  layout->addWidget(scroll, 1);
  return host;
}

void EditWindow::refreshBackgroundPanel()
{
  if (!m_backgroundPanel) return;
  m_backgroundPanel->setTheme(m_theme);
  m_backgroundPanel->rebuild();
}

void EditWindow::regenerateBackground()
{
  const ed::EditDocument& doc = m_canvas->document();
  // A null picture replaces the one made earlier, so nothing stale stays set when the type is no
  // longer Generated or the document has no picture.
  if (doc.background.type != edit::BackgroundType::Generated || doc.image.isNull()) {
    m_canvas->setGeneratedBackground(QImage());
    return;
  }
  // The size is that of the whole laid-out canvas, not of the source picture.
  const QSize size = ed::canvasPixelSize(ed::computeLayout(doc));
  m_canvas->setGeneratedBackground(colorbg::generateBackground(
      doc.background, size.width(), size.height(), kGeneratedMaxSide));
}

}  // namespace dravik::ui
