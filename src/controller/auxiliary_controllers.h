#pragma once
// The registered controllers that carry no feature of their own. They are
// registered and given scope entries, but no screen looks them up.
#include "core/controller.h"
#include "model/data_barang.h"
#include "model/data_brg.h"
#include "model/data_pod.h"

#include <QDateTime>
#include <QList>
#include <QStringList>
#include <QVariant>

// What one auxiliary controller holds from its construction.
struct AuxiliaryHolds
{
    int emptyLists = 0;
    int preferenceRequests = 0;
    int clockReads = 0;
    QStringList dateFormats;
    int podLists = 0;
    int brgLists = 0;
    int barangLists = 0;
};

class AuxiliaryController : public Controller
{
    Q_OBJECT
public:
    explicit AuxiliaryController(const AuxiliaryHolds &holds);

    QList<QList<QVariant>> lists;
    QList<QList<DataPod>> podLists;
    QList<QList<DataBrg>> brgLists;
    QList<QList<DataBarang>> barangLists;
    QList<QDateTime> clockReadings;
    QStringList dateFormats;
    int preferenceRequests = 0;
};

// name, what it holds
#define PEMBELIAN_AUXILIARY_CONTROLLERS(X)                                                                   \
    X(ThutsparepartController, thut)                                                                         \
    X(ThutmesinController, thut)                                                                             \
    X(ThutimportController, thut)                                                                            \
    X(ThutnonbahanController, thut)                                                                          \
    X(BelisparepartController, beli)                                                                         \
    X(BelimesinController, beli)                                                                             \
    X(BeliimportController, beli)                                                                            \
    X(BelinonbahanController, beli)                                                                          \
    X(PosparepartController, po_items)                                                                       \
    X(PomesinController, po_items)                                                                           \
    X(PoimportController, po_items)                                                                          \
    X(PononbahanController, po_items)                                                                        \
    X(TumioController, tumio)                                                                                \
    X(SparepartController, sparepart)                                                                        \
    X(BhnController, sparepart)                                                                              \
    X(PegController, sparepart)                                                                              \
    X(MesinController, mesin)                                                                                \
    X(NonbahanController, mesin)                                                                             \
    X(PenerimaanController, penerimaan)                                                                      \
    X(StokController, stok)                                                                                  \
    X(PonController, stok)                                                                                   \
    X(BeliController, stok)                                                                                  \
    X(GudangController, gudang)                                                                              \
    X(EmklController, emkl)                                                                                  \
    X(PoController, po)                                                                                      \
    X(LapBeliController, lap)                                                                                \
    X(LapSoController, lap)                                                                                  \
    X(LapPonController, lap)                                                                                 \
    X(LapPoController, lap)

namespace auxiliary {
const AuxiliaryHolds &holds(const char *kind);
}

#define PEMBELIAN_DECLARE_AUXILIARY(Name, kind)                                                              \
    class Name : public AuxiliaryController                                                                  \
    {                                                                                                        \
    public:                                                                                                  \
        static constexpr const char *kName = #Name;                                                          \
        Name() : AuxiliaryController(auxiliary::holds(#kind)) {}                                             \
    };
PEMBELIAN_AUXILIARY_CONTROLLERS(PEMBELIAN_DECLARE_AUXILIARY)
#undef PEMBELIAN_DECLARE_AUXILIARY
