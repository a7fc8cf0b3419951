#include "ui/MainWindow.h"
#include "ui_MainWindow.h"

#include "documents/FileItem.h"
#include "documents/FileItemList.h"
#include "documents/FunctionRunnable.h"
#include "documents/PDFFileItem.h"
#include "documents/RunController.h"
#include "documents/SignalTransferStation.h"
#include "engine/FitSearch.h"
#include "engine/GSCompressor.h"
#include "engine/delivery/RunFolder.h"
#include "foundation/CommandLinePaths.h"
#include "foundation/FileNameText.h"
#include "foundation/LogSite.h"
#include "foundation/ProgramInit.h"
#include "foundation/SettingsStore.h"
#include "foundation/SleepInhibitor.h"
#include "services/MultiLanguage.h"
#include "ui/AccessibleReadOnlyField.h"
#include "ui/AccessibleRoles.h"
#include "ui/BeforeAfterView.h"
#include "ui/CompressSettingWidget.h"
#include "ui/FileItemWidget.h"
#include "ui/ModalDialogs.h"
#include "ui/RefusedFilesNotice.h"
#include "ui/RowWidgets.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QProgressBar>
#include <QScopeGuard>
#include <QScrollBar>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <functional>

namespace {
    MainWindow* mainWindow = nullptr;

    constexpr int rowHeight = 72;
    constexpr int emptyPage = 0;
    constexpr int listPage = 1;
    // How long a closed window lets its stopped compressions take to end before the process goes.
    constexpr int exitGraceMs = 3000;
    // Rows are built for this long at a time; between slices the window paints and answers the user.
    constexpr qint64 rowSliceMilliseconds = 25;
    // Paths listed in one turn of the event loop: a few hundred milliseconds at most on a slow disk.
    constexpr int pathsListedAtOnce = 500;

    // Scanners and mail programs often write the suffix in capitals; the file dialog accepts those
    // too, so a drop must not refuse them.
    bool hasPdfSuffix(const QUrl& url)
    {
        return QFileInfo(url.toLocalFile()).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0;
    }
} // namespace

MainWindow* MainWindow::instance()
{
    if (mainWindow == nullptr) {
        mainWindow = new MainWindow();
    }
    return mainWindow;
}

void MainWindow::destroyInstance()
{
    delete mainWindow;
    mainWindow = nullptr;
}

MainWindow::MainWindow()
    : QMainWindow(nullptr)
    , m_fileItemList(new FileItemList)
    , m_ui(new Ui::MainWindow)
    , m_compressionPool(new QThreadPool(this))
    , m_run(new RunController(m_compressionPool, this))
{
    // Before the widgets exist: a screen reader already listening describes them as they are made.
    AccessibleRoles::install();
    AccessibleReadOnlyField::install();
    m_ui->setupUi(this);
    m_rows = new RowWidgets(m_ui->listWidget, m_fileItemList.get(), this);
    ProgramInit::instance()->initLogger();

    // Compressions get a pool of their own: Qt queues its own work (icon conversions, for one) on the
    // global pool, and the window would wait for that behind long compressions.
    sizeCompressionPool();

    // One line under the list for the run's progress and, afterwards, what the run did.
    m_runStatus = new QLabel(m_ui->page_5);
    m_runStatus->setObjectName(QStringLiteral("label_runStatus"));
    m_runStatus->setTextFormat(Qt::PlainText);
    m_runStatus->hide();
    m_ui->verticalLayout_2->insertWidget(m_ui->verticalLayout_2->indexOf(m_ui->frame_bottom), m_runStatus);
    // The whole batch at a glance, above that line: documents done of all, what they saved, the time left.
    m_runProgress = new QProgressBar(m_ui->page_5);
    m_runProgress->setObjectName(QStringLiteral("progressBar_run"));
    m_runProgress->setTextVisible(true);
    m_runProgress->setAlignment(Qt::AlignCenter);
    m_runProgress->setStyleSheet(QStringLiteral(
        "QProgressBar#progressBar_run { border: none; background: #DCE6F2; color: #1F2D3D; min-height: 18px; "
        "font-size: 11px; }\n"
        "QProgressBar#progressBar_run::chunk { background: #8CC2F8; }"));
    m_runProgress->hide();
    m_ui->verticalLayout_2->insertWidget(m_ui->verticalLayout_2->indexOf(m_runStatus), m_runProgress);
    // Screen readers hear the status line as one, and hear it when it changes.
    m_runStatus->setProperty(AccessibleRoles::roleProperty, int(QAccessible::StatusBar));
    m_checkingTicker = new QTimer(this);
    m_checkingTicker->setInterval(250);

    // Under the pages, so it shows with the empty page and the list alike, and the rows never move
    // under the pointer when it comes or goes.
    m_refusedNotice = new RefusedFilesNotice(m_ui->centralwidget);
    m_ui->verticalLayout->insertWidget(m_ui->verticalLayout->indexOf(m_ui->stackedWidget) + 1, m_refusedNotice);
    m_rowBuilder = new QTimer(this);
    m_rowBuilder->setSingleShot(true);
    m_rowBuilder->setInterval(0);
    m_rowViewer = new QTimer(this);
    m_rowViewer->setSingleShot(true);
    m_rowViewer->setInterval(0);

    for (QWidget* widget : { m_ui->page_1, m_ui->page_5, static_cast<QWidget*>(this), m_ui->centralwidget }) {
        widget->setMouseTracking(true);
    }
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
        | Qt::WindowMaximizeButtonHint);

    // "Output Folder" leaves room to spare in its minimum width, but longer translations widen the
    // label to their text and would meet the field; this keeps the same clear gap in every language.
    m_ui->label->setContentsMargins(0, 0, 6, 0);

    // The folder picture only decorates the field; clicking the field itself opens the dialog.
    m_ui->lineEdit_select_folder->addAction(
        QIcon(QStringLiteral(":/resource/exportfolder.png")), QLineEdit::LeadingPosition);
    const QString outputFolder = SettingsStore::instance()->outputFolder();
    qDebug() << "Output folder:" << outputFolder;
    m_ui->lineEdit_select_folder->setText(outputFolder);
    m_ui->lineEdit_select_folder->installEventFilter(this);
    m_ui->lineEdit_select_folder->setAcceptDrops(false);

    m_ui->stackedWidget->setCurrentIndex(emptyPage);
    m_ui->listWidget->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Every row is as high as the next: the view lays out thousands without asking each one.
    m_ui->listWidget->setUniformItemSizes(true);
    setAcceptDrops(true);

    m_ui->label->setBuddy(m_ui->lineEdit_select_folder);
    connectSignals();
    addShortcuts();
    retranslate();
    updateListButtons();
    qDebug() << "Max thread count: " << m_compressionPool->maxThreadCount();
}

