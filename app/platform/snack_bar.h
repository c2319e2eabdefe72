#pragma once

#include <QObject>
#include <QString>

#include <memory>

// Shows a short message at the bottom of the screen. The core only knows this interface; the
// screens register the implementation that draws it.
class SnackBarPresenter {
public:
    virtual ~SnackBarPresenter() = default;
    // `context` is the widget (or other object) the message belongs to; the presenter finds the
    // window that shows it.
    virtual void showSnackBar(QObject *context, const QString &message) = 0;

    // The registered presenter, or nullptr before the screens registered one.
    static SnackBarPresenter *current();
    static void setCurrent(std::shared_ptr<SnackBarPresenter> presenter);
};
