#pragma once

#include "widgets/custom_button.h"

#include <QApplication>
#include <QTest>

// A real click on the middle of the button of `screen` labelled `label`, delivered to whatever
// lies there, as the clerk's pointer would; false when there is no such button.
inline bool clickButton(QWidget *screen, const QString &label)
{
    // Where the clerk sees the button: layouts still pending are done first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (CustomButton *button : screen->findChildren<CustomButton *>()) {
        if (button->text() != label)
            continue;
        const QPoint global = button->mapToGlobal(button->rect().center());
        QWidget *target = QApplication::widgetAt(global);
        if (!target)
            return false;
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFromGlobal(global));
        return true;
    }
    return false;
}
