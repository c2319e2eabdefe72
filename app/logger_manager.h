#pragma once

class LoggerManager {
public:
    // Registers a sink with a 10000-entry history unless one is registered already.
    void initLogSink();
};

void setupGetIt();
