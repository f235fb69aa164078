#include "view/customer/data_customer_screen.h"
#include "controller/customer_controller.h"
#include "core/registry.h"
#include "view/customer/tambah_customer_screen.h"

using namespace Qt::StringLiterals;

DataCustomerScreen::DataCustomerScreen()
    : MasterListScreen(ctrl<CustomerController>(),
                       {.title = u"Data Customer"_s,
                        .headers = {u"Kode Customer"_s, u"Nama Customer"_s, u"Alamat"_s, u"Kota"_s},
                        .keys = {u"KODEC"_s, u"NAMAC"_s, u"ALAMAT"_s, u"KOTA"_s},
                        .weights = {1, 2, 4, 4, 2, 2},
                        .makeForm = [](bool isEdit, const Row &row) -> Screen * {
                            return new TambahCustomerScreen(isEdit, row);
                        }})
{
}