// The one place that decides how many documents a run compresses at once.
void MainWindow::sizeCompressionPool()
{
    m_compressionPool->setMaxThreadCount(SettingsStore::instance()->compressionsAtOnce());
}

MainWindow::~MainWindow()
{
    // No task may outlive the item it works on: stop them all and wait until they have ended.
    stopAndWait(-1);
    SleepInhibitor::instance()->release();
    clearList();
    SettingsStore::destroyInstance();
    if (mainWindow == this) {
        mainWindow = nullptr;
    }
    qDebug() << "Exit............";
}

void MainWindow::connectSignals()
{
    connect(m_ui->btn_add_file, &QToolButton::clicked, this, &MainWindow::btn_add_file_clicked);
    connect(m_ui->btn_delete, &QToolButton::clicked, this, &MainWindow::btn_delete_clicked);
    connect(m_ui->btn_clear, &QToolButton::clicked, this, &MainWindow::btn_clear_clicked);
    connect(m_ui->btn_compress, &QPushButton::clicked, this, &MainWindow::btn_compress_clicked);
    connect(m_ui->btn_open_folder, &QPushButton::clicked, this, &MainWindow::btn_open_folder_clicked);
    connect(this, &MainWindow::editClicked, this, &MainWindow::selectOutputFolder);
    connect(
        this, &MainWindow::stopTask, SignalTransferStation::instance(), &SignalTransferStation::transmitStopTaskSignal);
    connect(MultiLanguage::instance(), &MultiLanguage::languageChanged, this, &MainWindow::retranslate);

    connect(m_run, &RunController::taskFinished, this, &MainWindow::taskFinished);
    connect(m_rows, &RowWidgets::built, this, [this](FileItemWidget* row) {
        connect(row, &FileItemWidget::decryptionSuccess, this, &MainWindow::updateCompressButton);
    });
    connect(m_rowBuilder, &QTimer::timeout, this, &MainWindow::continueAdding);
    connect(m_checkingTicker, &QTimer::timeout, this, &MainWindow::showCompressButtonText);
    // The list follows the run until the user scrolls it or moves through it; from then on it stays put.
    connect(
        m_ui->listWidget->verticalScrollBar(), &QScrollBar::actionTriggered, this, [this]() { m_followRun = false; });
    connect(m_ui->listWidget, &QListWidget::currentRowChanged, this, [this]() {
        if (!m_scrollingToRun) {
            m_followRun = false;
        }
    });
    // However often the view moves in one turn of the event loop, the rows in view are looked at once.
    connect(m_ui->listWidget, &CustomListWidget::viewMoved, m_rowViewer, qOverload<>(&QTimer::start));
    connect(m_rowViewer, &QTimer::timeout, m_rows, &RowWidgets::showRowsInView);
    connect(SignalTransferStation::instance(), &SignalTransferStation::changeProcessedState, this,
        &MainWindow::dismissResults);
    connect(m_fileItemList.get(), &FileItemList::itemAboutToBeRemoved, this, &MainWindow::removeRefusedRow);
    connect(m_fileItemList.get(), &FileItemList::fileRefused, m_refusedNotice, &RefusedFilesNotice::addRefusedFile);
    connect(m_fileItemList.get(), &FileItemList::filesRefused, m_refusedNotice, &RefusedFilesNotice::addRefused);
    connect(m_fileItemList.get(), &FileItemList::inspectionFinished, this, &MainWindow::updateCompressButton);
}

