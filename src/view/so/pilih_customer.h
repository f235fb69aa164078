#pragma once
#include "view/document/row_picker.h"

class DocumentController;

// "Pilih Customer": a pick writes the customer's code, name, town and
// address into the form's controller; the customer named namac shows chosen.
class PilihCustomer : public RowPicker
{
    Q_OBJECT
public:
    PilihCustomer(QString namac, DocumentController *controller, QWidget *parent = nullptr);
};
