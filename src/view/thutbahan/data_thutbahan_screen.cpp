#include "view/thutbahan/data_thutbahan_screen.h"
#include "controller/thutbahan_controller.h"
#include "core/registry.h"
#include "view/thutbahan/tambah_thutbahan_screen.h"

MasterListSpec ThutbahanCard::look()
{
    return transactions::list(
        ctrl<ThutbahanController>(), TambahThutbahanScreen::look(),
        [](bool isEdit, const Row &row) -> Screen * { return new TambahThutbahanScreen(isEdit, row); });
}

DataThutbahanScreen::DataThutbahanScreen()
    : MasterListScreen(ctrl<ThutbahanController>(), ThutbahanCard::look())
{
}
