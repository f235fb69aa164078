#pragma once
// The list screen of each paged kind (the master kinds and the payable and
// receivable transactions), by the kind's name in pagedKinds().
#include "view/account/data_account_screen.h"
#include "view/bahan/data_bahan_screen.h"
#include "view/brg/data_brg_screen.h"
#include "view/customer/data_customer_screen.h"
#include "view/supplier/data_supplier_screen.h"
#include "view/thutbahan/data_thutbahan_screen.h"
#include "view/tpiu/data_tpiu_screen.h"

inline MasterListScreen *makeList(const QString &name)
{
    if (name == "account")
        return new DataAccountScreen;
    if (name == "customer")
        return new DataCustomerScreen;
    if (name == "supplier")
        return new DataSupplierScreen;
    if (name == "bahan")
        return new DataBahanScreen;
    if (name == "thutbahan")
        return new DataThutbahanScreen;
    if (name == "tpiu")
        return new DataTpiuScreen;
    return new DataBrgScreen;
}
