#include "annotation/annotationeditor.h"
#include "testkit/testkit.h"
#include "toolbars/attributebar.h"
#include "toolbars/colorboard.h"
#include "toolbars/eyedropperlayer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPainter>
#include <QTest>

using namespace dravik;
using namespace dravik::ui;

namespace {

// A window painted in four known quadrants.
class QuadrantWindow : public QWidget {
protected:
  void paintEvent(QPaintEvent*) override
  {
    QPainter painter(this);
    const int w = width() / 2;
    const int h = height() / 2;
    painter.fillRect(0, 0, w, h, QColor(200, 30, 40));
    painter.fillRect(w, 0, width() - w, h, QColor(20, 180, 60));
    painter.fillRect(0, h, w, height() - h, QColor(10, 40, 220));
    painter.fillRect(w, h, width() - w, height() - h, QColor(250, 240, 10));
  }
};

}  // namespace

// Without a host sampler the attribute bar's eyedropper reads what the screen shows.
class TestEyedropperScreen : public QObject {
  Q_OBJECT

private slots:
  void picksFromTheScreen()
  {
    DRAVIK_REQUIRE_X11();
    AnnotationEditor model;
    model.setColor(QStringLiteral("#000000"));
    QuadrantWindow window;
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.setGeometry(100, 100, 800, 600);
    auto* bar = new AttributeBar(&model, &window, 0);
    bar->setTool(ToolPen);
    bar->move(20, 520);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(300);

    bar->findChild<QAbstractButton*>(QStringLiteral("moreColors"))->click();
    ColorBoard* board = bar->colorBoard();
    QVERIFY(board);
    emit board->eyedropperRequested();
    // The board leaves the screen first; the grab follows on the next turn of the event loop.
    QVERIFY(!board->isVisible());
    QVERIFY(!bar->eyedropperLayer());
    QTRY_VERIFY(bar->eyedropperLayer());
    EyedropperLayer* layer = bar->eyedropperLayer();

    layer->setPointerPos(QPointF(600, 100));
    QVERIFY(layer->hasSample());
    QCOMPARE(layer->sampleColor(), QColor(20, 180, 60));
    QTest::mouseClick(layer, Qt::LeftButton, {}, QPoint(200, 400));
    QCOMPARE(model.color(), QStringLiteral("#0A28DC"));
    QVERIFY(board->isVisible());
    QVERIFY(!bar->eyedropperLayer());
  }
};

int main(int argc, char** argv)
{
  // Without a display the xcb plugin cannot load; start offscreen so the test can skip itself.
  if (qEnvironmentVariableIsEmpty("DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  TestEyedropperScreen test;
  return QTest::qExec(&test, argc, argv);
}
#include "tst_eyedropperscreen.moc"
