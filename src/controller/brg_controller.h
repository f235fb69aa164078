#pragma once
#include "controller/master_data_controller.h"
#include "model/model_brg.h"

// The goods: paged list, search, form and delete.
class BrgController : public MasterDataController
{
    Q_OBJECT
public:
    BrgController();

    const Rows &data_brgList() const { return list(); }
    TextField &pageController = c_page;
    double &pageCount = page;
    model_brg model;

    TextField kd_brgController;
    TextField na_brgController;
    TextField jenisController;
    TextField satuanController;
    TextField typeController;
    TextField kodevController;
    TextField kd_brglmController;
    TextField na_brglmController;
    TextField kodeController;
    TextField namaController;

    // every record, unpaged
    QCoro::Task<void> selectData() { return search(QString()); }
    QCoro::Task<void> ambil_barang() { return ambil(); }

    QCoro::Task<void> init_add_barang() { return init_add(); }
    QCoro::Task<void> init_edit_barang(Row row) { return init_edit(std::move(row)); }
    QCoro::Task<bool> daftar_brg() { return save(QJsonValue(QJsonValue::Undefined)); }
    QCoro::Task<bool> edit_brg(QJsonValue id) { return save(std::move(id)); }
};
