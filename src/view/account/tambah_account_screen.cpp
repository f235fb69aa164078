#include "view/account/tambah_account_screen.h"
#include "controller/account_controller.h"
#include "core/registry.h"

using namespace Qt::StringLiterals;

TambahAccountScreen::TambahAccountScreen(bool isEdit, Row dataEdit)
    : MasterFormScreen(ctrl<AccountController>(),
                       {u"Tambah Account"_s,
                        u"Edit Account"_s,
                        {MasterTab{u"Keterangan Umum"_s,
                                   {{{u"Acno"_s, u"ACNO"_s}},
                                    {{u"Nama"_s, u"NAMA"_s}},
                                    {{u"Nama Kelompok"_s, u"NAMA_KEL"_s}},
                                    {{u"Nama Grup"_s, u"NM_GRUP"_s}}}},
                         MasterTab{u"Keterangan Tambahan"_s, {}}}},
                       isEdit, std::move(dataEdit))
{
}
