#pragma once

#include <QAccessibleWidget>

class QLineEdit;

/**
 * A read-only line edit as assistive technology should see it: text that can be read, selected and
 * copied, but not edited. Qt's own description of a line edit calls it editable even when it is
 * read-only, and its bridge to the desktop passes that on, so a screen reader invites the user to type
 * into a field that takes no typing.
 */
class AccessibleReadOnlyField final : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit AccessibleReadOnlyField(QLineEdit* field);

    /** Makes Qt describe every read-only QLineEdit with this class; safe to call more than once. */
    static void install();

    QAccessible::State state() const override;
    QString text(QAccessible::Text type) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    QLineEdit* field() const;
};
