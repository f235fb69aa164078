#pragma once
#include "view/master/master_list_screen.h"

// "Data Supplier": the paged list with search, add, edit and delete.
class DataSupplierScreen : public MasterListScreen
{
    Q_OBJECT
public:
    DataSupplierScreen();
};
