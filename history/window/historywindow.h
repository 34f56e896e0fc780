/*
 * Keeps one loaded copy of a history library in memory and lets the grid, the viewer and the
 * record actions work from it. Actions take ids rather than records, look them up in that copy,
 * write through the store and then load the copy again. The viewer holds an id too, so its record
 * is looked up afresh whenever a button needs it. The widget pointers start null and build() sets
 * them up, so code that uses them unchecked has to run after it. Work that belongs to the shell,
 * such as editing or pinning, leaves as signals that carry records.
 */
#pragma once

#include "history/historyrecord.h"
#include "ui/kit/theme.h"

#include <QFileSystemWatcher>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QSpacerItem;
class QSplitter;
class QStackedWidget;
class QVBoxLayout;

namespace dravik::ui {

class ActionButton;
class BatchPill;
class DragPill;
class ElidedLabel;
class FlatBar;
class FlatPanel;
class FlowLayout;
class HistoryDelegate;
class HistoryGrid;
class HistoryModel;
class InsetCard;
class MediaPreview;
class MenuPanel;
class ModernSlider;
class OcrTextEdit;
class TimelineRail;
class WindowChrome;
class ZoomView;
// A bare declaration is enough to declare currentQuery(), even though it returns this type by
// value; defining or calling that method needs the full type.
struct HistoryQuery;

// The studio window over one history library: a sidebar of scopes and tags, and a centre that
// is either the card grid (filtered, sorted, date-grouped) or the viewer of one record with its
// information panel. It reloads when the library folder changes; every change it makes goes
// through the store under historyMutex(), and the shell answers its requests.
class HistoryWindow : public QWidget {
  Q_OBJECT

 public:
  HistoryWindow(const QString& root, const Theme& theme, QWidget* parent = nullptr);
  ~HistoryWindow() override;

  void reload();
  void setTheme(const Theme& theme);
  void setTextIndexEnabled(bool enabled);
  void setSystemShareVisible(bool visible);
  int visibleCount() const;
  QList<qint64> selectedIds() const;
  void setSearchText(const QString& text);
  void selectIds(const QList<qint64>& ids);
  void openViewer(qint64 id);
  void closeViewer();
  void refreshViewerUploads();
  // The mode is 0 for the grid, 1 for rows of equal height and 2 for the list. It is written to
  // the settings and read back when the grid page is built.
  void setLayoutMode(int mode);
  // Tells the window which record the shell is recognising in the background (0: none), so
  // that the viewer says "recognising" only while that really runs.
  void setIndexingRecord(qint64 id);
  qint64 indexingRecord() const { return indexingId; }

  // Counts the whole loaded library. The count of cards that passed the filter comes from the
  // model, so the two can differ.
  int recordCount() const { return int(records.size()); }
  int layoutModeValue() const { return layoutMode; }
  qint64 viewerRecordId() const { return viewerId; }
  QString libraryFolder() const { return root; }

 signals:
  // Types in signals are spelled with their namespace because moc records them as written, and
  // string-based or queued connections match on that spelling.
  void editRequested(dravik::HistoryRecord record);
  void pinRequested(dravik::HistoryRecord record);
  void copyRequested(dravik::HistoryRecord record);
  // The viewer's save button sends only image records this way; for other kinds the window runs
  // the file dialog itself in saveMediaAs().
  void saveRequested(dravik::HistoryRecord record);
  void downloaded(QString path);
  void shareRequested(QList<dravik::HistoryRecord> records);
  // The anchor is the share button's rectangle in this window's coordinates, not in screen
  // coordinates.
  void systemShareRequested(dravik::HistoryRecord record, QRect anchor);
  // Carries the ids the store reports as removed, which may be fewer than were asked for. It is
  // emitted before the reload, so a receiver that asks the window at that moment still sees the
  // old list.
  void recordsDeleted(QList<qint64> ids);
  void cloudStatusWanted();
  void uploadSettingsRequested(dravik::HistoryRecord record, QString objectId);
  void uploadRevokeRequested(dravik::HistoryRecord record, QString objectId);
  void uploadDeleteRequested(dravik::HistoryRecord record, QString objectId);
  void uploadForgetRequested(dravik::HistoryRecord record, QString objectId);
  void uploadRenameRequested(dravik::HistoryRecord record, QString objectId, QString name);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  friend class HistoryWindowTest;

