#pragma once
#include "core/controller.h"
#include "core/date_range.h"
#include "model/model_wirlenpo.h"

#include <QCoroTask>

class WirlenpoController : public Controller
{
    Q_OBJECT
public:
    WirlenpoController();

    model_wirlenpo model;
    TextField *searchController;
    DateRangeController *dateRangeController;
    bool rangeComplete = true;
    QString tglawal;
    QString tglakhir;

    void onSelectionChanged(const DateSelection &selection);
    // reads the purchase-order lines of the range; the rows are not kept
    QCoro::Task<void> select_data();
};
