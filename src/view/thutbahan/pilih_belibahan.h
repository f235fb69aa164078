#pragma once
#include "view/document/row_picker.h"

class ThutbahanController;

// "Pilih Beli Bahan": a pick writes the purchase's number and its supplier's
// code and name into the payable transaction's form; the purchase numbered
// nobukti shows chosen.
class PilihBelibahan : public RowPicker
{
    Q_OBJECT
public:
    PilihBelibahan(QString nobukti, ThutbahanController *controller, QWidget *parent = nullptr);
};
