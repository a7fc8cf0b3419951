#pragma once

#include "ui/PageComparisonCanvas.h"
#include "ui/PageRenderClient.h"

#include <QDialog>

class FileItem;
class QLabel;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QToolButton;

/**
 * Shows the same page of a document and of its compressed copy, side by side or one over the other,
 * page by page, with both files' sizes and each page's similarity. From here the user may discard the
 * copy. Every page is drawn by the worker at the view's resolution, off the window's thread, so a
 * document of a thousand pages opens as quickly as one of ten.
 */
class BeforeAfterView final : public QDialog
{
    Q_OBJECT

public:
    /** What the view compares: the user's document and the copy delivered for it. */
    struct Documents
    {
        QString source;
        QString copy;
        QString passwordArgument; // opens both; empty when they need none
        int pageCount = 0; // the source's, as its inspection found it; 0 when unknown
    };

    BeforeAfterView(const Documents& documents, QWidget* parent);
    ~BeforeAfterView() override;

    /** Whether item has a delivered copy to compare with: a done row whose copy is still there. */
    static bool canCompare(const FileItem* item);
    /**
     * Opens the view of item's document and its copy, window-modal over parent; a copy discarded from it
     * marks the item so. Null when there is nothing to compare.
     */
    static BeforeAfterView* openFor(FileItem* item, QWidget* parent);

    int currentPage() const { return m_page; }
    double zoom() const;
    PageComparisonCanvas* canvas() const { return m_canvas; }
    /** What a screen reader says for the page shown: its number and its similarity. */
    QString pageDescription() const;

public slots:
    void showPage(int page);
    void nextPage();
    void previousPage();
    void zoomIn();
    void zoomOut();
    /** Asks whether to delete the copy, and deletes it when the user agrees. */
    void discardCopy();

signals:
    /** The copy was deleted from the output folder. */
    void copyDiscarded(const QString& copy);
    /** The page shown changed (its drawing arrived, or it could not be drawn). */
    void pageShown(int page);

private:
    /** Sizes the view to the screen and picks the zoom at which two pages fit side by side. */
    void fitToScreen();
    void buildControls();
    void buildShortcuts();
    void retranslate();
    void requestDrawing();
    void takeDrawing(const PageRenderClient::Result& result);
    void updatePageControls();
    void setZoomStep(int step);
    void setLayout(PageComparisonCanvas::Layout layout);
    QString sizeText(const QSizeF& points) const;

    Documents m_documents;
    PageRenderClient* const m_client; // child of this view
    PageComparisonCanvas* const m_canvas; // child of the scroll area
    QScrollArea* const m_scrollArea;
    QToolButton* const m_sideBySide;
    QToolButton* const m_overlaid;
    QToolButton* const m_zoomOut;
    QToolButton* const m_zoomIn;
    QLabel* const m_zoomLabel;
    QToolButton* const m_previous;
    QToolButton* const m_next;
    QSpinBox* const m_pageBox;
    QLabel* const m_pageCountLabel;
    QLabel* const m_fileSizes;
    QLabel* const m_pageFacts;
    QPushButton* const m_discard;
    QPushButton* const m_close;
    int m_page = 0;
    int m_pageCount = 0;
    int m_zoomStep;
    PageRenderClient::Result m_shown;
    bool m_drawing = false;
    bool m_discarded = false;
};
