#include "model/model_pobahan.h"

using namespace Qt::StringLiterals;

const DocumentKind &model_pobahan::kind()
{
    static const DocumentKind k{
        .prefix = u"PO"_s,
        .infix = u"BH-"_s,
        .headerTable = table,
        .detailTable = u"pod"_s,
        .keyColumn = u"NO_BUKTI"_s,
        .flag = u"PO"_s,
        .headerInsert = u"tambah_header_po_bahan"_s,
        .lineInsert = u"tambah_detail_po_bahan"_s,
        .headerUpdate = u"edit_header_po_bahan"_s,
        .headerKeys = {u"NO_BUKTI"_s, u"TGL"_s, u"JTEMPO"_s, u"PER"_s, u"KODES"_s, u"NAMAS"_s, u"ALAMAT"_s,
                       u"KOTA"_s, u"NOTES"_s, u"TOTAL_QTY"_s, u"TOTAL"_s, u"NETT"_s, u"USRNM"_s, u"FLAG"_s},
        .lineKeys = {u"REC"_s, u"NO_BUKTI"_s, u"KD_BHN"_s, u"NA_BHN"_s, u"SATUAN"_s, u"KET"_s, u"HARGA"_s,
                     u"QTY"_s, u"TOTAL"_s, u"FLAG"_s, u"PER"_s},
        .lineKeysOnEdit = {},
    };
    return k;
}

QCoro::Task<Rows> model_pobahan::select_po_bahan(QString cari, QString tglawal, QString tglakhir, QString periode)
{
    const Form form{{u"cari"_s, cari}, {u"tglawal"_s, tglawal}, {u"tglakhir"_s, tglakhir}, {u"periode"_s, periode}};
    return rest::rows(u"tampil_po_bahan"_s, form);
}

QCoro::Task<Rows> model_pobahan::cari_po_bahan(QString cari)
{
    return rest::rows(u"cari_po_bahan"_s, {{u"cari"_s, cari}});
}

QCoro::Task<void> model_pobahan::delete_po_bahan(QString no_bukti)
{
    return rest::write(u"hapus_po_bahan"_s, {{u"no_bukti"_s, no_bukti}});
}