void MainWindow::addShortcuts()
{
    const auto addShortcut = [this](const QList<QKeySequence>& keys, auto reaction) {
        auto* action = new QAction(this);
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this, reaction);
        addAction(action);
    };
    addShortcut({ QKeySequence::Open }, [this]() { m_ui->btn_add_file->click(); });
    // Quits as the window's Close does: during a run it asks first.
    addShortcut({ QKeySequence(Qt::CTRL + Qt::Key_Q) }, [this]() { window()->close(); });
    // Compress, and Stop while a run is going; the button keeps the focus so Space works on it too.
    addShortcut({ QKeySequence(Qt::CTRL + Qt::Key_Return), QKeySequence(Qt::CTRL + Qt::Key_Enter) }, [this]() {
        if (m_ui->btn_compress->isEnabled()) {
            m_ui->btn_compress->setFocus(Qt::ShortcutFocusReason);
            m_ui->btn_compress->click();
        }
    });
    addShortcut({ QKeySequence(Qt::Key_Escape) }, [this]() { stopRun(); });
    addShortcut({ QKeySequence::SelectAll }, [this]() {
        if (m_ui->stackedWidget->currentIndex() == listPage) {
            m_ui->listWidget->setFocus(Qt::ShortcutFocusReason);
            m_ui->listWidget->selectAll();
        }
    });
    m_ui->listWidget->installEventFilter(this);
    m_ui->listWidget->viewport()->installEventFilter(this);
    // The row menu's commands are the rows' actions for screen readers too.
    m_ui->listWidget->setRowActions(
        [this](int row) {
            QStringList names;
            for (const RowCommand command : rowCommands(row)) {
                names << rowCommandName(command);
            }
            return names;
        },
        [this](int row, const QString& name) {
            for (const RowCommand command : rowCommands(row)) {
                if (rowCommandName(command) == name) {
                    runRowCommand(row, command);
                    return;
                }
            }
        });
}

void MainWindow::showRowMenu(int row, const QPoint& globalPosition)
{
    if (showRow(row) == nullptr) {
        return;
    }
    QMenu menu(this);
    QHash<QAction*, RowCommand> commands;
    for (const RowCommand command : rowCommands(row)) {
        commands.insert(menu.addAction(rowCommandName(command)), command);
    }
    if (commands.isEmpty()) {
        return;
    }
    QAction* chosen = ModalDialogs::popupMenu(&menu, globalPosition);
    if (chosen != nullptr) {
        runRowCommand(row, commands.value(chosen));
    }
}

QVector<MainWindow::RowCommand> MainWindow::rowCommands(int row) const
{
    const FileItem* item = m_fileItemList->at(row);
    if (item == nullptr || item->isChecking()) {
        return {};
    }
    QVector<RowCommand> commands;
    commands << (item->isLocked() ? RowCommand::Unlock : RowCommand::Settings);
    if (item->hasResult()
        && (item->resultCode() == GSCompressor::Success || item->resultCode() == FitSearch::DoesNotFit)) {
        commands << RowCommand::Reveal;
    }
    if (BeforeAfterView::canCompare(item)) {
        commands << RowCommand::Compare;
    }
    commands << RowCommand::Open;
    return commands;
}

QString MainWindow::rowCommandName(RowCommand command)
{
    switch (command) {
    case RowCommand::Unlock:
        return tr("Unlock…");
    case RowCommand::Settings:
        return tr("Compression Settings…");
    case RowCommand::Reveal:
        return tr("Show in Folder");
    case RowCommand::Compare:
        return tr("Compare Before and After…");
    case RowCommand::Open:
        return tr("Open Document");
    }
    return QString();
}

void MainWindow::runRowCommand(int row, RowCommand command)
{
    // A menu or a screen reader turned the event loop: the row may have been rebuilt meanwhile.
    FileItemWidget* rowWidget = showRow(row);
    if (rowWidget == nullptr || !rowCommands(row).contains(command)) {
        return;
    }
    FileItem* item = rowWidget->item();
    switch (command) {
    case RowCommand::Unlock:
        rowWidget->pdfDecrypt();
        break;
    case RowCommand::Settings:
        rowWidget->openCompressSetting();
        break;
    case RowCommand::Reveal:
        rowWidget->openOutpuFilePath();
        break;
    case RowCommand::Compare:
        BeforeAfterView::openFor(item, this);
        break;
    case RowCommand::Open:
        QDesktopServices::openUrl(QUrl::fromLocalFile(item->filePath()));
        break;
    }
}

