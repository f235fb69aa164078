#pragma once
#include "view/document/row_picker.h"

class SuratController;

// "Pilih Sales Order": lists the sales orders; a pick writes the order's
// number, customer and notes into the delivery note and closes with the
// order's row, whose lines the form then imports.
class PilihSo : public RowPicker
{
    Q_OBJECT
public:
    PilihSo(QString selectedNo, SuratController *controller, QWidget *parent = nullptr);
};
