#pragma once

#include "runtime/app_error.h"
#include "runtime/controller.h"

#include <QHash>
#include <unordered_map>
#include <QString>

#include <functional>
#include <memory>
#include <typeinfo>

// The type-keyed registry every controller lives in, with the rules the program relies on:
//  1. put() stores and starts the instance (onInit before it returns, onReady after the next frame)
//     and returns the registered instance.
//  2. put() of a type already registered keeps the registered instance; the new one is dropped
//     without any hook running.
//  3. find() of an unregistered type fails with an error naming the type.
//  4. isRegistered() tells whether the type has an entry.
//  5. remove() does nothing for unknown or (unless forced) permanent entries; otherwise onClose,
//     then the entry goes.
//  6. A non-permanent controller started while a named screen is current is removed with that
//     screen (screenRemoved()).
//  7. Types are told apart by their names.
class ControllerRegistry {
public:
    static ControllerRegistry &instance();

    template<typename T>
    T *put(std::unique_ptr<T> controller, bool permanent = false)
    {
        return static_cast<T *>(putEntry(typeName<T>(), std::move(controller), permanent));
    }
    template<typename T>
    T *find()
    {
        return static_cast<T *>(findEntry(typeName<T>()));
    }
    template<typename T>
    bool isRegistered() const
    {
        return m_entries.contains(typeName<T>());
    }
    template<typename T>
    bool remove(bool force = false)
    {
        return removeEntry(typeName<T>(), force);
    }

    // The named screen on top of the navigation stack ("" when none); set by the navigator.
    void setCurrentScreen(const QString &name) { m_currentScreen = name; }
    QString currentScreen() const { return m_currentScreen; }
    // The navigator reports a screen leaving the stack: rule 6.
    void screenRemoved(const QString &name);

    // How the "after the next frame" hook is scheduled; the GUI hooks it to its frame,
    // the default runs it on the next event-loop turn.
    void setNextFrameScheduler(std::function<void(std::function<void()>)> scheduler);

    // Drops every entry without hooks (tests start each case from an empty registry).
    void reset();
    QStringList registeredTypes() const;

    template<typename T>
    static QString typeName()
    {
        return demangle(typeid(T));
    }
    static QString demangle(const std::type_info &type);

private:
    struct Entry {
        std::shared_ptr<Controller> instance;
        bool permanent = false;
        bool started = false;
        QString startedUnder;
    };

    Controller *putEntry(const QString &type, std::unique_ptr<Controller> controller, bool permanent);
    Controller *findEntry(const QString &type);
    bool removeEntry(const QString &type, bool force);
    void start(Entry &entry);

    QHash<QString, Entry> m_entries;
    QStringList m_order;
    QString m_currentScreen;
    std::function<void(std::function<void()>)> m_nextFrame;
};

// Shorthands used across the module.
template<typename T>
T *findController()
{
    return ControllerRegistry::instance().find<T>();
}
template<typename T>
T *putController(std::unique_ptr<T> controller, bool permanent = false)
{
    return ControllerRegistry::instance().put<T>(std::move(controller), permanent);
}
