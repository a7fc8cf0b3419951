#pragma once

#include <QListWidget>
#include <functional>

/**
 * The main window's file list: no drops and no drags of its own (files are dropped onto the window),
 * a press on empty space clears the current row, and dragging the pressed mouse selects nothing more.
 * Tells when the rows in view may have changed, so that only those need row widgets.
 */
class CustomListWidget final : public QListWidget
{
    Q_OBJECT

public:
    explicit CustomListWidget(QWidget* parent = nullptr);
    ~CustomListWidget() override;

    /** The rows the viewport shows, first to last; last < first for an empty list. */
    struct RowSpan
    {
        int first = 0;
        int last = -1;
    };
    RowSpan rowsInView();

    /** The commands a row offers now, named as people read them; empty while it offers none. */
    using RowActionNames = std::function<QStringList(int row)>;
    /** Carries out the command of a row named so; called from the event loop, never from inside a query. */
    using RowActionTrigger = std::function<void(int row, const QString& name)>;
    /** Who knows the rows' commands: the window, which also shows them in the row's menu. */
    void setRowActions(RowActionNames names, RowActionTrigger trigger);
    QStringList rowActionNames(int row) const;
    /**
     * Carries out the command at the next turn of the event loop: a screen reader asks through a call
     * that waits for the answer, and the command may open a dialog that waits for the user.
     */
    void triggerRowAction(int row, const QString& name);

    /**
     * Rows are about to be added or removed one by one: the row widgets in view keep their places
     * until endRowChanges(). Each row would otherwise lay out the whole list again to place them,
     * which makes adding or removing thousands of rows cost the square of their number.
     */
    void beginRowChanges();
    void endRowChanges();

signals:
    /** Scrolling, resizing, showing, or rows added or removed: other rows may be in view now. */
    void viewMoved();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void updateEditorGeometries() override;

private:
    RowActionNames m_rowActionNames;
    RowActionTrigger m_rowActionTrigger;
    bool m_changingRows = false;
    bool m_rowWidgetsToPlace = false;
};
