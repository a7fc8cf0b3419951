#include "ui/AccessibleFileRow.h"

#include "ui/CustomListWidget.h"

#include <QListWidgetItem>
#include <QScrollBar>

AccessibleFileRow::AccessibleFileRow(CustomListWidget* list, const QModelIndex& index)
    : m_list(list)
    , m_index(index)
{
}

int AccessibleFileRow::row() const { return isValid() ? m_index.row() : -1; }

bool AccessibleFileRow::isValid() const { return !m_list.isNull() && m_index.isValid(); }

// A row is no object of its own: its widget comes and goes as the row scrolls in and out of view.
QObject* AccessibleFileRow::object() const { return nullptr; }

QWindow* AccessibleFileRow::window() const
{
    QAccessibleInterface* list = parent();
    return list != nullptr ? list->window() : nullptr;
}

QAccessibleInterface* AccessibleFileRow::parent() const { return QAccessible::queryAccessibleInterface(m_list); }

QAccessibleInterface* AccessibleFileRow::child(int index) const
{
    Q_UNUSED(index)
    return nullptr;
}

int AccessibleFileRow::childCount() const { return 0; }

int AccessibleFileRow::indexOfChild(const QAccessibleInterface* child) const
{
    Q_UNUSED(child)
    return -1;
}

QAccessibleInterface* AccessibleFileRow::childAt(int x, int y) const
{
    Q_UNUSED(x)
    Q_UNUSED(y)
    return nullptr;
}

QString AccessibleFileRow::text(QAccessible::Text type) const
{
    if (!isValid()) {
        return QString();
    }
    switch (type) {
    case QAccessible::Name:
        return m_index.data(Qt::AccessibleTextRole).toString();
    case QAccessible::Description:
        return m_index.data(Qt::AccessibleDescriptionRole).toString();
    default:
        return QString();
    }
}

void AccessibleFileRow::setText(QAccessible::Text type, const QString& text)
{
    Q_UNUSED(type)
    Q_UNUSED(text)
}

QRect AccessibleFileRow::rect() const
{
    if (!isValid()) {
        return QRect();
    }
    const QRect inViewport = m_list->visualRect(m_index);
    return QRect(m_list->viewport()->mapToGlobal(inViewport.topLeft()), inViewport.size());
}

QAccessible::Role AccessibleFileRow::role() const { return QAccessible::ListItem; }

QAccessible::State AccessibleFileRow::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.focusable = true;
    state.selectable = true;
    state.selected = m_list->selectionModel()->isSelected(m_index);
    // Focused only while the list itself has the keyboard: the current row of a list the user has
    // left is no longer where typing goes.
    state.focused = m_list->hasFocus() && m_list->currentIndex() == m_index;
    state.active = state.focused;
    if (!m_list->isVisible()) {
        state.invisible = true;
    } else if (!m_list->viewport()->rect().intersects(m_list->visualRect(m_index))) {
        state.offscreen = true;
    }
    return state;
}

void* AccessibleFileRow::interface_cast(QAccessible::InterfaceType type)
{
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
}

QStringList AccessibleFileRow::actionNames() const
{
    return isValid() ? m_list->rowActionNames(m_index.row()) : QStringList();
}

QString AccessibleFileRow::localizedActionDescription(const QString& name) const { return name; }

void AccessibleFileRow::doAction(const QString& name)
{
    if (isValid()) {
        m_list->triggerRowAction(m_index.row(), name);
    }
}

QStringList AccessibleFileRow::keyBindingsForAction(const QString& name) const
{
    Q_UNUSED(name)
    return QStringList();
}
