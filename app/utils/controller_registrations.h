#pragma once

#include <QList>
#include <QString>

#include <functional>

// The controllers registered at start-up, in order. The start-up registers the first list
// (registerStartupControllers), then AppUtils::putAllControllers the second. A type that is
// registered already keeps its instance and the new one is dropped.
struct ControllerRegistration {
    int row = 0;
    QString type;
    bool permanent = false;
    // Registers a new instance; true when it was kept, false when the type was registered already.
    std::function<bool()> put;
};

struct RegistrationOutcome {
    int row = 0;
    QString type;
    bool kept = false;
};

const QList<ControllerRegistration> &startupRegistrations();
const QList<ControllerRegistration> &allControllerRegistrations();

QList<RegistrationOutcome> runRegistrations(const QList<ControllerRegistration> &registrations);
QList<RegistrationOutcome> registerStartupControllers();
// Points the cloud writes at the controllers they reload or fill.
void installCloudSyncHooks();
