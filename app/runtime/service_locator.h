/*
 * Holds one shared_ptr<void> per type, keyed by the same demangled name ControllerRegistry uses.
 * Registering casts the pointer to void and get() casts it back to the type asked for, so
 * registration and lookup must use the same type.
 */
#pragma once

#include "runtime/app_error.h"
#include "runtime/controller_registry.h"

#include <QHash>
#include <QString>

#include <memory>

// Process-wide holder of singletons keyed by type. It holds the one log sink.
class ServiceLocator {
public:
    static ServiceLocator &instance();

    template<typename T>
    void registerSingleton(std::shared_ptr<T> service)
    {
        // QHash::insert replaces a service already registered under the same type.
        // ControllerRegistry::put, by contrast, keeps the first one.
        m_services.insert(ControllerRegistry::typeName<T>(), std::static_pointer_cast<void>(service));
    }
    template<typename T>
    bool isRegistered() const
    {
        return m_services.contains(ControllerRegistry::typeName<T>());
    }
    template<typename T>
    std::shared_ptr<T> get() const
    {
        const QString name = ControllerRegistry::typeName<T>();
        auto it = m_services.constFind(name);
        if (it == m_services.constEnd())
            throw AppError(QStringLiteral("Object/factory with type %1 is not registered inside the service locator").arg(name));
        return std::static_pointer_cast<T>(*it);
    }
    template<typename T>
    void unregister()
    {
        // This drops only the locator's own reference; earlier results of get() keep their service
        // alive.
        m_services.remove(ControllerRegistry::typeName<T>());
    }

private:
    QHash<QString, std::shared_ptr<void>> m_services;
};
