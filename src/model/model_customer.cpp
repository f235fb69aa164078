#include "model/model_customer.h"

using namespace Qt::StringLiterals;

const master::Endpoints &model_customer::kind()
{
    static const master::Endpoints k{
        .search = u"caricus"_s,
        .all = u"tampilcus"_s,
        .page = u"cuspaginate"_s,
        .count = u"countcuspaginate"_s,
        .insert = u"tambahcus"_s,
        .update = u"ubahcus"_s,
        .remove = u"hapuscus"_s,
        .keys = {u"KODEC"_s,     u"NAMAC"_s,    u"ALAMAT"_s,   u"KOTA"_s,      u"TELPON1"_s,
                 u"HP"_s,        u"FAX"_s,      u"KONTAK"_s,   u"EMAIL"_s,     u"BANK"_s,
                 u"BANK_NAMA"_s, u"BANK_REK"_s, u"BANK_CAB"_s, u"BANK_KOTA"_s, u"PKP"_s,
                 u"NPWP"_s,      u"BARANG"_s,   u"DISKON"_s,   u"HARGA"_s,     u"AKT"_s},
    };
    return k;
}

QCoro::Task<Rows> model_customer::cari_customer(QString cari)
{
    return master::search(kind(), cari);
}

QCoro::Task<Rows> model_customer::data_customer_tampil()
{
    return master::all(kind(), QString());
}

QCoro::Task<Rows> model_customer::data_customerpaginate(QString cari, int offset, int limit)
{
    return master::page(kind(), cari, offset, limit);
}

QCoro::Task<Rows> model_customer::countCustomerPaginate(QString cari)
{
    return master::count(kind(), cari);
}

QCoro::Task<bool> model_customer::insert_data_customer(master::RecordMap map)
{
    return master::insert(kind(), map);
}

QCoro::Task<bool> model_customer::update_data_customer_by_id(master::RecordMap map)
{
    return master::update(kind(), map);
}

QCoro::Task<void> model_customer::delete_customer_byID(QString id)
{
    return master::remove(kind(), id);
}
