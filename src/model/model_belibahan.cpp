#include "model/model_belibahan.h"

using namespace Qt::StringLiterals;

const DocumentKind &model_belibahan::kind()
{
    static const DocumentKind k{
        .prefix = u"BL"_s,
        .infix = u"BH-"_s,
        .headerTable = table,
        .detailTable = u"belid"_s,
        .keyColumn = u"NO_BUKTI"_s,
        .flag = u"BL"_s,
        .headerInsert = u"tambah_header_beli_bahan"_s,
        .lineInsert = u"tambah_detail_beli_bahan"_s,
        .headerUpdate = u"edit_header_beli_bahan"_s,
        .headerKeys = {u"NO_BUKTI"_s, u"TGL"_s, u"JTEMPO"_s, u"PER"_s, u"NO_PO"_s, u"KODES"_s, u"NAMAS"_s,
                       u"ALAMAT"_s, u"KOTA"_s, u"NOTES"_s, u"TOTAL_QTY"_s, u"TOTAL"_s, u"NETT"_s, u"USRNM"_s,
                       u"FLAG"_s},
        .lineKeys = {u"REC"_s, u"NO_BUKTI"_s, u"KD_BHN"_s, u"NA_BHN"_s, u"SATUAN"_s, u"KET"_s, u"HARGA"_s,
                     u"QTY"_s, u"TOTAL"_s, u"FLAG"_s, u"PER"_s},
        .lineKeysOnEdit = {},
    };
    return k;
}

QCoro::Task<Rows> model_belibahan::select_beli_bahan(QString cari, QString tglawal, QString tglakhir)
{
    const Form form{{u"cari"_s, cari}, {u"tglawal"_s, tglawal}, {u"tglakhir"_s, tglakhir}};
    return rest::rows(u"tampil_beli_bahan"_s, form);
}

QCoro::Task<void> model_belibahan::delete_beli_bahan(QString no_bukti)
{
    return rest::write(u"hapus_beli_bahan"_s, {{u"no_bukti"_s, no_bukti}, {u"posted"_s, posted}});
}

QCoro::Task<Rows> model_belibahan::cari_belibahan(QString cari)
{
    return rest::rows(u"cari_beli_bahan"_s, {{u"cari"_s, cari}});
}

QCoro::Task<Rows> model_belibahan::cari_belibahan_hut()
{
    return rest::rows(u"cari_beli_bahan_hut"_s, {{u"cari"_s, QString()}});
}
