/*
 * Resolves the program's outward web addresses from environment variables, using built-in values
 * when they are unset. It also opens an address through the URL opener taken from the plugin
 * registry. launch calls canOpen before open and turns any refusal into an AppError.
 */
#include "utils/app_links.h"

#include "platform/plugin_registry.h"
#include "platform/url_opener.h"
#include "runtime/app_error.h"

namespace {
QString configured(const char *variable, const char *fallback)
{
    // The value is trimmed, so a variable that holds only blanks counts as unset and the built-in
    // address applies.
    const QString value = qEnvironmentVariable(variable).trimmed();
    return value.isEmpty() ? QString::fromLatin1(fallback) : value;
}
} // namespace

namespace AppLinks {

QUrl website()
{
    return QUrl(configured("CORVANE_WEBSITE_URL", "https://www.corvane.com"));
}

QString paymentLink()
{
    return configured("CORVANE_PAYMENT_URL", "https://pay.corvane.com/invoice");
}

QCoro::Task<> launch(QUrl url)
{
    auto opener = PluginRegistry::instance().get<UrlOpener>(QString::fromLatin1(UrlOpener::pluginName));
    // If no opener is registered, or canOpen says no, opened stays false and the throw below
    // follows.
    bool opened = false;
    if (opener && co_await opener->canOpen(url))
        opened = co_await opener->open(url);
    if (!opened)
        throw AppError(QStringLiteral("Could not launch ") + url.toString());
}

} // namespace AppLinks
