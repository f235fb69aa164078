#pragma once
#include "core/controller.h"

#include <QCoroTask>

class SuratController : public Controller
{
    Q_OBJECT
public:
    // filled in with the feature
    QCoro::Task<void> initData() { co_return; }
};
