#include "model/model_brg.h"

using namespace Qt::StringLiterals;

QCoro::Task<Rows> model_brg::cari_barang(QString cari)
{
    return rest::rows(u"caribrg"_s, {{u"cari"_s, cari}});
}
