#pragma once

#include "app/selftest/clippedtexts.h"
#include "app/selftest/harness.h"
#include "core/settingsconfig.h"

#include <QPointF>
#include <QString>
#include <QStringList>

#include <random>

class QTextStream;
class QWidget;

namespace dravik {
class AppController;
class SettingsStore;
}  // namespace dravik

namespace dravik::selftest {

// The next output of the engine modulo n; 0 when n is not positive.
int randomInt(std::mt19937& engine, int n);
// Uniform in [lo, hi).
double randomReal(std::mt19937& engine, double lo, double hi);

// One run of the window QA: the state its eight sections share and the steps they use.
class WindowsQa {
 public:
  WindowsQa(AppController* app, SettingsStore* store, const QString& dir, QTextStream& out,
            bool quick);
  int run();

 private:
  // A: every settings page in both languages and themes, every switch and combo box.
  void settingsSweep();
  // B: the image editor's document operations in a fixed order.
  void editorWalkthrough();
  // C: the application's history window on the real history.
  void historyWalkthrough();
  // D: the welcome and edit-home windows in both languages and themes.
  void welcomeSweep();
  // E: the image editor with very large, very small and empty images.
  void extremeImages();
  // F: random editor operations with fixed seeds.
  void randomEditor();
  // G: random operations on a throw-away history.
  void randomHistory();
  // H: recording a hotkey with real keys in the settings window.
  void hotkeyRecording();
  // I: copy, pin, save and delete of a record in the history window's viewer.
  void historyRecordActions();

  bool check(const QString& label, bool ok, const QString& detail = QString());
  // Passes when the window shows no clipped text; the findings are the detail.
  bool scanCheck(const QString& label, QWidget* root);
  void restoreSettings();
  void applyLanguageTheme(const QString& language, const QString& theme);
  // The first visible top-level widget of exactly this class; null when none.
  static QWidget* findTopLevel(const char* className);
  // The window's pixels from its screen into the output folder; prints nothing.
  void grabWindow(QWidget* widget, const QString& fileName) const;
  // A native left click at the widget's centre, through its top-level window.
  static void clickCentre(QWidget* widget);
  static void scrollIntoView(QWidget* widget);

  CheckLog m_log;
  AppController* m_app;
  SettingsStore* m_store;
  QString m_dir;
  SettingsConfig m_start;
  // Fewer random operations, for the CI run; the full count when run by hand.
  bool m_quick;
};

}  // namespace dravik::selftest
