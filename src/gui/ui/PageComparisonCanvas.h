#pragma once

#include <QImage>
#include <QWidget>

/**
 * The same page of a document before and after compression, drawn at the resolution the worker
 * rendered them: side by side, or one over the other with a divider the user drags (or moves with
 * the arrow keys) to uncover the source on its left and the copy on its right. One canvas holds
 * both, so zooming and scrolling move them in step.
 */
class PageComparisonCanvas final : public QWidget
{
    Q_OBJECT

public:
    enum class Layout
    {
        SideBySide,
        Overlaid,
    };

    explicit PageComparisonCanvas(QWidget* parent);

    /** Shows a new pair of drawings; each carries the device pixel ratio it was drawn for. */
    void setPages(const QImage& before, const QImage& after);
    void clearPages();
    bool hasPages() const { return !m_before.isNull() || !m_after.isNull(); }

    Layout pageLayout() const { return m_layout; }
    void setPageLayout(Layout layout);

    /** Where the divider stands over the page, 0 at its left edge to 1 at its right. */
    double dividerPosition() const { return m_divider; }
    void setDividerPosition(double position);

    QSize sizeHint() const override;

signals:
    void dividerMoved(double position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    /** The drawing's size in the canvas's own (logical) pixels. */
    static QSize logicalSize(const QImage& image);
    /** The top left corner of the first page. */
    QPoint origin() const;
    QRect beforeRect() const;
    QRect afterRect() const;
    QRect overlaidRect() const;
    void moveDividerTo(int x);
    void drawOverlaid(QPainter& painter) const;

    QImage m_before;
    QImage m_after;
    Layout m_layout = Layout::SideBySide;
    double m_divider = 0.5;
    bool m_dragging = false;
};
