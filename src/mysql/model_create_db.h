#pragma once
#include <QCoroTask>
#include <QStringList>

class model_create_db
{
public:
    // Creates the fifteen start-up tables, in order; stops at the first failure.
    QCoro::Task<void> buat_tabel_jual_beli();
    static const QStringList &statements();
};
