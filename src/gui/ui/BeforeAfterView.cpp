#include "ui/BeforeAfterView.h"

#include "documents/FileItem.h"
#include "documents/PDFFileItem.h"
#include "services/MultiLanguage.h"
#include "ui/ModalDialogs.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>

namespace {
    // The zoom levels, as parts of the page's size on paper; 100 % draws an inch as the screen's inch.
    constexpr std::array<double, 11> zoomSteps = { 0.25, 0.33, 0.5, 0.67, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0 };
    constexpr int defaultZoomStep = 5; // 100 %, where the screen has room for two pages side by side
    constexpr double commonPaperInches = 8.5;
    constexpr int reservedWidth = 100; // the margins, the gap between the pages and a scroll bar
    constexpr int maximumStartWidth = 1600;
    constexpr int maximumStartHeight = 1100;
    constexpr double pointsPerInch = 72.0;
    constexpr double millimetresPerInch = 25.4;

    QToolButton* newToolButton(const QString& objectName, QWidget* parent)
    {
        auto* button = new QToolButton(parent);
        button->setObjectName(objectName);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setAutoRaise(false);
        return button;
    }
} // namespace

BeforeAfterView::BeforeAfterView(const Documents& documents, QWidget* parent)
    : QDialog(parent)
    , m_documents(documents)
    , m_client(new PageRenderClient(documents.source, documents.copy, documents.passwordArgument, this))
    , m_canvas(new PageComparisonCanvas(nullptr))
    , m_scrollArea(new QScrollArea(this))
    , m_sideBySide(newToolButton(QStringLiteral("btn_sideBySide"), this))
    , m_overlaid(newToolButton(QStringLiteral("btn_overlaid"), this))
    , m_zoomOut(newToolButton(QStringLiteral("btn_zoomOut"), this))
    , m_zoomIn(newToolButton(QStringLiteral("btn_zoomIn"), this))
    , m_zoomLabel(new QLabel(this))
    , m_previous(newToolButton(QStringLiteral("btn_previousPage"), this))
    , m_next(newToolButton(QStringLiteral("btn_nextPage"), this))
    , m_pageBox(new QSpinBox(this))
    , m_pageCountLabel(new QLabel(this))
    , m_fileSizes(new QLabel(this))
    , m_pageFacts(new QLabel(this))
    , m_discard(new QPushButton(this))
    , m_close(new QPushButton(this))
    , m_pageCount(documents.pageCount)
    , m_zoomStep(defaultZoomStep)
{
    setObjectName(QStringLiteral("BeforeAfterView"));
    setAttribute(Qt::WA_DeleteOnClose);
    setSizeGripEnabled(true);
    buildControls();
    buildShortcuts();
    retranslate();
    updatePageControls();
    connect(m_client, &PageRenderClient::rendered, this, &BeforeAfterView::takeDrawing);
    connect(MultiLanguage::instance(), &MultiLanguage::languageChanged, this, &BeforeAfterView::retranslate);
    fitToScreen();
    requestDrawing();
}

BeforeAfterView::~BeforeAfterView() = default;

bool BeforeAfterView::canCompare(const FileItem* item)
{
    const bool delivered = item != nullptr && item->hasResult() && !item->isCopyDiscarded()
        && FileItem::deliversCopy(item->resultCode());
    return delivered && !item->outputPath().isEmpty() && QFileInfo(item->outputPath()).isFile();
}

BeforeAfterView* BeforeAfterView::openFor(FileItem* item, QWidget* parent)
{
    if (!canCompare(item)) {
        return nullptr;
    }
    Documents documents;
    documents.source = item->filePath();
    documents.copy = item->outputPath();
    documents.pageCount = item->pageCount();
    // A protected document yields copies protected like it: one password opens both.
    if (const auto* pdf = qobject_cast<const PDFFileItem*>(item); pdf != nullptr && !pdf->password().isEmpty()) {
        documents.passwordArgument = QStringLiteral("-sPDFPassword=") + pdf->password();
    }
    auto* view = new BeforeAfterView(documents, parent);
    QPointer<FileItem> watched(item);
    connect(view, &BeforeAfterView::copyDiscarded, item, [watched] {
        if (watched) {
            watched->markCopyDiscarded();
        }
    });
    view->setWindowModality(Qt::WindowModal);
    view->show();
    return view;
}

void BeforeAfterView::fitToScreen()
{
    const QScreen* screen = parentWidget() != nullptr ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
    resize(std::min(available.width() * 9 / 10, maximumStartWidth),
        std::min(available.height() * 9 / 10, maximumStartHeight));
    // The pages' size is known only once drawn: the zoom starts where two pages of common paper
    // (A4 or Letter, 8.5 inches at most) fit side by side, so the first drawing is the one to keep.
    const double room = width() - reservedWidth;
    for (m_zoomStep = defaultZoomStep; m_zoomStep > 0; --m_zoomStep) {
        if (2 * commonPaperInches * zoom() * logicalDpiX() <= room) {
            break;
        }
    }
}

