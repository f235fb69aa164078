#pragma once
#include "core/controller.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QStringList>
#include <functional>
#include <memory>

// The registry key of a controller class: its meta-object name, or kName
// for classes declared from a table (which moc cannot see).
template <class T> QByteArray controllerName()
{
    if constexpr (requires { T::kName; })
        return QByteArray(T::kName);
    else
        return QByteArray(T::staticMetaObject.className());
}

// The service registry: one factory per controller class. Asking it for a
// class always builds a new object; it keeps no instances.
class ServiceLocator
{
public:
    using Factory = std::function<Controller *()>;

    template <class T> void registerFactory()
    {
        add(controllerName<T>(), [] { return new T(); });
    }
    template <class T> std::unique_ptr<T> get() const
    {
        return std::unique_ptr<T>(static_cast<T *>(create(controllerName<T>())));
    }
    Controller *create(const QByteArray &className) const;
    bool isRegistered(const QByteArray &className) const { return m_factories.contains(className); }
    QList<QByteArray> registrationOrder() const { return m_order; }
    void clear();

private:
    void add(const QByteArray &className, Factory f);
    QHash<QByteArray, Factory> m_factories;
    QList<QByteArray> m_order;
};

extern ServiceLocator sl;

// The controller scope: one lazily made instance per registered class for
// the whole run, shared by every screen that looks it up.
class ControllerScope
{
public:
    // entries in scope order (outermost first); every registered class needs one
    explicit ControllerScope(QList<QByteArray> entries);
    ~ControllerScope();

    template <class T> T *get() { return static_cast<T *>(lookup(controllerName<T>())); }
    template <class T> bool isConstructed() const { return m_instances.contains(controllerName<T>()); }
    Controller *lookup(const QByteArray &className);
    // class names in order of construction
    QList<QByteArray> constructed() const { return m_constructionOrder; }
    QList<QByteArray> entries() const { return m_entries; }

    // the scope of this run, set by the application frame (and by tests)
    static ControllerScope *current();
    static void setCurrent(ControllerScope *scope);

private:
    QList<QByteArray> m_entries;
    QHash<QByteArray, Controller *> m_instances;
    QList<QByteArray> m_constructionOrder;
};

// Shorthand for screens: the controller of class T in the current scope.
template <class T> T *ctrl()
{
    return ControllerScope::current()->get<T>();
}
