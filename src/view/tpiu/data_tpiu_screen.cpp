#include "view/tpiu/data_tpiu_screen.h"
#include "controller/tpiu_controller.h"
#include "core/registry.h"
#include "view/tpiu/tambah_tpiu_screen.h"

MasterListSpec TpiuCard::look()
{
    return transactions::list(
        ctrl<TpiuController>(), TambahTpiuScreen::look(),
        [](bool isEdit, const Row &row) -> Screen * { return new TambahTpiuScreen(isEdit, row); });
}

DataTpiuScreen::DataTpiuScreen() : MasterListScreen(ctrl<TpiuController>(), TpiuCard::look()) {}
