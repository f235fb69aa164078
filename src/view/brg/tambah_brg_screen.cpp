#include "view/brg/tambah_brg_screen.h"
#include "controller/brg_controller.h"
#include "core/registry.h"
#include "view/master/master_tabs.h"

using namespace Qt::StringLiterals;

TambahBrgScreen::TambahBrgScreen(bool isEdit, Row dataEdit)
    : MasterFormScreen(ctrl<BrgController>(),
                       {u"Tambah Barang"_s, u"Edit Barang"_s,
                        master_tabs::item(u"Barang"_s, u"KD_BRG"_s, u"NA_BRG"_s, u"KD_BRGLM"_s, u"NA_BRGLM"_s)},
                       isEdit, std::move(dataEdit))
{
}
