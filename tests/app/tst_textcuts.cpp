// The cut-text reader the window test relies on: what it reports from what widgets paint, and
// what it leaves alone.
#include <QtTest>

#include "testkit/textcuts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using dravik::testkit::cutTextsIn;
using dravik::testkit::lineMayEndAt;

namespace {

// Paints its text shortened to its width, as custom buttons do, with the whole as its tool tip.
class ShorteningButton : public QWidget {
 public:
  explicit ShorteningButton(const QString& text, QWidget* parent) : QWidget(parent), m_text(text)
  {
    setToolTip(text);
  }

 protected:
  // Shortens while painting, so the string handed to drawText() is already cut, and only m_text
  // and the tool tip still hold the whole.
  void paintEvent(QPaintEvent*) override
  {
    QPainter p(this);
    p.drawText(rect(), Qt::AlignCenter, fontMetrics().elidedText(m_text, Qt::ElideRight, width()));
  }

 private:
  QString m_text;
};

// Builds a label of fixed width that is exactly as high as its wrapped text needs. No line is
// clipped at the bottom, so a finding can come only from where the lines end. The label belongs to
// root.
QLabel* wrapped(QWidget* root, const QString& text, int width)
{
  auto* label = new QLabel(text, root);
  // Must come before heightForWidth(), which would otherwise measure a single unwrapped line.
  label->setWordWrap(true);
  label->setFixedWidth(width);
  label->setFixedHeight(label->heightForWidth(width));
  return label;
}

}  // namespace

