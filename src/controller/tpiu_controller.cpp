#include "controller/tpiu_controller.h"

using namespace Qt::StringLiterals;

TpiuController::TpiuController()
    : TransactionController(
          model_tpiu::kind(), {u"NO_JUAL"_s, u"KODEC"_s, u"NAMAC"_s},
          {.added = u"Berhasil menambah transaksi piutang !"_s,
           .edited = u"Berhasil Mengedit Transaksi Piutang !"_s},
          {{u"NO_BUKTI"_s, u"No. bukti wajib di isi !"_s}, {u"NAMAC"_s, u"Silahkan isi nama customer !"_s}},
          {{u"KODEC"_s, u"Silahkan isi kode customer !"_s}, {u"NAMAC"_s, u"Silahkan isi nama customer !"_s}})
{
}
