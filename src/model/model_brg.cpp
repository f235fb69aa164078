#include "model/model_brg.h"

using namespace Qt::StringLiterals;

const master::Endpoints &model_brg::kind()
{
    static const master::Endpoints k{
        .search = u"caribrg"_s,
        .all = u"tampilbrg"_s,
        .page = u"brgpaginate"_s,
        .count = u"countbrgpaginate"_s,
        .insert = u"tambahbrg"_s,
        .update = u"ubahbrg"_s,
        .remove = u"hapusbrg"_s,
        .keys = {u"KD_BRG"_s, u"NA_BRG"_s, u"JENIS"_s, u"SATUAN"_s, u"TYPE"_s, u"KODEV"_s, u"KD_BRGLM"_s,
                 u"NA_BRGLM"_s, u"KODE"_s, u"NAMA"_s},
    };
    return k;
}

QCoro::Task<Rows> model_brg::cari_barang(QString cari)
{
    return master::search(kind(), cari);
}

QCoro::Task<Rows> model_brg::data_brg_tampil()
{
    return master::all(kind(), QString());
}

QCoro::Task<Rows> model_brg::data_brgpaginate(QString cari, int offset, int limit)
{
    return master::page(kind(), cari, offset, limit);
}

QCoro::Task<Rows> model_brg::countBrgPaginate(QString cari)
{
    return master::count(kind(), cari);
}

QCoro::Task<bool> model_brg::insert_data_brg(master::RecordMap map)
{
    return master::insert(kind(), map);
}

QCoro::Task<bool> model_brg::update_data_brg_by_id(master::RecordMap map)
{
    return master::update(kind(), map);
}

QCoro::Task<void> model_brg::delete_brg_byID(QString id)
{
    return master::remove(kind(), id);
}
