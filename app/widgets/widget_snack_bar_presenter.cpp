#include "widgets/widget_snack_bar_presenter.h"

#include "widgets/snack_bar.h"

#include <QWidget>

void WidgetSnackBarPresenter::showSnackBar(QObject *context, const QString &message)
{
    SnackBar::show(qobject_cast<QWidget *>(context), message);
}
