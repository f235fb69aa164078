#include "model/model_bahan.h"

using namespace Qt::StringLiterals;

QCoro::Task<Rows> model_bahan::cari_bahan(QString cari)
{
    return rest::rows(u"caribahan"_s, {{u"cari"_s, cari}});
}
