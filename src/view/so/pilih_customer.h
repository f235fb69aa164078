#pragma once
#include "view/document/pickers.h"

class DocumentController;

// "Pilih Customer": a pick writes the customer's code, name, town and
// address into the form's controller; the customer named namac shows chosen.
// Each form's copy may lay its columns out its own way.
class PilihCustomer : public RowPicker
{
    Q_OBJECT
public:
    PilihCustomer(QString namac, DocumentController *controller, pickers::PartyColumns columns = {},
                  QWidget *parent = nullptr);
};
