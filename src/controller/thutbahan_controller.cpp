#include "controller/thutbahan_controller.h"

using namespace Qt::StringLiterals;

ThutbahanController::ThutbahanController()
    : TransactionController(
          model_thutbahan::kind(), {u"NO_BELI"_s, u"KODES"_s, u"NAMAS"_s},
          {.added = u"Berhasil menambah transaksi hutang bahan !"_s,
           .edited = u"Berhasil Mengedit Transaksi Hutang Bahan !"_s},
          {{u"NO_BUKTI"_s, u"No. bukti wajib di isi !"_s}, {u"NAMAS"_s, u"Silahkan isi nama supplier !"_s}},
          {{u"KODES"_s, u"Silahkan isi kode !"_s}, {u"NAMAS"_s, u"Silahkan isi nama !"_s}})
{
}
