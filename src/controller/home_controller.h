#pragma once
#include "core/controller.h"

// The dashboard's counts. Nothing fills them yet: they stay 0 and the
// controller never notifies.
class HomeController : public Controller
{
    Q_OBJECT
public:
    int transaksiStok = 0;
    int purchaseOrder = 0;
    int transaksiPenerimaan = 0;
    int kasMasuk = 0;
};