void BeforeAfterView::buildControls()
{
    m_sideBySide->setCheckable(true);
    m_overlaid->setCheckable(true);
    m_sideBySide->setChecked(true);
    m_zoomOut->setText(QStringLiteral("−"));
    m_zoomIn->setText(QStringLiteral("+"));
    m_previous->setText(QStringLiteral("◀"));
    m_next->setText(QStringLiteral("▶"));
    m_pageBox->setObjectName(QStringLiteral("spinBox_page"));
    m_pageBox->setMinimum(1);
    m_pageBox->setKeyboardTracking(false);
    m_zoomLabel->setObjectName(QStringLiteral("label_zoom"));
    m_zoomLabel->setMinimumWidth(m_zoomLabel->fontMetrics().horizontalAdvance(QStringLiteral("400 %")) + 8);
    m_zoomLabel->setAlignment(Qt::AlignCenter);
    m_fileSizes->setObjectName(QStringLiteral("label_fileSizes"));
    m_pageFacts->setObjectName(QStringLiteral("label_pageFacts"));
    m_fileSizes->setTextFormat(Qt::PlainText);
    m_pageFacts->setTextFormat(Qt::PlainText);
    m_discard->setObjectName(QStringLiteral("btn_discardCopy"));
    m_close->setObjectName(QStringLiteral("btn_close"));
    m_close->setDefault(true);

    m_scrollArea->setObjectName(QStringLiteral("frame_pages"));
    m_scrollArea->setWidget(m_canvas);
    m_scrollArea->setFocusPolicy(Qt::NoFocus);
    // The canvas fills the view, so its backdrop reaches the edges whatever the pages' size.
    m_scrollArea->setWidgetResizable(true);

    auto* tools = new QHBoxLayout;
    tools->addWidget(m_sideBySide);
    tools->addWidget(m_overlaid);
    tools->addSpacing(16);
    tools->addWidget(m_zoomOut);
    tools->addWidget(m_zoomLabel);
    tools->addWidget(m_zoomIn);
    tools->addStretch(1);
    tools->addWidget(m_previous);
    tools->addWidget(m_pageBox);
    tools->addWidget(m_pageCountLabel);
    tools->addWidget(m_next);

    auto* facts = new QHBoxLayout;
    facts->addWidget(m_fileSizes);
    facts->addStretch(1);
    facts->addWidget(m_pageFacts);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_discard);
    buttons->addStretch(1);
    buttons->addWidget(m_close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addWidget(m_scrollArea, 1);
    layout->addLayout(facts);
    layout->addLayout(buttons);

    connect(m_sideBySide, &QToolButton::clicked, this, [this] { setLayout(PageComparisonCanvas::Layout::SideBySide); });
    connect(m_overlaid, &QToolButton::clicked, this, [this] { setLayout(PageComparisonCanvas::Layout::Overlaid); });
    connect(m_zoomOut, &QToolButton::clicked, this, &BeforeAfterView::zoomOut);
    connect(m_zoomIn, &QToolButton::clicked, this, &BeforeAfterView::zoomIn);
    connect(m_previous, &QToolButton::clicked, this, &BeforeAfterView::previousPage);
    connect(m_next, &QToolButton::clicked, this, &BeforeAfterView::nextPage);
    connect(m_pageBox, QOverload<int>::of(&QSpinBox::valueChanged), this, [this](int number) { showPage(number - 1); });
    connect(m_discard, &QPushButton::clicked, this, &BeforeAfterView::discardCopy);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    setTabOrder(m_sideBySide, m_overlaid);
    setTabOrder(m_overlaid, m_zoomOut);
    setTabOrder(m_zoomOut, m_zoomIn);
    setTabOrder(m_zoomIn, m_previous);
    setTabOrder(m_previous, m_pageBox);
    setTabOrder(m_pageBox, m_next);
    setTabOrder(m_next, m_canvas);
    setTabOrder(m_canvas, m_discard);
    setTabOrder(m_discard, m_close);
}

