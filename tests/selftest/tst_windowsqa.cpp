// The window QA's clipped-text scan: which labels and buttons it reports, with what, in which
// order; and its random draws.
#include "app/selftest/windowsqa.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QWidget>

using namespace dravik::selftest;

// A label class that draws an elided text of its own: the scan leaves its width alone.
class ElidedTestLabel : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;
};

namespace {

// Findings quote only the first 24 characters of a text, which here is exactly "Keep capture
// history for".
const QString kText = QStringLiteral("Keep capture history for ninety days");

int advance(const QWidget* widget, const QString& text)
{
  return widget->fontMetrics().horizontalAdvance(text);
}

// A label of the text with its width `slack` pixels off what the text needs.
QLabel* labelWithSlack(QWidget* root, int slack, QLabel* label = nullptr)
{
  if (!label) label = new QLabel(kText, root);
  label->setText(kText);
  label->setParent(root);
  // Measured after setParent, since a widget can inherit its font from its parent. If the text
  // needs 200 pixels, a slack of -3 makes the label 197 wide.
  label->setGeometry(0, 0, advance(label, kText) + slack, 30);
  return label;
}

}  // namespace

class TstWindowsQa : public QObject {
  Q_OBJECT

 private slots:
  // The limit lies between the middle rows: a label two pixels too narrow goes unreported, three
  // pixels are a finding.
  void labelWidthTolerance_data()
  {
    QTest::addColumn<int>("slack");
    QTest::addColumn<bool>("reported");
    QTest::newRow("fits") << 0 << false;
    QTest::newRow("two pixels short") << -2 << false;
    QTest::newRow("three pixels short") << -3 << true;
    QTest::newRow("far too short") << -80 << true;
  }
  void labelWidthTolerance()
  {
    QFETCH(int, slack);
    QFETCH(bool, reported);
    // The root is never shown, yet short labels must be reported, so the scan can't depend on the
    // window being on screen.
    QWidget root;
    QLabel* label = labelWithSlack(&root, slack);
    const QStringList found = findClippedTexts(&root);
    QCOMPARE(found.size(), reported ? 1 : 0);
    if (reported) {
      // The parentheses hold the object name, empty here; need is the text's width and have the
      // label's, so for a slack of -3 they differ by 3.
      QCOMPARE(found.first(), QStringLiteral("QLabel()「Keep capture history for」 need=%1 have=%2")
                                  .arg(advance(label, kText))
                                  .arg(label->width()));
    }
  }

  void widgetsTheScanLeavesAlone_data()
  {
    QTest::addColumn<QString>("kind");
    QTest::newRow("at its maximum width") << "max";
    QTest::newRow("ignored horizontal policy") << "ignored";
    QTest::newRow("rich text") << "rich";
    QTest::newRow("shows a pixmap") << "pixmap";
    QTest::newRow("hidden") << "hidden";
    QTest::newRow("zero width") << "zero";
    QTest::newRow("elided class") << "elided";
    QTest::newRow("button with an icon") << "icon";
    QTest::newRow("wrapped at its maximum height") << "wrapmax";
  }
  // Each row starts with too little room for its text and adds one property, so an empty result
  // shows that the property made the scan pass the widget over.
  void widgetsTheScanLeavesAlone()
  {
    QFETCH(QString, kind);
    QWidget root;
    if (kind == QLatin1String("icon")) {
      auto* button = new QPushButton(kText, &root);
      QPixmap icon(8, 8);
      icon.fill(Qt::red);
      button->setIcon(icon);
      button->setGeometry(0, 0, 20, 30);
    } else if (kind == QLatin1String("elided")) {
      labelWithSlack(&root, -60, new ElidedTestLabel);
    } else if (kind == QLatin1String("wrapmax")) {
      auto* label = new QLabel(kText + kText + kText, &root);
      label->setWordWrap(true);
      label->setMaximumHeight(12);
      label->setGeometry(0, 0, 60, 12);
    } else {
      QLabel* label = labelWithSlack(&root, -60);
      // The maximum is the width the label already has, so it must be read after labelWithSlack
      // has set the geometry.
      if (kind == QLatin1String("max")) label->setMaximumWidth(label->width());
      if (kind == QLatin1String("ignored")) label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
      // The text holds no markup; the declared format alone is enough to exempt the label.
      if (kind == QLatin1String("rich")) label->setTextFormat(Qt::RichText);
      if (kind == QLatin1String("hidden")) label->hide();
      if (kind == QLatin1String("zero")) label->setGeometry(0, 0, 0, 30);
      if (kind == QLatin1String("pixmap")) {
        QPixmap picture(8, 8);
        picture.fill(Qt::blue);
        label->setPixmap(picture);
      }
    }
    QCOMPARE(findClippedTexts(&root), QStringList());
  }

  // Word-wrapped labels are judged by height, whatever their class; buttons by width, whatever
  // their maximum; labels come before buttons in the findings.
  void wrappedLabelsAndButtons()
  {
    QWidget root;
    auto* button = new QPushButton(kText, &root);
    button->setObjectName(QStringLiteral("save"));
    button->setGeometry(0, 0, 40, 30);
    button->setMaximumWidth(40);
    auto* wrapped = new ElidedTestLabel(kText + kText + kText, &root);
    wrapped->setWordWrap(true);
    wrapped->setGeometry(0, 40, 80, 14);
    // Asked at the label's own width of 80: the height its wrapped lines take there, which has to
    // exceed the 14 it was given for a finding.
    const int need = wrapped->heightForWidth(80);
    const QStringList found = findClippedTexts(&root);
    QCOMPARE(found.size(), 2);
    QCOMPARE(found.at(0), QStringLiteral("ElidedTestLabel()「%1」 wrapNeedH=%2 haveH=14")
                              .arg((kText + kText).left(24))
                              .arg(need));
    QCOMPARE(found.at(1), QStringLiteral("QPushButton(save)「Keep capture history for」 need=%1 have=40")
                              .arg(advance(button, kText)));
    // The root itself is never measured.
    QCOMPARE(findClippedTexts(wrapped), QStringList());
  }

  void randomDraws()
  {
    // b is the yardstick. If a zero or negative bound consumed a draw, a would run ahead and the
    // 20 comparisons would almost surely fail. They also tie randomInt to one raw draw per call,
    // reduced modulo the bound.
    std::mt19937 a(77), b(77);
    QCOMPARE(randomInt(a, 0), 0);
    QCOMPARE(randomInt(a, -3), 0);
    // Zero and negative bounds draw nothing: both engines are still in step.
    for (int i = 0; i < 20; ++i) QCOMPARE(randomInt(a, 12), int(b() % 12));
    for (int i = 0; i < 20; ++i) {
      const double r = randomReal(a, 30, 40);
      QVERIFY(r >= 30 && r < 40);
    }
  }
};

QTEST_MAIN(TstWindowsQa)
#include "tst_windowsqa.moc"
