#pragma once
#include "view/master/master_list_screen.h"

// "Data Account": the paged list with search, add, edit and delete.
class DataAccountScreen : public MasterListScreen
{
    Q_OBJECT
public:
    DataAccountScreen();
};
