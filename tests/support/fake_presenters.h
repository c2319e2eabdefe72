#pragma once

#include "platform/loading_overlay_presenter.h"
#include "platform/snack_bar.h"

#include <QStringList>

// Stand-ins for what the screens register: they record what the core asked for.
class RecordingOverlay final : public LoadingOverlayPresenter {
public:
    int shown = 0;
    int hidden = 0;
    QList<QObject *> contexts; // of each show
    bool isShown() const { return shown > hidden; }
    void showOverlay(QObject *context) override
    {
        ++shown;
        contexts << context;
    }
    void hideOverlay(QObject *) override { ++hidden; }
};

class RecordingSnackBar final : public SnackBarPresenter {
public:
    QStringList messages;
    void showSnackBar(QObject *, const QString &message) override { messages << message; }
};
