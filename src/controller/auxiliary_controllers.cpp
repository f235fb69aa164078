#include "controller/auxiliary_controllers.h"
#include "core/services.h"

#include <QHash>

namespace auxiliary {
const AuxiliaryHolds &holds(const char *kind)
{
    static const QHash<QByteArray, AuxiliaryHolds> table = {
        {"thut", {1, 1, 1, {"d-M-yyyy", "yyyy-MM", "yyMM"}, 0, 0, 0}},
        {"beli", {1, 1, 1, {"d-M-yyyy", "yyyy-MM-dd hh:mm:ss", "yyyy-MM", "yyMM"}, 2, 0, 0}},
        {"po_items", {1, 1, 1, {"d-M-yyyy", "yyyy-MM-dd hh:mm:ss", "yyyy-MM", "yyMM"}, 0, 2, 0}},
        {"tumio", {3, 1, 1, {"d-M-yyyy"}, 0, 0, 0}},
        {"sparepart", {1, 0, 1, {"d-M-yyyy"}, 0, 0, 0}},
        {"mesin", {1, 0, 0, {}, 0, 0, 0}},
        {"penerimaan",
         {3, 2, 2, {"dddd, d MMMM yyyy", "yyyy-MM-dd hh:mm:ss", "yyyy-MM", "yyMM", "yyyy/MM"}, 0, 0, 2}},
        {"stok", {1, 0, 1, {"yyMM", "d-M-yyyy"}, 0, 0, 0}},
        {"gudang", {1, 1, 1, {"d-M-yyyy"}, 0, 0, 0}},
        {"emkl", {2, 1, 1, {"d-M-yyyy"}, 0, 0, 0}},
        {"po", {2, 1, 1, {"dddd, d MMMM yyyy", "yyyy-MM-dd hh:mm:ss", "yyyy-MM", "yyMM"}, 0, 2, 0}},
        {"lap", {1, 1, 1, {"dddd, d MMMM yyyy", "yyyy-MM-dd hh:mm:ss", "yyyy-MM", "yyMM"}, 0, 0, 2}},
    };
    static const AuxiliaryHolds empty;
    const auto it = table.constFind(QByteArray(kind));
    return it == table.constEnd() ? empty : *it;
}
} // namespace auxiliary

AuxiliaryController::AuxiliaryController(const AuxiliaryHolds &holds)
    : dateFormats(holds.dateFormats), preferenceRequests(holds.preferenceRequests)
{
    for (int i = 0; i < holds.emptyLists; ++i)
        lists.append(QList<QVariant>());
    for (int i = 0; i < holds.podLists; ++i)
        podLists.append(QList<DataPod>());
    for (int i = 0; i < holds.brgLists; ++i)
        brgLists.append(QList<DataBrg>());
    for (int i = 0; i < holds.barangLists; ++i)
        barangLists.append(QList<DataBarang>());
    for (int i = 0; i < holds.clockReads; ++i)
        clockReadings.append(services::now());
}
