#include "view/bahan/tambah_bahan_screen.h"
#include "controller/bahan_controller.h"
#include "core/registry.h"
#include "view/master/master_tabs.h"

using namespace Qt::StringLiterals;

TambahBahanScreen::TambahBahanScreen(bool isEdit, Row dataEdit)
    : MasterFormScreen(ctrl<BahanController>(),
                       {u"Tambah Bahan"_s, u"Edit Bahan"_s,
                        master_tabs::item(u"Bahan"_s, u"KD_BHN"_s, u"NA_BHN"_s, u"KD_BHNLM"_s, u"NA_BHNLM"_s)},
                       isEdit, std::move(dataEdit))
{
}
