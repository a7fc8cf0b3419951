#pragma once

#include <QAccessibleInterface>
#include <QPersistentModelIndex>
#include <QPointer>

class CustomListWidget;

/**
 * One row of the file list as assistive technology sees it: a list item named as the row reads, with
 * states that follow the keyboard focus as it is now, and with the row's commands (settings, unlock,
 * show, compare, open) as its actions, so a screen reader reaches them without the mouse. Follows its
 * row through insertions and removals above it; once the row is gone it is no longer valid.
 */
class AccessibleFileRow final : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    AccessibleFileRow(CustomListWidget* list, const QModelIndex& index);

    /** The row this entry stands for now; -1 once it has left the list. */
    int row() const;

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text type, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    QString localizedActionDescription(const QString& name) const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString& name) const override;

private:
    const QPointer<CustomListWidget> m_list;
    const QPersistentModelIndex m_index;
};
