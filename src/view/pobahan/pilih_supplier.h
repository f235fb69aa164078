#pragma once
#include "view/document/pickers.h"

class DocumentController;

// "Pilih Supplier": a pick writes the supplier's code, name, town and
// address into the form's controller (any document with the header texts
// KODES, NAMAS, KOTA and ALAMAT); the supplier named namas shows chosen.
// Each form's copy may lay its columns out its own way.
class PilihSupplier : public RowPicker
{
    Q_OBJECT
public:
    PilihSupplier(QString namas, DocumentController *controller, pickers::PartyColumns columns = {},
                  QWidget *parent = nullptr);
};
