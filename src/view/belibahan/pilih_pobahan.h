#pragma once
#include "view/document/row_picker.h"

class BelibahanController;

// "Pilih PO Bahan": lists the purchase orders; a pick writes the order's
// number, supplier and notes into the purchase and closes with the order's
// row, whose lines the form then imports.
class PilihPobahan : public RowPicker
{
    Q_OBJECT
public:
    PilihPobahan(QString nobukti, BelibahanController *controller, QWidget *parent = nullptr);
};
