#include "widgets/widget_loading_overlay_presenter.h"

#include "widgets/loading_overlay.h"

void WidgetLoadingOverlayPresenter::showOverlay(QObject *context)
{
    LoadingOverlay *overlay = LoadingOverlay::of(qobject_cast<QWidget *>(context));
    if (overlay)
        overlay->begin();
    m_shown.append(Shown{context, context, overlay});
}

void WidgetLoadingOverlayPresenter::hideOverlay(QObject *context)
{
    // The latest show of this context; for a context that is gone, the latest whose context went.
    for (qsizetype i = m_shown.size() - 1; i >= 0; --i) {
        const Shown &shown = m_shown.at(i);
        const bool match = context ? shown.key == context : shown.context.isNull();
        if (!match)
            continue;
        const QPointer<LoadingOverlay> overlay = shown.overlay;
        m_shown.removeAt(i);
        if (overlay)
            overlay->end();
        return;
    }
}
