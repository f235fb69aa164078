#pragma once
#include "core/rest.h"
#include "core/settings.h"

class model_brg
{
public:
    // the goods matching cari (every goods record for the empty text)
    QCoro::Task<Rows> cari_barang(QString cari);
};
