#pragma once

#include <QtGlobal>

// Writing to a standard stream whose reader went away (`corvanedesk | head -n 1`) fails quietly
// instead of ending the desk with SIGPIPE.
void ignoreBrokenPipes();

// While alive, a fatal Qt message (no display, no platform plug-in) ends the process with exit
// code 1, the code of a desk whose window cannot be created, instead of an abort.
class FatalMessageExits {
public:
    FatalMessageExits();
    ~FatalMessageExits();
    FatalMessageExits(const FatalMessageExits &) = delete;
    FatalMessageExits &operator=(const FatalMessageExits &) = delete;

private:
    QtMessageHandler m_previous;
};
