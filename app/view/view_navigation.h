#pragma once

#include <QString>
#include <QVariantMap>

class QWidget;

// The screens' way onto the navigation stack of the window `from` belongs to.
namespace ViewNavigation {
void pushNamed(QWidget *from, const QString &route, const QVariantMap &arguments = {});
void pop(QWidget *from);
} // namespace ViewNavigation
