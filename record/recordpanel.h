#pragma once

#include "core/recordprefs.h"
#include "record/recordrequest.h"
#include "ui/kit/theme.h"

#include <QRect>
#include <QString>
#include <QVector>
#include <QWidget>

namespace dravik::ui {

// The card of recording options the capture overlay shows beside a selected region: the live
// selection size, close and full-screen buttons, the recording switches and three start tiles.
// It is painted entirely by itself and decides nothing beyond flipping the switches that need no
// permission; every other choice leaves as a signal, and the overlay pushes the resulting state
// back through the setters.
class RecordPanel : public QWidget {
  Q_OBJECT

 public:
  // Ids of the clickable areas, as buttonRect() takes them.
  enum TileId {
    CloseTile = 0,
    FullscreenTile = 1,
    CameraTile = 2,
    MicTile = 3,
    SystemAudioTile = 4,
    ClickEffectTile = 5,
    KeyEffectTile = 6,
    QuickTile = 7,
    GifTile = 8,
    RecordAndEditTile = 9,
  };

  explicit RecordPanel(QWidget* parent = nullptr);

  void setTheme(const Theme& theme);
  void setPrefs(record::RecordPrefs prefs);
  // Repaints only when the text changes: the overlay calls this on every pointer move.
  void setSizeText(const QString& text);
  void setFullscreen(bool fullscreen);
  void setMicAvailable(bool available);
  void setCameraAvailable(bool available);
  // Whether a sound server runs and can give the system sound. A sound switch that cannot
  // record is greyed, and its tooltip says why and what to do.
  void setSoundAvailability(bool soundServer, bool systemSound);
  // The tooltip of a tile: empty for every tile that works.
  QString tileHint(int id) const;

  record::RecordPrefs prefs() const { return m_prefs; }

  // The rectangle of the area with that id in widget coordinates; null when it is not shown.
  QRect buttonRect(int id) const;
  // Whether a switch tile shows its label whole in the current language.
  bool labelFits(int id) const;

 signals:
  void closeRequested();
  void fullscreenToggled();
  // A switch was flipped by the panel itself; read prefs() for the new state.
  void prefsChanged();
  // The microphone or camera switch was clicked while off. The panel never switches these on
  // itself: the owner asks for the permission and answers through setPrefs().
  void micToggleRequested();
  void cameraToggleRequested();
  void startRequested(dravik::record::RecordKind kind, dravik::record::RecordMode mode);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  struct Tile {
    int id = -1;
    QRect rect;
    bool enabled = true;
  };

  void relayout();
  int tileAt(const QPoint& pos) const;
  void setHoverIndex(int index);
  void activate(int id);
  bool isSwitchOn(int id) const;
  bool isHovered(int index) const;

  void paintHeaderButton(QPainter& painter, int index);
  void paintSwitch(QPainter& painter, int index);
  struct LabelLayout {
    QFont font;
    QRect box;
    int flags = 0;
    QString text;
    bool whole = true;
  };
  LabelLayout switchLabel(const QString& label, const QRect& tile) const;
  void paintStartTile(QPainter& painter, int index);

  Theme m_theme;
  record::RecordPrefs m_prefs;
  QString m_sizeText;
  bool m_fullscreen = false;
  bool m_micAvailable = true;
  bool m_soundServer = true;
  bool m_systemSoundAvailable = true;
  bool m_cameraAvailable = false;
  QVector<Tile> m_tiles;
  int m_hoverIndex = -1;
  int m_pressIndex = -1;
  QRect m_headerCard{4, 4, 280, 129};
  QRect m_modesCard{4, 143, 280, 134};
};

}  // namespace dravik::ui
