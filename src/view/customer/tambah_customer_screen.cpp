#include "view/customer/tambah_customer_screen.h"
#include "controller/customer_controller.h"
#include "core/registry.h"
#include "view/master/master_tabs.h"

using namespace Qt::StringLiterals;

TambahCustomerScreen::TambahCustomerScreen(bool isEdit, Row dataEdit)
    : MasterFormScreen(ctrl<CustomerController>(),
                       {u"Tambah Customer"_s,
                        u"Edit Customer"_s,
                        {master_tabs::partyGeneral(u"Customer"_s, u"KODEC"_s, u"NAMAC"_s),
                         MasterTab{u"Keterangan Lain"_s,
                                   {{{u"Bank"_s, u"BANK"_s}},
                                    {{u"No. Rekening"_s, u"BANK_REK"_s}},
                                    {{u"Cabang Bank"_s, u"BANK_CAB"_s}, {u"Kota Bank"_s, u"BANK_KOTA"_s}}}}}},
                       isEdit, std::move(dataEdit))
{
}
