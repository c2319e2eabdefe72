#pragma once

#include <QList>
#include <QObject>

#include <utility>

// Observable state held by controllers. Screens connect to changed() and rebuild what they show.
// The signal lives in a non-template base so any Observable<T> can be connected to.
class ObservableBase : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
Q_SIGNALS:
    void changed();
};

template<typename T>
class Observable : public ObservableBase {
public:
    explicit Observable(T initial = T{}, QObject *parent = nullptr)
        : ObservableBase(parent), m_value(std::move(initial)) {}

    const T &value() const { return m_value; }
    const T &operator()() const { return m_value; }
    operator const T &() const { return m_value; }

    // Emits changed() only when the value really changes.
    void set(T value)
    {
        if (m_value == value)
            return;
        m_value = std::move(value);
        Q_EMIT changed();
    }
    Observable &operator=(T value)
    {
        set(std::move(value));
        return *this;
    }
    // Tells the observers to rebuild although the value compares equal (in-place edits).
    void refresh() { Q_EMIT changed(); }
    T &mutableValue() { return m_value; }

private:
    T m_value;
};

template<typename T>
class ObservableList : public ObservableBase {
public:
    explicit ObservableList(QObject *parent = nullptr) : ObservableBase(parent) {}

    const QList<T> &value() const { return m_items; }
    const QList<T> &operator()() const { return m_items; }
    qsizetype size() const { return m_items.size(); }
    bool isEmpty() const { return m_items.isEmpty(); }
    const T &at(qsizetype i) const { return m_items.at(i); }
    auto begin() const { return m_items.cbegin(); }
    auto end() const { return m_items.cend(); }

    void assign(QList<T> items)
    {
        m_items = std::move(items);
        Q_EMIT changed();
    }
    void append(T item)
    {
        m_items.append(std::move(item));
        Q_EMIT changed();
    }
    void removeAt(qsizetype i)
    {
        m_items.removeAt(i);
        Q_EMIT changed();
    }
    void clear()
    {
        m_items.clear();
        Q_EMIT changed();
    }
    void refresh() { Q_EMIT changed(); }
    QList<T> &mutableValue() { return m_items; }

private:
    QList<T> m_items;
};
