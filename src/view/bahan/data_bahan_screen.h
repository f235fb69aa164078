#pragma once
#include "view/master/master_list_screen.h"

// "Data Bahan": the paged list with search, add, edit and delete.
class DataBahanScreen : public MasterListScreen
{
    Q_OBJECT
public:
    DataBahanScreen();
};
