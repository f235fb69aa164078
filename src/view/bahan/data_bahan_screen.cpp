#include "view/bahan/data_bahan_screen.h"
#include "controller/bahan_controller.h"
#include "core/registry.h"
#include "view/bahan/tambah_bahan_screen.h"

using namespace Qt::StringLiterals;

DataBahanScreen::DataBahanScreen()
    : MasterListScreen(ctrl<BahanController>(), {.title = u"Data Bahan"_s,
                                                 .headers = {u"Kode Bahan"_s, u"Nama Bahan"_s, u"Satuan"_s},
                                                 .keys = {u"KD_BHN"_s, u"NA_BHN"_s, u"SATUAN"_s},
                                                 .weights = {1, 3, 4, 2, 2},
                                                 .makeForm = [](bool isEdit, const Row &row) -> Screen * {
                                                     return new TambahBahanScreen(isEdit, row);
                                                 }})
{
}
