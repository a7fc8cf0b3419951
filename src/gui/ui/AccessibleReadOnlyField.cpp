#include "ui/AccessibleReadOnlyField.h"

#include <QFontMetrics>
#include <QLineEdit>

namespace {
    QAccessibleInterface* readOnlyField(const QString& className, QObject* object)
    {
        if (className != QLatin1String("QLineEdit")) {
            return nullptr;
        }
        auto* field = qobject_cast<QLineEdit*>(object);
        return field != nullptr && field->isReadOnly() ? new AccessibleReadOnlyField(field) : nullptr;
    }
} // namespace

AccessibleReadOnlyField::AccessibleReadOnlyField(QLineEdit* field)
    : QAccessibleWidget(field, QAccessible::EditableText)
{
}

void AccessibleReadOnlyField::install()
{
    static bool installed = false;
    if (!installed) {
        installed = true;
        QAccessible::installFactory(readOnlyField);
    }
}

QLineEdit* AccessibleReadOnlyField::field() const { return static_cast<QLineEdit*>(widget()); }

QAccessible::State AccessibleReadOnlyField::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.editable = false;
    state.selectableText = true;
    return state;
}

QString AccessibleReadOnlyField::text(QAccessible::Text type) const
{
    if (type == QAccessible::Value) {
        return field()->text();
    }
    return QAccessibleWidget::text(type);
}

void* AccessibleReadOnlyField::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

void AccessibleReadOnlyField::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
    if (selectionIndex == 0 && field()->hasSelectedText()) {
        *startOffset = field()->selectionStart();
        *endOffset = *startOffset + field()->selectedText().size();
    }
}

int AccessibleReadOnlyField::selectionCount() const { return field()->hasSelectedText() ? 1 : 0; }

void AccessibleReadOnlyField::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void AccessibleReadOnlyField::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0) {
        field()->deselect();
    }
}

void AccessibleReadOnlyField::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0) {
        field()->setSelection(startOffset, endOffset - startOffset);
    }
}

int AccessibleReadOnlyField::cursorPosition() const { return field()->cursorPosition(); }

void AccessibleReadOnlyField::setCursorPosition(int position) { field()->setCursorPosition(position); }

QString AccessibleReadOnlyField::text(int startOffset, int endOffset) const
{
    if (startOffset < 0 || endOffset < startOffset) {
        return QString();
    }
    return field()->text().mid(startOffset, endOffset - startOffset);
}

int AccessibleReadOnlyField::characterCount() const { return field()->text().size(); }

QRect AccessibleReadOnlyField::characterRect(int offset) const
{
    const QString shown = field()->text();
    if (offset < 0 || offset >= shown.size()) {
        return QRect();
    }
    // Where the characters before it end, as the field draws them from its left edge.
    const QFontMetrics metrics(field()->font());
    const QRect contents = field()->contentsRect();
    const int left = contents.left() + metrics.horizontalAdvance(shown.left(offset));
    const QRect inField(left, contents.top(), metrics.horizontalAdvance(shown.at(offset)), contents.height());
    return QRect(field()->mapToGlobal(inField.topLeft()), inField.size());
}

int AccessibleReadOnlyField::offsetAtPoint(const QPoint& point) const
{
    return field()->cursorPositionAt(field()->mapFromGlobal(point));
}

void AccessibleReadOnlyField::scrollToSubstring(int startIndex, int endIndex)
{
    Q_UNUSED(endIndex)
    field()->setCursorPosition(startIndex);
}

QString AccessibleReadOnlyField::attributes(int offset, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    Q_UNUSED(offset)
    return QString();
}
