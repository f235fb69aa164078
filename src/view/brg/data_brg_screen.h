#pragma once
#include "view/master/master_list_screen.h"

// "Data Barang": the paged list with search, add, edit and delete.
class DataBrgScreen : public MasterListScreen
{
    Q_OBJECT
public:
    DataBrgScreen();
};
