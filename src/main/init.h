#pragma once
#include "core/registry.h"

#include <QCoroTask>

// Registers the 65 controller factories in `sl`, in their fixed order.
QCoro::Task<void> init();
// The controller scope's entries, outermost first.
QList<QByteArray> controllerScopeEntries();
