#pragma once

#include "platform/snack_bar.h"

// Draws the core's snack bars as SnackBar widgets over the program's window.
class WidgetSnackBarPresenter : public SnackBarPresenter {
public:
    void showSnackBar(QObject *context, const QString &message) override;
};