void BeforeAfterView::buildShortcuts()
{
    const auto bind = [this](const QKeySequence& keys, void (BeforeAfterView::*slot)()) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, slot);
    };
    bind(QKeySequence(Qt::Key_PageDown), &BeforeAfterView::nextPage);
    bind(QKeySequence(Qt::Key_PageUp), &BeforeAfterView::previousPage);
    bind(QKeySequence::ZoomIn, &BeforeAfterView::zoomIn);
    bind(QKeySequence(Qt::CTRL + Qt::Key_Equal), &BeforeAfterView::zoomIn);
    bind(QKeySequence::ZoomOut, &BeforeAfterView::zoomOut);
    auto* first = new QShortcut(QKeySequence(Qt::CTRL + Qt::Key_Home), this);
    connect(first, &QShortcut::activated, this, [this] { showPage(0); });
    auto* last = new QShortcut(QKeySequence(Qt::CTRL + Qt::Key_End), this);
    connect(last, &QShortcut::activated, this, [this] { showPage(m_pageCount - 1); });
    auto* overlay = new QShortcut(QKeySequence(Qt::CTRL + Qt::Key_D), this);
    connect(overlay, &QShortcut::activated, this, [this] {
        setLayout(m_canvas->pageLayout() == PageComparisonCanvas::Layout::Overlaid
                ? PageComparisonCanvas::Layout::SideBySide
                : PageComparisonCanvas::Layout::Overlaid);
    });
}

void BeforeAfterView::retranslate()
{
    setWindowTitle(tr("Before and after: %1").arg(QFileInfo(m_documents.source).fileName()));
    m_sideBySide->setText(tr("Side by side"));
    m_overlaid->setText(tr("Overlaid"));
    m_sideBySide->setToolTip(tr("Show the original and the copy side by side (Ctrl+D switches)"));
    m_overlaid->setToolTip(
        tr("Show the copy over the original, with a divider to drag or move with the arrow keys (Ctrl+D switches)"));
    m_zoomOut->setToolTip(tr("Zoom out (Ctrl+-)"));
    m_zoomIn->setToolTip(tr("Zoom in (Ctrl++)"));
    m_zoomOut->setAccessibleName(tr("Zoom out"));
    m_zoomIn->setAccessibleName(tr("Zoom in"));
    m_previous->setToolTip(tr("Previous page (Page Up)"));
    m_next->setToolTip(tr("Next page (Page Down)"));
    m_previous->setAccessibleName(tr("Previous page"));
    m_next->setAccessibleName(tr("Next page"));
    m_pageBox->setAccessibleName(tr("Page number"));
    m_scrollArea->setAccessibleName(tr("Pages"));
    m_discard->setText(tr("Discard Copy…"));
    m_discard->setToolTip(tr("Delete the compressed copy from the output folder; the original stays as it is"));
    m_close->setText(tr("Close"));
    const QString before = formatFileSize(QFileInfo(m_documents.source).size());
    const QString after = formatFileSize(QFileInfo(m_documents.copy).size());
    m_fileSizes->setText(tr("Original: %1    Copy: %2").arg(localDecimals(before), localDecimals(after)));
    updatePageControls();
}

double BeforeAfterView::zoom() const { return zoomSteps.at(static_cast<size_t>(m_zoomStep)); }

QString BeforeAfterView::sizeText(const QSizeF& points) const
{
    if (points.isEmpty()) {
        return tr("no page");
    }
    const QLocale locale;
    if (locale.measurementSystem() == QLocale::MetricSystem) {
        const double factor = millimetresPerInch / pointsPerInch;
        return tr("%1 × %2 mm")
            .arg(locale.toString(qRound(points.width() * factor)), locale.toString(qRound(points.height() * factor)));
    }
    return tr("%1 × %2 in")
        .arg(locale.toString(points.width() / pointsPerInch, 'f', 1),
            locale.toString(points.height() / pointsPerInch, 'f', 1));
}

QString BeforeAfterView::pageDescription() const
{
    const QString page
        = m_pageCount > 0 ? tr("Page %1 of %2").arg(m_page + 1).arg(m_pageCount) : tr("Page %1").arg(m_page + 1);
    if (m_drawing || m_shown.page != m_page) {
        return tr("%1, being drawn").arg(page);
    }
    if (m_shown.failed) {
        return tr("%1 could not be drawn").arg(page);
    }
    if (!m_shown.hasSimilarity()) {
        return page;
    }
    return tr("%1, similarity %2 %").arg(page, QLocale().toString(m_shown.similarity * 100.0, 'f', 1));
}

