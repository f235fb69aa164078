#pragma once
#include "core/rest.h"
#include "core/settings.h"

class model_bahan
{
public:
    // the materials matching cari (every material for the empty text)
    QCoro::Task<Rows> cari_bahan(QString cari);
};
