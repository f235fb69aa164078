#pragma once
#include "controller/master_data_controller.h"
#include "model/model_bahan.h"

// The materials: paged list, search, form and delete.
class BahanController : public MasterDataController
{
    Q_OBJECT
public:
    BahanController();

    const Rows &data_bahanList() const { return list(); }
    TextField &pageController = c_page;
    double &pageCount = page;
    model_bahan model;

    TextField kd_bhnController;
    TextField na_bhnController;
    TextField jenisController;
    TextField satuanController;
    TextField typeController;
    TextField kodevController;
    TextField kd_bhnlmController;
    TextField na_bhnlmController;
    TextField kodeController;
    TextField namaController;

    // every record, unpaged
    QCoro::Task<void> selectData() { return search(QString()); }
    QCoro::Task<void> ambil_bahan() { return ambil(); }

    QCoro::Task<void> init_add_bahan() { return init_add(); }
    QCoro::Task<void> init_edit_bahan(Row row) { return init_edit(std::move(row)); }
    QCoro::Task<bool> daftar_bahan() { return save(QJsonValue(QJsonValue::Undefined)); }
    QCoro::Task<bool> edit_bahan(QJsonValue id) { return save(std::move(id)); }
};
