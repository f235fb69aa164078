#include "controller/brg_controller.h"

using namespace Qt::StringLiterals;

BrgController::BrgController()
    : MasterDataController(model_brg::kind(), {.emptyCode = u"Silahkan isi kode barang !"_s,
                                               .emptyName = u"Silahkan isi nama barang !"_s,
                                               .added = u"Berhasil menambah barang !"_s,
                                               .edited = u"Berhasil update barang !"_s})
{
    setFormFields({
        {u"KD_BRG"_s, &kd_brgController},
        {u"NA_BRG"_s, &na_brgController},
        {u"JENIS"_s, &jenisController},
        {u"SATUAN"_s, &satuanController},
        {u"TYPE"_s, &typeController},
        {u"KODEV"_s, &kodevController},
        {u"KD_BRGLM"_s, &kd_brglmController},
        {u"NA_BRGLM"_s, &na_brglmController},
        {u"KODE"_s, &kodeController},
        {u"NAMA"_s, &namaController},
    });
}
