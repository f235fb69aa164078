#pragma once
#include "view/document/row_picker.h"

class JualController;

// "Pilih Surat Jalan": lists the delivery notes; a pick writes the note's
// number, customer and notes into the sale and closes with the note's row,
// whose lines the form then imports.
class PilihSurat : public RowPicker
{
    Q_OBJECT
public:
    PilihSurat(QString selectedNo, JualController *controller, QWidget *parent = nullptr);
};
