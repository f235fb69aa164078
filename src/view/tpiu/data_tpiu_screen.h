#pragma once
#include "view/master/master_list_screen.h"

// The columns of a receivable transaction's row: its number, date, sale,
// customer and total as the server gives them, then the edit and delete icons.
struct TpiuCard
{
    static MasterListSpec look();
};

// "Data Transaksi Piutang": every receivable transaction, then pages of 50;
// open to every role.
class DataTpiuScreen : public MasterListScreen
{
    Q_OBJECT
public:
    DataTpiuScreen();
};
