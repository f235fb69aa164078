#pragma once
#include "view/document/row_picker.h"

class DocumentController;

// "Pilih Supplier": a pick writes the supplier's code, name, town and
// address into the form's controller; the supplier named namas shows chosen.
class PilihSupplier : public RowPicker
{
    Q_OBJECT
public:
    PilihSupplier(QString namas, DocumentController *controller, QWidget *parent = nullptr);
};
