#include "view/account/data_account_screen.h"
#include "controller/account_controller.h"
#include "core/registry.h"
#include "view/account/tambah_account_screen.h"

using namespace Qt::StringLiterals;

DataAccountScreen::DataAccountScreen()
    : MasterListScreen(ctrl<AccountController>(),
                       {.title = u"Data Account"_s,
                        .headers = {u"Acno"_s, u"Nama Account"_s, u"Nama Kelompok"_s, u"Nama Grup"_s},
                        .keys = {u"ACNO"_s, u"NAMA"_s, u"NAMA_KEL"_s, u"NM_GRUP"_s},
                        .weights = {1, 2, 3, 3, 3, 2},
                        .makeForm = [](bool isEdit, const Row &row) -> Screen * {
                            return new TambahAccountScreen(isEdit, row);
                        }})
{
}
