#pragma once

#include <QString>

// The display text of a translation key in the active UI language.
QString viewText(const QString &key);
