#pragma once

#include <QTest>

// Types `text` into `widget` one character at a time, as a keyboard with that character would:
// QTest::keyClicks only knows Latin-1 keys, but guests are called Dvořák and Νίκος.
inline void typeText(QWidget *widget, const QString &text)
{
    for (const char32_t c : text.toUcs4())
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString::fromUcs4(&c, 1), Qt::NoModifier);
}
