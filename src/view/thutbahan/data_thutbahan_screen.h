#pragma once
#include "view/master/master_list_screen.h"

// The columns of a payable transaction's row: its number, date, purchase,
// supplier and total as the server gives them, then the edit and delete icons.
struct ThutbahanCard
{
    static MasterListSpec look();
};

// "Data Transaksi Hutang Bahan": every payable transaction, then pages of 50.
class DataThutbahanScreen : public MasterListScreen
{
    Q_OBJECT
public:
    DataThutbahanScreen();
};
