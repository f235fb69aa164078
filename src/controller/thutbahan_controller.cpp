#include "controller/thutbahan_controller.h"

using namespace Qt::StringLiterals;

ThutbahanController::ThutbahanController()
    : MasterDataController(
          model_thutbahan::kind(),
          {.added = u"Berhasil menambah transaksi hutang bahan !"_s,
           .edited = u"Berhasil Mengedit Transaksi Hutang Bahan !"_s},
          {.requiredOnAdd = {{u"NO_BUKTI"_s, u"No. bukti wajib di isi !"_s},
                             {u"NAMAS"_s, u"Silahkan isi nama supplier !"_s}},
           .requiredOnEdit = {{u"KODES"_s, u"Silahkan isi kode !"_s}, {u"NAMAS"_s, u"Silahkan isi nama !"_s}},
           .moneyKeys = {u"TOTAL"_s},
           .pageSize = 50})
{
    setFormFields({
        {u"NO_BUKTI"_s, &nobuktiController},
        {u"NO_BELI"_s, &nobeliController},
        {u"KODES"_s, &kodesController},
        {u"NAMAS"_s, &namasController},
        {u"TOTAL"_s, &totalController},
        {u"NOTES"_s, &notesController},
    });
}
