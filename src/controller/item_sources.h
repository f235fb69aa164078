#pragma once
#include "core/row.h"

#include <QCoroTask>

// What the line search of a document form offers, read whole when the form opens.
namespace item_sources {
QCoro::Task<Rows> materials(); // every material (model_bahan.cari_bahan(""))
QCoro::Task<Rows> goods();     // every goods item (model_brg.cari_barang(""))
QCoro::Task<Rows> accounts();  // every account (model_account.data_accountcari(""))
} // namespace item_sources
