/*
 * Keeps the registered overlay presenter in a function-local static and runs a write between that
 * presenter's showOverlay and hideOverlay calls.
 */
#include "platform/loading_overlay_presenter.h"

#include <QPointer>

#include <stdexcept>

namespace {
std::shared_ptr<LoadingOverlayPresenter> &slot()
{
    static std::shared_ptr<LoadingOverlayPresenter> presenter;
    return presenter;
}
} // namespace

LoadingOverlayPresenter *LoadingOverlayPresenter::current()
{
    return slot().get();
}

void LoadingOverlayPresenter::setCurrent(std::shared_ptr<LoadingOverlayPresenter> presenter)
{
    slot() = std::move(presenter);
}

QCoro::Task<bool> runBehindOverlay(QObject *context, std::function<QCoro::Task<bool>()> write)
{
    if (!context)
        throw std::invalid_argument("an overlay write needs the widget it was started from");
    // Hold the presenter that showed the overlay so the same one hides it.
    std::shared_ptr<LoadingOverlayPresenter> presenter = slot();
    // The context may be destroyed during the write; the guarded pointer then gives hideOverlay a
    // nullptr rather than a dangling object.
    QPointer<QObject> where(context);
    if (presenter)
        presenter->showOverlay(context);
    // The error is held, not rethrown at once, so the overlay is hidden first.
    std::exception_ptr error;
    bool stored = false;
    try {
        stored = co_await write();
    } catch (...) {
        error = std::current_exception();
    }
    if (presenter)
        presenter->hideOverlay(where.data());
    if (error)
        std::rethrow_exception(error);
    co_return stored;
}
