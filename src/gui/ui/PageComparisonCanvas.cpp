#include "ui/PageComparisonCanvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {
    constexpr int margin = 12; // around the pages
    constexpr int gap = 16; // between the pages side by side
    constexpr int grabDistance = 6; // how near the divider a press takes hold of it
    constexpr double arrowStep = 0.05; // the part of the page one arrow key moves the divider
    const QColor backdrop(0xE9, 0xEC, 0xEF);
    const QColor dividerColour(0x3A, 0x93, 0xF2);
} // namespace

PageComparisonCanvas::PageComparisonCanvas(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frame_pageCanvas"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAutoFillBackground(false);
}

void PageComparisonCanvas::setPages(const QImage& before, const QImage& after)
{
    m_before = before;
    m_after = after;
    setMinimumSize(sizeHint());
    updateGeometry();
    update();
}

void PageComparisonCanvas::clearPages() { setPages(QImage(), QImage()); }

void PageComparisonCanvas::setPageLayout(Layout layout)
{
    if (layout == m_layout) {
        return;
    }
    m_layout = layout;
    setMinimumSize(sizeHint());
    updateGeometry();
    update();
}

void PageComparisonCanvas::setDividerPosition(double position)
{
    position = std::clamp(position, 0.0, 1.0);
    if (qFuzzyCompare(position + 1.0, m_divider + 1.0)) {
        return;
    }
    m_divider = position;
    update();
    emit dividerMoved(m_divider);
}

QSize PageComparisonCanvas::logicalSize(const QImage& image)
{
    if (image.isNull()) {
        return QSize(0, 0);
    }
    const qreal ratio = image.devicePixelRatio();
    return QSize(qRound(image.width() / ratio), qRound(image.height() / ratio));
}

QSize PageComparisonCanvas::sizeHint() const
{
    const QSize before = logicalSize(m_before);
    const QSize after = logicalSize(m_after);
    if (m_layout == Layout::Overlaid) {
        return before.expandedTo(after) + QSize(2 * margin, 2 * margin);
    }
    return QSize(
        before.width() + gap + after.width() + 2 * margin, std::max(before.height(), after.height()) + 2 * margin);
}

QPoint PageComparisonCanvas::origin() const
{
    // The canvas fills the view when the pages are smaller than it: they stand in its middle.
    const QSize content = sizeHint();
    return QPoint(
        std::max(0, (width() - content.width()) / 2) + margin, std::max(0, (height() - content.height()) / 2) + margin);
}

QRect PageComparisonCanvas::beforeRect() const { return QRect(origin(), logicalSize(m_before)); }

QRect PageComparisonCanvas::afterRect() const
{
    return QRect(origin() + QPoint(logicalSize(m_before).width() + gap, 0), logicalSize(m_after));
}

QRect PageComparisonCanvas::overlaidRect() const
{
    return QRect(origin(), logicalSize(m_before).expandedTo(logicalSize(m_after)));
}

void PageComparisonCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), backdrop);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_layout == Layout::Overlaid) {
        drawOverlaid(painter);
    } else {
        painter.drawImage(beforeRect(), m_before);
        painter.drawImage(afterRect(), m_after);
    }
    if (hasFocus()) {
        QPen focusPen(dividerColour);
        focusPen.setStyle(Qt::DotLine);
        painter.setPen(focusPen);
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

void PageComparisonCanvas::drawOverlaid(QPainter& painter) const
{
    const QRect page = overlaidRect();
    const int split = page.left() + qRound(page.width() * m_divider);
    // The source left of the divider, the copy right of it: the same spot of the page on both sides.
    painter.save();
    painter.setClipRect(QRect(page.topLeft(), QPoint(split - 1, page.bottom())));
    painter.drawImage(QRect(page.topLeft(), logicalSize(m_before)), m_before);
    painter.setClipRect(QRect(QPoint(split, page.top()), page.bottomRight()));
    painter.drawImage(QRect(page.topLeft(), logicalSize(m_after)), m_after);
    painter.restore();
    painter.setPen(QPen(dividerColour, 2));
    painter.drawLine(split, page.top() - margin / 2, split, page.bottom() + margin / 2);
}

void PageComparisonCanvas::moveDividerTo(int x)
{
    const QRect page = overlaidRect();
    if (page.width() > 0) {
        setDividerPosition(double(x - page.left()) / page.width());
    }
}

void PageComparisonCanvas::mousePressEvent(QMouseEvent* event)
{
    if (m_layout == Layout::Overlaid && event->button() == Qt::LeftButton) {
        m_dragging = true;
        moveDividerTo(event->pos().x());
        return;
    }
    QWidget::mousePressEvent(event);
}

void PageComparisonCanvas::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging) {
        moveDividerTo(event->pos().x());
        return;
    }
    const QRect page = overlaidRect();
    const int split = page.left() + qRound(page.width() * m_divider);
    const bool nearDivider = m_layout == Layout::Overlaid && std::abs(event->pos().x() - split) <= grabDistance;
    setCursor(nearDivider ? Qt::SplitHCursor : Qt::ArrowCursor);
}

void PageComparisonCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragging = false;
    QWidget::mouseReleaseEvent(event);
}

void PageComparisonCanvas::keyPressEvent(QKeyEvent* event)
{
    // The arrow keys move the divider; without one they scroll the view, which the scroll area does.
    if (m_layout == Layout::Overlaid && event->modifiers() == Qt::NoModifier) {
        if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
            setDividerPosition(m_divider + (event->key() == Qt::Key_Left ? -arrowStep : arrowStep));
            return;
        }
    }
    QWidget::keyPressEvent(event);
}