void MainWindow::activateCurrentRow()
{
    const int current = m_ui->listWidget->currentRow();
    FileItemWidget* rowWidget = showRow(current);
    if (rowWidget == nullptr || rowWidget->item()->isChecking()) {
        return;
    }
    if (rowWidget->item()->isLocked()) {
        rowWidget->pdfDecrypt();
    } else {
        rowWidget->openCompressSetting();
    }
}

void MainWindow::updateListButtons()
{
    const bool canRemove = isIdle() && !m_fileItemList->isEmpty();
    m_ui->btn_delete->setEnabled(canRemove);
    m_ui->btn_clear->setEnabled(canRemove);
}

void MainWindow::retranslate()
{
    m_ui->retranslateUi(this);
    m_ui->lineEdit_select_folder->setAccessibleName(m_ui->label->text());
    m_ui->listWidget->setAccessibleName(tr("Documents"));
    m_ui->btn_open_folder->setAccessibleName(tr("Open Output Folder"));
    m_ui->btn_open_folder->setToolTip(tr("Open Output Folder"));
    showCompressButtonText();
    if (!isIdle()) {
        showProgress();
    } else if (m_runStatus->isVisible()) {
        showRunStatus(m_run->tally().summary());
    }
}

FileItemWidget* MainWindow::rowWidget(int row) const { return m_rows->widget(row); }

FileItemWidget* MainWindow::showRow(int row) { return m_rows->show(row); }

// A setting was accepted: every listed document, in view or not, whose result was made with another
// setting than its next run would use forgets that result. The others keep theirs.
void MainWindow::dismissResults()
{
    bool dismissed = false;
    for (qint32 index = 0; index < m_fileItemList->count(); ++index) {
        FileItem* item = m_fileItemList->at(index);
        const bool hadResult = item->hasResult();
        item->dismissResultIfSettingChanged();
        dismissed = dismissed || (hadResult && !item->hasResult());
    }
    // The last run's summary spoke of results that are gone now.
    if (dismissed && isIdle()) {
        showRunStatus(QString());
    }
}

// Inspection found the document damaged: its row goes before its item, and an emptied list shows the
// empty page again, as a delete would.
void MainWindow::removeRefusedRow(int row)
{
    // Rows are built in item order, so a row not built yet needs nothing here.
    if (row < m_ui->listWidget->count()) {
        m_rows->remove(row);
        delete m_ui->listWidget->takeItem(row);
    }
    if (m_fileItemList->count() <= 1) {
        showListPage(false);
    }
}

void MainWindow::showListPage(bool show) { m_ui->stackedWidget->setCurrentIndex(show ? listPage : emptyPage); }

void MainWindow::btn_add_file_clicked()
{
    SettingsStore* settings = SettingsStore::instance();
    // The last folder files came from, while it is there; the home folder otherwise, never the root.
    QString folder = settings->lastOpenDir();
    if (folder.isEmpty() || folder == QLatin1String("/") || !QFileInfo(folder).isDir()) {
        folder = QDir::homePath();
    }
    const QStringList paths = ModalDialogs::openFileNames(this, tr("Select Files"), folder, QStringLiteral("*.pdf"));
    // The keyboard comes back to where the work goes on: the list once it has rows.
    const auto refocus = qScopeGuard([this]() { focusStart(); });
    if (paths.isEmpty()) {
        return;
    }
    settings->setLastOpenDir(QFileInfo(paths.first()).absolutePath());
    addFileRows(paths);
}

void MainWindow::addPaths(const QStringList& paths)
{
    const CommandLinePaths::Documents documents = CommandLinePaths::documentsIn(paths);
    addFileRows(documents.paths);
    m_fileItemList->refuseUnreadableNames(documents.unreadableNames);
}

void MainWindow::addFileRows(const QStringList& paths)
{
    if (paths.isEmpty()) {
        return;
    }
    qDebug() << "PDFs to add:" << paths.size();
    m_pathsToList += paths;
    listPendingPaths();
}

