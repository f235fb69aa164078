#include "controller/wirlenpo_controller.h"

WirlenpoController::WirlenpoController()
    : searchController(new TextField(this)), dateRangeController(new DateRangeController(this))
{
}

void WirlenpoController::onSelectionChanged(const DateSelection &selection)
{
    switch (selection.kind) {
    case DateSelection::Kind::None:
        return;
    case DateSelection::Kind::Range:
        if (!selection.start.isValid() || !selection.end.isValid()) {
            rangeComplete = false;
        } else {
            tglawal = selection.start.toString(QStringLiteral("yyyy-MM-dd"));
            tglakhir = selection.end.toString(QStringLiteral("yyyy-MM-dd"));
            rangeComplete = true;
        }
        break;
    default:
        rangeComplete = false;
        break;
    }
    notifyListeners();
}

QCoro::Task<void> WirlenpoController::select_data()
{
    const Rows rows = co_await model.select_wirlenpo(searchController->text(), tglawal, tglakhir);
    Q_UNUSED(rows);
    notifyListeners();
}
