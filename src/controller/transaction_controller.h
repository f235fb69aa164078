#pragma once
#include "controller/master_data_controller.h"

// The keys of a transaction's reference and party, as its record and the
// rows of the documents it refers to name them.
struct TransactionKeys
{
    QString reference; // the number of the document it refers to (NO_BELI, NO_JUAL)
    QString code;      // the party's code and name (KODES and NAMAS, KODEC and NAMAC)
    QString name;
};

// A transaction kept as a flat numbered record that books an amount against
// one document of another kind (a purchase, a sale): its number, date, the
// document's number, the party's code and name, the amount and a note. Its
// register opens on every record and reads pages of 50; "Total" is an
// amount, read strictly.
class TransactionController : public MasterDataController
{
    Q_OBJECT
public:
    TransactionController(const master::Endpoints &endpoints, TransactionKeys keys, MasterMessages messages,
                          QList<RequiredText> requiredOnAdd, QList<RequiredText> requiredOnEdit);

    TextField nobuktiController;
    TextField referenceController; // the document it refers to
    TextField codeController;
    TextField nameController;
    TextField totalController;
    TextField notesController;

    const TransactionKeys &keys() const { return m_keys; }

    QCoro::Task<void> selectDataPaginate() { return MasterDataController::selectDataPaginate(false); }
    // every record, unpaged
    QCoro::Task<void> selectData() { return ambil(); }
    // a new record: texts cleared, the date shown, a number proposed
    QCoro::Task<void> resetField() { return init_new(); }

private:
    TransactionKeys m_keys;
};
