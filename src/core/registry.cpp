#include "core/registry.h"

#include <QDebug>

ServiceLocator sl;

void ServiceLocator::add(const QByteArray &className, Factory f)
{
    if (!m_factories.contains(className))
        m_order.append(className);
    m_factories.insert(className, std::move(f));
}

Controller *ServiceLocator::create(const QByteArray &className) const
{
    const auto it = m_factories.constFind(className);
    if (it == m_factories.constEnd())
        qFatal("no factory registered for %s", className.constData());
    return (*it)();
}

void ServiceLocator::clear()
{
    m_factories.clear();
    m_order.clear();
}

namespace {
ControllerScope *g_current = nullptr;
}

ControllerScope::ControllerScope(QList<QByteArray> entries) : m_entries(std::move(entries)) {}

ControllerScope::~ControllerScope()
{
    // dispose in reverse order of construction
    for (auto it = m_constructionOrder.crbegin(); it != m_constructionOrder.crend(); ++it)
        delete m_instances.value(*it);
    if (g_current == this)
        g_current = nullptr;
}

Controller *ControllerScope::lookup(const QByteArray &className)
{
    if (Controller *c = m_instances.value(className))
        return c;
    if (!m_entries.contains(className))
        qFatal("no controller scope entry for %s", className.constData());
    Controller *c = sl.create(className);
    m_instances.insert(className, c);
    m_constructionOrder.append(className);
    return c;
}

ControllerScope *ControllerScope::current()
{
    Q_ASSERT(g_current);
    return g_current;
}

void ControllerScope::setCurrent(ControllerScope *scope)
{
    g_current = scope;
}