// Listing a path asks the file system several questions: a long adding is listed a slice at a time,
// as its rows are built, so that the window answers the user meanwhile. A short one is listed at once.
void MainWindow::listPendingPaths()
{
    const QStringList paths = m_pathsToList.mid(0, pathsListedAtOnce);
    m_pathsToList.erase(m_pathsToList.begin(), m_pathsToList.begin() + paths.size());
    const int itemsBefore = m_fileItemList->count();
    m_fileItemList->addFiles(paths);
    qDebug() << "Documents listed:" << m_fileItemList->count();
    // Each new document starts with the setting stored now; its row's dialog may change it later.
    const CompressSetting stored = CompressSettingWidget::storedSetting();
    for (int index = itemsBefore; index < m_fileItemList->count(); ++index) {
        m_fileItemList->at(index)->setRowSetting(stored);
    }
    if (m_fileItemList->count() >= 1) {
        showListPage(true);
    }
    // The last run's summary no longer describes the list; a running one keeps its progress.
    if (m_fileItemList->count() > itemsBefore && isIdle()) {
        showRunStatus(QString());
    }
    buildPendingRows();
}

void MainWindow::continueAdding()
{
    if (!m_pathsToList.isEmpty()) {
        listPendingPaths();
    } else {
        buildPendingRows();
    }
}

// The rows of a long adding appear a slice at a time, so that the window never freezes for them. Row i
// still shows item i: the rows built so far are the first items of the list.
void MainWindow::buildPendingRows()
{
    QElapsedTimer slice;
    slice.start();
    int row = m_ui->listWidget->count();
    m_ui->listWidget->beginRowChanges();
    for (int built = 0; row < m_fileItemList->count() && (built == 0 || slice.elapsed() < rowSliceMilliseconds);
         ++built) {
        appendRow(row++);
    }
    m_ui->listWidget->endRowChanges();
    if (row < m_fileItemList->count() || !m_pathsToList.isEmpty()) {
        m_rowBuilder->start();
    }
    // The view stays where the user is: the new rows are below, counted on the Compress button.
    // The rows in view show at once, not a turn of the event loop later.
    m_rows->showRowsInView();
    updateCompressButton();
}

// The row's widget comes when the row is in view.
void MainWindow::appendRow(int index)
{
    auto* row = new QListWidgetItem;
    row->setSizeHint(QSize(m_ui->listWidget->minimumWidth(), rowHeight));
    FileItem* item = m_fileItemList->at(index);
    // A row read before its widget is built (out of view) is named by its document; the widget says more.
    row->setData(Qt::AccessibleTextRole, item->fileName());
    m_ui->listWidget->addItem(row);
    connect(item, &FileItem::processing, this, &MainWindow::taskStarted);
}

bool MainWindow::isAddingFiles() const
{
    return m_fileItemList->checkingCount() > 0 || m_ui->listWidget->count() < m_fileItemList->count()
        || !m_pathsToList.isEmpty();
}

void MainWindow::updateCompressButton()
{
    // Rows still being checked may turn out locked or damaged: the run waits until every row is known.
    showCompressButtonText();
    // During a run the button is Stop, which an unlocked row must not change.
    if (isIdle()) {
        m_ui->btn_compress->setEnabled(!isAddingFiles() && m_fileItemList->hasUnlockedItem());
    }
    updateListButtons();
}

void MainWindow::btn_delete_clicked()
{
    if (!isIdle() || m_fileItemList->isEmpty()) {
        return;
    }
    qDebug() << "PDF item delete.";
    // The selection is read once and removed from the bottom up, so that the rows still to go keep
    // their numbers: a selection of thousands goes in one pass.
    QVector<int> rows;
    for (const QModelIndex& index : m_ui->listWidget->selectionModel()->selectedIndexes()) {
        rows << index.row();
    }
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    m_ui->listWidget->beginRowChanges();
    for (const int row : qAsConst(rows)) {
        // Row and item go together, so row i keeps showing item i.
        m_rows->remove(row);
        m_ui->listWidget->model()->removeRow(row);
        m_fileItemList->removeAt(row);
    }
    m_ui->listWidget->endRowChanges();
    giveMemoryBack();
    showRunStatus(QString());
    if (m_fileItemList->isEmpty()) {
        emit listEmpty();
        showListPage(false);
    }
    updateCompressButton();
}

void MainWindow::btn_clear_clicked()
{
    if (!isIdle() || m_fileItemList->isEmpty()) {
        return;
    }
    // One stray key must not throw away a list the user has worked on.
    const int count = m_fileItemList->count();
    if (!ModalDialogs::question(this, tr("Clear List"),
            tr("Remove all %n document(s) from the list? Files already compressed stay in the output folder.", nullptr,
                count),
            tr("Clear"))) {
        return;
    }
    clearList();
}

void MainWindow::clearList()
{
    qDebug() << "PDF list clear.";
    for (int row = m_ui->listWidget->count() - 1; row >= 0; --row) {
        m_rows->remove(row);
    }
    m_pathsToList.clear();
    m_ui->listWidget->clear();
    m_fileItemList->clear();
    showRunStatus(QString());
    showListPage(false);
    updateCompressButton();
    giveMemoryBack();
}

