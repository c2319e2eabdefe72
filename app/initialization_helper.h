/*
 * Declares the static startup step that puts a log sink in place.
 */
#pragma once

class InitializationHelper {
public:
    static void initializeLogger();
};
