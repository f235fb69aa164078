#pragma once
#include "core/rest.h"
#include "core/settings.h"

class model_wirlenpo
{
public:
    QCoro::Task<Rows> select_wirlenpo(QString cari, QString tglawal, QString tglakhir)
    {
        return rest::rows(QStringLiteral("tampil_pod"), {{QStringLiteral("cari"), cari},
                                                         {QStringLiteral("tglawal"), tglawal},
                                                         {QStringLiteral("tglakhir"), tglakhir}});
    }
};
