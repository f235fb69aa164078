#include "model/model_terimabhn.h"

using namespace Qt::StringLiterals;

const DocumentKind &model_terimabhn::kind()
{
    static const DocumentKind k{
        .prefix = u"TR"_s,
        .infix = u"BH-"_s,
        .headerTable = table,
        .detailTable = u"terimad"_s,
        .keyColumn = u"NO_BUKTI"_s,
        .flag = u"TR"_s,
        .headerInsert = u"tambah_header_terimabahan"_s,
        .lineInsert = u"tambah_detail_terimabahan"_s,
        .headerUpdate = u"edit_header_terimabahan"_s,
        .headerKeys = {u"NO_BUKTI"_s, u"TGL"_s, u"NOTES"_s, u"TOTAL_QTY"_s, u"PER"_s, u"USRNM"_s, u"FLAG"_s},
        .lineKeys = {u"REC"_s, u"NO_BUKTI"_s, u"KD_BHN"_s, u"NA_BHN"_s, u"KET"_s, u"QTY"_s, u"SATUAN"_s,
                     u"PER"_s, u"FLAG"_s},
        // the server's edit takes the quantity before the note
        .lineKeysOnEdit = {u"REC"_s, u"NO_BUKTI"_s, u"KD_BHN"_s, u"NA_BHN"_s, u"QTY"_s, u"KET"_s, u"SATUAN"_s,
                           u"PER"_s, u"FLAG"_s},
    };
    return k;
}

QCoro::Task<Rows> model_terimabhn::select_terimabhn(QString cari, QString tglawal, QString tglakhir)
{
    const Form form{{u"cari"_s, cari}, {u"tglawal"_s, tglawal}, {u"tglakhir"_s, tglakhir}};
    return rest::rows(u"tampil_terimabahan"_s, form);
}

QCoro::Task<void> model_terimabhn::delete_terimabhn(QString no_bukti)
{
    return rest::write(u"hapus_terimabhn"_s, {{u"no_bukti"_s, no_bukti}});
}