// A long list leaves its memory with the allocator when it goes, in free blocks all over its heaps;
// the system gets it back only when asked, and a window left open after a big batch should not keep it.
void MainWindow::giveMemoryBack()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void MainWindow::selectOutputFolder()
{
    if (!m_ui->lineEdit_select_folder->isEnabled()) {
        return;
    }
    const QString folder = ModalDialogs::existingDirectory(this, tr("Select output folder"), QString());
    if (folder.isEmpty()) {
        return;
    }
    m_ui->lineEdit_select_folder->setText(folder);
    SettingsStore::instance()->setOutputFolder(folder);
    qDebug() << "set output folder " << folder;
}

void MainWindow::btn_open_folder_clicked()
{
    const QString folder = m_ui->lineEdit_select_folder->text();
    if (folder.isEmpty()) {
        selectOutputFolder();
        return;
    }
    // Without a file manager the desktop cannot open a folder: the user gets its path to go there another way.
    const QString path = QDir::toNativeSeparators(folder);
    if (!QFileInfo(folder).isDir()) {
        ModalDialogs::information(this, tr("Open Output Folder"),
            tr("The output folder does not exist yet; it is made when the first document is compressed into it."),
            path);
    } else if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder))) {
        qWarning() << "The desktop could not open the output folder" << folder;
        ModalDialogs::information(this, tr("Open Output Folder"),
            tr("The output folder could not be opened: no file manager answered. Its path is below, to copy."), path);
    }
}

