#pragma once
#include "view/document/row_picker.h"

class TpiuController;

// "Pilih Penjualan": a pick writes the sale's number and its customer's code
// and name into the receivable transaction's form; the sale numbered
// selectedNo shows chosen.
class PilihJual : public RowPicker
{
    Q_OBJECT
public:
    PilihJual(QString selectedNo, TpiuController *controller, QWidget *parent = nullptr);
};
