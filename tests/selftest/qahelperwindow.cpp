// Another program for the self-test flows to switch to: one plain window that takes the focus.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("dravik-qa-helper"));
  QLabel window(QStringLiteral("QA helper"));
  window.setWindowTitle(QStringLiteral("Dravik QA helper"));
  window.setAlignment(Qt::AlignCenter);
  window.setGeometry(1400, 700, 360, 220);
  window.show();
  return QApplication::exec();
}
