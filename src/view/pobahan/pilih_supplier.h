#pragma once
#include "view/document/row_picker.h"

class DocumentController;

// How one form's copy of the picker lays out its columns: the name column's
// header and the widths of "No.", code, name, town and address.
struct SupplierColumns
{
    QString nameTitle = QStringLiteral("Nama Supplier");
    QList<int> stretch{1, 2, 4, 3, 6};
};

// "Pilih Supplier": a pick writes the supplier's code, name, town and
// address into the form's controller (any document with the header texts
// KODES, NAMAS, KOTA and ALAMAT); the supplier named namas shows chosen.
class PilihSupplier : public RowPicker
{
    Q_OBJECT
public:
    PilihSupplier(QString namas, DocumentController *controller, SupplierColumns columns = {},
                  QWidget *parent = nullptr);
};
