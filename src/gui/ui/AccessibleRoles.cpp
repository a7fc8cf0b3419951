#include "ui/AccessibleRoles.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QVariant>
#include <QWidget>

namespace {
    // The widget's accessible name is what it says; the window keeps it in step with its text.
    class RoledWidget final : public QAccessibleWidget
    {
    public:
        RoledWidget(QWidget* widget, QAccessible::Role role)
            : QAccessibleWidget(widget, role)
        {
        }

        QString text(QAccessible::Text type) const override
        {
            if (type == QAccessible::Name && widget()->accessibleName().isEmpty()) {
                if (auto* label = qobject_cast<QLabel*>(widget())) {
                    return label->text();
                }
            }
            return QAccessibleWidget::text(type);
        }
    };

    QAccessibleInterface* roledWidget(const QString& className, QObject* object)
    {
        Q_UNUSED(className)
        if (object == nullptr || !object->isWidgetType()) {
            return nullptr;
        }
        const QVariant role = object->property(AccessibleRoles::roleProperty);
        if (!role.isValid()) {
            return nullptr;
        }
        return new RoledWidget(static_cast<QWidget*>(object), static_cast<QAccessible::Role>(role.toInt()));
    }
} // namespace

void AccessibleRoles::install()
{
    static bool installed = false;
    if (!installed) {
        installed = true;
        QAccessible::installFactory(roledWidget);
    }
}
