#pragma once

#include <QObject>
#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

// The modal loading overlay the longer writes run behind. The core only knows this interface;
// the screens register the implementation that dims the window and shows the spinner.
class LoadingOverlayPresenter {
public:
    virtual ~LoadingOverlayPresenter() = default;
    // `context` is the widget (or other object) the write was started from; nullptr when none.
    virtual void showOverlay(QObject *context) = 0;
    virtual void hideOverlay(QObject *context) = 0;

    // The registered presenter, or nullptr before the screens registered one.
    static LoadingOverlayPresenter *current();
    static void setCurrent(std::shared_ptr<LoadingOverlayPresenter> presenter);
};

// Runs `write` behind the overlay: shown before the write starts, hidden when it ends, whether
// it ends normally or with an error. `context` is required: without it the overlay would show
// nowhere and the clerk could leave the page while its write runs, so a null context throws
// std::invalid_argument and the write does not start. The returned task ends with the write and tells whether
// the change was stored, so a caller acts (sends call-server records, closes its form) only
// on stored changes. An error of the write reaches the caller after the overlay is hidden.
QCoro::Task<bool> runBehindOverlay(QObject *context, std::function<QCoro::Task<bool>()> write);