void MainWindow::focusStart()
{
    if (m_fileItemList->isEmpty()) {
        m_ui->btn_add_file->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (m_ui->listWidget->currentRow() < 0) {
        m_ui->listWidget->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    }
    m_ui->listWidget->setFocus(Qt::OtherFocusReason);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->lineEdit_select_folder && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        emit editClicked();
    }
    if (event->type() == QEvent::ContextMenu
        && (watched == m_ui->listWidget || watched == m_ui->listWidget->viewport())) {
        auto* request = static_cast<QContextMenuEvent*>(event);
        // From the keyboard the menu is for the current row, from the mouse for the row under it.
        const bool byKeyboard = request->reason() == QContextMenuEvent::Keyboard;
        const int row = byKeyboard
            ? m_ui->listWidget->currentRow()
            : m_ui->listWidget
                  ->indexAt(m_ui->listWidget->viewport()->mapFrom(static_cast<QWidget*>(watched), request->pos()))
                  .row();
        if (row >= 0) {
            QListWidgetItem* listItem = m_ui->listWidget->item(row);
            const QRect rect = m_ui->listWidget->visualItemRect(listItem);
            const QPoint where
                = byKeyboard ? m_ui->listWidget->viewport()->mapToGlobal(rect.center()) : request->globalPos();
            showRowMenu(row, where);
        }
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        const bool plain = static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier
            || static_cast<QKeyEvent*>(event)->modifiers() == Qt::KeypadModifier;
        // The field is read-only: Enter or Space chooses the folder, as a click does.
        if (watched == m_ui->lineEdit_select_folder && plain && (enter || key == Qt::Key_Space)) {
            emit editClicked();
            return true;
        }
        if (watched == m_ui->listWidget && plain && enter) {
            activateCurrentRow();
            return true;
        }
        // Space on a done row shows the copy beside its source.
        if (watched == m_ui->listWidget && plain && key == Qt::Key_Space) {
            FileItemWidget* current = showRow(m_ui->listWidget->currentRow());
            if (current != nullptr && BeforeAfterView::openFor(current->item(), this) != nullptr) {
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) && isIdle()) {
        btn_delete_clicked();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (!isIdle() || !event->mimeData()->hasUrls()) {
        event->ignore();
        return;
    }
    const QList<QUrl> urls = event->mimeData()->urls();
    if (std::any_of(urls.cbegin(), urls.cend(), hasPdfSuffix)) {
        event->acceptProposedAction();
        showDropTarget(true);
        return;
    }
    event->ignore();
}

void MainWindow::dragLeaveEvent(QDragLeaveEvent* event)
{
    showDropTarget(false);
    QMainWindow::dragLeaveEvent(event);
}

void MainWindow::showDropTarget(bool shown)
{
    m_ui->stackedWidget->setStyleSheet(
        shown ? QStringLiteral("QStackedWidget#stackedWidget { border: 2px dashed #3993F2; }") : QString());
}

void MainWindow::dropEvent(QDropEvent* event)
{
    showDropTarget(false);
    if (!event->mimeData()->hasUrls()) {
        return;
    }
    QStringList paths;
    QStringList unreadableNames;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (!hasPdfSuffix(url)) {
            continue;
        }
        // The URL keeps the name's bytes; decoded as text, a name that is no valid UTF-8 names no file.
        const QByteArray bytes = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
        if (url.isLocalFile() && !FileNameText::isRepresentable(bytes)) {
            unreadableNames << FileNameText::displayable(bytes);
        } else {
            paths << url.toLocalFile();
        }
    }
    addFileRows(paths);
    m_fileItemList->refuseUnreadableNames(unreadableNames);
}

void MainWindow::btn_compress_clicked()
{
    if (!isIdle()) {
        stopRun();
        return;
    }
    if (m_ui->lineEdit_select_folder->text().isEmpty()) {
        selectOutputFolder();
        if (m_ui->lineEdit_select_folder->text().isEmpty()) {
            return;
        }
    }
    if (!offerToCompressAgain()) {
        return;
    }
    const QString outputFolder = m_ui->lineEdit_select_folder->text();
    qDebug() << "Compress task start";
    // The user may have added or removed files in the output folder since the last run: list it anew.
    GSCompressor::forgetFolderListings();
    int lockedCount = 0;
    QVector<FileItem*> ready;
    const int rowCount = m_ui->listWidget->count();
    for (int row = 0; row < rowCount; ++row) {
        FileItem* item = m_fileItemList->at(row);
        if (item->isLocked()) {
            ++lockedCount;
        }
        if (item->isChecking() || item->isLocked() || !item->isUnprocessed()) {
            qDebug() << LOG_SITE() << "Skip file: " << item->filePath();
            continue;
        }
        ready << item;
    }
    if (m_run->start(ready, outputFolder, lockedCount)) {
        startRun();
    }
}

bool MainWindow::offerToCompressAgain()
{
    QVector<FileItem*> done;
    for (int index = 0; index < m_fileItemList->count(); ++index) {
        FileItem* item = m_fileItemList->at(index);
        if (item->isChecking() || item->isLocked()) {
            continue;
        }
        if (item->isUnprocessed()) {
            return true; // there is work: Compress does it without asking
        }
        done << item;
    }
    if (done.isEmpty()) {
        return true;
    }
    const QString folder = QDir::toNativeSeparators(m_ui->lineEdit_select_folder->text());
    if (!ModalDialogs::question(this, tr("Compress Again"),
            tr("Every document in the list is already compressed. Compress them again into \"%1\"?").arg(folder),
            tr("Compress Again"))) {
        return false;
    }
    for (FileItem* item : qAsConst(done)) {
        item->dismissResult();
    }
    return true;
}

bool MainWindow::confirmClose()
{
    if (isIdle()) {
        return true;
    }
    // As an editor asks before it loses work: a close during a run ends the run only when the user says so.
    return ModalDialogs::question(
        this, tr("Quit"), tr("Documents are still being compressed. Stop the run and quit?"), tr("Stop and Quit"));
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!confirmClose()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

int MainWindow::runningCount() const { return m_run->runningCount(); }

bool MainWindow::isIdle() const { return !m_run->isRunning(); }

void MainWindow::startRun()
{
    m_runClock.start();
    m_followRun = true;
    m_lastStartedRow = 0;
    setControlsEnabled(false);
    // Compress becomes Stop for the length of the run.
    m_ui->btn_compress->setEnabled(true);
    showCompressButtonText();
    showProgress();
    SleepInhibitor::instance()->keepAwake();
    emit runProgressed(0, m_run->tally().total());
}

void MainWindow::taskStarted()
{
    if (m_run->noteStarted()) {
        showProgress();
        if (auto* item = qobject_cast<FileItem*>(sender())) {
            keepInView(item);
        }
    }
}

// Rows start roughly in row order, so the search starts where the last one was found.
void MainWindow::keepInView(FileItem* item)
{
    if (!m_followRun) {
        return;
    }
    const int count = m_fileItemList->count();
    for (int step = 0; step < count; ++step) {
        const int row = (m_lastStartedRow + step) % count;
        if (m_fileItemList->at(row) == item) {
            m_lastStartedRow = row;
            m_scrollingToRun = true;
            m_ui->listWidget->scrollToItem(m_ui->listWidget->item(row), QAbstractItemView::EnsureVisible);
            m_scrollingToRun = false;
            return;
        }
    }
}

void MainWindow::showProgress()
{
    showRunStatus(m_run->tally().progressText());
    const RunTally& tally = m_run->tally();
    const int done = m_run->doneCount();
    m_runProgress->setRange(0, std::max(1, tally.total()));
    m_runProgress->setValue(done);
    QStringList parts { tr("%1 of %2 done").arg(QLocale().toString(done), QLocale().toString(tally.total())) };
    if (tally.bytesSaved() > 0) {
        parts << tr("%1 saved").arg(localDecimals(formatFileSize(tally.bytesSaved())));
    }
    const QString left = timeLeftText(done, tally.total());
    if (!left.isEmpty()) {
        parts << left;
    }
    // The bar's own placeholders start with "%"; the text is shown as it is.
    const QString text = parts.join(QStringLiteral(" · "));
    m_runProgress->setFormat(QString(text).replace(QLatin1Char('%'), QStringLiteral("%%")));
    m_runProgress->setAccessibleName(tr("Compression progress"));
    m_runProgress->setAccessibleDescription(text);
    m_runProgress->setVisible(!isIdle());
}

// Said once a few documents have ended and the run has gone on long enough for a fair guess.
QString MainWindow::timeLeftText(int done, int total) const
{
    const qint64 elapsed = m_runClock.isValid() ? m_runClock.elapsed() : 0;
    if (done < 1 || done >= total || elapsed < 3000 || m_run->tally().isStopped()) {
        return QString();
    }
    const qint64 seconds = elapsed * (total - done) / done / 1000;
    if (seconds < 60) {
        return tr("about %n second(s) left", nullptr, static_cast<int>(std::max<qint64>(seconds, 1)));
    }
    if (seconds < qint64(2) * 3600) {
        return tr("about %n minute(s) left", nullptr, static_cast<int>((seconds + 30) / 60));
    }
    return tr("about %n hour(s) left", nullptr, static_cast<int>((seconds + 1800) / 3600));
}

void MainWindow::stopRun()
{
    if (!m_run->stop()) {
        return;
    }
    m_refocusCompress = m_ui->btn_compress->hasFocus();
    m_ui->btn_compress->setEnabled(false);
    showProgress();
    if (!m_run->isRunning()) {
        endRun();
    }
}

bool MainWindow::stopAndWait(int timeoutMs)
{
    stopRun();
    return m_compressionPool->waitForDone(timeoutMs);
}

int MainWindow::finishBeforeExit(int exitCode)
{
    if (mainWindow == nullptr) {
        return exitCode;
    }
    const bool allEnded = mainWindow->stopAndWait(exitGraceMs);
    SleepInhibitor::instance()->release();
    if (!allEnded) {
        // A compression that cannot be stopped would deliver its file long after the window has gone.
        // Leave at once instead, but not before its private copies are gone: the output folder only
        // ever receives complete files, so nothing half-written stays there either.
        qWarning() << "A compression is still running at exit; leaving without it. Private folders removed:"
                   << RunFolder::removeAllBeforeExit();
        std::_Exit(exitCode);
    }
    return exitCode;
}

void MainWindow::taskFinished()
{
    emit runProgressed(m_run->doneCount(), m_run->tally().total());
    showProgress();
    if (!m_run->isRunning()) {
        endRun();
    }
}

void MainWindow::endRun()
{
    qDebug() << "Task finished.";
    setControlsEnabled(true);
    showCompressButtonText();
    // Files handed over during the run may still be checked, or all be locked.
    updateCompressButton();
    if (m_refocusCompress) {
        m_refocusCompress = false;
        m_ui->btn_compress->setFocus(Qt::OtherFocusReason);
    }
    SleepInhibitor::instance()->release();
    m_runProgress->hide();
    const QString summary = m_run->tally().summary();
    showRunStatus(summary);
    emit runEnded(summary, m_run->tally().isStopped());
}

void MainWindow::showRunStatus(const QString& text)
{
    if (m_runStatus->text() != text) {
        m_runStatus->setText(text);
        // The name is what is announced: setting it tells the screen reader the line has changed.
        m_runStatus->setAccessibleName(text);
    }
    m_runStatus->setVisible(!text.isEmpty());
}

void MainWindow::showCompressButtonText()
{
    if (!isIdle()) {
        m_ui->btn_compress->setText(tr("Stop"));
    } else {
        m_ui->btn_compress->setText(isAddingFiles() ? checkingText() : tr("Compress"));
    }
    // A long adding counts on while it lasts; the count stops with it.
    if (isIdle() && isAddingFiles()) {
        if (!m_checkingTicker->isActive()) {
            m_checkingTicker->start();
        }
    } else {
        m_checkingTicker->stop();
    }
}

QString MainWindow::checkingText() const
{
    const int total = m_fileItemList->count() + m_pathsToList.size();
    const int checked = m_fileItemList->count() - m_fileItemList->checkingCount();
    if (total < 2) {
        return tr("Checking…");
    }
    return tr("Checking %1 of %2").arg(QLocale().toString(checked), QLocale().toString(total));
}

void MainWindow::setControlsEnabled(bool enabled)
{
    for (QWidget* control : std::initializer_list<QWidget*> { m_ui->btn_add_file, m_ui->btn_clear, m_ui->btn_delete,
             m_ui->btn_open_folder, m_ui->btn_compress, m_ui->lineEdit_select_folder }) {
        // A run keeps Compress, now Stop, enabled: disabling it for a moment would take its focus away.
        if (control == m_ui->btn_compress && !enabled && !isIdle()) {
            continue;
        }
        control->setEnabled(enabled);
    }
    if (enabled) {
        updateListButtons();
    }
}
