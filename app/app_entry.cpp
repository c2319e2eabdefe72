/*
 * Runs AppMain::main inside the host's view and returns 1 for a null view or for an escaping
 * standard exception, whose message goes to stderr.
 */
#include "app_entry.h"

#include "main.h"
#include "runtime/spawn.h"

#include <QWidget>

#include <cstdio>
#include <exception>

extern "C" int corvane_app_main(QWidget *view, int, const char *const *)
{
    if (!view)
        return 1;
    try {
        return AppMain::main(view);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
