#include "model/model_supplier.h"

using namespace Qt::StringLiterals;

const master::Endpoints &model_supplier::kind()
{
    static const master::Endpoints k{
        .search = u"carisup"_s,
        .all = u"tampilsup"_s,
        .page = u"suppaginate"_s,
        .count = u"countsuppaginate"_s,
        .insert = u"tambahsup"_s,
        .update = u"ubahsup"_s,
        .remove = u"hapussup"_s,
        .keys = {u"KODES"_s,     u"NAMAS"_s,    u"ALAMAT"_s,   u"KOTA"_s,      u"TELPON1"_s,
                 u"HP"_s,        u"FAX"_s,      u"KONTAK"_s,   u"EMAIL"_s,     u"BANK"_s,
                 u"BANK_NAMA"_s, u"BANK_REK"_s, u"BANK_CAB"_s, u"BANK_KOTA"_s, u"PKP"_s,
                 u"NPWP"_s,      u"BARANG"_s,   u"DISKON"_s,   u"HARGA"_s,     u"AKT"_s},
    };
    return k;
}

QCoro::Task<Rows> model_supplier::cari_supplier(QString cari)
{
    return master::search(kind(), cari);
}

QCoro::Task<Rows> model_supplier::data_supplier_tampil()
{
    return master::all(kind(), QString());
}

QCoro::Task<Rows> model_supplier::data_suppaginate(QString cari, int offset, int limit)
{
    return master::page(kind(), cari, offset, limit);
}

QCoro::Task<Rows> model_supplier::countSupPaginate(QString cari)
{
    return master::count(kind(), cari);
}

QCoro::Task<bool> model_supplier::insert_data_supplier(master::RecordMap map)
{
    return master::insert(kind(), map);
}

QCoro::Task<bool> model_supplier::update_data_supplier_by_id(master::RecordMap map)
{
    return master::update(kind(), map);
}

QCoro::Task<void> model_supplier::delete_supplier_byID(QString id)
{
    return master::remove(kind(), id);
}
