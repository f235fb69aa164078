#include "controller/bahan_controller.h"

using namespace Qt::StringLiterals;

BahanController::BahanController()
    : MasterDataController(model_bahan::kind(), {.emptyCode = u"Silahkan isi kode bahan !"_s,
                                                 .emptyName = u"Silahkan isi nama bahan !"_s,
                                                 .added = u"Berhasil menambah bahan !"_s,
                                                 .edited = u"Berhasil Mengedit Bahan !"_s})
{
    setFormFields({
        {u"KD_BHN"_s, &kd_bhnController},
        {u"NA_BHN"_s, &na_bhnController},
        {u"JENIS"_s, &jenisController},
        {u"SATUAN"_s, &satuanController},
        {u"TYPE"_s, &typeController},
        {u"KODEV"_s, &kodevController},
        {u"KD_BHNLM"_s, &kd_bhnlmController},
        {u"NA_BHNLM"_s, &na_bhnlmController},
        {u"KODE"_s, &kodeController},
        {u"NAMA"_s, &namaController},
    });
}