  // Frame, grid page and viewer page.
  void build();
  FlatPanel* buildSidebar();
  QWidget* buildCenter();
  QWidget* buildViewer();
  void setSidebarVisible(bool shown);
  void showLayoutMenu();
  void applyInfoWidth();
  void applyStyle();
  QColor sidebarColor() const;
  QColor headerColor() const;
  void focusSearch();

  // Filter, rail, batch bar and sidebar.
  HistoryQuery currentQuery() const;
  void applyFilter();
  void scheduleRailRefresh();
  void refreshRail();
  void syncRail();
  BatchPill* buildBatchBar(QWidget* parent);
  void updateBatchBar();
  void rebuildSidebar();
  void fitSidebarToTexts();
  void setScope(int scope, const QString& tag);
  void tagMenu(const QString& tag, const QPoint& globalPos);
  void renameTagAsk(const QString& tag);
  void removeTagAsk(const QString& tag);
  void updateUsageLabel();
  void showUsage(qint64 totalBytes);

  // Viewer.
  void updateViewer();
  void rebuildTagChips(const HistoryRecord& record);
  void updateViewerActions(const HistoryRecord& record);
  void loadViewerMedia();
  void updatePreview();
  void stepViewer(int delta);
  void runViewerOcr(const HistoryRecord& record);
  void updateOcrHint(const HistoryRecord& record);
  void refreshUploads(const HistoryRecord& record);
  void addInfoRow(const QString& key, const QString& value, Qt::TextElideMode mode,
                  std::function<void()> onClick, QList<QWidget*>* keys);

  // Record actions.
  QList<HistoryRecord> recordsForIds(const QList<qint64>& ids) const;
  HistoryRecord currentRecord() const;
  // A true result means the action has to stop; the viewer's buttons and the drag go on only after
  // false.
  bool refuseUnreadable(const HistoryRecord& record);
  void showUnreadable(const HistoryRecord& record);
  bool updateRecords(const QList<qint64>& ids, std::function<void(HistoryRecord&)> mutation);
  void toggleFavorite(const QList<qint64>& ids);
  void addTag(const QList<qint64>& ids, const QString& text);
  void removeTag(const QList<qint64>& ids, const QString& tag);
  void deleteIds(const QList<qint64>& ids);
  void performDelete(const QList<qint64>& ids);
  void saveMediaAs(const HistoryRecord& record);
  void revealViewerFile();
  void importFiles(const QStringList& paths);
  bool importImage(const QImage& image);
  QStringList dragPaths(const QList<qint64>& ids);
  void startViewerDrag();
  bool isOwnFile(const QString& path) const;

