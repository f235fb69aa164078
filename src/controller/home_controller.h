#pragma once
#include "core/controller.h"

#include <QCoroTask>

class HomeController : public Controller
{
    Q_OBJECT
public:
};
