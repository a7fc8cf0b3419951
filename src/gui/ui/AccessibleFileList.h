#pragma once

#include <QAccessibleWidget>
#include <QHash>

class AccessibleFileRow;
class CustomListWidget;
class QListWidgetItem;

/**
 * The file list as assistive technology sees it: a list whose children are its rows, each an
 * AccessibleFileRow with the row's commands as actions. Qt's own list entries offer only a toggle and
 * keep saying "focused" after the keyboard has left the list; the rows' buttons, which live on row
 * widgets that exist only while a row is in view, are not reachable through them at all.
 */
class AccessibleFileList final : public QAccessibleWidget
{
public:
    explicit AccessibleFileList(CustomListWidget* list);
    ~AccessibleFileList() override;

    /** Makes Qt describe every CustomListWidget with this class; safe to call more than once. */
    static void install();

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessible::State state() const override;

private:
    CustomListWidget* list() const;
    /** Lets go of the entries of rows that have left the list, once there are many of them. */
    void forgetGoneRows() const;

    // One entry per row anyone has asked for, so that a row keeps its identity for the screen reader
    // between two questions; entries of rows that have gone are replaced when asked for again.
    mutable QHash<QListWidgetItem*, AccessibleFileRow*> m_rows;
};