  QString root;
  Theme theme;
  WindowChrome* chrome = nullptr;
  QList<HistoryRecord> records;
  QList<qint64> activityMs;  // of records, by position: sorting and counting without time zones
  int scope = 0;
  QString scopeTag;
  // The sort button is built with the text for true, so this starting value and that text have to
  // agree.
  bool newestFirst = true;
  QStackedWidget* headerStack = nullptr;
  FlatBar* gridHeader = nullptr;
  FlatBar* viewerHeader = nullptr;
  FlatPanel* sidebar = nullptr;
  ActionButton* expandSidebarBtn = nullptr;
  ActionButton* viewerExpandSidebarBtn = nullptr;
  QLabel* scopeTitle = nullptr;
  QLabel* counterLabel = nullptr;
  QLineEdit* searchEdit = nullptr;
  QLabel* countLabel = nullptr;
  ActionButton* sortBtn = nullptr;
  ActionButton* layoutBtn = nullptr;
  int layoutMode = 0;
  ModernSlider* sizeSlider = nullptr;
  QStackedWidget* centerStack = nullptr;
  HistoryGrid* grid = nullptr;
  HistoryModel* model = nullptr;
  HistoryDelegate* delegate = nullptr;
  QLabel* emptyLabel = nullptr;
  QList<double> railOffsets;
  // One-shot timer of 25 ms in front of refreshRail(). Each start() begins the wait again, so a
  // burst of slider steps ends in one refresh.
  QTimer refreshTimer;
  TimelineRail* rail = nullptr;
  QWidget* sidebarContent = nullptr;
  QVBoxLayout* sidebarList = nullptr;
  QList<QAbstractButton*> sidebarItems;
  QLabel* usageLabel = nullptr;
  ZoomView* preview = nullptr;
  MediaPreview* media = nullptr;
  qint64 mediaRecordId = 0;
  QLabel* appIconLabel = nullptr;
  ElidedLabel* titleLabel = nullptr;
  ActionButton* saveBtn = nullptr;
  ActionButton* editBtn = nullptr;
  ActionButton* pinBtn = nullptr;
  ActionButton* copyBtn = nullptr;
  ActionButton* shareBtn = nullptr;
  FlatPanel* infoPanel = nullptr;
  ActionButton* infoToggleBtn = nullptr;
  // The user's choice, kept apart from infoPanel->isVisible(), which is also false while the whole
  // viewer page is hidden.
  bool infoPanelVisible = true;
  QSplitter* splitter = nullptr;
  QSplitter* viewerSplitter = nullptr;
  QVBoxLayout* infoCardLayout = nullptr;
  InsetCard* infoCard = nullptr;
  QWidget* uploadsBox = nullptr;
  QLabel* uploadsTitle = nullptr;
  QVBoxLayout* uploadsLayout = nullptr;
  bool uploadsExpanded = false;
  qint64 uploadsRecordId = 0;
  ElidedLabel* subtitleLabel = nullptr;
  ElidedLabel* urlLabel = nullptr;
  FlowLayout* tagFlow = nullptr;
  QLineEdit* tagInput = nullptr;
  QLineEdit* noteEdit = nullptr;
  QWidget* ocrBox = nullptr;
  QSpacerItem* infoSpacer = nullptr;
  OcrTextEdit* ocrText = nullptr;
  QLabel* ocrHint = nullptr;
  qint64 ocrRequestedId = 0;
  QSet<qint64> ocrSkippedIds;  // records whose recognition could not run (no engine)
  qint64 indexingId = 0;
  ActionButton* prevBtn = nullptr;
  ActionButton* zoomBtn = nullptr;
  ActionButton* systemShareBtn = nullptr;
  DragPill* dragPill = nullptr;
  ActionButton* nextBtn = nullptr;
  ActionButton* favoriteBtn = nullptr;
  // Zero means that no record is open; currentRecord() then returns an empty record.
  qint64 viewerId = 0;
  QString viewerFilePath;
  QImage viewerImage;
  qint64 viewerGeneration = 0;
  qint64 unreadableId = 0;  // the image record whose file the viewer could not decode
  // The menu is a child of the top-level window and may be destroyed with it; the QPointer then
  // turns null and showLayoutMenu() makes a new one.
  QPointer<MenuPanel> layoutMenu;
  QPointer<MenuPanel> tagMenuPanel;
  QPointer<MenuPanel> uploadMenu;
  QFileSystemWatcher watcher;
  QTimer reloadTimer;
  QTimer searchTimer;
  // While this is true the note field's editingFinished is ignored, so text put there by code is
  // not saved as an edit.
  bool fillingViewer = false;
  bool textIndexEnabled = false;
  bool systemShareVisible = false;
  BatchPill* batchBar = nullptr;
  QLabel* batchCountLabel = nullptr;
  ActionButton* batchFavoriteBtn = nullptr;
  QString dragFolderPath;
  quint64 usageGeneration = 0;
};

}  // namespace dravik::ui
