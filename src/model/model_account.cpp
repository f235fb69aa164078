#include "model/model_account.h"

using namespace Qt::StringLiterals;

const master::Endpoints &model_account::kind()
{
    static const master::Endpoints k{
        .search = u"cariacc"_s,
        .all = u"tampilacc"_s,
        .page = u"accpaginate"_s,
        .count = u"countaccpaginate"_s,
        .insert = u"tambahacc"_s,
        .update = u"ubahacc"_s,
        .remove = u"hapusacc"_s,
        .keys = {u"ACNO"_s, u"NAMA"_s, u"NAMA_KEL"_s, u"NM_GRUP"_s},
    };
    return k;
}

QCoro::Task<Rows> model_account::cari_account(QString cari)
{
    return master::search(kind(), cari);
}

QCoro::Task<Rows> model_account::data_accountcari(QString cari)
{
    return master::all(kind(), cari);
}

QCoro::Task<Rows> model_account::data_accpaginate(QString cari, int offset, int limit)
{
    return master::page(kind(), cari, offset, limit);
}

QCoro::Task<Rows> model_account::countAccPaginate(QString cari)
{
    return master::count(kind(), cari);
}

QCoro::Task<bool> model_account::insert_data_account(master::RecordMap map)
{
    return master::insert(kind(), map);
}

QCoro::Task<bool> model_account::update_data_account_by_id(master::RecordMap map)
{
    return master::update(kind(), map);
}

QCoro::Task<void> model_account::delete_account_byID(QString id)
{
    return master::remove(kind(), id);
}

QCoro::Task<Rows> model_account::data_modal_kas(QString cari)
{
    return rest::rows(u"modal_acc_kas"_s, master::cariForm(cari));
}

QCoro::Task<Rows> model_account::data_modal_bank(QString cari)
{
    return rest::rows(u"modal_acc_bank"_s, master::cariForm(cari));
}
