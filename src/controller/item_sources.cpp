#include "controller/item_sources.h"
#include "model/model_account.h"
#include "model/model_bahan.h"
#include "model/model_brg.h"

namespace item_sources {
QCoro::Task<Rows> materials()
{
    model_bahan bahan;
    co_return co_await bahan.cari_bahan(QString());
}

QCoro::Task<Rows> accounts()
{
    model_account account;
    co_return co_await account.data_accountcari(QString());
}

QCoro::Task<Rows> goods()
{
    model_brg brg;
    co_return co_await brg.cari_barang(QString());
}
} // namespace item_sources
