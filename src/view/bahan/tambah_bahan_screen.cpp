#include "view/bahan/tambah_bahan_screen.h"
#include "controller/bahan_controller.h"
#include "core/registry.h"
#include "view/bahan/widget/keterangan_lain.h"
#include "view/bahan/widget/keterangan_umum.h"

using namespace Qt::StringLiterals;

TambahBahanScreen::TambahBahanScreen(bool isEdit, Row dataEdit)
    : MasterFormScreen(
          ctrl<BahanController>(),
          {u"Tambah Bahan"_s,
           u"Edit Bahan"_s,
           {MasterFormTab(u"Keterangan Umum"_s, [c = ctrl<BahanController>()](
                                                    MasterDataController *) { return KeteranganUmum(c); }),
            MasterFormTab(u"Keterangan Lain"_s, [c = ctrl<BahanController>()](
                                                    MasterDataController *) { return KeteranganLain(c); })}},
          isEdit, std::move(dataEdit))
{
}
