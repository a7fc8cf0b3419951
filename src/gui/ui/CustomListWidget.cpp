#include "ui/CustomListWidget.h"

#include "ui/AccessibleFileList.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPersistentModelIndex>
#include <QTimer>
#include <algorithm>

CustomListWidget::CustomListWidget(QWidget* parent)
    : QListWidget(parent)
{
    setAcceptDrops(false);
    setDragEnabled(false);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    AccessibleFileList::install();
    connect(model(), &QAbstractItemModel::rowsInserted, this, &CustomListWidget::viewMoved);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, &CustomListWidget::viewMoved);
    connect(model(), &QAbstractItemModel::modelReset, this, &CustomListWidget::viewMoved);
}

// The model is a child of the view and announces its own destruction as a reset, when this part of
// the view is already gone.
CustomListWidget::~CustomListWidget() { disconnect(model(), nullptr, this, nullptr); }

// Every row is as high as the next, so the rows in view follow from where the first two lie.
CustomListWidget::RowSpan CustomListWidget::rowsInView()
{
    const int rows = count();
    if (rows == 0) {
        return RowSpan();
    }
    // Rows added since the last layout have no place yet.
    executeDelayedItemsLayout();
    const QRect first = visualRect(model()->index(0, 0));
    const int step = rows > 1 ? visualRect(model()->index(1, 0)).top() - first.top() : first.height();
    if (step <= 0) {
        return RowSpan { 0, rows - 1 };
    }
    const auto rowAt = [&](int y) { return std::clamp((y - first.top()) / step, 0, rows - 1); };
    return RowSpan { rowAt(0), rowAt(std::max(0, viewport()->height() - 1)) };
}

void CustomListWidget::mousePressEvent(QMouseEvent* event)
{
    QListWidget::mousePressEvent(event);
    if (!indexAt(event->pos()).isValid()) {
        setCurrentIndex(QModelIndex());
    }
}

void CustomListWidget::mouseMoveEvent(QMouseEvent* event)
{
    // Rows are selected with clicks, Ctrl, Shift and the keyboard; sweeping over them does nothing.
    event->accept();
}

void CustomListWidget::scrollContentsBy(int dx, int dy)
{
    QListWidget::scrollContentsBy(dx, dy);
    emit viewMoved();
}

void CustomListWidget::resizeEvent(QResizeEvent* event)
{
    QListWidget::resizeEvent(event);
    emit viewMoved();
}

void CustomListWidget::showEvent(QShowEvent* event)
{
    QListWidget::showEvent(event);
    emit viewMoved();
}

void CustomListWidget::setRowActions(RowActionNames names, RowActionTrigger trigger)
{
    m_rowActionNames = std::move(names);
    m_rowActionTrigger = std::move(trigger);
}

QStringList CustomListWidget::rowActionNames(int row) const
{
    return m_rowActionNames && item(row) != nullptr ? m_rowActionNames(row) : QStringList();
}

void CustomListWidget::triggerRowAction(int row, const QString& name)
{
    if (!m_rowActionTrigger || item(row) == nullptr) {
        return;
    }
    // The row is followed by its index, which moves when rows above it go meanwhile.
    const QPersistentModelIndex index = model()->index(row, 0);
    QTimer::singleShot(0, this, [this, index, name]() {
        if (index.isValid()) {
            m_rowActionTrigger(index.row(), name);
        }
    });
}

// The row the keyboard was on no longer has it: screen readers learn so now, not when focus lands
// somewhere that tells them.
void CustomListWidget::focusOutEvent(QFocusEvent* event)
{
    QListWidget::focusOutEvent(event);
    if (QAccessible::isActive() && currentIndex().isValid()) {
        QAccessible::State focused;
        focused.focused = true;
        QAccessibleStateChangeEvent change(this, focused);
        change.setChild(currentIndex().row());
        QAccessible::updateAccessibility(&change);
    }
}

void CustomListWidget::beginRowChanges() { m_changingRows = true; }

void CustomListWidget::endRowChanges()
{
    m_changingRows = false;
    if (m_rowWidgetsToPlace) {
        m_rowWidgetsToPlace = false;
        updateEditorGeometries();
    }
}

// The row widgets are the view's editors: placing them asks where their rows are, and that lays out
// every row first.
void CustomListWidget::updateEditorGeometries()
{
    if (m_changingRows) {
        m_rowWidgetsToPlace = true;
        return;
    }
    QListWidget::updateEditorGeometries();
}
