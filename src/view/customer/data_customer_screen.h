#pragma once
#include "view/master/master_list_screen.h"

// "Data Customer": the paged list with search, add, edit and delete.
class DataCustomerScreen : public MasterListScreen
{
    Q_OBJECT
public:
    DataCustomerScreen();
};
