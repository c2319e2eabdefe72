#include "widgets/widget_snack_bar_presenter.h"

#include "app_localiazation/app_translation.h"
#include "widgets/snack_bar.h"

#include <QWidget>

void WidgetSnackBarPresenter::showSnackBar(QObject *context, const QString &message)
{
    // A fixed message is a translation key; one with a varying part falls back to itself.
    SnackBar::show(qobject_cast<QWidget *>(context), trKey(message));
}