// Tests the reader at two levels: lineMayEndAt() on plain strings and positions, and cutTextsIn()
// on real widgets shown on the screen. The widget cases come as a set with exactly one cut each
// and as a window of whole texts that must yield nothing, so both missed cuts and false alarms
// fail.
class TstTextCuts : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void lineEnds_data()
  {
    QTest::addColumn<QString>("text");
    // The index of the first character on the next line: in "open the file", 4 is the space and 5
    // the t after it, and a line may end at both.
    QTest::addColumn<int>("at");
    QTest::addColumn<bool>("may");
    QTest::newRow("at a space") << "open the file" << 5 << true;
    QTest::newRow("after a space") << "open the file" << 4 << true;
    QTest::newRow("inside a word") << "open the file" << 2 << false;
    QTest::newRow("inside an address") << "host/device?user_code=A" << 12 << false;
    // Index 6 is the hyphen, so 7 puts "Aufnahme" on the next line. The two rows below show the
    // limits: a single letter before the hyphen is too few, and so are two letters after it.
    QTest::newRow("after a compound's hyphen") << "Scroll-Aufnahme" << 7 << true;
    QTest::newRow("one letter before the hyphen") << "your e-mail" << 7 << false;
    QTest::newRow("two letters after the hyphen") << "Lese-Ei" << 5 << false;
    // Four letters stand on each side of this hyphen, so their number alone cannot decide; a code
    // in capitals stays in one piece.
    QTest::newRow("inside a code") << "Code HFML-GXTB" << 10 << false;
    // The no-break space is at index 5; unlike the ordinary space above, it permits no line end
    // after it.
    QTest::newRow("at a no-break space") << QStringLiteral("Code:\u00A0HFML") << 6 << false;
    QTest::newRow("between Chinese characters") << "打开这个地址" << 2 << true;
    // Neither a space nor a hyphen is near index 3; the Chinese character that follows is enough.
    QTest::newRow("between Latin and Chinese") << "app应用" << 3 << true;
    QTest::newRow("text's ends") << "word" << 0 << true;
  }
  void lineEnds()
  {
    QFETCH(QString, text);
    QFETCH(int, at);
    QFETCH(bool, may);
    QCOMPARE(lineMayEndAt(text, at), may);
  }

  void cutTextsAreFound_data()
  {
    QTest::addColumn<QString>("kind");
    // The beginning of the expected report: widget class, object name in brackets, the text, then
    // the reason.
    QTest::addColumn<QString>("found");
    QTest::newRow("label narrower than its text")
        << "narrow"
        << "QLabel(narrow)「Keep capture history for ninety days」 drawn over";
    // Stops after a few letters, because the place where the text is shortened depends on the
    // font.
    QTest::newRow("hint shortened") << "hint"
                                    << "QLineEdit(hint)「Search: te";
    // Reported as QWidget: ShorteningButton has no Q_OBJECT, so its meta-object is that of its
    // base class.
    QTest::newRow("painted shortened") << "painted"
                                       << "QWidget(painted)「Reset the cl";
    QTest::newRow("address broken")
        << "address"
        << "QLabel(address)「Open http://localhost:40719/device?user_code=HFML」 line ends inside "
           "a word";
    QTest::newRow("code parted")
        << "code"
        << "QLabel(code)「Finish signing in. Code: HFML‑GXTB」 line parts a value";
    QTest::newRow("past a page that scrolls down only")
        << "page"
        << "QPushButton(wide)「Insert variable」 drawn over";
    QTest::newRow("past its panel") << "panel"
                                    << "QPushButton(wide)「Insert variable」 drawn over";
  }
  void cutTextsAreFound()
  {
    QFETCH(QString, kind);
    QFETCH(QString, found);
    QWidget root;
    root.resize(600, 400);
    if (kind == QLatin1String("narrow")) {
      auto* label = new QLabel(QStringLiteral("Keep capture history for ninety days"), &root);
      label->setObjectName(kind);
      // No word wrap and only 80 pixels, so the single line runs past the label's edge.
      label->setGeometry(0, 0, 80, 30);
    } else if (kind == QLatin1String("hint")) {
      auto* edit = new QLineEdit(&root);
      edit->setObjectName(kind);
      edit->setPlaceholderText(QStringLiteral("Search: text, #tag, app:name"));
      edit->setGeometry(0, 0, 90, 30);
    } else if (kind == QLatin1String("painted")) {
      auto* button = new ShorteningButton(QStringLiteral("Reset the click marker"), &root);
      button->setObjectName(kind);
      button->setGeometry(0, 0, 90, 30);
    } else if (kind == QLatin1String("address")) {
      QLabel* label =
          wrapped(&root, QStringLiteral("Open http://localhost:40719/device?user_code=HFML"), 200);
      label->setObjectName(kind);
    } else if (kind == QLatin1String("code")) {
      const QString text = QStringLiteral("Finish signing in. Code: HFML\u2011GXTB");
      const QFontMetrics fm = root.fontMetrics();
      // The first 25 characters are "Finish signing in. Code: ", so with 4 pixels to spare the
      // first line ends after "Code:". The no-break hyphen U+2011 holds the code together, and it
      // moves to the second line as a whole, parted from its name.
      QLabel* label = wrapped(&root, text, fm.horizontalAdvance(text.left(25)) + 4);
      label->setObjectName(kind);
    } else if (kind == QLatin1String("page")) {
      auto* scroll = new QScrollArea(&root);
      // Without a horizontal bar, what lies to the right of the view cannot be reached by the
      // user.
      scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      scroll->setGeometry(0, 0, 120, 100);
      auto* rows = new QWidget;
      auto* button = new QPushButton(QStringLiteral("Insert variable"), rows);
      button->setObjectName(QStringLiteral("wide"));
      // Wide enough for its own text, but it spans 40 to 240 in a view of at most 120 pixels, so
      // the view cuts it and not the button.
      button->setGeometry(40, 10, 200, 40);
      // No layout sizes the page, so this gives it 260 by 300, larger than the view both ways.
      rows->setMinimumSize(260, 300);
      scroll->setWidget(rows);
    } else {
      auto* panel = new QWidget(&root);
      panel->setGeometry(0, 0, 60, 40);
      // A child is clipped to its parent: the button spans 20 to 220, the panel ends at 60, and 40
      // pixels stay visible.
      auto* button = new QPushButton(QStringLiteral("Insert variable"), panel);
      button->setObjectName(QStringLiteral("wide"));
      button->setGeometry(20, 0, 200, 40);
    }
    root.show();
    QVERIFY(QTest::qWaitForWindowExposed(&root));
    const QStringList cuts = cutTextsIn(&root);
    // Exactly one finding is allowed, so a second report for the same cut fails too. On failure
    // the whole list is printed.
    QVERIFY2(cuts.size() == 1 && cuts.first().startsWith(found), qPrintable(cuts.join('\n')));
  }

  // Whole texts: wrapped at spaces, a code kept with its name, the translation's own "…", a row
  // scrolled out of sight.
  void wholeTextsPass()
  {
    QWidget root;
    root.resize(600, 400);
    auto* column = new QVBoxLayout(&root);
    column->addWidget(wrapped(
        &root, QStringLiteral("Describe a problem or an idea and attach screenshots"), 160));
    // The no-break space ties "Code:" to its value, so the line can end only before the pair; the
    // "code" case above has an ordinary space there and is reported.
    column->addWidget(
        wrapped(&root, QStringLiteral("Finish signing in. Code:\u00A0HFML\u2011GXTB"), 170));
    // This ellipsis is part of the text and must not be read as a sign of shortening.
    column->addWidget(new QPushButton(QStringLiteral("Choose…"), &root));
    auto* scroll = new QScrollArea(&root);
    // Twelve rows do not fit into 60 pixels, but scrolling down reaches the hidden ones, unlike
    // what is cut off at the side in the "page" case.
    scroll->setFixedHeight(60);
    auto* rows = new QWidget;
    auto* rowLayout = new QVBoxLayout(rows);
    for (int i = 0; i < 12; ++i)
      rowLayout->addWidget(new QLabel(QStringLiteral("Row %1 of the page").arg(i), rows));
    scroll->setWidget(rows);
    // Lets the page take the view's width, so that no row sticks out sideways.
    scroll->setWidgetResizable(true);
    column->addWidget(scroll);
    root.show();
    QVERIFY(QTest::qWaitForWindowExposed(&root));
    QCOMPARE(cutTextsIn(&root), QStringList());
  }
};

QTEST_MAIN(TstTextCuts)
#include "tst_textcuts.moc"
