/*
 * Looks the pickers up in the plugin registry by name; require throws an AppError when none is
 * registered.
 */
#include "platform/pickers.h"

#include "platform/plugin_registry.h"

namespace Pickers {

std::shared_ptr<DatePicker> datePicker()
{
    return PluginRegistry::instance().require<DatePicker>(datePluginName);
}

std::shared_ptr<TimePicker> timePicker()
{
    return PluginRegistry::instance().require<TimePicker>(timePluginName);
}

} // namespace Pickers
