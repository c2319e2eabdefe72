#pragma once

#include "platform/loading_overlay_presenter.h"

#include <QList>
#include <QPointer>

class LoadingOverlay;

// Shows the core's loading overlay over the window of the write's context. Each show is paired
// with the overlay it raised, so the overlay goes also when the context is gone by the time
// the write ends (the hide then names no context).
class WidgetLoadingOverlayPresenter : public LoadingOverlayPresenter {
public:
    void showOverlay(QObject *context) override;
    void hideOverlay(QObject *context) override;

private:
    struct Shown {
        QObject *key;
        QPointer<QObject> context;
        QPointer<LoadingOverlay> overlay;
    };
    QList<Shown> m_shown;
};
