#include "model/model_bahan.h"

using namespace Qt::StringLiterals;

const master::Endpoints &model_bahan::kind()
{
    static const master::Endpoints k{
        .search = u"caribahan"_s,
        .all = u"tampilbahan"_s,
        .page = u"bahanpaginate"_s,
        .count = u"countbahanpaginate"_s,
        .insert = u"tambahbahan"_s,
        .update = u"ubahbahan"_s,
        .remove = u"hapusbahan"_s,
        .keys = {u"KD_BHN"_s, u"NA_BHN"_s, u"JENIS"_s, u"SATUAN"_s, u"TYPE"_s, u"KODEV"_s, u"KD_BHNLM"_s,
                 u"NA_BHNLM"_s, u"KODE"_s, u"NAMA"_s},
    };
    return k;
}

QCoro::Task<Rows> model_bahan::cari_bahan(QString cari)
{
    return master::search(kind(), cari);
}

QCoro::Task<Rows> model_bahan::data_bahan_tampil()
{
    return master::all(kind(), QString());
}

QCoro::Task<Rows> model_bahan::data_bahanpaginate(QString cari, int offset, int limit)
{
    return master::page(kind(), cari, offset, limit);
}

QCoro::Task<Rows> model_bahan::countbahanPaginate(QString cari)
{
    return master::count(kind(), cari);
}

QCoro::Task<bool> model_bahan::insert_data_bahan(master::RecordMap map)
{
    return master::insert(kind(), map);
}

QCoro::Task<bool> model_bahan::update_data_bahan_by_id(master::RecordMap map)
{
    return master::update(kind(), map);
}

QCoro::Task<void> model_bahan::delete_bahan_byID(QString id)
{
    return master::remove(kind(), id);
}
