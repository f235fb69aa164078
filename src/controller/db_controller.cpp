#include "controller/db_controller.h"
#include "mysql/model_create_db.h"

QCoro::Task<void> db_controller::create_tabel()
{
    model_create_db model;
    co_await model.buat_tabel_jual_beli();
    notifyListeners();
}
