#pragma once
#include "core/controller.h"

#include <QCoroTask>

class TpiuController : public Controller
{
    Q_OBJECT
public:
    // filled in with the feature
    QCoro::Task<void> search(QString cari) { Q_UNUSED(cari); co_return; }
};
