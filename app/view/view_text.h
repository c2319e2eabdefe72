#pragma once

#include <QString>

// The display text of a translation key. The screens of this folder look their texts up here;
// until the translation tables are wired in it gives the key itself, the English text.
QString viewText(const QString &key);
