/*
 * Hands back the key itself as the display text.
 */
#include "view/view_text.h"

QString viewText(const QString &key)
{
    return key;
}
