#include "view/brg/tambah_brg_screen.h"
#include "controller/brg_controller.h"
#include "core/registry.h"
#include "view/brg/widget/keterangan_lain.h"
#include "view/brg/widget/keterangan_umum.h"

using namespace Qt::StringLiterals;

TambahBrgScreen::TambahBrgScreen(bool isEdit, Row dataEdit)
    : MasterFormScreen(
          ctrl<BrgController>(),
          {u"Tambah Barang"_s,
           u"Edit Barang"_s,
           {MasterFormTab(u"Keterangan Umum"_s,
                          [c = ctrl<BrgController>()](MasterDataController *) { return KeteranganUmum(c); }),
            MasterFormTab(u"Keterangan Lain"_s, [c = ctrl<BrgController>()](
                                                    MasterDataController *) { return KeteranganLain(c); })}},
          isEdit, std::move(dataEdit))
{
}