void BeforeAfterView::updatePageControls()
{
    const QSignalBlocker blocker(m_pageBox);
    m_pageBox->setMaximum(std::max(1, m_pageCount));
    m_pageBox->setValue(m_page + 1);
    m_pageCountLabel->setText(m_pageCount > 0 ? tr("of %1").arg(m_pageCount) : QString());
    m_previous->setEnabled(m_page > 0);
    m_next->setEnabled(m_pageCount == 0 || m_page + 1 < m_pageCount);
    m_zoomOut->setEnabled(m_zoomStep > 0);
    m_zoomIn->setEnabled(m_zoomStep + 1 < static_cast<int>(zoomSteps.size()));
    m_zoomLabel->setText(tr("%1 %").arg(qRound(zoom() * 100)));
    m_zoomLabel->setAccessibleName(tr("Zoom %1 %").arg(qRound(zoom() * 100)));

    QString facts;
    if (m_shown.page == m_page && !m_drawing) {
        facts = m_shown.failed
            ? tr("This page could not be drawn.")
            : tr("Original %1, copy %2").arg(sizeText(m_shown.sourceSize), sizeText(m_shown.copySize));
        if (m_shown.hasSimilarity()) {
            facts += QStringLiteral("    ")
                + tr("Similarity: %1 %").arg(QLocale().toString(m_shown.similarity * 100.0, 'f', 1));
        }
    } else {
        facts = tr("Drawing page %1…").arg(m_page + 1);
    }
    m_pageFacts->setText(facts);
    const QString description = pageDescription();
    if (m_canvas->accessibleName() != description) {
        m_canvas->setAccessibleName(description);
        QAccessibleEvent event(m_canvas, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void BeforeAfterView::showPage(int page)
{
    const int last = m_pageCount > 0 ? m_pageCount - 1 : page;
    page = std::clamp(page, 0, std::max(0, last));
    if (page == m_page && (m_drawing || m_shown.page == page)) {
        updatePageControls();
        return;
    }
    m_page = page;
    requestDrawing();
}

void BeforeAfterView::nextPage() { showPage(m_page + 1); }

void BeforeAfterView::previousPage() { showPage(m_page - 1); }

void BeforeAfterView::setZoomStep(int step)
{
    step = std::clamp(step, 0, static_cast<int>(zoomSteps.size()) - 1);
    if (step == m_zoomStep) {
        return;
    }
    m_zoomStep = step;
    requestDrawing();
}

void BeforeAfterView::zoomIn() { setZoomStep(m_zoomStep + 1); }

void BeforeAfterView::zoomOut() { setZoomStep(m_zoomStep - 1); }

void BeforeAfterView::setLayout(PageComparisonCanvas::Layout layout)
{
    m_canvas->setPageLayout(layout);
    m_sideBySide->setChecked(layout == PageComparisonCanvas::Layout::SideBySide);
    m_overlaid->setChecked(layout == PageComparisonCanvas::Layout::Overlaid);
}

void BeforeAfterView::requestDrawing()
{
    m_drawing = true;
    updatePageControls();
    const qreal ratio = devicePixelRatioF();
    // The screen's own resolution, so that 100 % shows the page as large as on paper.
    const double dotsPerInch = zoom() * logicalDpiX() * ratio;
    m_client->request(m_page, dotsPerInch, ratio);
}

void BeforeAfterView::takeDrawing(const PageRenderClient::Result& result)
{
    m_drawing = false;
    m_shown = result;
    if (!result.failed && result.sourcePageCount > 0) {
        m_pageCount = result.sourcePageCount;
    }
    // Where the user had scrolled to on the page stays in view when the zoom changes.
    const double horizontal = m_scrollArea->horizontalScrollBar()->maximum() > 0
        ? double(m_scrollArea->horizontalScrollBar()->value()) / m_scrollArea->horizontalScrollBar()->maximum()
        : 0.0;
    const double vertical = m_scrollArea->verticalScrollBar()->maximum() > 0
        ? double(m_scrollArea->verticalScrollBar()->value()) / m_scrollArea->verticalScrollBar()->maximum()
        : 0.0;
    m_canvas->setPages(result.before, result.after);
    m_scrollArea->horizontalScrollBar()->setValue(qRound(horizontal * m_scrollArea->horizontalScrollBar()->maximum()));
    m_scrollArea->verticalScrollBar()->setValue(qRound(vertical * m_scrollArea->verticalScrollBar()->maximum()));
    updatePageControls();
    emit pageShown(m_page);
}

void BeforeAfterView::discardCopy()
{
    if (m_discarded) {
        return;
    }
    const QString name = QFileInfo(m_documents.copy).fileName();
    const bool agreed = ModalDialogs::question(this, tr("Discard the compressed copy?"),
        tr("%1 will be deleted from %2. The original document stays as it is.")
            .arg(name, QDir::toNativeSeparators(QFileInfo(m_documents.copy).absolutePath())),
        tr("Discard"));
    if (!agreed) {
        return;
    }
    if (QFile::exists(m_documents.copy) && !QFile::remove(m_documents.copy)) {
        ModalDialogs::information(this, tr("Discard the compressed copy?"),
            tr("%1 could not be deleted. It may be open elsewhere or its folder may be read-only.").arg(name),
            QString());
        return;
    }
    m_discarded = true;
    emit copyDiscarded(m_documents.copy);
    // Without its copy there is nothing left to compare.
    accept();
}
