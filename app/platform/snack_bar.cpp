/*
 * Holds the registered snack bar presenter in a function-local static; setting another one drops
 * this slot's share of the previous one.
 */
#include "platform/snack_bar.h"

namespace {
std::shared_ptr<SnackBarPresenter> &slot()
{
    static std::shared_ptr<SnackBarPresenter> presenter;
    return presenter;
}
} // namespace

SnackBarPresenter *SnackBarPresenter::current()
{
    return slot().get();
}

void SnackBarPresenter::setCurrent(std::shared_ptr<SnackBarPresenter> presenter)
{
    slot() = std::move(presenter);
}
