#include "ui/AccessibleFileList.h"

#include "ui/AccessibleFileRow.h"
#include "ui/CustomListWidget.h"

namespace {
    QAccessibleInterface* fileList(const QString& className, QObject* object)
    {
        if (className == QLatin1String("CustomListWidget") && object != nullptr && object->isWidgetType()) {
            return new AccessibleFileList(static_cast<CustomListWidget*>(object));
        }
        return nullptr;
    }
} // namespace

AccessibleFileList::AccessibleFileList(CustomListWidget* list)
    : QAccessibleWidget(list, QAccessible::List)
{
}

AccessibleFileList::~AccessibleFileList()
{
    for (AccessibleFileRow* row : qAsConst(m_rows)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(row));
    }
}

void AccessibleFileList::install()
{
    static bool installed = false;
    if (!installed) {
        installed = true;
        QAccessible::installFactory(fileList);
    }
}

CustomListWidget* AccessibleFileList::list() const { return static_cast<CustomListWidget*>(widget()); }

int AccessibleFileList::childCount() const { return list()->count(); }

QAccessibleInterface* AccessibleFileList::child(int index) const
{
    QListWidgetItem* item = list()->item(index);
    if (item == nullptr) {
        return nullptr;
    }
    if (m_rows.size() > 2 * list()->count() + 64) {
        forgetGoneRows();
    }
    AccessibleFileRow* row = m_rows.value(item);
    if (row != nullptr && row->row() == index) {
        return row;
    }
    if (row != nullptr) {
        // The item the entry was made for is gone and another now lives at its address.
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(row));
    }
    row = new AccessibleFileRow(list(), list()->model()->index(index, 0));
    QAccessible::registerAccessibleInterface(row);
    m_rows.insert(item, row);
    return row;
}

void AccessibleFileList::forgetGoneRows() const
{
    for (auto entry = m_rows.begin(); entry != m_rows.end();) {
        if (entry.value()->isValid()) {
            ++entry;
        } else {
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(entry.value()));
            entry = m_rows.erase(entry);
        }
    }
}

int AccessibleFileList::indexOfChild(const QAccessibleInterface* child) const
{
    const auto* row = dynamic_cast<const AccessibleFileRow*>(child);
    return row != nullptr && row->parent() == this ? row->row() : -1;
}

QAccessibleInterface* AccessibleFileList::childAt(int x, int y) const
{
    const QPoint inViewport = list()->viewport()->mapFromGlobal(QPoint(x, y));
    const QModelIndex index = list()->indexAt(inViewport);
    return index.isValid() ? child(index.row()) : nullptr;
}

QAccessible::State AccessibleFileList::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.multiSelectable = list()->selectionMode() == QAbstractItemView::ExtendedSelection
        || list()->selectionMode() == QAbstractItemView::MultiSelection;
    state.extSelectable = list()->selectionMode() == QAbstractItemView::ExtendedSelection;
    return state;
}
